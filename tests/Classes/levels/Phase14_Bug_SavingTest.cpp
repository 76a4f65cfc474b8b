#include <algorithm>
#include <utility>

#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

constexpr char kButtons[] = "phase15_Buttons*";
constexpr char kPin[] = "phase14_Protect-pin.png";
constexpr char kHurtBug[] = "phase14_Bug_5.png";
// As far apart as the two fingers of the desktop program's Shift-drag.
constexpr Point kHalfSpan{110, 0};

class SaveBugs : public GameTest {
 protected:
  void start() {
    openLevel(14);
    wait(2.6);
  }
  void startAfresh() {
    askForHint();
    wait(2.6);
  }
  void holdPin(Point middle, Point halfSpan = kHalfSpan) {
    down(0, middle - halfSpan);
    down(1, middle + halfSpan);
    step();
  }
  void liftPin() {
    up(0, {});
    up(1, {});
    step();
  }
  // Where the next button comes straight down from the top.
  float nextButton() {
    Point newest;
    const auto falls = [&] {
      const auto buttons = all(kButtons);
      if (buttons.empty()) return false;
      const Point before = std::exchange(newest, buttons.back().centre());
      return newest.y > 700 && newest.y < before.y && newest.x == before.x;
    };
    if (!waitUntil(falls, 12)) throw std::runtime_error("no button falls");
    return newest.x;
  }
  void saveAt(float x) {
    const int before = stars();
    holdPin({x, 470});
    ASSERT_TRUE(waitUntil([&] { return stars() > before; }, 1));
    step(5);
    if (before == 3) snapshot("level14-play");
    liftPin();
  }
  // A pin laid right on a button sends it up aslant, which seldom knocks the next one aside.
  void pinDownNext() {
    nextButton();
    waitUntil([this] { return find(kButtons).centre().y < 640; }, 1);
    holdPin(find(kButtons).centre());
    step(2);
    liftPin();
  }
  // The button that falls straight down at x.
  std::optional<Point> fallingAt(float x) {
    for (const Seen& button : all(kButtons)) {
      if (button.centre().x == x) return button.centre();
    }
    return std::nullopt;
  }
  // Lays the pin aslant on a neighbour, if there is one, so that only its picture reaches the button.
  bool brush(Point button) {
    for (const Seen& neighbour : all(kButtons)) {
      const Point way = button - neighbour.centre();
      if (way.length() < 110 || std::max(std::abs(way.x), std::abs(way.y)) > 160) continue;
      holdPin(neighbour.centre(), {80, way.x * way.y > 0 ? -80 : 80});
      liftPin();
      return true;
    }
    return false;
  }
  float leftStone() { return find("phase14_ston_L.png").centre().x; }
};

TEST_F(SaveBugs, SavesPartTheStonesAndAStruckBugEndsTheLevelOnceTheStarIsRed) {
  start();
  snapshot("level14-start");
  for (int saves = 0; saves < 8; ++saves) ASSERT_NO_FATAL_FAILURE(saveAt(nextButton()));
  EXPECT_THAT(heard(), Contains("pin touch.ogg"));
  wait(0.6);
  EXPECT_NEAR(leftStone(), 60, 0.1);
  while (stars() < 27) ASSERT_NO_FATAL_FAILURE(saveAt(nextButton()));
  EXPECT_FALSE(shows("Star_red.png"));
  EXPECT_THAT(heard(), Not(Contains("insect ouch 2.ogg")));
  ASSERT_TRUE(waitFor("Star_red.png", 4)) << "buttons now come every second";
  holdPin({40, 450}, {0, 100});
  ASSERT_TRUE(waitUntil([this] { return showsResult(); }, 120));
  EXPECT_FALSE(shows(kPin));
  expectLevelEnds(14, 27, 0);
}

