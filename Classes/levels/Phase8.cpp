/*
 * Scrolls the road, spectators and hurdles past nine cockroaches that march on the spot. After
 * Start_Game, Move_Bg drives each step: it advances the road, turns the formation to its heading,
 * lets the hurdle drift and has collide test each cockroach. A swipe flings the hurdle away for a
 * star, but one that reaches a cockroach not yet hit can't be swiped until sendNextHurdle resets
 * swipeAllowed_. The level ends when no cockroach is visible.
 */
#include "Classes/levels/Phase8.h"

#include <algorithm>

#include "Classes/ui/Insects.h"

namespace marrowpine {
namespace {

using Flow = RaceRoad::Flow;

struct Stance {
  Point position;
  float rotation;
};

constexpr const char* kRunner = "Phase8_cocK%d.png";
constexpr const char* kSpider = "LevelScreen_Spidy%d.png";
// The first stance is the leader's, off to the left until it walks in. Each stance takes the next
// element of cockroaches_, so there must not be more than nine.
constexpr Stance kFormation[] = {{{-300, 550}, 90}, {{425, 200}, 180}, {{525, 275}, 90},
                                 {{325, 275}, -90}, {{425, 350}, 45},  {{725, 200}, 180},
                                 {{825, 275}, 90},  {{620, 275}, -90}, {{725, 350}, 45}};
constexpr std::pair<const char*, Stance> kSpectators[] = {
    {kBeetle, {{100, 450}, 90}},  {kBug, {{100, 350}, 45}},    {kAnt, {{100, 250}, 90}},
    {kSpider, {{100, 150}, 45}},  {kBug, {{950, 450}, -90}},   {kAnt, {{950, 350}, -45}},
    {kSpider, {{950, 250}, -90}}, {kBeetle, {{950, 150}, -45}}};

constexpr Size kHitBox{40, 40};
// The draw gives pictures 1 to 15; number 16 appears only in Hint.
constexpr int kHurdlePictures = 15;
// The line on which a hurdle enters, for each flow of the road.
constexpr Rect kHurdleStarts[] = {
    {100, 1000, 800, 0}, {-300, 150, 0, 500}, {1400, 150, 0, 500}, {100, -300, 800, 0}};
constexpr float kFling = 800;
constexpr const char* kPraise[] = {"great work.ogg", "good job.ogg", "superb.ogg", "Good going.ogg"};

}  // namespace

void Phase8::build() {
  road_ = add(RaceRoad::create());
  addCockroaches();
  hurdle_ = addSprite("Ph8_Hurdles(1).png", {});
  sendNextHurdle();
  addClock();
  spectators_ = add(Node::create());
  for (const auto& [frames, stance] : kSpectators)
    spectators_->add(createWalker(frames, stance.rotation, 0.2), stance.position);

  if (hintRequested()) {
    setTouchOff();
    once(4, &Phase8::Hint);
  } else {
    once(5, &Phase8::Start_Game);
  }
}

// The leader walks in, and all turn to face the road.
void Phase8::addCockroaches() {
  formation_ = add(Layer::create());
  for (int index = 0; const Stance& stance : kFormation) {
    const auto sprite = cockroaches_[index++].sprite =
        formation_->addSprite(format(kRunner, 1), stance.position);
    sprite->setRotation(stance.rotation);
    // The turn ends 3.8 seconds in, after the leader's 3-second walk and before Start_Game, at 5
    // seconds or later, stops all actions.
    sprite->run(sequence(delay(3.5), rotateTo(0.3, 0)));
  }
  cockroaches_[0].sprite->run(spawn(walking(kRunner), moveTo(3, {550, 450})));
}

// At 2.5 seconds the hurdle ends its pause just as the hand starts its flick to the left, so the
// hand seems to throw it.
void Phase8::Hint() {
  addSprite("Ph8_Hurdles(16).png", {500, 1100}, 5)
      ->run(sequence(moveTo(2, {400, 600}), delay(0.5), moveTo(1, {-300, 500}), removeSelf()));
  addHintHand({700, 384})
      ->run(sequence(delay(2), moveTo(0.5, {450, 550}), moveTo(0.3, {150, 500}), delay(0.5), removeSelf()));
  once(5.5, &Phase8::Start_Game);
  once(5.5, &Phase8::setTouchOn);
}

void Phase8::Start_Game() {
  audio().playEffect("watch the absticles.ogg");
  Cocroach_Walking_Sound();
  every(10, &Phase8::Cocroach_Walking_Sound);
  for (const Cockroach& cockroach : cockroaches_) {
    cockroach.sprite->stopAllActions();
    cockroach.sprite->run(walking(kRunner));
  }
  everyStep(&Phase8::Move_Bg);
}

void Phase8::Cocroach_Walking_Sound() { playLoop("Cockroach_Race.ogg"); }

void Phase8::Move_Bg() {
  // Read before advance, which may change the flow; otherwise the comparison below would never see
  // a new course.
  const Flow before = road_->flow();
  road_->advance();
  formation_->setRotation(road_->heading());
  spectators_->setPosition(spectators_->position() - Point{0, RaceRoad::kSpeed});
  if (spectators_->position().y < -kWindowSize.height) spectators_->removeAllChildren();
  hurdle_->setPosition(hurdle_->position() + road_->drift());

  for (Cockroach& cockroach : cockroaches_) collide(cockroach);
  if (std::ranges::none_of(cockroaches_, [](const Cockroach& each) { return each.sprite->visible(); })) {
    cancel(&Phase8::Move_Bg);
    once(1, &Phase8::Game_Complete);
  }
  // A new course brings a new hurdle, except for the turn back to the first.
  if (hurdleHasPassed() || (road_->flow() != before && road_->flow() != Flow::Down)) sendNextHurdle();
}

void Phase8::collide(Cockroach& cockroach) {
  Sprite& sprite = *cockroach.sprite;
  // The formation turns with the road, so the cockroach's place is converted to the level's
  // coordinates, in which the hurdle moves.
  const Rect hitBox = Rect::around(formation_->convertTo(*this, sprite.position()), kHitBox);
  for (const Cockroach& other : cockroaches_) {
    if (&other != &cockroach && sprite.overlaps(*other.sprite)) pushBack(cockroach);
  }
  if (hurdle_->boundingBox().intersects(hitBox)) {
    if (!cockroach.hit) swipeAllowed_ = false;
    pushBack(cockroach);
    hurdle_->stopAllActions();
  }
  if (sprite.position().y <= 0) sprite.setVisible(false);
}

void Phase8::pushBack(Cockroach& cockroach) {
  Sprite& sprite = *cockroach.sprite;
  if (!cockroach.hit) {
    cockroach.hit = true;
    audio().playEffect("insect ouch.ogg");
    const auto spark =
        sprite.add(ParticleSystem::create("Phase11_Particle.plist"), sprite.size().centre() + Point{0, 20});
    spark->setScale(0.3f);
    spark->removeWhenFinished();
  }
  sprite.stopAllActions();
  // The step is taken in the formation's own coordinates, so it follows the turning road. On the
  // downward course it equals the hurdle's drift, and the two stay together.
  sprite.setPosition(sprite.position() - Point{0, RaceRoad::kSpeed});
}

bool Phase8::hurdleHasPassed() const {
  const auto [x, y] = hurdle_->position();
  const Flow flow = road_->flow();
  return flow == Flow::Down    ? y < -300
         : flow == Flow::Right ? x > 1100
         : flow == Flow::Left  ? x < -300
                               : y > 1000;
}

void Phase8::sendNextHurdle() {
  // Ends a fling still under way, whose move and final place would otherwise carry off the new
  // hurdle.
  hurdle_->stopAllActions();
  hurdle_->setPicture(format("Ph8_Hurdles(%d).png", 1 + randomBelow(kHurdlePictures)));
  hurdle_->setPosition(randomPointIn(kHurdleStarts[static_cast<int>(road_->flow())]));
  swipeAllowed_ = true;
}

// A swipe flings the hurdle diagonally, the way the finger leans.
void Phase8::touchesMoved(Touches touches) {
  const auto swipe = std::ranges::find_if(touches, [this](const Touch& touch) {
    return touch.position != touch.previous && hurdle_->contains(touch.position);
  });
  if (swipe == touches.end() || !swipeAllowed_) return;
  const Point lean = swipe->position - swipe->previous;
  flyStar(swipe->position);
  audio().playEffect("cloth drag.ogg");
  // A lean of (-3, 5) becomes a move of (-800, 800). The place that follows puts the hurdle right
  // at the lower limit in hurdleHasPassed, so on the downward course the next drift brings a new
  // one.
  hurdle_->run(sequence(moveBy(0.5, {lean.x < 0 ? -kFling : kFling, lean.y > 0 ? kFling : -kFling}),
                        place({384, -300})));
  once(0.5, &Phase8::addStar);
  if (game.currantStar % 4 == 0) audio().playEffect(randomOf(kPraise));
  // Touch stays off while the hurdle flies, or further moves of the same swipe over it would each
  // earn a star.
  setTouchOff();
  once(0.5, &Phase8::setTouchOn);
}

}  // namespace marrowpine
