/*
 * Plays the sum game by reading the board off the screen: numbers and target come from what is
 * drawn, solution() searches for boxes that add up to the target, and tapAll() touches them. A
 * match gives two points a box, and a cleared board is followed by another while the clock allows.
 * Taps are ignored for a while after a match, so the helpers wait 1.6 before they look at the
 * board again.
 */
#include <bit>

#include "tests/support/MiniGameTest.h"

namespace marrowpine::testing {
namespace {

class SumGameTest : public MiniGameTest {
 protected:
  struct Box {
    Rect place;
    int number;
    bool selected;
  };
  using Boxes = std::vector<Box>;

  SumGameTest() : MiniGameTest(5) {}

  // The numbers drawn on such pictures.
  Boxes numbersOn(const std::string& picture) {
    Boxes found;
    const std::vector<Seen> seen = look();
    for (std::size_t index = 0; index < seen.size(); ++index) {
      if (seen[index].picture != picture) continue;
      // Relies on the drawing order: the label with the number comes straight after its picture. A
      // selected box is told by its full opacity.
      found.push_back({seen[index].box, std::stoi(*seen[index + 1].text), seen[index].opacity == 100});
    }
    return found;
  }
  Boxes boxes() { return numbersOn("Color_box1.png"); }
  int target() { return numbersOn("sumon_target.png").at(0).number; }
  long selectedBoxes() { return std::ranges::count_if(boxes(), &Box::selected); }
  void tapAll(const Boxes& chosen) {
    for (const Box& box : chosen) tap(box.place.centre());
  }

  // As many boxes as can be, up to `atMost`, that make the target.
  Boxes solution(int atMost = 12) {
    const Boxes board = boxes();
    const int wanted = target();
    Boxes best;
    // Each bit of `set` stands for one slot, so twelve boxes mean 4095 sets to try, the empty one
    // left out. A set no larger than the best so far is skipped before it is summed. With 2, 3 and
    // 5 on the board and a target of 5, set 3 finds {2, 3}, and set 4, the 5 alone, is passed
    // over. The result is empty if nothing fits.
    for (unsigned set = 1; set < 1u << board.size(); ++set) {
      if (std::popcount(set) > atMost || std::popcount(set) <= std::ssize(best)) continue;
      Boxes chosen;
      int sum = 0;
      for (std::size_t slot = 0; slot < board.size(); ++slot) {
        if (set >> slot & 1) sum += chosen.emplace_back(board[slot]).number;
      }
      if (sum == wanted) best = chosen;
    }
    return best;
  }

  void solveUntil(int wanted, bool exactly) {
    while (score() < wanted && !showsGameOver()) {
      // To stop on an exact score, a match may take no more boxes than there are pairs of points
      // missing: at 50 of 58, at most four.
      tapAll(exactly ? solution((wanted - score()) / 2) : solution());
      wait(1.6);
    }
  }
  const Play play = [this](int wanted) { solveUntil(wanted, false); };

