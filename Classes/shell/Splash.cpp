/*
 * Shows one picture, partly see-through, and replaces it with the HelloWorld scene after five
 * seconds; nothing here ends it sooner.
 */
#include "Classes/shell/Splash.h"

#include "Classes/shell/HelloWorld.h"

namespace marrowpine {
namespace {

constexpr int kOpacity = 100;
constexpr double kSeconds = 5;

}  // namespace

void Splash::init() {
  addButton("splash.png", kWindowCentre)->setOpacity(kOpacity);
  once(kSeconds, &Splash::Navigation);
}

void Splash::Navigation() { director().replaceScene(HelloWorld::scene()); }

}  // namespace marrowpine
