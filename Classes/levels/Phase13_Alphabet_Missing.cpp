/*
 * Rolls in trains whose carts carry consecutive letters with one hidden, and lets the child drag a
 * loose letter onto the gap. createAns sets up each round in a fixed order: loadTrain picks the
 * letters, rollTrains moves the trains, and dealAnswers hands out the choices. The right choice is
 * answers[0], whatever slot it flies to, and the judging and the hint depend on that. fillGap
 * closes a round, raises roundNo and books createAns 2 seconds later, while stopTyerRotation gives
 * touch back at the end of the roll.
 */
#include "Classes/levels/Phase13_Alphabet_Missing.h"

#include <algorithm>
#include <numeric>

#include "Classes/levels/Dragging.h"

namespace marrowpine {
namespace {

constexpr int kLetters = 26;
constexpr int kFirstHardRound = 11;
constexpr int kFirstSmallLetterRound = 13;
constexpr float kStarScale = 0.8f;

constexpr float kCartLength = 227;
constexpr float kCartY = 456;
constexpr float kTyreXs[] = {55, 116, 178};
constexpr Point kCapitalPlace{114, 72};
constexpr Point kSmallLetterPlace{114, 82};
constexpr double kRollSeconds = 5;
// The first train's carts begin at 1468, so this brings the first cart to 68. From round 3 on a
// train rolls in from the siding and stops at 1170 - 1130 = 40.
constexpr Point kFirstRoll{-1400, 0};
constexpr Point kRoll{-1130, 0};
constexpr Point kSiding{1170, 0};
constexpr float kGapSide = 10;

constexpr std::array<Point, 7> kSlots = {
    {{213, 274}, {342, 150}, {498, 280}, {354, 262}, {672, 153}, {816, 275}, {914, 145}}};
constexpr Point kAnswerStarts[] = {{-100, 322}, {-62, 134}, {402, -100}, {746, -100}, {944, -100}};
constexpr Point kAnswerExits[] = {{-150, 322}, {-150, 134}, {402, -100}, {746, -100}, {944, -100}};

// Every letter gets the same box: an "i" is as easy to take as a "W", and two slots never overlap.
Ref<Label> createLetter() {
  return Label::create(
      "A", {.size = 100, .colour = {255, 214, 80}, .width = 100, .fit = {0, 110}, .outline = 4.5});
}

void flyTo(Node& node, Point place) {
  node.stopAllActions();
  node.run(moveTo(1, place));
}

}  // namespace

void Phase13_Alphabet_Missing::build() {
  starIcon = addStarIcon(100);
  starIcon->setScale(kStarScale);
  addSprite("phase13_ipad.jpg", kWindowCentre, 1);
  // The first roll takes the other two trains to 1203 and 2338, and the second takes them to 73
  // and 1208.
  trains_ = {addTrain(0, 1468, 2), addTrain(2603, 0, 3), addTrain(3738, 0, 3)};
  const auto locomotive = trains_[0].node->addSprite("phase13_Engine.png", {1200, 475});
  locomotive->add(ParticleSystem::create("trainsmoke.plist"), {96, 160}, 1);
  for (int index = 0; Answer & answer : answers)
    answer.label = add(createLetter(), kAnswerStarts[index++], 10);

  createAns();
  // The roll lasts 5 seconds, so by then the gap stands still and the hand can point at it.
  if (hintRequested()) once(6, &Phase13_Alphabet_Missing::hintDisplay);
}

Phase13_Alphabet_Missing::Train Phase13_Alphabet_Missing::addTrain(float x, float firstCartX, int z) {
  Train train{add(Node::create(), {x, 0}, z), {}};
  for (int index = 0; index < kCarts; ++index) {
    const auto cart = train.node->addSprite("phase13_Cart.png", {firstCartX + kCartLength * index, kCartY});
    train.letters[index] = cart->add(createLetter(), kCapitalPlace, 1);
    for (int tyre = 1; const float tyreX : kTyreXs) {
      tyres.push_back(cart->addSprite(format("phase13_Tyre%d.png", tyre++), {tyreX, 18}, 1));
    }
  }
  return train;
}

Point Phase13_Alphabet_Missing::gap() {
  // A cart's position is relative to its train, so the two are added. While the train rolls, the
  // result changes from step to step.
  return trainInPlay().node->position() + gapLetter().parent()->position();
}

std::string Phase13_Alphabet_Missing::letterText(int letter) const {
  return {static_cast<char>((roundNo < kFirstSmallLetterRound ? 'A' : 'a') + letter)};
}

void Phase13_Alphabet_Missing::createAns() {
  if (offerBonus()) audio().playEffect(randomBelow(2) == 1 ? "Awesome job.ogg" : "thats inteligent.ogg");
  loadTrain();
  rollTrains();
  dealAnswers();
  // Comes in with the first round in which a wrong letter ends the level.
  if (roundNo == kFirstHardRound) spinInRedStar(*starIcon, kStarScale);
}

void Phase13_Alphabet_Missing::loadTrain() {
  // The highest start is 26 - kCarts, which puts Z on the last cart, so the letters cannot run
  // past the alphabet. Round 1 begins with A.
  const int firstLetter = roundNo == 1 ? 0 : randomBelow(kLetters - kCarts + 1);
  hiddenCart = randomBelow(kCarts);
  missingLetter = firstLetter + hiddenCart;
  for (int cart = 0; cart < kCarts; ++cart) {
    Label& letter = *trainInPlay().letters[cart];
    letter.setText(letterText(firstLetter + cart));
    letter.setPosition(roundNo < kFirstSmallLetterRound ? kCapitalPlace : kSmallLetterPlace);
    // The hidden letter has its text and place too, so fillGap only needs to show it.
    letter.setVisible(cart != hiddenCart);
  }
}

void Phase13_Alphabet_Missing::rollTrains() {
  audio().playEffect("train whistle.ogg");
  audio().playEffect("train soung.ogg");
  if (roundNo == 1) {
    for (const Train& train : trains_) train.node->run(moveBy(kRollSeconds, kFirstRoll));
  } else {
    const Action roll = moveBy(kRollSeconds, kRoll);
    if (roundNo == 2) trains_[0].node->run(sequence(roll, removeSelf()));
    trainInPlay().node->run(roll);
    // In round 2 this is trains_[2], which closes up to 1208 and is then set to 1170. After that
    // the index alternates, 1 in odd rounds and 2 in even ones: the train just answered rolls out,
    // from 40 to -1090, and is put back on the right for its next turn.
    trains_[2 - roundNo % 2].node->run(sequence(roll, place(kSiding)));
  }
  startTyerRotation();
  once(kRollSeconds, &Phase13_Alphabet_Missing::stopTyerRotation);
}

void Phase13_Alphabet_Missing::dealAnswers() {
  auto slotOrder = kSlots;
  shuffle(slotOrder);
  std::vector<int> letterOrder(kLetters);
  std::iota(letterOrder.begin(), letterOrder.end(), 0);
  shuffle(letterOrder);
  // Taking the missing letter out and putting it in front makes it answers[0] and keeps it from
  // being dealt twice. With C missing, the list starts with 2 and the other 25 follow in random
  // order.
  std::erase(letterOrder, missingLetter);
  letterOrder.insert(letterOrder.begin(), missingLetter);
  for (int index = 0; Answer & answer : answers) {
    answer.label->setText(letterText(letterOrder[index]));
    // The shuffled slots hide which letter is the right one. The slot is stored because sendBack
    // and the hint need it later.
    answer.slot = slotOrder[index++];
    flyTo(*answer.label, answer.slot);
  }
}

void Phase13_Alphabet_Missing::startTyerRotation() {
  for (const Ref<Sprite>& tyre : tyres) {
    // An answer during the first roll cancels the stop, so the wheels are still turning when round
    // 2 starts. A second rotation on top would add to the first.
    if (!tyre->hasActions()) tyre->run(forever(rotateBy(1, -360)));
  }
}

// Touch comes back here as well. From round 2 on, that is 2 + 5 seconds after the last answer.
void Phase13_Alphabet_Missing::stopTyerRotation() {
  setTouchOn();
  for (const Ref<Sprite>& tyre : tyres) tyre->stopAllActions();
}

void Phase13_Alphabet_Missing::fillGap(Point released) {
  audio().playEffect(format("%dcharacter.ogg", missingLetter + 1));
  Label& letter = gapLetter();
  letter.setVisible(true);
  // The position is read once, while the action is built, so each of the five shakes ends exactly
  // where the letter started.
  letter.run(
      repeat(5, sequence(delay(0.01 + 0.01 * randomFraction()), moveTo(0.05, letter.position() + Point{5, 0}),
                         moveTo(0.05, letter.position()))));
  // The letter on the cart replaces the dragged one, which therefore jumps out of sight while the
  // others fly.
  answers[0].label->setPosition(kAnswerExits[0]);
  for (int index = 0; Answer & answer : answers) {
    answer.finger.reset();
    flyTo(*answer.label, kAnswerExits[index++]);
  }
  setTouchOff();
  // The first train can be answered while it rolls; its stop must not give touch back during the next one's
  // run.
  cancel(&Phase13_Alphabet_Missing::stopTyerRotation);

  audio().playEffect("button join.ogg");
  addStar();
  flyStar(released);
  crossImageCreate(released, true);
  // Raised only after the gap letter has been shown, since the next round has another train in
  // play.
  ++roundNo;
  once(2, &Phase13_Alphabet_Missing::createAns);
}

void Phase13_Alphabet_Missing::sendBack(int finger) {
  for (Answer& answer : answers) {
    // A letter without a finger does not match any id. So resting letters stay put, and after
    // fillGap, which clears all fingers, the letters on their way out are not called back.
    if (answer.finger != finger) continue;
    answer.finger.reset();
    flyTo(*answer.label, answer.slot);
  }
}

void Phase13_Alphabet_Missing::hintDisplay() {
  // A child who has answered already needs no hint, and there may be no gap to point at.
  if (roundNo > 1) return;
  const auto hintHand = addHintHand(answers[0].slot + Point{100, -100});
  hintHand->setOpacity(0);
  hintHand->run(sequence(fadeIn(2), moveTo(1, gap() + Point{50, -50}), fadeOut(0.5), removeSelf()));
}

void Phase13_Alphabet_Missing::touchesBegan(Touches touches) {
  for (const Touch& touch : touches) {
    for (Answer& answer : answers) {
      if (!answer.label->contains(touch.position)) continue;
      audio().playEffect("font tab.ogg");
      answer.finger = touch.id;
      // A letter caught in flight has to stop, or its move would pull it away from the finger.
      answer.label->stopAllActions();
    }
  }
}

void Phase13_Alphabet_Missing::touchesMoved(Touches touches) {
  forEachHeld(answers, touches, [](Answer& answer, Point at) { answer.label->setPosition(at); });
}

// Whichever finger lifts, every letter that lies over the gap is judged: the right one fills it, and each
// wrong one shows a cross, even beside the right one. The round they were dropped in decides whether a
// wrong letter ends the level, though a right one moves on to the next.
void Phase13_Alphabet_Missing::touchesEnded(Touches touches) {
  // Taken before fillGap raises roundNo, so that every drop is measured against the train it was
  // made on.
  const Rect gapSquare{gap().x, gap().y, kGapSide, kGapSide};
  const bool hardRound = roundNo >= kFirstHardRound;
  const auto onGap = [&](const Answer& answer) { return answer.label->boundingBox().intersects(gapSquare); };
  for (const Touch& touch : touches) {
    // Skips answers[0], the right one. It counts by position and not by finger, and it runs before
    // fillGap sends the letters away.
    const auto wrongOnGap = std::ranges::count_if(answers.begin() + 1, answers.end(), onGap);
    if (onGap(answers[0])) fillGap(touch.position);
    for (int wrong = 0; wrong < wrongOnGap; ++wrong) {
      crossImageCreate(touch.position, false);
      if (hardRound) once(1.5, &Phase13_Alphabet_Missing::gameComplite);
    }
    sendBack(touch.id);
  }
}

// A cancelled touch returns its letter without judging it, even over the gap.
void Phase13_Alphabet_Missing::touchesCancelled(Touches touches) {
  for (const Touch& touch : touches) sendBack(touch.id);
}

}  // namespace marrowpine
