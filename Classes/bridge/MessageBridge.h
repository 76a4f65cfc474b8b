// Brings the Java part's JSON messages to the node that waits for them:
//
//   {"calling_method_name": "ChangeLabelSelector", "calling_method_params": {...}}
//
// receive() may be called from any thread; the rest belongs to the frame thread.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace marrowpine {

class MessageBridge {
 public:
  // Gets the message's parameters as JSON text; empty when there are none.
  using Handler = std::function<void(const std::string& parameters)>;

  static void receive(std::string text);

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
