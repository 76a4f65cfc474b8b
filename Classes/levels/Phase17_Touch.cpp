/*
 * Runs a listening game in rounds: StartGame draws a command at random, speaks it, slides the
 * panel in and sets counterUpdate ticking once a second. Then either the ticks run out or a touch
 * comes first. A right touch goes through answerRight and a do-not command ends in
 * endDoNotCommand; both arm StartGame again. The optional command is the state they share: while
 * it is empty, a touch can only switch the lights. round grows with each right answer given in
 * time and makes later rounds stricter.
 */
#include "Classes/levels/Phase17_Touch.h"

#include "Classes/locale/Language.h"

namespace marrowpine {
namespace {

constexpr int kLightZ = 5;
constexpr int kCurtainZ = 20;
constexpr int kPuppetZ = 25;
constexpr int kDemoHandZ = 200;
constexpr int kClockZ = 501;

constexpr Point kPanelShown{512, 145};
constexpr Point kPanelHidden{512, -200};

// The ticks, of a second each, begin once the command has been spoken.
constexpr double kSpeakingSeconds = 2;
constexpr int kTicks = 10;
// A do-not command lasts five ticks: the label counts from 10 to 6, and the tick that shows 6
// brings countdown to 5 and ends it.
constexpr int kDoNotTicks = 5;
constexpr int kFirstRedRound = 20;
constexpr int kFirstSuddenEndRound = 30;

struct LightPlan {
  Point pivot;
  bool flipped;
  Rect switchBox;
};
constexpr LightPlan kLights[] = {{{893, 670}, false, {833, 591, 100, 100}},
                                 {{147, 679}, true, {114, 584, 100, 100}}};
constexpr const char* kLitPicture = "phase17_Lights.png";

// Each line cuts the one before it short.
void say(const char* voice) {
  audio().stopAllEffects();
  audio().playEffect(voice);
}

}  // namespace

Phase17_Touch::Phase17_Touch() : LevelContract({.number = 17, .bonusStars = 40, .endZ = 1500}) {}

void Phase17_Touch::build() {
  addSprite("phase17_ipadbg.jpg", kWindowCentre, 1);
  addSprite("phase17_Curtain.png", {512, 479}, kCurtainZ);
  addClock(kClockZ);
  addPanel();
  addLights();
  puppet.addTo(*this, kPuppetZ);
  if (hintRequested()) once(3.1, &Phase17_Touch::hintDisplay);
  once(1.1, &Phase17_Touch::StartGame);
}

void Phase17_Touch::addLights() {
  for (std::size_t index = 0; index < lights.size(); ++index) {
    const LightPlan& plan = kLights[index];
    const float swing = plan.flipped ? 40 : -40;
    const auto lamp = addSprite(kLitPicture, plan.pivot, kLightZ);
    lamp->setFlippedX(plan.flipped);
    // The anchor is mirrored together with the picture, so each lamp swings about its upper outer
    // corner. Its switch box does not swing with it.
    lamp->setAnchor({plan.flipped ? 0.1 : 0.9, 0.9});
    lamp->run(forever(sequence(rotateTo(5, swing), rotateTo(5, -swing))));
    lights[index] = {lamp, plan.switchBox};
  }
}

void Phase17_Touch::addPanel() {
  instructionPanel = addSprite("phase17_Count_And_insturctuins.png", kPanelHidden, kEffectZ);
  commandLabel =
      instructionPanel->add(Label::create("", {.font = "cars", .size = 40, .fit = {700, 66}}), {437, 39}, 1);
  const TextStyle number{.size = 50, .fit = {54, 0}, .outline = 2};
  countdownLabel = instructionPanel->add(Label::create(std::to_string(kTicks), number), {37, 36}, 1);
}

void Phase17_Touch::StartGame() {
  slidePanel(kPanelShown);
  offerBonus();
  setClockRed(round >= kFirstRedRound);
  // A do-not command ends before its clock does.
  stopClock();
  clock().setPercent(100);
  // The delay equals the wait before the first tick, so the dial starts to empty as the label
  // starts to count.
  clock().run(sequence(delay(kSpeakingSeconds), progressFromTo(kTicks, 100, 0)));

  // Round 1 draws touch commands only. Later the range doubles and its upper half forbids: with 8
  // parts, a pick of 11 would mean part 3, not to be touched.
  const int pick = randomBelow(round == 1 ? kBodyPartCount : 2 * kBodyPartCount);
  command = {&kBodyParts[pick % kBodyPartCount], pick >= kBodyPartCount};
  countdown = kTicks;
  every({.interval = 1, .first = kSpeakingSeconds}, &Phase17_Touch::counterUpdate);
  say(command->wording().voice);
  writeCommand();
  puppet.zoomTo(command->wording().zoom);
}

void Phase17_Touch::writeCommand() {
  const std::string name = command->part->name;
  const char* opening = command->forbids ? "Johny says do not touch the " : "Johny says touch the ";
  commandLabel->setText(QvrMultiLanguageString(opening + name));
  if (!command->forbids) return;
  if (game.LanguageID == kRussian) commandLabel->setFontSize(name == "wrist" ? 30 : 35);
  if (game.LanguageID == kJapanese) commandLabel->setFontSize(30);
}

void Phase17_Touch::counterUpdate() {
  // The label shows the count before it is lowered. The tenth tick shows 1, brings countdown to 0
  // and lets a touch command run out, so 0 is never shown.
  countdownLabel->setText(std::to_string(countdown--));
  if (countdown > (command->forbids ? kTicks - kDoNotTicks : 0)) return;
  slidePanel(kPanelHidden);
  if (command->forbids) {
    endDoNotCommand();
  } else {
    demonstrate();
  }
}

// The time is up, and the play goes on only when the child has touched where the hands point.
void Phase17_Touch::demonstrate() {
  // command stays set, so a right touch still ends the round, but countdown is 0 by now and
  // answerRight gives no star for it.
  cancel(&Phase17_Touch::counterUpdate);
  say(command->wording().reminder);
  for (const BodyPart::Pointing& beat : command->part->hands) {
    demoHands.push_back(addHintHand(beat.from, kDemoHandZ));
    demoHands.back()->run(
        forever(sequence(moveTo(0.5, beat.to), moveTo(0.5, beat.back.value_or(beat.from)))));
  }
}

void Phase17_Touch::hintDisplay() {
  constexpr Point kNowhere{1, 1};
  constexpr Point kReach{-50, 50};
  // By now the command may have been answered already, or it may forbid; there is then no part to
  // show, and the hand stays near the corner.
  const Point spot = command && !command->forbids ? command->part->hands.front().from : kNowhere;
  addHintHand(spot)->run(
      sequence(moveTo(1, spot + kReach), moveTo(1, spot - kReach), fadeOut(1), removeSelf()));
}

void Phase17_Touch::touchesBegan(Touches touches) {
  const Point point = touches.front().position;
  // The lamps come before the check for a command because they work between commands too. While
  // one is open, the same touch is also judged as an answer.
  switchLights(point);
  if (!command) return;

  // Under a do-not command no place is right, so a touch anywhere counts as wrong.
  const bool right = !command->forbids && puppet.isTouched(*command->part, point);
  slidePanel(kPanelHidden);
  crossImageCreate(point, right);
  if (right) {
    answerRight(point);
  } else {
    answerWrong();
  }
}

void Phase17_Touch::switchLights(Point point) {
  for (Light& light : lights) {
    if (!light.switchBox.contains(point)) continue;
    light.lit = !light.lit;
    light.sprite->setPicture(light.lit ? kLitPicture : "phase17_Lights_off.png");
  }
}

void Phase17_Touch::answerRight(Point point) {
  audio().playEffect("touch sound.ogg");
  // A touch after the time ran out earns nothing and leaves round as it is; demonstrate has
  // already cancelled the ticks.
  if (countdown > 0) {
    addStar();
    flyStar(point);
    ++round;
    stopClock();
    clock().setPercent(100);
    cancel(&Phase17_Touch::counterUpdate);
  }
  for (const Ref<Sprite>& hand : demoHands) hand->removeFromParent();
  demoHands.clear();
  // Until StartGame sets a new command, touches are not judged, so one answer cannot be rewarded
  // twice.
  command.reset();
  once(2, &Phase17_Touch::StartGame);
}

// A touch command stays open for another try.
void Phase17_Touch::answerWrong() {
  if (round >= kFirstSuddenEndRound) once(1.5, &Phase17_Touch::gameComplite);
  if (!command->forbids) return;
  endDoNotCommand();
  say(command->wording().reminder);
}

void Phase17_Touch::endDoNotCommand() {
  cancel(&Phase17_Touch::counterUpdate);
  once(3, &Phase17_Touch::StartGame);
}

void Phase17_Touch::slidePanel(Point target) {
  // A quick answer can send the panel back while it is still sliding in; without the stop, two
  // moves would fight over its position.
  instructionPanel->stopAllActions();
  instructionPanel->run(moveTo(2, target));
}

}  // namespace marrowpine