TEST_F(SaveBugs, AButtonSavedWithoutBeingFlungFallsThroughTheBugs) {
  start();
  // From the 27th button on, a flung one meets the next on its way up.
  for (bool overBug = false; !overBug;) {
    ASSERT_LT(stepsRun(), 5000000);
    startAfresh();
    while (stars() < 27) ASSERT_NO_FATAL_FAILURE(saveAt(nextButton()));
    if (!waitUntil([this] { return shows(kButtons) && brush(find(kButtons).centre()); }, 0.5)) continue;
    const float x = find(kButtons).centre().x;
    if (stars() != 28 || !waitUntil([&] { return fallingAt(x) && fallingAt(x)->y < 250; }, 2)) continue;
    overBug = std::ranges::any_of(all("phase14_Bug_?.png"),
                                  [x](const Seen& bug) { return std::abs(bug.centre().x - x) < 60; });
  }
  heard();
  wait(0.3);
  EXPECT_THAT(heard(), Not(Contains("insect ouch 2.ogg")));
}

TEST_F(SaveBugs, TheFloodFrom152StarsBringsTheBonus) {
  start();
  const int coins = savedCoins();
  // Two saves at once can skip the count; then the play starts over.
  while (stars() != 200) {
    startAfresh();
    while (stars() < 152) pinDownNext();
    for (int steps = 0; stars() < 200; ++steps) {
      ASSERT_EQ(savedCoins(), coins);
      holdPin({200 + steps * 30 % 720, 620});
    }
    liftPin();
  }
  wait(0.2);
  EXPECT_GT(all(kButtons).size(), 20u);
  expectLevelEnds(14, 200, 3);
  EXPECT_EQ(savedCoins(), coins + 5);
}

TEST_F(SaveBugs, AnEarlyHitFreezesEveryBugForASecondAndWhatHasLeftIsFreed) {
  start();
  // At the first pace, bugs are far to the right whenever a button lands; saves widen the fall to there.
  // The tenth button and the twenty-first land just after the twelfth bug and the twenty-third have set off.
  for (float x = nextButton(); x < 760 || stars() % 11 != 9; x = nextButton()) {
    ASSERT_NO_FATAL_FAILURE(saveAt(x));
    if (stars() == 21) startAfresh();
  }
  ASSERT_TRUE(waitFor(kHurtBug, 2));
  const auto frozen = all("phase14_Bug_?.png");
  wait(0.9);
  snapshot("level14-hurt");
  for (const Seen& bug : frozen) EXPECT_EQ(std::ranges::count(look(), bug.box, &Seen::box), 1);
  wait(0.4);
  EXPECT_FALSE(shows(kHurtBug));
  for (const Seen& bug : frozen) EXPECT_EQ(std::ranges::count(look(), bug.box, &Seen::box), 0);
  wait(2);
  EXPECT_EQ(screen(), "Phase14_Bug_Saving");
  EXPECT_LE(liveBodies(), 10);
}

TEST_F(SaveBugs, MissesBringTheStonesInButNeverTogether) {
  start();
  float nearest = 0;
  for (int second = 0; second < 330 && !showsResult(); ++second) {
    nearest = std::max(nearest, leftStone());
    wait(0.9);
  }
  EXPECT_NEAR(nearest, 260, 0.1);
}

TEST_F(SaveBugs, ThePinTurnsAndStretchesBetweenTwoFingersUnderAViewScale) {
  start();
  scale("80");
  wait(1);
  down(0, {400, 500});
  step();
  EXPECT_FALSE(shows(kPin));
  down(1, {600, 500});
  step();
  EXPECT_LT(distance(find(kPin).centre(), {500, 500}), 0.1);
  const float full = find(kPin).box.width;
  for (const auto& [x, share] : {std::pair{500, 0.5}, {400, 0.2}, {410, 0.2}, {430, 0.6}, {900, 1.0}}) {
    move(1, {x, 500});
    step();
    EXPECT_NEAR(find(kPin).box.width, full * share, 0.5) << x;
  }
  move(1, {400, 700});
  step();
  EXPECT_NEAR(find(kPin).rotation, -90, 0.1);
  cancel(1);
  step();
  EXPECT_FALSE(shows(kPin));

  up(0, {});
  holdPin({500, 500});
  EXPECT_NEAR(find(kPin).box.width, full, 0.5);
}

TEST_F(SaveBugs, TheHintIsOverWhenPlayBegins) {
  start();
  askForHint();
  wait(1.95);
  snapshot("level14-hint");
  EXPECT_TRUE(shows("phase14_indication.png") && shows(kButtons));
  wait(0.65);
  EXPECT_FALSE(shows("phase14_indication.png") || shows(kButtons) || shows(kPin));
}

}  // namespace
}  // namespace marrowpine::testing
