/*
 * Deals button halves onto the table round by round and joins partners that overlap. createButton2
 * raises round_ and has createButton fill pairs_; a press stamps its finger on the halves under
 * it, moves carry those halves along, and a lifted finger either joins a pair or sends it home.
 * pairs_ drives the flow: the join that empties it stops the clock and schedules the next round,
 * while update1 ends the level if time runs out before that.
 */
#include "Classes/levels/Phase2.h"

#include <algorithm>
#include <numeric>

#include "Classes/app/Sound.h"
#include "Classes/levels/Dragging.h"

namespace marrowpine {
namespace {

// Button pictures are numbered from 1 to this. A round takes up to six different buttons, so it
// must not fall below six.
constexpr int kButtons = 18;
constexpr double kRoundSeconds = 20;
constexpr double kPauseBeforeRound = 1;
// From here on the clock is red and a wrong join ends the level.
constexpr int kFirstHardRound = 7;

// Twelve slots are just enough for the hardest rounds, where six pairs make twelve halves. A
// seventh pair would make createButton read past the end of the shuffled slots.
constexpr Point kSlots[] = {{572, 444}, {462, 557}, {780, 222}, {373, 274}, {262, 189}, {555, 212},
                            {701, 422}, {239, 414}, {630, 609}, {419, 440}, {304, 615}, {723, 120}};
constexpr int kSlotCount = std::size(kSlots);
// A half goes back to the last slot a little lower than it was dealt.
constexpr Point kLastSlotReturn{723, 110};
// Indexed by side - 1: first halves come out of the upper mouth, second halves out of the lower.
constexpr Point kGateMouths[] = {{0, 520}, {0, 294}};
constexpr Point kShadowAtRest{47, 45};
constexpr Point kShadowLifted{58, 36};

constexpr int kTableZ = 1;
constexpr int kHalfZ = 3;
constexpr int kFullButtonZ = 4;
constexpr int kGateZ = 5;
constexpr int kDraggedZ = 6;
constexpr int kRailZ = 10;
constexpr int kHintZ = 200;

// Play starts at round 2, so rounds 2 to 4 deal four pairs, rounds 5 and 6 deal five, and later
// ones six.
int pairsIn(int round) { return round >= kFirstHardRound ? 6 : round >= 5 ? 5 : 4; }

// The numbers 1 to `count` in a random order.
std::vector<int> shuffledNumbers(int count) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), 1);
  shuffle(numbers);
  return numbers;
}

void slideShadow(Sprite& shadow, Point to) {
  // A lift and a return can follow each other within 0.2 seconds; the stop keeps the two slides
  // from pulling the shadow both ways.
  shadow.stopAllActions();
  shadow.run(moveTo(0.2, to));
}

}  // namespace

void Phase2::build() {
  layTable();
  addClock();
  once(kPauseBeforeRound, &Phase2::createButton2);
  everyStep(&Phase2::update1);
  // The halves leave the gate at 1 second and fly for 1 second, so at 2.2 seconds they lie still
  // and the hand can take its path from their positions.
  if (hintRequested()) once(2.2, &Phase2::hintDisplay);
}

void Phase2::layTable() {
  addSprite("MainScreen_Bg.jpg", kWindowCentre, kTableZ);
  addSprite("phase2_Mat.png", {506, 372}, kTableZ);
  addSprite("phase2_TableTop_part.png", {995, 375}, kRailZ);
  addSprite("phase2_table_Shadow.png", {897, 387}, kTableZ);
  for (const Point place : {Point{918, 626}, Point{946, 312}, Point{919, -5}}) {
    props_.push_back({addSprite("phase2_Table_Box.png", place, kTableZ), ActionEffects::Shake});
  }

  const auto rills = addSprite("phase2_Rills.png", {344, 19}, kTableZ);
  const auto scissor = addSprite("phase2_Sccissor.png", {645, 766}, kTableZ);
  const auto tape = addSprite("phase2_tape.png", {80, 719}, kTableZ);
  const Action rock = forever(sequence(rotateTo(5, -5), rotateTo(5, 5)));
  rills->run(rock);
  tape->run(rock);
  props_.push_back({rills, ActionEffects::Shake, true});
  props_.push_back({scissor, ActionEffects::Shake, true});
  props_.push_back({tape, ActionEffects::Press, true});

  addSprite("phase2_Button_Gate_bottom_part.png", {29, 391}, kTableZ);
  addSprite("phase2_Button_Gate_top_part.png", {29, 391}, kGateZ);
}

