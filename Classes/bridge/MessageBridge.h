// Brings the Java part's JSON messages to the node that waits for them:
//
//   {"calling_method_name": "ChangeLabelSelector", "calling_method_params": {...}}
//
// receive() may be called from any thread; the rest belongs to the frame thread. What waits is bounded: past
// kMostWaiting the oldest go, and so does a message longer than kLongest, with one log line for a whole
// flood.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace marrowpine {

class MessageBridge {
 public:
  // The app sends a message when an advertisement closes, so a frame sees one or two, and the one that the
  // game takes is 45 bytes long. Both bounds leave a wide margin.
  static constexpr std::size_t kMostWaiting = 64;
  static constexpr std::size_t kLongest = 4096;

  // Gets the message's parameters as JSON text; empty when there are none.
  using Handler = std::function<void(const std::string& parameters)>;

  static void receive(std::string text);
  // Drops a message that is known to be longer than kLongest before it is read.
  static void dropTooLong();

  // The first handler of a name gets its messages, while `target` is on stage, paused or not. The target is
  // not kept alive, and the handler is never called once it is gone, so the handler may capture its `this`.
  static void addHandler(std::string group, std::string name, engine::Node& target, Handler handler);
  static void removeGroup(const std::string& group);

  // Hands over what has arrived since the last call. Anything but an object with a name is dropped.
  static void deliver();
  // Forgets all handlers and waiting messages.
  static void reset();
};

}  // namespace marrowpine
