/*
 * Plays a game of coloured boxes in a pit, where a tap on a group of three or more scores its size
 * and sends its boxes back to the top. heap() turns the boxes on the screen into columns and rows,
 * groupSize() floods over equal colours, and tapGroupsUntil() uses both to reach a score. A heap
 * read earlier holds only until the next group is taken, so it is read again after each.
 */
#include <map>
#include <random>
#include <set>

#include "tests/support/MiniGameTest.h"

namespace marrowpine::testing {
namespace {

constexpr char kBox[] = "charecter1 (2).png";
constexpr Colour kRed{255, 0, 0};
constexpr Colour kGreen{0, 255, 0};

class ColourGroupsTest : public MiniGameTest {
 protected:
  // Column and row.
  using Cell = std::pair<int, int>;
  using Heap = std::map<Cell, Seen>;

  ColourGroupsTest() : MiniGameTest(2) {}

  Heap heap() {
    Heap cells;
    for (const Seen& box : all(kBox)) {
      // The division is cut to a whole number, so a box may sit a little off its place: a centre
      // at x 155 gives 134 / 89.4 = 1.49, column 1. Two boxes in one cell leave one entry, and the
      // count falls short of 66.
      cells[{(box.centre().x - 21) / 89.4, (box.centre().y - 101) / 78.3}] = box;
    }
    return cells;
  }

  bool standsElevenBySix() {
    const Heap cells = heap();
    const auto inPit = [](const auto& cell) { return cell.first.first < 11 && cell.first.second < 6; };
    return cells.size() == 66 && std::ranges::all_of(cells, inPit);
  }

  static int groupSize(const Heap& cells, Cell start, bool withDiagonals = false) {
    std::set<Cell> group;
    const std::function<void(Cell)> visit = [&](Cell cell) {
      if (!cells.contains(cell) || cells.at(cell).colour != cells.at(start).colour) return;
      // A cell already in the group ends the recursion here; without this two neighbours would
      // visit each other for ever.
      if (!group.insert(cell).second) return;
      for (const int across : {-1, 0, 1}) {
        for (const int up : {-1, 0, 1}) {
          // The product is 0 unless both steps are taken at once, which leaves the four side
          // neighbours and the cell itself.
          if (withDiagonals || across * up == 0) visit({cell.first + across, cell.second + up});
        }
      }
    };
    visit(start);
    return static_cast<int>(group.size());
  }

