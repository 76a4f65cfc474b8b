#include "Classes/ui/BeganMenu.h"

namespace marrowpine {
namespace {

constexpr float kShortestSwipe = 10;

}  // namespace

// Travel is measured on the screen, because the menu itself moves with the finger.
bool BeganMenu::touchBegan(const Touch& touch) {
  if (!Menu::touchBegan(touch)) return false;
  pressX_ = touch.onScreen.x;
  return true;
}

void BeganMenu::touchEnded(const Touch& touch) {
  if (std::abs(touch.onScreen.x - pressX_) < kShortestSwipe) {
    Menu::touchEnded(touch);
  } else {
    Menu::touchCancelled(touch);
  }
}

}  // namespace marrowpine
