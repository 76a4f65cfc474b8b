/*
 * Runs a tilt-steered flight through an endless sky as a chain of timers. build() lays the scene
 * and schedules the countdown, whose last tick leads to Start_Game(); from then on separate timers
 * steer the bubble, add stars, scroll the sky and launch insects. The tilt handler only stores
 * gravity_, which steer() turns into movement. checkInsects() tests the insects in insects_
 * against the bubble and calls pop() on the first touch, which cancels the timers that depend on
 * the bubble and schedules the end.
 */
#include "Classes/levels/Phase4_Bubble_Float.h"

#include <algorithm>

namespace marrowpine {
namespace {

constexpr Point kBubbleHome{512, 187};
constexpr Size kBubbleHitSize{120, 120};
// The bubble's centre stays strictly inside this box.
constexpr Rect kSteeringBox{90, 80, 840, 620};
constexpr float kPointsPerG = 80;
constexpr Point kTabletPlace{512, 400};
constexpr int kCountdownSounds = 4;

constexpr float kStripHeight = 2048;
constexpr float kStripStretches[] = {1, 1.1f, 1, 1.1f, 1.1f};
// Rows are set 2048 points apart whatever their stretch, so a layer counts as 5 * 2048 = 10240
// points tall.
constexpr float kSkyHeight = kStripHeight * std::size(kStripStretches);
constexpr float kScrollPerStep = 10;

constexpr int kInsectKinds = 6;
constexpr float kLeftOfScreen = -400;
constexpr float kRightOfScreen = 1200;
constexpr double kDegreesPerRadian = 180 / 3.14;

constexpr std::pair<int, const char*> kVoicesAtStars[] = {{40, "See the butterfly fly.ogg"},
                                                          {50, "you going good.ogg"},
                                                          {100, "till the screen.ogg"},
                                                          {200, "Wonder full.ogg"}};

Ref<Sprite> addButterfly(Node& parent, Point position) {
  const auto butterfly = parent.addSprite("Phase4_butterfly_1.png", position);
  butterfly->setRotation(-90);
  butterfly->run(forever(animate(0.1, numbered("Phase4_butterfly_%d.png", 1, 6))));
  return butterfly;
}

}  // namespace

void Phase4_Bubble_Float::build() {
  addSky();
  addStarIcon(kHudZ)->setScale(0.8f);
  blowBubble();
  // The hint lasts 0.5 + 1 + 0.5 = 2 s, so its tablet is gone when the countdown's arrives at 8 s.
  // It starts after the bubble has reached home at 5.8 s, as its swing is relative.
  if (hintRequested()) once(6, &Phase4_Bubble_Float::hintDisplay);
  once(8, &Phase4_Bubble_Float::hintDisplay_EveryTime);
}

void Phase4_Bubble_Float::addSky() {
  for (int layer = 0; Ref<Node> & sky : skies_) {
    sky = add(Node::create(), {0, kSkyHeight * static_cast<float>(layer)});
    for (int row = 0; const float stretch : kStripStretches) {
      // With five rows, adding the layer keeps the two pictures alternating across both seams:
      // layer 0 runs from picture 1 to 1, and layer 1 from 2 to 2.
      const auto strip = sky->addSprite(format("Phase4_Background%d.jpg", (layer + row) % 2 + 1),
                                        {kWindowCentre.x, kStripHeight * static_cast<float>(row)});
      strip->setAnchor({0.5, 0});
      strip->setScale(1, stretch);
      ++row;
    }
    ++layer;
  }
  meadow_ = addSprite("Phase4_Meadow.png", {kWindowCentre.x, 0});
  meadow_->setAnchor({0.5, 0});
}

// The bubble drifts in from the left; the butterfly flutters to meet it and slips inside.
void Phase4_Bubble_Float::blowBubble() {
  bubble_ = addSprite("Phase4_bubble.png", {-1500, kBubbleHome.y});
  bubble_->run(moveTo(5.8, kBubbleHome));
  bubble_->run(
      forever(sequence(repeat(2, sequence(scaleTo(1, 1.2f, 1), scaleTo(1, 1, 1.2f))), scaleTo(1, 1))));

  // A child of the bubble, so it moves, scales and vanishes with it.
  const auto passenger = addButterfly(*bubble_, bubble_->size().centre());
  passenger->setVisible(false);
  passenger->run(sequence(delay(5.2), show(), rotateTo(2, 0)));

  // The legs add up to 1 + 1 + 1 + 1 + 1.2 = 5.2 s, the passenger's delay, so one butterfly hides
  // as the other shows. By then the bubble is near x = 304, close to the last stop at 324. The
  // sprite is hidden, not removed, because pop() shows it again.
  flyingButterfly_ = addButterfly(*this, {1000, 200});
  flyingButterfly_->run(sequence(delay(1), spawn(moveTo(1, {831, 301}), rotateTo(1, -45)),
                                 spawn(moveTo(1, {695, 180}), rotateTo(0.5, -125)),
                                 spawn(moveTo(1, {481, 313}), rotateTo(1, -45)),
                                 spawn(moveTo(1.2, {324, 188}), rotateTo(0.5, -125)), hide()));
  smallBubbles_ = addBurst("bubbles.plist", {-150, 200}, 0);
}

// The tablet ends the opening scene, whether it comes for the hint or for the countdown.
Ref<Sprite> Phase4_Bubble_Float::addTablet(Point position) {
  smallBubbles_->stopEmitting();
  const auto tablet = addSprite("phase4_hint_ipad.png", position);
  tablet->setScale(0.8f);
  return tablet;
}

void Phase4_Bubble_Float::hintDisplay() {
  addTablet(kTabletPlace)->run(sequence(rotateTo(0.5, 15), rotateTo(1, -15), rotateTo(0.5, 0), removeSelf()));
  bubble_->run(sequence(moveBy(0.5, {90, 0}), moveBy(1, {-150, 0}), moveTo(0.5, kBubbleHome)));
}

void Phase4_Bubble_Float::hintDisplay_EveryTime() {
  countdownPanel_ = addTablet({kTabletPlace.x, -400});
  countdownPanel_->run(eased(Ease::BackOut, moveTo(1, kTabletPlace)));
  const Size panel = countdownPanel_->size();
  const auto count = countdownPanel_->addSprite("Count_3.png", {panel.width / 2, panel.height / 1.6f}, 10);
  count->setScale(1.4f);
  // One round takes 0.5 + 0.7 = 1.2 s, as long as each picture below, so every picture appears
  // large and shrinks.
  count->run(forever(sequence(scaleTo(0.5, 1), delay(0.7), scaleTo(0, 1.4f))));
  count->run(animate(1.2, {"Count_3.png", "Count_2.png", "Count_1.png", "Go.png"}));
  every({.interval = 1, .first = 0.5, .repeats = kCountdownSounds}, &Phase4_Bubble_Float::SoundAnimation);
}

void Phase4_Bubble_Float::SoundAnimation() {
  // Calls one to four play sounds 1 to 4; the next one takes the tablet away and lets the game
  // begin.
  if (countdownStep_ < kCountdownSounds) {
    audio().playEffect(format("CountDown_SOund%d.ogg", ++countdownStep_));
    return;
  }
  countdownPanel_->removeFromParent();
  once(0.2, &Phase4_Bubble_Float::Start_Game);
}

void Phase4_Bubble_Float::Start_Game() {
  setTiltEnabled(true);
  everyStep(&Phase4_Bubble_Float::steer);
  every(1, &Phase4_Bubble_Float::update_star);
  everyStep(&Phase4_Bubble_Float::Move_Bg);
  Random_ButterFlies();
  every(6, &Phase4_Bubble_Float::Random_ButterFlies);
  everyStep(&Phase4_Bubble_Float::checkInsects);
  // The ground drops away with the sky, never to come round again.
  meadow_->run(sequence(moveBy(1, {0, -kScrollPerStep * kStepsPerSecond}), removeSelf()));
}

void Phase4_Bubble_Float::update_star() {
  for (const auto& [stars, voice] : kVoicesAtStars) {
    if (game.currantStar == stars) audio().playEffect(voice);
  }
  addStar();
}

void Phase4_Bubble_Float::Move_Bg() {
  for (int layer = 1; const Ref<Node>& sky : skies_) {
    sky->setPosition(sky->position() - Point{0, kScrollPerStep});
    // Both layers move in one pass: after 1024 steps this one is at -10240 as the other reaches 0,
    // so the jump to 10240 puts it exactly on top. The scroll step must divide the height; with 30
    // the jump would come at -10260 and leave a gap of 20.
    if (sky->position().y <= -kSkyHeight) {
      sky->setPosition({0, kSkyHeight});
      debugLog("Layer %d Moved Up", layer);
    }
    ++layer;
  }
}

void Phase4_Bubble_Float::Random_ButterFlies() {
  const int seconds = 10 + randomBelow(3);
  const int kind = 1 + randomBelow(kInsectKinds);
  Point from{kLeftOfScreen, randomBelow(751)};
  Point to{kRightOfScreen, 200 + randomBelow(601)};
  if (randomBelow(2) == 1) std::swap(from, to);

  std::vector<std::string> frames;
  for (int frame = 1; frame <= 4; ++frame) frames.push_back(format("Phase4_fly%d_%d.png", kind, frame));
  const auto insect = addSprite(frames.front(), from);
  // The y difference is reversed, so a climb to the right gives a negative angle: from (-400, 300)
  // to (1200, 700) it is about -14 degrees.
  insect->setRotation(static_cast<float>(std::atan2(from.y - to.y, to.x - from.x) * kDegreesPerRadian));
  insect->run(forever(animate(0.1, frames)));
  insect->run(sequence(moveTo(seconds, to), removeSelf()));
  std::erase_if(insects_, [](const Ref<Sprite>& flown) { return !flown->parent(); });
  insects_.push_back(insect);
}

// A timer rather than the tilt handler itself, so that it rests while the level is paused, and so that each
// move has had its step before the next one replaces it.
void Phase4_Bubble_Float::steer() {
  const Point here = bubble_->position();
  const Point target = here + gravity_ * kPointsPerG;
  // Each axis is judged alone, so the bubble can slide along an edge. From (900, 300) with gravity
  // (0.5, 0.1) the target is (940, 308); 940 is beyond 930, so x stays 900 and only y changes.
  const bool xInside = target.x > kSteeringBox.x && target.x < kSteeringBox.right();
  const bool yInside = target.y > kSteeringBox.y && target.y < kSteeringBox.top();
  if (!xInside && !yInside) return;
  // A move lasts 0.1 s and the next may start a step later, so the old one has to go first. This
  // also ends the pulsing begun in blowBubble().
  bubble_->stopAllActions();
  bubble_->run(moveTo(0.1, {xInside ? target.x : here.x, yInside ? target.y : here.y}));
}

void Phase4_Bubble_Float::checkInsects() {
  const Rect skin = Rect::around(bubble_->position(), kBubbleHitSize);
  const auto touches = [&](const Ref<Sprite>& insect) { return insect->boundingBox().intersects(skin); };
  if (std::ranges::any_of(insects_, touches)) pop();
}

void Phase4_Bubble_Float::pop() {
  const Point at = bubble_->position();
  addBurst("appleDrop.plist", at, kEffectZ);
  audio().playEffect("bubble tab.ogg");
  setTiltEnabled(false);
  // Move_Bg and Random_ButterFlies go on, so the sky still scrolls while the butterfly escapes.
  // Without checkInsects a second touch can't pop the bubble again.
  cancel(&Phase4_Bubble_Float::steer);
  cancel(&Phase4_Bubble_Float::update_star);
  cancel(&Phase4_Bubble_Float::checkInsects);
  bubble_->setVisible(false);

  flyingButterfly_->setPosition(at);
  flyingButterfly_->setRotation(0);
  flyingButterfly_->setVisible(true);
  flyingButterfly_->run(moveTo(3, {at.x, 900}));
  once(2, &Phase4_Bubble_Float::gameComplite);
}

}  // namespace marrowpine