  // Takes the lowest group, which stirs the heap most, and passes over any that `exactly` forbids.
  void tapGroupsUntil(int wanted, bool exactly) {
    while (score() < wanted && !showsGameOver()) {
      const Heap cells = heap();
      std::optional<Seen> best;
      for (const auto& [cell, box] : cells) {
        const int size = groupSize(cells, cell);
        const int left = wanted - score() - size;
        // A group has at least three boxes, so a rest of 1 or 2 could never be filled. At 190 of
        // 199, a group of 8 is passed over, one of 6 leaves 3 and one of 9 ends the run.
        if (size < 3 || (exactly && left != 0 && left < 3)) continue;
        if (left == 0 || !best || box.centre().y < best->centre().y) best = box;
        if (left == 0) break;
      }
      if (best) tap(best->centre());
      wait(0.9);
    }
  }
  const Play play = [this](int wanted) { tapGroupsUntil(wanted, false); };
};

TEST_F(ColourGroupsTest, TheHeapSettlesInRedAndGreenAndScoresGroupsButNotDiagonalsOrPairs) {
  startGame();
  for (const Seen& box : all(kBox)) EXPECT_TRUE(box.colour == kRed || box.colour == kGreen);
  std::set<int> sizes;
  int diagonalsLeftOut = 0;
  const int nodes = liveNodes();
  for (int turn = 0; turn < 40; ++turn) {
    ASSERT_TRUE(standsElevenBySix()) << turn;
    const Heap cells = heap();
    // 40 different cells spread over the pit: turn 7 gives column 28 % 11 = 6 and row 1.
    const Cell cell{turn * 4 % 11, turn % 6};
    const int size = groupSize(cells, cell);
    const int before = score();
    sizes.insert(size);
    diagonalsLeftOut += groupSize(cells, cell, true) > size;
    takeSounds();
    tap(cells.at(cell).centre());
    if (size < 3) {
      EXPECT_THAT(heard(), ElementsAre("tap.ogg"));
      EXPECT_EQ(score(), before);
      continue;
    }
    EXPECT_THAT(heard(), ElementsAre("tap.ogg", "when match slides aways.ogg"));
    EXPECT_EQ(score(), before + size);
    EXPECT_TRUE(showsText("+" + std::to_string(size)));
    // The centres of the top row settle near 532, so a box above 550 has just been lifted out of
    // the group.
    const auto lifted = [](const Seen& seen) { return seen.picture == kBox && seen.centre().y > 550; };
    EXPECT_EQ(std::ranges::count_if(look(), lifted), size);
    wait(0.1);
    if (size < 7) snapshotOf("play");
    wait(1.4);
  }
  // The run proves something only if it met sizes on both sides of the limit and groups that
  // diagonals would have enlarged.
  EXPECT_TRUE(sizes.contains(2) && sizes.contains(3));
  EXPECT_GT(diagonalsLeftOut, 0);
  EXPECT_EQ(liveNodes(), nodes) << "the points that rise are freed";
  std::set<std::string> faces;
  for (const Seen& face : all("Matching_face*")) faces.insert(face.picture);
  EXPECT_EQ(faces.size(), 4u);
}

TEST_F(ColourGroupsTest, DrummingFingersLoseNoBox) {
  startGame();
  std::mt19937 chance(5);
  for (int taps = 0; taps < 600; ++taps) {
    // The fixed seed and the left to right order inside braces give the same taps in each run.
    // They come two steps apart, while boxes are still falling.
    tap(Point{30 + chance() % 960, 110 + chance() % 550});
    step(2);
  }
  wait(2);
  EXPECT_TRUE(standsElevenBySix());
}

TEST_F(ColourGroupsTest, OnlyAFingerLiftedDuringPlayCountsAlsoUnderAViewScale) {
  startGame();
  const Heap cells = heap();
  const auto group =
      std::ranges::find_if(cells, [&](auto& cell) { return groupSize(cells, cell.first) > 2; });
  const Point box = group->second.centre();
  down(0, box);
  step();
  cancel(0);
  down(1, box);
  step();
  pauseGame();
  up(1, box);
  resumeGame();
  EXPECT_EQ(score(), 0);

  scale("70");
  wait(0.6);
  // The smaller view keeps its top edge at 768: a box at 368 is now touched at 768 - 0.7 * 400 =
  // 488.
  tap(Point{box.x, 768 - 0.7 * (768 - box.y)});
  const int size = groupSize(cells, group->first);
  EXPECT_EQ(score(), size);

  down(0, {512, 400});
  waitForGameOver();
  takeSounds();
  up(0, {512, 400});
  step();
  EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(ColourGroupsTest, MultiTouchIsOffUntilTheGameIsLeft) {
  for (const bool byBackKey : {false, true}) {
    openMiniGame(2);
    EXPECT_THAT(takeHostCalls(), Contains("multitouchoff"));
    tap(facts().helpPicture);
    waitOutCountdown();
    pauseGame();
    restartGame();
    waitOutCountdown();
    // Exactly one call since opening: a restart turns multi-touch off again, without turning it on
    // in between.
    EXPECT_THAT(takeHostCalls(), ElementsAre("multitouchoff"));
    pauseGame();
    byBackKey ? pressBack() : quitGame();
    EXPECT_THAT(takeHostCalls(), Contains("multitouchon"));
    step();
    EXPECT_EQ(liveBodies(), 0);
  }
}

TEST_F(ColourGroupsTest, KeepsItsHighScore) { expectHighScoreKept(play, 30); }
TEST_F(ColourGroupsTest, PaysOnceForTwoHundredPoints) { expectTargetPaysOnce(play); }
TEST_F(ColourGroupsTest, PaysNothingForOneLess) {
  // Ordinary play may jump past 199 with its last group, so this run picks groups that add up
  // exactly.
  expectNoCoinsBelowTarget([this](int wanted) { tapGroupsUntil(wanted, true); }, 199);
}

}  // namespace
}  // namespace marrowpine::testing
