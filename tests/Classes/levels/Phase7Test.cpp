/*
 * Plays level 7, where a heap of buttons is counted into a tray and the board with the right
 * number is tapped. The right answer is read from the screen as the number of buttons in view, and
 * boards are told apart by the text inside them. The long test counts most heaps aloud, checks the
 * tray's cups after counting and makes its mistakes on purpose at chosen turns. The others cover
 * several fingers, cancelled touches and the hint.
 */
#include <set>

#include "engine/platform/Log.h"
#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

constexpr float kTrayColumns[] = {90, 210, 330, 450, 570};
constexpr float kTrayRows[] = {575, 460, 330, 215};

class Phase7Test : public GameTest {
 protected:
  std::vector<Seen> buttons() { return all("phase2_FullButton*"); }
  Point board(bool right) {
    const std::string count = std::to_string(buttons().size());
    for (const Seen& each : all("phase7_Answer_Back.png")) {
      // With right false this gives the first board whose number differs from the count.
      if ((textIn(each.box) == count) == right) return each.centre();
    }
    throw std::runtime_error("no board for " + count);
  }
  void answer() {
    tap(board(true));
    wait(9);
  }
  // The buttons that stand in the tray's places, and those alone, lie in cups: the counted ones never mix
  // with the heap, which lies on the tray's lower rows.
  void expectCupsUnderTheCountedOnly() {
    const std::vector<Seen> cups = all("phase7_Tray_Cup.png");
    std::size_t counted = 0;
    // The floor, for the design's own points under any view scale.
    const Rect floor = find("bg-ipad_phase7.jpg").box;
    const auto near = [](float value, const auto& places) {
      return std::ranges::any_of(places, [&](float place) { return std::abs(value - place) < 0.5f; });
    };
    for (const Seen& button : buttons()) {
      const Point at = button.centre();
      // Turns a window position back into the design's 1024 by 768. With a floor 819.2 wide that
      // starts at 102.4, a button at 174.4 is 72 in, and 72 * 1024 / 819.2 = 90, the first column.
      const bool inTray = near((at.x - floor.x) * 1024 / floor.width, kTrayColumns) &&
                          near((at.y - floor.y) * 768 / floor.height, kTrayRows);
      const bool inCup =
          std::ranges::any_of(cups, [&](const Seen& cup) { return distance(cup.centre(), at) < 1; });
      EXPECT_EQ(inCup, inTray) << button.picture << " at " << at.x << ", " << at.y;
      counted += inTray;
    }
    // The loop finds counted buttons without a cup; this finds cups without a button.
    EXPECT_EQ(cups.size(), counted);
  }
  // Drags every button off the heap; each is spoken and shown.
  void countAloud() {
    const std::vector<Seen> heap = buttons();
    heard();
    for (const Seen& button : heap) {
      // Passes over a button that has already left the place where it was listed. The check of the
      // numbers below still demands one for each button of the heap.
      if (find(button.picture).centre() != button.centre()) continue;
      drag(button.centre(), {700, 100});
      wait(0.95);
      EXPECT_TRUE(std::ranges::any_of(labels(), [](const Seen& label) { return label.box.height > 80; }));
    }
    Names numbers = heard();
    std::erase_if(numbers, [](const std::string& sound) { return !sound.ends_with(".number.ogg"); });
    EXPECT_EQ(numbers, engine::numbered("%d.number.ogg", 1, static_cast<int>(heap.size())));
    expectCupsUnderTheCountedOnly();
  }
};

TEST_F(Phase7Test, HeapsGrowToTwentyAndOnlyAFirstTryEarnsAStar) {
  openLevel(7);
  wait(4.5);
  snapshot("level7-start");
  wait(7);
  snapshot("level7-machine");
  wait(3.7);
  EXPECT_THAT(buttons(), IsEmpty());
  EXPECT_THAT(loopingEffects(), IsEmpty());
  // Touches the screen while there is no button to take, which must not upset the heap that
  // follows.
  drag({100, 100}, {600, 400});
  wait(2.8);
  std::size_t largest = 0;
  for (int turn = 1; turn <= 41; ++turn) {
    EXPECT_EQ(shows("Star_red.png"), turn >= 15);
    largest = std::max(largest, buttons().size());
    if (turn == 12) {
      for (int counted = 0; counted < 4; ++counted) tap(buttons()[counted].centre()), wait(0.45);
      wait(0.5);
      snapshot("level7-play");
      expectCupsUnderTheCountedOnly();
    } else if (turn < 25) {
      countAloud();
    }
    // The one mistake before the red star shows: it costs the star of this turn but does not end
    // the level. That is why later turns have one star fewer than their number, and 41 turns give
    // 40.
    if (turn == 14) tap(board(false));
    if (turn == 20) scale("80"), wait(0.6);
    answer();
    ASSERT_EQ(stars(), turn < 14 ? turn : turn - 1);
  }
  EXPECT_EQ(largest, 20u);
  EXPECT_EQ(savedCoins(), 5);
  // With the red star showing, the same mistake ends the level.
  tap(board(false));
  expectLevelEnds(7, 40, 1);
}

TEST_F(Phase7Test, TwoFingersPayOneStarAndAHeldOrCancelledButtonIsLetGo) {
  openLevel(7);
  wait(18);
  const Point button = buttons()[0].centre();
  down(0, button);
  move(0, {700, 100});
  cancel(0);
  wait(1);
  EXPECT_EQ(buttons()[0].centre(), button);

  down(2, button);
  down(1, board(true));
  // A second finger on the board that finger 1 still holds; together they must pay one star.
  tap(board(true));
  wait(2.4);
  snapshot("level7-hose");
  wait(6.6);
  EXPECT_EQ(stars(), 1);
  // Finger 2 has been down since before the answer. Its button must have been let go, so moving it
  // may not drag anything.
  move(2, {700, 100});
  step();
  for (const Seen& each : buttons()) EXPECT_NE(each.centre(), Point(700, 100));
}

TEST_F(Phase7Test, TheHintEndsOnTheRightBoardForOneButtonAndForTwo) {
  openLevel(7);
  std::set<std::size_t> shown;
  for (int tries = 0; shown.size() < 2 && tries < 20; ++tries) {
    askForHint();
    wait(18.5);
    snapshot("level7-hint");
    shown.insert(buttons().size());
    // The hint is still running, so even the right board must earn nothing.
    tap(board(true));
    ASSERT_TRUE(waitUntil([this] { return find("Indication Hand.png").opacity < 255; }, 6));
    EXPECT_LT(distance(find("Indication Hand.png").centre(), board(true)), 25);
    wait(0.6);
    EXPECT_EQ(stars(), 0);
    // Played after the hint has ended, when the same board does pay.
    answer();
    EXPECT_EQ(stars(), 1);
  }
  EXPECT_EQ(shown.size(), 2u);
}

}  // namespace
}  // namespace marrowpine::testing
