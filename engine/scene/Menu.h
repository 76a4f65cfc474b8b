// Buttons. A Menu follows one finger at a time over its MenuItem children and presses the item on which the
// finger is lifted. It swallows every finger that comes down on an item. Node::addButton makes both at once.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {

class Menu;

class MenuItem : public Sprite {
 public:
  static Ref<MenuItem> create(const std::string& picture, std::function<void()> onPress = {});
  using Sprite::Sprite;

  void setOnPress(std::function<void()> onPress) { onPress_ = std::move(onPress); }
  // A disabled item lets touches through.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // The menu that holds the item, which it must be in.
  Menu& menu() const;
  void press();

 private:
  std::function<void()> onPress_;
  bool enabled_ = true;
};

class Menu : public Layer {
 public:
  static constexpr int kPriority = -128;

  // Empty, at the window's centre, with touch on.
  static Ref<Menu> create() { return std::make_shared<Menu>(); }
  Menu();

 protected:
  // The first enabled item under the finger; none if it or an ancestor is hidden or of scale 0.
  Ref<MenuItem> itemAt(const Touch& touch) const;

  bool touchBegan(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void touchCancelled(const Touch& touch) override;

 private:
  std::optional<int> trackedFinger_;
};

}  // namespace engine
