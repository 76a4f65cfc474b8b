/*
 * Sends insects from outside the window to a heap of food and back. After the sign, and the hint
 * if one is asked for, startPicnicIn() starts the waves and turns touch on. Bugs_Coming() sends
 * insects in, and a tap or Take_Food() sends them home; all of these go through walkTo(), which
 * replaces the old walk and sets the target they face. With the last piece gone, Take_Food() stops
 * itself and the waves and schedules the end.
 */
#include "Classes/levels/Phase6.h"

#include <algorithm>

#include "Classes/locale/Language.h"
#include "Classes/ui/Insects.h"

namespace marrowpine {
namespace {

// Homes lie on these lines outside the window.
constexpr Rect kLeft{-300, 200, 0, 500};
constexpr Rect kRight{1400, 200, 0, 500};
constexpr Rect kTop{200, 1000, 700, 0};
constexpr Rect kBottom{200, -300, 700, 0};

constexpr std::pair<const char*, Rect> kInsects[] = {
    {kAnt, kLeft},    {kAnt, kLeft},   {kAnt, kRight},  {kAnt, kRight},     {kAnt, kTop},
    {kBug, kLeft},    {kBug, kRight},  {kBug, kRight},  {kBug, kTop},       {kBug, kBottom},
    {kBeetle, kLeft}, {kBeetle, kTop}, {kBeetle, kTop}, {kBeetle, kBottom}, {kBeetle, kBottom},
};
// Both are indexes into kInsects: 0 is an ant from the left and 4 the ant from the top, so
// reordering the table changes who plays these parts.
constexpr int kHintAnt = 0;
constexpr int kSignPorter = 4;

constexpr int kFoodPictures = 10;
constexpr int kPiecesOfFood = 4;
constexpr Rect kFoodBox{492, 364, 20, 20};
constexpr double kHomewardSeconds = 3;
constexpr const char* kPraise[] = {"great work.ogg", "Good job.ogg", "superb.ogg"};

}  // namespace

void Phase6::Insect::walkTo(Point place, double seconds) {
  target = place;
  // Without this the old walk would go on beside the new one.
  sprite->stopAllActions();
  sprite->run(moveTo(seconds, place));
  sprite->run(walking(frames));
}

void Phase6::build() {
  addSprite("Phase6_Bg.jpg", kWindowCentre);
  for (int index = 0; const auto& [frames, side] : kInsects) {
    const Point home = randomPointIn(side);
    insects[index++] = {.sprite = addSprite(format(frames, 1), home), .frames = frames, .home = home};
  }
  addStarIcon(100)->setScale(0.7f);
  everyStep(&Phase6::Update_Bugs_Position);
  Game_Initial_Action();
  Create_Next_Food();
  every(1, &Phase6::Take_Food);
}

// An ant walks in and carries the warning sign away; then the picnic begins.
void Phase6::Game_Initial_Action() {
  const auto sign = addSprite("Phase6_Help.png", {512, 600}, 2);
  const std::string warning = format("%s\n%s\n%s", QvrMultiLanguageString("Look out"),
                                     QvrMultiLanguageString("for"), QvrMultiLanguageString("bugs"));
  sign->add(Label::create(warning,
                          {.font = "Arial Rounded MT Bold", .size = 30, .colour = kBlack, .fit = {190, 0}}),
            sign->size().centre());

  const Insect& porter = insects[kSignPorter];
  porter.sprite->run(sequence(moveTo(3, sign->position()), moveTo(2, porter.home)));
  // The sign sets off with the porter after 3 s but takes 2.5 s against its 2, so it trails
  // behind.
  sign->run(sequence(delay(3), moveTo(2.5, porter.home), removeSelf()));
  hintRequested() ? once(3, &Phase6::Hint) : startPicnicIn(3);
}

void Phase6::startPicnicIn(double seconds) {
  every({.interval = 2, .first = seconds}, &Phase6::Bugs_Coming);
  once(seconds, &Phase6::setTouchOn);
}

// The pieces are buttons that do nothing, so a tap on the food chases nobody.
void Phase6::Create_Next_Food() {
  // The first picture is 1 to 7, so the last of the four is at most 10.
  const int first = 1 + randomBelow(kFoodPictures - kPiecesOfFood + 1);
  for (const std::string& picture : numbered("Food (%d).png", first, first + kPiecesOfFood - 1)) {
    food_.push_back(addButton(picture, kWindowCentre, {}, 2));
  }
}

void Phase6::Bugs_Coming() {
  for (int count = 1 + randomBelow(2); count > 0; --count) {
    // May pick one that is already under way, which then starts a new walk from where it is.
    Insect& insect = insects[randomBelow(std::size(kInsects))];
    insect.walkTo(kWindowCentre, 3 + randomFraction());
    insect.chased = false;
  }
}

void Phase6::Update_Bugs_Position() {
  for (const Insect& insect : insects)
    insect.sprite->setRotation(headingOf(insect.target - insect.sprite->position()));
}

void Phase6::Take_Food() {
  // Takes the first insect in the box by table order, so one call gives away one piece at most.
  const auto thief = std::ranges::find_if(
      insects, [](const Insect& insect) { return insect.sprite->boundingBox().intersects(kFoodBox); });
  if (thief == insects.end()) return;
  audio().playEffect("insect pick laugh.ogg");
  food_.front()->menu().run(sequence(moveTo(kHomewardSeconds, thief->home), removeSelf()));
  food_.erase(food_.begin());
  thief->walkTo(thief->home, kHomewardSeconds);
  if (!food_.empty()) return;

  // Has to stop with the last piece, as another call would reach for the front of an empty list.
  cancel(&Phase6::Take_Food);
  cancel(&Phase6::Bugs_Coming);
  setTouchOff();
  once(3, &Phase6::Game_Complete);
}

// An ant comes near, the hand taps it, and it turns back.
void Phase6::Hint() {
  Insect& ant = insects[kHintAnt];
  ant.walkTo({312, 384}, 4);
  addHintHand({700, 384}, 3)->run(sequence(delay(3), moveTo(1, {350, 334}), delay(0.5), removeSelf()));
  // The hand arrives after 3 + 1 = 4 s, just as the ant is turned back. Its 2 s walk home ends
  // when the picnic starts at 6 s.
  once(4, &Phase6::Change_Bug_Hint_Position);
  startPicnicIn(6);
}

void Phase6::Change_Bug_Hint_Position() { insects[kHintAnt].walkTo(insects[kHintAnt].home, 2); }

void Phase6::touchesBegan(Touches touches) {
  const Point point = touches.front().position;
  // One tap chases every insect under it that isn't chased yet, with a star for each.
  for (Insect& insect : insects) {
    if (insect.chased || !insect.sprite->contains(point)) continue;
    audio().playEffect("button drag.ogg");
    insect.walkTo(insect.home, kHomewardSeconds);
    insect.chased = true;
    flyStar(point);
    addStar();
    if (game.currantStar % 3 == 0) audio().playEffect(randomOf(kPraise));
  }
}

}  // namespace marrowpine