  // Ends when a single match is left to make.
  void clearAllButTheLastMatch() {
    // Done when the best match takes all that is left, so tapping solution() once more clears the
    // board.
    while (solution().size() < boxes().size()) {
      tapAll(solution());
      wait(1.6);
    }
  }
};

TEST_F(SumGameTest, TooMuchStartsOverAndAMatchFliesOffAndLetsTheRestFall) {
  startGame();
  scale("85");
  wait(1);
  const Boxes board = boxes();
  ASSERT_THAT(board.size(), ::testing::AnyOf(9u, 12u));
  int sum = 0;
  long taken = 0;
  for (const Box& box : board) {
    // Boxes that would complete the target are passed over, so the sum can only stay below or go
    // beyond it. For a target of 10 and boxes 4, 6, 3, 5, the 6 is skipped and 4 + 3 + 5 = 12
    // drops the selection. The loop must break there, as another tap would begin a new selection.
    if (sum + box.number == target()) continue;
    EXPECT_EQ(selectedBoxes(), taken++);
    sum += box.number;
    tap(box.place.centre());
    if (sum > target()) break;
    // A second tap counts for nothing.
    tap(box.place.centre());
  }
  EXPECT_EQ(selectedBoxes(), 0);
  EXPECT_EQ(score(), 0);
  scale("100");
  wait(1);

  const int nodes = liveNodes();
  const Boxes chosen = solution(3);
  // The last box is held back so that the picture shows a selection and the sounds heard
  // afterwards are those of the match alone.
  tapAll({chosen.begin(), chosen.end() - 1});
  wait(0.2);
  snapshotOf("play");
  takeSounds();
  tapAll({chosen.back()});
  EXPECT_THAT(heard(), Contains("Partical.ogg"));
  EXPECT_EQ(score(), 2 * std::ssize(chosen));
  const int ticks = ticksLeft();
  wait(0.9);
  EXPECT_EQ(ticksLeft(), ticks);
  wait(0.2);
  EXPECT_EQ(ticksLeft(), ticks - 1) << "the clock is quicker from the first match on";
  tapAll(boxes());
  EXPECT_THAT(heard(), IsEmpty()) << "taps rest after a match";

  wait(4);
  const Boxes left = boxes();
  EXPECT_EQ(left.size(), board.size() - chosen.size());
  // Each box taken frees two nodes. A match of three on a board of twelve leaves nine boxes and
  // six nodes fewer.
  EXPECT_EQ(liveNodes(), nodes - 2 * std::ssize(chosen));
  for (const Box& box : left) {
    const auto below = [&](const Box& other) {
      // A point 100 below a box's centre falls inside the box that carries it. Boxes of the bottom
      // row have none there and are told by their y near 90.
      return other.place.contains(box.place.centre() - Point{0, 100});
    };
    EXPECT_TRUE(std::abs(box.place.y - 90) < 3 || std::ranges::any_of(left, below)) << "a box hangs";
  }
}

TEST_F(SumGameTest, ABoardClearedWithTheClockStillFullIsFollowedWithoutACountdown) {
  startGame();
  // Every pause starts the tick afresh.
  for (int matches = 0; score() == 0 || !boxes().empty(); ++matches) {
    // Twelve passes are enough for the largest board even if every match took a single box. An
    // empty board counts as cleared only once there is a score.
    ASSERT_LT(matches, 12);
    tapAll(solution());
    pauseGame();
    wait(1.6);
    if (!boxes().empty()) resumeGame();
  }
  const int carried = score();
  ASSERT_EQ(ticksLeft(), 60);
  resumeGame();
  wait(1.2);
  EXPECT_THAT(boxes(), Not(IsEmpty()));
  EXPECT_THAT(heard(), Not(Contains("CountDown_SOund1.ogg")));
  EXPECT_EQ(score(), carried);
  EXPECT_EQ(ticksLeft(), 59);
}

TEST_F(SumGameTest, ATouchOnTwoBoxesTakesBothUnlessTheFirstMakesTheMatch) {
  startGame();
  wait(1);
  // Neighbours in a row share an edge.
  const auto rightEdge = [](const Box& box) { return Point{box.place.right(), box.place.centre().y}; };
  Boxes chosen = solution();
  // Looks for a box of the solution whose right neighbour is on the board but not in the solution:
  // two boxes of the board hold the edge point, and just one of the chosen.
  const auto last = std::ranges::find_if(chosen, [&](const Box& box) {
    const auto beside = [&](const Box& other) { return other.place.contains(rightEdge(box)); };
    return std::ranges::count_if(boxes(), beside) == 2 && std::ranges::count_if(chosen, beside) == 1;
  });
  ASSERT_NE(last, chosen.end());
  const Point edge = rightEdge(*last);
  chosen.erase(last);
  tap(edge);
  EXPECT_GE(std::ranges::count(heard(), "number press.ogg"), 2);

  // `chosen` and `edge` are used again after the restart, so the same board has to come up. Now
  // the touch completes the sum with its first box, and the neighbour must not be left selected.
  restart();
  startGame();
  wait(1);
  tapAll(chosen);
  tap(edge);
  wait(1.6);
  EXPECT_EQ(score(), 2 * std::ssize(chosen) + 2);
  EXPECT_EQ(selectedBoxes(), 0);
}

TEST_F(SumGameTest, TheNextBoardCarriesClockAndScoreButRestartDoesNot) {
  startGame();
  const int points = 2 * static_cast<int>(boxes().size());
  clearAllButTheLastMatch();
  tapAll(solution());
  const int ticks = ticksLeft();
  wait(1.1);
  EXPECT_GE(boxes().size(), 9u);
  EXPECT_EQ(liveBodies(), std::ssize(boxes()) + 1);
  EXPECT_EQ(score(), points);
  EXPECT_EQ(savedInt("MyScoreSumOn"), points);
  // The clock stood still while the boards changed.
  EXPECT_EQ(ticksLeft(), ticks);
  wait(2);
  EXPECT_EQ(ticksLeft(), ticks - 2);

  pauseGame();
  restartGame();
  EXPECT_EQ(savedInt("MyScoreSumOn"), 0);
  waitOutCountdown();
  EXPECT_EQ(score(), 0);
  EXPECT_EQ(ticksLeft(), 60);
  pressBack();
  EXPECT_TRUE(showsMenu());
  EXPECT_EQ(saved("isRestartSum"), "false");
}

TEST_F(SumGameTest, TheNextBoardWaitsUnderThePausePanel) {
  startGame();
  clearAllButTheLastMatch();
  tapAll(solution());
  pauseGame();
  const int points = score();
  wait(3);
  ASSERT_TRUE(showsPause());
  EXPECT_THAT(boxes(), IsEmpty());
  resumeGame();
  // The board is there as soon as the panel goes, with no wait between.
  EXPECT_GE(boxes().size(), 9u);
  EXPECT_EQ(score(), points);
}

TEST_F(SumGameTest, LeavingAsTheNextBoardFallsDueKeepsTheHost) {
  // Tries five steps in a row around the moment the next board is due, so that the back key falls
  // before, on and after it. The first press may leave the game's screen up, and then a second one
  // follows.
  for (int steps = 56; steps < 61; ++steps) {
    startGame();
    clearAllButTheLastMatch();
    tapAll(solution());
    step(steps);
    pressBack();
    wait(0.1);
    if (screen() == facts().screen) pressBack();
    ASSERT_EQ(screen(), "HelloWorld");
    ASSERT_TRUE(showsMenu());
    EXPECT_EQ(savedInt("MyScoreSumOn"), 0);
  }
}

TEST_F(SumGameTest, AnotherBoardNeedsTwoTicks) {
  for (const int ticks : {2, 1}) {
    restart();
    startGame();
    clearAllButTheLastMatch();
    ASSERT_TRUE(waitUntil([&] { return ticksLeft() == ticks; }, 60));
    tapAll(solution());
    wait(1.1);
    EXPECT_EQ(showsGameOver(), ticks == 1);
    // With one tick left no new target is set and the game is over. With two the next board comes.
    EXPECT_EQ(target() == 0, ticks == 1);
  }
}

TEST_F(SumGameTest, KeepsItsHighScore) { expectHighScoreKept(play, 30); }
TEST_F(SumGameTest, PaysOnceForSixtyPoints) { expectTargetPaysOnce(play); }
TEST_F(SumGameTest, PaysNothingForFiftyEight) {
  // Needs the exact mode: from 56 points a free choice of three boxes would jump to 62 and earn
  // the coins.
  expectNoCoinsBelowTarget([this](int wanted) { solveUntil(wanted, true); }, 58);
}

}  // namespace
}  // namespace marrowpine::testing
