#include "Classes/shell/Splash.h"

namespace marrowpine {
namespace {

constexpr int kOpacity = 100;
constexpr double kSeconds = 5;

}  // namespace

void Splash::init() {
  addButton("splash.png", kWindowCentre)->setOpacity(kOpacity);
  once(kSeconds, &Splash::Navigation);
}

void Splash::Navigation() {}

}  // namespace marrowpine
