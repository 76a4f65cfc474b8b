/*
 * Runs the jelly shoot-out on three timers started by startPlay(): one drops jellies, one matches
 * bullets with jellies, one watches the losing line. Touches turn the whole character layer, and
 * Shoot() takes both muzzle and end point from that turned layer, so aiming must come before
 * firing. Bullets and jellies are moved by their own actions; the vectors only hold references for
 * the checks, and a sprite without a parent counts as spent. rest() undoes everything a touch
 * started.
 */
#include "Classes/minigames/ShootTheJelly_Playarea.h"

#include <algorithm>
#include <utility>

#include "Classes/minigames/Shooting.h"

namespace marrowpine {
namespace {

// One picture of the character. Its place in kCharacter is also its index in parts_, on which
// characterAction(), rest() and kGun rely.
struct Limb {
  const char* picture;
  Point home;
  // How far it bobs while aiming; what does not bob breathes.
  float bob;
};

constexpr Point kAimOrigin{524, 126.75};
constexpr Limb kCharacter[] = {
    {"Shoot_Jelly_body.png", {521.33, 113.25}, 0}, {"shootjelly_left_hand.png", {502.67, 159}, 5},
    {"shootjelly_right_hand.png", {560, 165}, 5},  {"shootjelly_gun.png", {546.67, 203.25}, 4},
    {"shootjelly_hair.png", kAimOrigin, 0},
};
// Must be changed along with the order of kCharacter, or shots leave from another limb.
constexpr int kGun = 3;
// Where a shot ends before the character is turned.
constexpr Point kAimMarker{512, 1125};

constexpr float kLowestTouchY = 311;
// The next bullet waits until the last has climbed this far.
constexpr float kReloadY = 450;
// Bullets pass through jellies that are still behind the strip.
constexpr float kHighestHitY = 675;
constexpr float kLosingLineY = 250;
constexpr double kJellyInterval = 0.9;
constexpr int kJellyKinds = 11;
constexpr int kPointsPerJelly = 2;

Action breathing(double seconds, float scale) {
  return forever(sequence(scaleTo(seconds, scale), scaleTo(seconds, 1)));
}

// Both ends are absolute points, so the endless motion does not drift.
Action bobbing(double seconds, Point around, float reach) {
  return forever(
      sequence(moveTo(seconds, around + Point{0, reach}), moveTo(seconds, around - Point{0, reach})));
}

// A bullet that finishes its flight removes itself from its parent while the vector still holds
// it, hence the second test.
bool gone(const Ref<Sprite>& sprite) { return !sprite || !sprite->parent(); }

}  // namespace

// At 2 points a jelly, the target of 60 takes 30 hits.
ShootTheJelly_Playarea::ShootTheJelly_Playarea()
    : MiniGameShell({.number = 6,
                     .helpPicture = "Minigame_Hint_ShootTheJellys.png",
                     .highScoreKey = "ShootTheJellyHighScore",
                     .clockTick = 0.8,
                     .target = 60,
                     .endsWithThud = true,
                     .pauseTouch = PauseTouch::AfterFingerUp,
                     .pauseSounds = 2,
                     .looks = {.targetPanelY = 700}}) {}

void ShootTheJelly_Playarea::build() {
  addSprite("shootjelly_bg.jpg", kWindowCentre);
  characterLayer = add(Layer::create());
  characterLayer->setAnchor({0.5, 0.1});
  for (const Limb& limb : kCharacter) parts_.push_back(characterLayer->addSprite(limb.picture, limb.home));
  rest();
}

void ShootTheJelly_Playarea::startPlay() {
  every(kJellyInterval, &ShootTheJelly_Playarea::Create_Jelly);
  everyStep(&ShootTheJelly_Playarea::burstJellies);
  everyStep(&ShootTheJelly_Playarea::checkLosingLine);
}

// The list keeps its references; only the nodes leave the screen, so that no jelly falls on behind
// the result.
void ShootTheJelly_Playarea::onEnd() {
  for (const Ref<Sprite>& jelly : jellies_) jelly->removeFromParent();
}

// The heading runs from kAimOrigin to the finger: a touch at (524, 500) aims straight up, one at y
// 300 is refused and leaves the character as it was.
bool ShootTheJelly_Playarea::aimAt(Point point) {
  if (point.y < kLowestTouchY) return false;
  characterLayer->setRotation(headingOf(point - kAimOrigin));
  return true;
}

void ShootTheJelly_Playarea::fingerDown(const Touch& touch) {
  if (!aimAt(touch.position)) return;
  characterAction();
  Shoot();
}

// A drag turns on steady fire, which lasts until rest() cancels it, while a plain tap fires once.
// If the finger slides below the limit, the turning stops but the fire goes on at the last
// heading.
void ShootTheJelly_Playarea::fingerMoved(const Touch& touch) {
  if (!aimAt(touch.position)) return;
  Shoot();
  everyStep(&ShootTheJelly_Playarea::Shoot);
  debugLog("Rotation %f", characterLayer->rotation());
}

// Once however many fingers are down: moves add up, and several of these would shake the limbs off.
void ShootTheJelly_Playarea::characterAction() {
  if (std::exchange(excited_, true)) return;
  for (std::size_t index = 0; index < parts_.size(); ++index) {
    Sprite& part = *parts_[index];
    const float bob = kCharacter[index].bob;
    // The resting motion is not stopped here, so both run together until rest() ends them.
    part.run(bob > 0 ? bobbing(0.2, part.position(), bob) : breathing(0.2, 1.1f));
  }
}

// Stopping comes before placing, so that no old move pulls a limb away from home again. The scale
// needs no reset, because breathing() scales to absolute values.
void ShootTheJelly_Playarea::rest() {
  cancel(&ShootTheJelly_Playarea::Shoot);
  excited_ = false;
  for (std::size_t index = 0; index < parts_.size(); ++index) {
    const Limb& limb = kCharacter[index];
    parts_[index]->stopAllActions();
    parts_[index]->setPosition(limb.home);
    parts_[index]->run(limb.bob > 0 ? bobbing(0.3, limb.home, 3) : breathing(0.3, 1.05f));
  }
}

// Called in every step during a drag, so the reload test sets the rate of fire. A bullet that has
// hit something is gone, and the next may follow at once, however low the hit was.
void ShootTheJelly_Playarea::Shoot() {
  if (!gone(lastBullet_) && lastBullet_->position().y < kReloadY) return;
  audio().playEffect("gun shot.ogg");
  const Sprite& gun = *parts_[kGun];
  // Converted from the gun's own coordinates, so the muzzle follows both the turn and the bobbing.
  const Point muzzle = gun.convertTo(*this, {gun.size().width / 2, gun.size().height / 1.1});
  lastBullet_ = bullets_.emplace_back(addSprite("Phase2_ball.png", muzzle));
  lastBullet_->run(flightTo(characterLayer->convertTo(*this, kAimMarker)));
  addBurst("Ice_particle1.plist", muzzle, 10);
}

// A jelly falls 850 points in 7 to 12 seconds. It has 650 to go to the losing line, so it gets
// there after about 5.4 to 9.2 seconds unless it is shot.
void ShootTheJelly_Playarea::Create_Jelly() {
  const std::string picture = format("jellie_%d.png", 1 + randomBelow(kJellyKinds));
  const int x = 100 + randomBelow(751);
  const Ref<Sprite>& jelly = jellies_.emplace_back(addSprite(picture, {x, 900}));
  jelly->run(wobble());
  jelly->run(moveTo(7 + randomBelow(6), {x, 50}));
}

// Hits only detach sprites; the vectors are pruned before and after the loops, as erasing inside
// them would upset the iteration. The inner gone() keeps a bullet that was spent in this step from
// hitting a second jelly, and the break keeps a jelly from scoring twice.
void ShootTheJelly_Playarea::burstJellies() {
  std::erase_if(bullets_, gone);
  for (const Ref<Sprite>& jelly : jellies_) {
    if (jelly->position().y >= kHighestHitY) continue;
    for (const Ref<Sprite>& bullet : bullets_) {
      if (gone(bullet) || !bullet->overlaps(*jelly)) continue;
      audio().playEffect(format("Monster  kill (%d).ogg", 1 + randomBelow(2)));
      addBurst("Explosion.plist", jelly->position(), 4);
      jelly->removeFromParent();
      bullet->removeFromParent();
      addScore(kPointsPerJelly);
      break;
    }
  }
  std::erase_if(jellies_, gone);
}

void ShootTheJelly_Playarea::checkLosingLine() {
  const auto landed = [](const Ref<Sprite>& jelly) { return jelly->position().y <= kLosingLineY; };
  if (std::ranges::any_of(jellies_, landed)) Open_Game_Complete(Freeze::RulesOnly);
}

}  // namespace marrowpine
