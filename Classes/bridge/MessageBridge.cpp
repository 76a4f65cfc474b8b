/*
 * Queues JSON texts from other threads and runs their handlers on the frame thread. receive() puts
 * a text in the inbox under the mutex; deliver() takes the whole inbox at once, and dispatch()
 * parses each text and finds its handler by name. The mutex guards the inbox and the drop notice
 * only, so the registrations must be touched from the frame thread alone.
 */
#include "Classes/bridge/MessageBridge.h"

#include <jansson.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <utility>

#include "Classes/bridge/DropNotice.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

namespace marrowpine {
namespace {

struct Registration {
  std::string group;
  std::string name;
  std::weak_ptr<engine::Node> target;
  MessageBridge::Handler handler;
};

std::vector<Registration> registrations;
std::mutex inboxMutex;
std::deque<std::string> inbox;
DropNotice drops(engine::format(
    "Dropping the app's messages: more than %zu come between two frames, or they are longer than %zu bytes",
    MessageBridge::kMostWaiting, MessageBridge::kLongest));

// Swaps the inbox out under the lock, so handlers run without it and may take their time; what
// arrives meanwhile waits for the next call.
std::deque<std::string> takeInbox() {
  const std::lock_guard lock(inboxMutex);
  drops.frameEnded();
  return std::exchange(inbox, {});
}

// The first call only measures, the second writes. A missing value measures 0 and gives an empty
// text.
std::string toText(const json_t* value) {
  std::string text(json_dumpb(value, nullptr, 0, JSON_ENCODE_ANY | JSON_COMPACT), '\0');
  json_dumpb(value, text.data(), text.size(), JSON_ENCODE_ANY | JSON_COMPACT);
  return text;
}

void dispatch(const std::string& text) {
  json_error_t error;
  const std::unique_ptr<json_t, void (*)(json_t*)> message(
      json_loadb(text.data(), text.size(), JSON_DECODE_ANY, &error), json_decref);
  if (!message) {
    engine::logError(engine::format("Dropped a message that is not JSON: %s", error.text));
    return;
  }
  engine::debugLog("%s", text);
  // Null for anything but an object whose name is a string.
  const char* name = json_string_value(json_object_get(message.get(), "calling_method_name"));
  if (!name) return;

  // Done before the search, so that a dead entry cannot hide a living one of the same name and
  // lock() below cannot give null.
  std::erase_if(registrations, [](const Registration& entry) { return entry.target.expired(); });
  const auto found = std::ranges::find(registrations, name, &Registration::name);
  if (found == registrations.end()) return;
  // Copies, because the handler may register or remove others, and remove its own target.
  const auto target = found->target.lock();
  const MessageBridge::Handler handler = found->handler;
  if (target->onStage()) handler(toText(json_object_get(message.get(), "calling_method_params")));
}

}  // namespace

void MessageBridge::receive(std::string text) {
  const std::lock_guard lock(inboxMutex);
  if (text.size() > kLongest) return drops.dropped();
  if (inbox.size() == kMostWaiting) {
    inbox.pop_front();
    drops.dropped();
  }
  inbox.push_back(std::move(text));
}

void MessageBridge::dropTooLong() {
  const std::lock_guard lock(inboxMutex);
  drops.dropped();
}

void MessageBridge::addHandler(std::string group, std::string name, engine::Node& target, Handler handler) {
  registrations.push_back({std::move(group), std::move(name), target.weak_from_this(), std::move(handler)});
}

void MessageBridge::removeGroup(const std::string& group) {
  std::erase_if(registrations, [&](const Registration& entry) { return entry.group == group; });
}

void MessageBridge::deliver() {
  for (const std::string& text : takeInbox()) dispatch(text);
}

void MessageBridge::reset() {
  {
    const std::lock_guard lock(inboxMutex);
    inbox.clear();
    drops.reset();
  }
  registrations.clear();
}

}  // namespace marrowpine
