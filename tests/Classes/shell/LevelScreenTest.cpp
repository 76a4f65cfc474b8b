/*
 * Drives the level map, a strip of four pages with five levels each, by swipes, arrows and
 * buttons. page() reads the strip's place off the drawn buttons, and expectRestsOn() waits for the
 * slide to finish and then compares page, arrows and dots. Several tests act on purpose while the
 * strip still slides, because touches in that time must not turn a second page, so their waits
 * should not be changed lightly.
 */
#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

constexpr Point kNext{950, 150};
constexpr Point kPrevious{100, 150};
// Bare ground between the level buttons.
constexpr Point kGround{512, 620};

class LevelMapTest : public GameTest {
 protected:
  // The page at which the strip rests, told by its first button; 0 between pages.
  int page() {
    constexpr float kFirstButtonX[] = {250, 250, 252, 248};
    for (int index = 0; index < 4; ++index) {
      // The pages begin with levels 1, 6, 11 and 16. The closing bracket in the name keeps level 1
      // from matching 11 as well.
      const auto buttons = all("LevelScreen_Level (" + std::to_string(index * 5 + 1) + ")*.png");
      if (!buttons.empty() && std::abs(buttons.front().centre().x - kFirstButtonX[index]) < 0.1f)
        return index + 1;
    }
    return 0;
  }
  void swipe(int distance) { drag(kGround, kGround + Point{distance, 0}); }
  // The number on the plate of a level's button.
  std::string bestOn(const std::string& button) {
    // The plate's middle is 70 to the right of and 30 above the corner of the button's box.
    const Rect box = find(button).box;
    return textIn(Rect::around({box.x + 70, box.y + 30}, {20, 20}));
  }
  void expectRestsOn(int expected) {
    wait(0.5);
    EXPECT_EQ(page(), expected);
    EXPECT_EQ(shows("LevelScreen_Level_Prev.png"), expected > 1);
    EXPECT_EQ(shows("LevelScreen_Level_Next.png"), expected < 4);
    const auto dots = all("LevelScreen_Circle_Small.png");
    // The dot of the current page is larger than the next one. For page 4 the modulo leads back to
    // the first dot.
    EXPECT_GT(dots.at(expected - 1).box.width, dots.at(expected % 4).box.width);
  }
};

TEST_F(LevelMapTest, SlidesToTheFirstPageAndTakesNoTouchMeanwhile) {
  toMainScreen();
  takeHostCalls();
  tap("MainScreen_Play.png");
  EXPECT_THAT(takeHostCalls(),
              ElementsAre("showMore", ::testing::StartsWith("openURL"), ::testing::StartsWith("multitouchon"),
                          "mainScreenFalse", ::testing::StartsWith("openURL")));
  EXPECT_EQ(music()->file, "LEVEL SCREEN.ogg");
  // The map is still sliding in, so the arrow and the swipe that follow have to be lost.
  wait(0.8);
  tap(kNext);
  swipe(-400);
  wait(0.5);
  expectRestsOn(1);
}

TEST_F(LevelMapTest, ALongEnoughSwipeTurnsOnePage) {
  toMap();
  // Each swipe starts on the page where the last one ended. From the first page 250 points are not
  // enough and 251 are, while from the others 250 will do. Even 510 turns a single page, and at
  // both ends a swipe outwards changes nothing.
  const std::pair<int, int> swipesAndPages[] = {{400, 1},  {-250, 1}, {-251, 2}, {249, 2},
                                                {250, 1},  {-510, 2}, {-249, 2}, {-250, 3},
                                                {-250, 4}, {-400, 4}, {250, 3}};
  for (const auto& [distance, expected] : swipesAndPages) {
    SCOPED_TRACE(distance);
    swipe(distance);
    expectRestsOn(expected);
  }
}

TEST_F(LevelMapTest, AnArrowTurnsExactlyOnePage) {
  toMap();
  tap(kNext);
  // Comes while the strip is sliding and is ignored.
  tap(kNext);
  expectRestsOn(2);
  // Too short to turn the page, so the strip is on its way back when the arrow is tapped.
  swipe(-200);
  tap(kNext);
  expectRestsOn(3);
  swipe(200);
  tap(kPrevious);
  expectRestsOn(2);
}

TEST_F(LevelMapTest, OnlyAFingerThatGrippedTheStripMovesIt) {
  toMap();
  swipe(-300);
  wait(0.5);
  tap(kNext);
  // This finger comes down during the slide. It gets no grip, and does not gain one by staying
  // until the strip rests.
  down(0, kGround);
  wait(0.5);
  move(0, {100, 620});
  step();
  EXPECT_EQ(page(), 3);
  up(0, {100, 620});
  expectRestsOn(3);

  down(0, kGround);
  down(1, {900, 50});
  move(1, {100, 50});
  up(1, {100, 50});
  step();
  EXPECT_EQ(page(), 3);
  move(0, {100, 620});
  step();
  EXPECT_EQ(page(), 0);
  // The finger had gone 412 points, enough for a page, but a cancelled touch lets the strip
  // return.
  cancel(0);
  expectRestsOn(3);
}

TEST_F(LevelMapTest, AButtonIsPressedOnlyByAFingerThatStaysWithinTenPoints) {
  toMap();
  const Point lockedLevel{250, 250};
  // Only the sideways travel counts: 9 across and 40 up is still a press. That case comes last
  // because it opens the shop over the map.
  for (const auto& [travel, presses] : {std::pair{Point{10, 0}, false}, {{-10, 0}, false}, {{9, 40}, true}}) {
    drag(lockedLevel, lockedLevel + travel);
    wait(0.5);
    EXPECT_EQ(shows("shop1_bg.jpg"), presses);
  }
}

