/*
 * Turns touches into presses of a menu's items. touchBegan claims a finger that lands on an item
 * and remembers the first one; touchEnded hit-tests afresh where that finger lifts, so sliding
 * from one item to another presses the second, and lifting beside them presses none.
 */
#include "engine/scene/Menu.h"

namespace engine {
namespace {

bool showing(const Node* node) {
  for (; node; node = node->parent()) {
    if (!node->visible() || node->scaleX() == 0 || node->scaleY() == 0) return false;
  }
  return true;
}

}  // namespace

Ref<MenuItem> MenuItem::create(const std::string& picture, std::function<void()> onPress) {
  auto item = std::make_shared<MenuItem>(picture);
  item->setOnPress(std::move(onPress));
  return item;
}

Menu& MenuItem::menu() const { return dynamic_cast<Menu&>(*parent()); }

void MenuItem::press() {
  // A copy, since the callback may replace itself.
  if (const auto onPress = onPress_) onPress();
}

Menu::Menu() {
  setPosition(kWindowCentre);
  takeTouchesOneByOne({.priority = kPriority, .swallows = true});
  setTouchEnabled(true);
}

Ref<MenuItem> Menu::itemAt(const Touch& touch) const {
  for (const Ref<Node>& child : children()) {
    auto item = std::dynamic_pointer_cast<MenuItem>(child);
    if (!item || !item->enabled() || !showing(item.get())) continue;
    const Rect face{0, 0, item->size().width, item->size().height};
    // The inverse carries the touch from the menu's space into the item's own, so a turned or
    // scaled item is hit where it is drawn.
    if (face.contains(item->toParent().inverse().apply(touch.position))) return item;
  }
  return nullptr;
}

bool Menu::touchBegan(const Touch& touch) {
  if (!itemAt(touch)) return false;
  // A further finger presses nothing, but is swallowed too: it must not reach what the item covers.
  if (!trackedFinger_) trackedFinger_ = touch.id;
  return true;
}

void Menu::touchEnded(const Touch& touch) {
  if (trackedFinger_ != touch.id) return;
  // Released before the press, so that the callback finds the menu free to follow another finger.
  trackedFinger_.reset();
  if (const Ref<MenuItem> item = itemAt(touch)) item->press();
}

void Menu::touchCancelled(const Touch& touch) {
  if (trackedFinger_ == touch.id) trackedFinger_.reset();
}

}  // namespace engine