void Phase2::createButton2() {
  // The pause is a timer that can outlast the level, and no new round may be dealt then.
  if (ended()) return;
  audio().playEffect("button out 1.ogg");
  createButton(++round_);
}

void Phase2::createButton(int round) {
  if (offerBonus()) audio().playEffect(randomBelow(2) ? "great work.ogg" : "Good job.ogg");
  setClockRed(round >= kFirstHardRound);
  startClock(kRoundSeconds);
  // The joined buttons of the last round stay in the drawer until the next deal clears them.
  for (const auto& button : fullButtons_) button->removeFromParent();
  fullButtons_.clear();

  const std::vector<int> buttons = shuffledNumbers(kButtons);
  const std::vector<int> slots = shuffledNumbers(kSlotCount);
  for (int index = 0; index < kSlotCount; ++index) debugLog(" tobrel random[%d] %d", index, slots[index]);
  for (int pair = 0; pair < pairsIn(round); ++pair) {
    // Pair 0 takes the first two shuffled slots, pair 1 the next two, and pair 5 entries 10 and
    // 11, the last ones. Both lists are permutations, so no two halves share a slot and no button
    // comes twice in a round.
    const int button = buttons[pair];
    pairs_.push_back(
        {button, {sendOutHalf(button, 1, slots[2 * pair]), sendOutHalf(button, 2, slots[2 * pair + 1])}});
  }
}

// Sides and slots count from 1.
Phase2::Half Phase2::sendOutHalf(int button, int side, int slot) {
  const auto sprite =
      addSprite(format("phase2_cropButton%d_%d.png", button, side), kGateMouths[side - 1], kHalfZ);
  // As a child of the half, the shadow follows it by itself; only its offset changes when the half
  // is lifted or let go.
  const auto shadow =
      sprite->addSprite(format("phase2_cropButton_shadow%d_%d.png", button, side), kShadowAtRest, -1);
  sprite->run(sendTo(1, kSlots[slot - 1]));
  return {sprite, shadow, slot == kSlotCount ? kLastSlotReturn : kSlots[slot - 1]};
}

void Phase2::update1() {
  // An empty pairs_ means the pause before a round, when running out of time must not count.
  if (clockRanOut() && !pairs_.empty()) gameComplite();
}

void Phase2::hintDisplay() {
  constexpr Point kHandOffset{100, -100};
  // With no pair on the table there is nothing to show, and front() of an empty vector is
  // undefined.
  if (pairs_.empty()) return;
  const auto& [first, second] = pairs_.front().halves;
  const auto hand = addHintHand(first.sprite->position() + kHandOffset, kHintZ);
  hand->setOpacity(0);
  hand->run(
      sequence(fadeIn(0.5), moveTo(1, second.sprite->position() + kHandOffset), fadeOut(0.5), removeSelf()));
}

void Phase2::touchesBegan(Touches touches) {
  const Touch& touch = touches.front();
  for (const Prop& prop : props_) {
    if (!prop.sprite->contains(touch.position)) continue;
    if (prop.clicks) playClick();
    EffectActions::EntryAction(*prop.sprite, 1, prop.effect);
  }
  for (Pair& pair : pairs_) {
    for (Half& half : pair.halves) {
      if (!half.sprite->contains(touch.position)) continue;
      audio().playEffect("button drag.ogg");
      // The loops go on after a hit: where halves overlap, the finger picks up all of them. A half
      // that another finger holds passes to the newer one.
      half.finger = touch.id;
      slideShadow(*half.shadow, kShadowLifted);
    }
  }
}

