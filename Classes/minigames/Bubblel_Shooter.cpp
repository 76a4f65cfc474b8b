/*
 * Flies balloons and arrows as pairs of a visible sprite and a hidden box that run the same
 * movement. A timer fills one list with balloons and the player's taps fill the other with arrows,
 * while a pass on each step compares the boxes and scores the hits. A balloon that finishes its
 * climb takes itself off the screen, and its entry is dropped on the next pass.
 */
#include "Classes/minigames/Bubblel_Shooter.h"

#include <algorithm>

#include "Classes/minigames/Shooting.h"

namespace marrowpine {
namespace {

constexpr Point kBow{170.67, 162.75};
// Where a shot ends before the bow is turned; the pictures point there too.
constexpr Point kAimMarker{1400, 735};
// The heading from kBow to kAimMarker, clockwise from straight up: 1229.33 across and 572.25 up
// give about 65 degrees. Subtracting it leaves the bow unturned when the finger is on the marker.
constexpr float kRestingAim = 65;
constexpr double kReloadSeconds = 0.6;

constexpr double kBalloonInterval = 1.2;
constexpr float kBalloonStartY = -75;
constexpr float kBalloonEndY = 900;
// The box starts off to one side, and arrives with its balloon.
constexpr Point kBoxOffset{-53.33, 30};

}  // namespace

Bubblel_Shooter::Bubblel_Shooter()
    : MiniGameShell({.number = 4,
                     .helpPicture = "Minigame_Hint_BaloonHit.png",
                     .highScoreKey = "BubbleShooterHighScore",
                     .clockTick = 0.7,
                     .target = 30,
                     .rewardDelay = 0,
                     .endsWithThud = true}) {}

void Bubblel_Shooter::build() {
  addSprite("Baloon_bg.jpg", kWindowCentre);
  bowLayer = add(Layer::create());
  bowLayer->setAnchor({0.18, 0.22});
  bowLayer->addSprite("Baloon_bow-1.png", kBow);
  bowLayer->addSprite("Baloong_rop.png", {162.67, 162});
  bowArrow = bowLayer->addSprite("Arroow.png", {178.67, 165.75});
}

void Bubblel_Shooter::startPlay() {
  Create_Baloon();
  every(kBalloonInterval, &Bubblel_Shooter::Create_Baloon);
  everyStep(&Bubblel_Shooter::popBalloons);
}

void Bubblel_Shooter::Flyer::run(const Action& action) const {
  sprite->run(action);
  box->run(action);
}

void Bubblel_Shooter::Flyer::remove() const {
  sprite->removeFromParent();
  box->removeFromParent();
}

Bubblel_Shooter::Flyer Bubblel_Shooter::addFlyer(const std::string& picture, Point position,
                                                 const std::string& boxPicture, Point boxPosition) {
  const Flyer flyer{addSprite(picture, position), addSprite(boxPicture, boxPosition)};
  flyer.box->setVisible(false);
  return flyer;
}

void Bubblel_Shooter::Create_Baloon() {
  // Seven to twelve seconds for a climb of 975 units, so between about 139 and 81 units a second.
  const int seconds = 7 + randomBelow(6);
  const std::string picture = format("balloon%d.png", 1 + randomBelow(3));
  const Point start{(250 + randomBelow(451)) * 4 / 3.0, kBalloonStartY};
  const Flyer& balloon = balloons_.emplace_back(addFlyer(picture, start, "dumy2.png", start + kBoxOffset));
  balloon.box->setScale(0.75f);
  balloon.run(wobble());
  balloon.run(sequence(moveTo(seconds, {start.x, kBalloonEndY}), removeSelf()));
}

void Bubblel_Shooter::fingerDown(const Touch& touch) {
  fingerMoved(touch);
  Shoot();
}

void Bubblel_Shooter::fingerMoved(const Touch& touch) {
  bowLayer->setRotation(headingOf(touch.position - kBow) - kRestingAim);
}

void Bubblel_Shooter::Shoot() {
  // The bow's own arrow doubles as the reload lock: until isShootMethod shows it again, a tap only
  // turns the bow.
  if (!bowArrow->visible()) return;
  audio().playEffect("Bow release.ogg");
  // Both ends of the flight are converted to the game's space, so turning the bow later does not
  // bend an arrow already loosed.
  const Point start = bowLayer->convertTo(*this, bowArrow->position());
  const Flyer& arrow = arrows_.emplace_back(addFlyer("Arroow.png", start, "CloseNormal.png", start));
  arrow.sprite->setRotation(bowLayer->rotation());
  arrow.run(flightTo(bowLayer->convertTo(*this, kAimMarker)));
  bowArrow->setVisible(false);
  once(kReloadSeconds, &Bubblel_Shooter::isShootMethod);
}

void Bubblel_Shooter::popBalloons() {
  std::erase_if(balloons_, std::mem_fn(&Flyer::gone));
  std::erase_if(arrows_, std::mem_fn(&Flyer::gone));
  for (const Flyer& balloon : balloons_) {
    if (balloon.box->position().y >= kWindowSize.height) continue;
    const auto arrow =
        std::ranges::find_if(arrows_, [&](const Flyer& each) { return each.box->overlaps(*balloon.box); });
    if (arrow == arrows_.end()) continue;
    audio().playEffect("balloon pop.ogg");
    addBurst("Explosion.plist", balloon.box->position(), 4);
    // This only detaches the balloon. Its entry stays until the next pass, because erasing it here
    // would upset the loop over balloons_.
    balloon.remove();
    arrow->remove();
    // Dropped at once, so that one arrow cannot pop a second balloon in the same pass.
    arrows_.erase(arrow);
    addScore(1);
  }
}

}  // namespace marrowpine
