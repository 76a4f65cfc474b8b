#include "Classes/ui/BeganMenu.h"

namespace marrowpine {
namespace {

constexpr float kShortestSwipe = 10;

}  // namespace

// Travel is measured on the screen, because the menu itself moves with the finger.
bool BeganMenu::touchBegan(const Touch& touch) {
  if (pressX_ || !Menu::touchBegan(touch)) return false;
  pressX_ = touch.onScreen.x;
  return true;
}

void BeganMenu::touchEnded(const Touch& touch) {
  if (std::abs(touch.onScreen.x - *pressX_) < kShortestSwipe) Menu::touchEnded(touch);
  touchCancelled(touch);
}

void BeganMenu::touchCancelled(const Touch& touch) {
  pressX_.reset();
  Menu::touchCancelled(touch);
}

}  // namespace marrowpine
