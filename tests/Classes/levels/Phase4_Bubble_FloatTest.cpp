/*
 * Plays level 4 through the screen: pictures are looked up by name, a goal is turned into a device
 * tilt, and the game is run on by steps or seconds. The long test asks for a new dodge every three
 * steps, which keeps the bubble whole long enough to check stars, sky and freed insects, and then
 * steers into an insect on purpose. The others check when a tilt takes effect and how the hint
 * moves the bubble.
 */
#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

constexpr const char* kBubble = "Phase4_bubble.png";
constexpr const char* kInsects = "Phase4_fly*.png";
constexpr const char* kTablet = "phase4_hint_ipad.png";
constexpr Point kHome{512, 187};
constexpr double kPlayStarts = 12.7;

class FloatTheBubble : public GameTest {
 protected:
  void start() {
    openLevel(4);
    wait(kPlayStarts + 0.05);
  }
  Point bubble() { return find(kBubble).centre(); }
  // The tilt has length 1 from 80 points away and weakens nearer the goal: 40 points off gives
  // 0.5. The floor of 80 also prevents a division by zero at the goal itself.
  void steerTowards(Point goal) {
    const Point way = goal - bubble();
    tilt(way / std::max(way.length(), 80.f));
  }
  // Keeps to the middle column, at the end of it that is farther from where the next insect is heading.
  void dodge() {
    for (const Seen& insect : all(kInsects)) {
      const float heading = engine::toRadians(insect.rotation);
      // The way left along the insect's path to the middle column, negative once it has passed. An
      // insect at (212, 300) with rotation 0 has 300 to go and crosses at height 300, so the
      // bubble makes for 650. The first insect not yet 150 past decides.
      const float ahead = (kHome.x - insect.centre().x) / std::cos(heading);
      if (ahead < -150) continue;
      const float crossing = insect.centre().y - ahead * std::sin(heading);
      return steerTowards({kHome.x, crossing > 390 ? 130 : 650});
    }
    steerTowards({kHome.x, 390});
  }
  bool skyFillsTheWindow() {
    float covered = 0;
    for (const Seen& strip : all("Phase4_Background?.jpg")) {
      // Counts the part of a strip inside the window: strips from -200 to 568 and from 568 to 1336
      // give 568 + 200 = 768.
      covered += std::min(strip.box.top(), 768.f) - std::max(strip.box.y, 0.f);
    }
    return covered >= 767.9f;
  }
};

TEST_F(FloatTheBubble, EverySecondEarnsAStarUntilAnInsectPopsTheBubble) {
  start();
  heard();
  wait(1);
  const int nodes = liveNodes();
  // The 0.05 seconds in start(), the second waited above and these 41 make just over 42 seconds of
  // play, hence 42 stars.
  for (int steps = 0; steps < 41 * 60; steps += 3) {
    ASSERT_TRUE(shows(kBubble)) << "popped at " << stars();
    ASSERT_TRUE(skyFillsTheWindow());
    if (steps == 9 * 60 + 24) snapshot("level4-play");
    dodge();
    step(3);
  }
  EXPECT_EQ(stars(), 42);
  EXPECT_THAT(heard(), ElementsAre("See the butterfly fly.ogg"));
  EXPECT_LE(liveNodes(), nodes + 2) << "insects that have crossed are freed";

  const auto chase = [this] {
    if (shows(kBubble) && shows(kInsects)) steerTowards(find(kInsects).centre());
    return !shows(kBubble);
  };
  ASSERT_TRUE(waitUntil(chase, 30));
  step();
  const int earned = stars();
  const Point butterfly = find("Phase4_butterfly_?.png").centre();
  wait(0.2);
  snapshot("level4-pop");
  EXPECT_GT(find("Phase4_butterfly_?.png").centre().y, butterfly.y);
  wait(1.7);
  EXPECT_THAT(heard(), Contains("bubble tab.ogg").Times(1));
  EXPECT_FALSE(showsResult());
  expectLevelEnds(4, earned, 0.2);
}

TEST_F(FloatTheBubble, TiltSteersOnlyAfterTheCountdownAndWithinTheBox) {
  openLevel(4);
  tilt({1, 0});
  wait(4.6);
  snapshot("level4-start");
  heard();
  wait(3.6);
  for (const char* count : {"Count_3.png", "Count_2.png", "Count_1.png", "Go.png"}) {
    EXPECT_TRUE(waitFor(count, 1.25)) << count;
  }
  snapshot("level4-countdown");
  wait(1);
  EXPECT_FALSE(shows(kTablet));
  EXPECT_THAT(heard(), ElementsAre("CountDown_SOund1.ogg", "CountDown_SOund2.ogg", "CountDown_SOund3.ogg",
                                   "CountDown_SOund4.ogg"));
  EXPECT_LT(distance(bubble(), kHome), 0.1);

  // At the bottom of its box the bubble slides along; it stops once a full tilt would take it out.
  tilt({-1, -1});
  wait(0.9);
  EXPECT_NEAR(bubble().x, 130, 41);
  EXPECT_NEAR(bubble().y, 120, 41);
  tilt({1, 1});
  wait(0.3);
  EXPECT_GT(bubble().y, 300);
}

TEST_F(FloatTheBubble, NothingStirsUnderTheMiniGameMenu) {
  start();
  tap("mini-game.png");
  // Given once and held: it must do nothing under the menu, yet move the bubble as soon as the
  // menu closes.
  tilt({0.5, 0});
  wait(3);
  EXPECT_LT(distance(bubble(), kHome), 0.1);
  EXPECT_EQ(stars(), 0);
  pressBack();
  wait(0.5);
  EXPECT_GT(bubble().x, kHome.x + 150);
}

TEST_F(FloatTheBubble, TheHintRocksATabletAndTheBubbleWithIt) {
  openLevel(4);
  EXPECT_FALSE(waitFor(kTablet, 7.9));
  askForHint();
  wait(6.5);
  snapshot("level4-hint");
  EXPECT_NEAR(find(kTablet).rotation, 15, 1);
  EXPECT_NEAR(bubble().x, kHome.x + 90, 5);
  wait(2.6);
  EXPECT_EQ(all(kTablet).size(), 1u);
  EXPECT_TRUE(shows("Count_3.png"));
  EXPECT_LT(distance(bubble(), kHome), 0.1);
}

}  // namespace
}  // namespace marrowpine::testing