void Phase2::touchesMoved(Touches touches) {
  for (Pair& pair : pairs_) {
    forEachHeld(pair.halves, touches, [](Half& half, Point at) {
      // A half may be caught in flight, from the gate or on its way home; without the stop that
      // flight would go on pulling it away from the finger.
      half.sprite->stopAllActions();
      half.sprite->setPosition(at);
      half.sprite->setZ(kDraggedZ);
    });
  }
}

void Phase2::touchesEnded(Touches touches) {
  for (const Touch& touch : touches) {
    // Joins come first, so that a right one which grazes a neighbour is not marked wrong as well.
    if (const auto met = std::ranges::find_if(pairs_, &Pair::meets); met != pairs_.end()) {
      // join reads the pair, so the erase must come after it. Once erased, the pair is out of
      // reach of letGo below, which would otherwise send the joined halves back to their slots.
      join(*met, touch.position);
      pairs_.erase(met);
      if (pairs_.empty()) {
        stopClock();
        once(kPauseBeforeRound, &Phase2::createButton2);
      }
    } else if (touchesStranger(touch.id)) {
      crossImageCreate(touch.position);
    }
    letGo(touch.id);
  }
}

void Phase2::touchesCancelled(Touches touches) {
  for (const Touch& touch : touches) letGo(touch.id);
}

// The halves spin into one, and the whole button flies to the top drawer.
void Phase2::join(const Pair& pair, Point at) {
  audio().playEffect("button join.ogg");
  audio().playEffect("button out 2.ogg");
  for (const Half& half : pair.halves) {
    // Flight and spin share the same 0.5 seconds, after which the halves remove themselves. The
    // whole button stays hidden for just as long, so it takes over at the moment they vanish.
    half.sprite->run(sequence(spawn(sendTo(0.5, at), rotateBy(0.5, 360)), removeSelf()));
    slideShadow(*half.shadow, kShadowAtRest);
  }

  const auto whole = addSprite(format("phase2_FullButton%d.png", pair.button), at, kFullButtonZ);
  whole->setVisible(false);
  // The drawer takes each button at a random height, from y 522 to 731.
  whole->run(sequence(delay(0.5), show(), moveTo(0.5, {922, 522 + randomBelow(210)})));
  fullButtons_.push_back(whole);

  addStar();
  flyStar(pair.halves[1].sprite->position());
}

// Whether a half under this finger lies on a half of another button.
bool Phase2::touchesStranger(int finger) const {
  for (const Pair& pair : pairs_) {
    for (const Half& held : pair.halves) {
      const auto underHeld = [&](const Half& other) { return held.sprite->overlaps(*other.sprite); };
      // Pairs are told apart by address, so a half that touches its own partner does not count as
      // a stranger.
      const auto stranger = [&](const Pair& other) {
        return &other != &pair && std::ranges::any_of(other.halves, underHeld);
      };
      if (held.finger == finger && std::ranges::any_of(pairs_, stranger)) return true;
    }
  }
  return false;
}

void Phase2::crossImageCreate(Point at) {
  audio().playEffect("Oops.ogg");
  LevelContract::crossImageCreate(at, false);
  // In rounds 2 to 6 a wrong join only shows the cross and sends the pair home.
  if (round_ >= kFirstHardRound) once(2, &Phase2::gameComplite);
}

// Both halves of every pair that the finger held go back to their slots.
void Phase2::letGo(int finger) {
  for (Pair& pair : pairs_) {
    if (!pair.heldBy(finger)) continue;
    for (Half& half : pair.halves) {
      slideShadow(*half.shadow, kShadowAtRest);
      // The partner flies home too, even if another finger holds it. In that case it keeps its
      // finger, and the next move of that finger stops the flight and takes the half back.
      half.sprite->run(sendTo(1, half.home));
      if (half.finger == finger) half.finger.reset();
    }
  }
}

}  // namespace marrowpine
