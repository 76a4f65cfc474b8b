// A menu for buttons on something that can be swiped: it shares its touches with the layer behind it, and a
// finger that has travelled sideways presses nothing.
#pragma once

#include "Classes/app/Prelude.h"

namespace marrowpine {

class BeganMenu : public Menu {
 public:
  static Ref<BeganMenu> create() { return std::make_shared<BeganMenu>(); }
  BeganMenu() { takeTouchesOneByOne({.priority = 0, .swallows = false}); }

 private:
  bool touchBegan(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void touchCancelled(const Touch& touch) override;

  // Set while a finger is followed; further fingers are refused.
  std::optional<float> pressX_;
};

}  // namespace marrowpine