TEST_F(LevelMapTest, ShowsLocksBestStarsAndEnglishTitles) {
  set("StarOfLavel_3", 27);
  set("StarOfLavel_4", 1234);
  set("StarOfLavel_20", 140);
  set("Tool2", true);
  // The number in a stored key is one above that of the button: the best of key 3 shows on level
  // 2, and that of key 20 on level 19.
  toMap();
  // Four digits keep off the plate's star, which takes its left 36 points.
  const Rect card = find("LevelScreen_Level (3).png").box;
  const auto plates = all("ScoreDisplayButton.png");
  const Seen plate = *std::ranges::find_if(plates, [&](const Seen& each) {
    return each.box.contains({card.x + 70, card.y + 30});
  });
  const auto words = labels();
  const Seen best =
      *std::ranges::find_if(words, [&](const Seen& each) { return plate.box.contains(each.centre()); });
  EXPECT_EQ(best.text, "1234");
  EXPECT_GE(best.painted.x, plate.box.x + 36);
  EXPECT_LE(best.painted.right(), plate.box.right() - 8);
  EXPECT_TRUE(showsText("Float the bubble"));
  EXPECT_TRUE(find("LevelScreen_Level (4).png").box.contains(find("Lock.png").centre()));
  EXPECT_EQ(bestOn("LevelScreen_Level (1).png"), "0");
  EXPECT_EQ(bestOn("LevelScreen_Level (2).png"), "27");
  for (const std::size_t locks : {1, 5, 5, 4}) {
    snapshot("map-" + std::to_string(page()));
    EXPECT_EQ(all("Lock.png").size(), locks);
    // On the last page there is no arrow left to hit, so the strip stays there for the check after
    // the loop.
    tap(kNext);
    wait(0.5);
  }
  EXPECT_EQ(bestOn("LevelScreen_Level (19).png"), "140");
}

TEST_F(LevelMapTest, ABestFromAnEditedFileShowsWithinNothingToFourDigits) {
  const std::pair<const char*, const char*> kBests[] = {
      {"-5", "0"}, {"40", "40"}, {"9999", "9999"}, {"10000", "9999"}, {"2147483648", "9999"}};
  restartFromFile({{"isGameLaunchFirstTime", "true"},
                   {"isRewardsOpenToday10", "true"},
                   {"StarOfLavel_2", kBests[0].first},
                   {"StarOfLavel_3", kBests[1].first},
                   {"StarOfLavel_4", kBests[2].first},
                   {"StarOfLavel_5", kBests[3].first},
                   {"StarOfLavel_6", kBests[4].first}});
  toMap();
  // Keys 2 to 6 belong to buttons 1 to 5, which are all on the first page. Values are held within
  // 0 and 9999, including one too large for an int.
  for (int level = 2; level <= 6; ++level) {
    EXPECT_EQ(bestOn("LevelScreen_Level (" + std::to_string(level - 1) + ").png"), kBests[level - 2].second)
        << kBests[level - 2].first;
  }
}

TEST_F(LevelMapTest, HomeAndTheBackKeyLeadToTheMainScreenOnceNothingIsOpen) {
  toMap();
  tap("setting_multi.png");
  pressBack();
  EXPECT_FALSE(shows("PopUp_Box.png"));
  EXPECT_EQ(screen(), "LevelScreen");
  pressBack();
  EXPECT_EQ(screen(), "HelloWorld");
  toMap();
  tap("setting_home.png");
  EXPECT_TRUE(waitForScreen("HelloWorld", 0.6));
}

TEST_F(LevelMapTest, NothingOpensOrLeavesUnderAnOverlay) {
  toMap();
  const Point buttons[] = {{70, 714}, {180, 714}, {950, 714}, {250, 250}};
  for (int finger = 0; finger < 4; ++finger) down(finger, buttons[finger]);
  step();
  // The first finger to lift opens the popup, and the others then lift over an open overlay and
  // must do nothing.
  for (int finger = 0; finger < 4; ++finger) up(finger, buttons[finger]);
  wait(0.6);
  EXPECT_TRUE(shows("PopUp_Box.png"));
  EXPECT_FALSE(shows("MiniGameLevel_close.png"));
  EXPECT_FALSE(shows("shop1_bg.jpg"));
  EXPECT_EQ(screen(), "LevelScreen");
}

TEST_F(LevelMapTest, ArrowsThatWakeUnderAPopupStayUnderIt) {
  toMap();
  tap(kNext);
  tap("setting_multi.png");
  wait(0.5);
  // The slide is over and the arrows would answer again, but the popup lies above them.
  tap(kNext);
  expectRestsOn(2);
}

TEST_F(LevelMapTest, StandsStillUnderTheMiniGameMenuUntilTheBackKey) {
  toMap();
  tap(kNext);
  tap("mini-game.png");
  wait(1);
  // The menu opened in the middle of the slide, so the strip is held between two pages. It
  // finishes its way once the menu is closed.
  EXPECT_EQ(page(), 0);
  takeHostCalls();
  pressBack();
  EXPECT_THAT(takeHostCalls(), ElementsAre("showMore", ::testing::StartsWith("openURL")));
  expectRestsOn(2);
  tap(kNext);
  expectRestsOn(3);
}

}  // namespace
}  // namespace marrowpine::testing
