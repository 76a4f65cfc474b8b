/*
 * Plays tic-tac-toe against the computer through the screen and checks the stars, sounds, timing
 * and end of the level. The fixture rebuilds the board from the pictures in view as a string of
 * nine characters, and the free functions judge that string and search it for the next circle.
 * play() runs one game: it awaits a cross, reads the board, drags a circle and repeats until the
 * game is decided. As the test cannot steer the crosses, games are repeated until the wished
 * outcome turns up.
 */
#include <algorithm>

#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

constexpr const char* kCross = "phase19_cross.png";
constexpr const char* kCircle = "phase19_circle.png";
constexpr Point kPile{590, 165};
// Row by row from the top left, with y growing upwards. kLines and the board string use the same
// indices, 0 to 8.
constexpr Point kCells[] = {{323, 569}, {474, 569}, {628, 586}, {330, 435}, {482, 435},
                            {638, 435}, {324, 300}, {483, 300}, {629, 300}};
constexpr int kLines[][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                             {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
const std::string kEmpty = ".........";

enum class Outcome { Open, Win, Draw, Loss };

// Judges from the side of the circles. Lines are looked for before free cells, so a full board
// with three in a row is not taken for a draw.
Outcome outcomeOf(const std::string& board) {
  for (const auto& [a, b, c] : kLines) {
    if (board[a] == '.' || board[a] != board[b] || board[a] != board[c]) continue;
    return board[a] == 'o' ? Outcome::Win : Outcome::Loss;
  }
  return board.find('.') == std::string::npos ? Outcome::Draw : Outcome::Open;
}

std::string with(std::string board, int cell, char mark) {
  board[cell] = mark;
  return board;
}

// How well the board promises the wish against random crosses; an unwished loss weighs heavily.
double prospect(const std::string& board, char turn, Outcome wish) {
  // The wish is compared first, so a wished loss scores 1 and not -1e6.
  if (const Outcome outcome = outcomeOf(board); outcome != Outcome::Open) {
    return outcome == wish ? 1 : outcome == Outcome::Loss ? -1e6 : 0;
  }
  double best = -1e6;
  double sum = 0;
  for (int cell = 0; cell < 9; ++cell) {
    if (board[cell] != '.') continue;
    const double value = prospect(with(board, cell, turn), turn == 'o' ? 'x' : 'o', wish);
    best = std::max(best, value);
    sum += value;
  }
  // The child picks the best cell, while the crosses are taken as equally likely, so their turn
  // yields the mean. One losing reply among six already costs about 166667, more than any win can
  // make up for. An open board has a free cell, so the divisor is not zero.
  return turn == 'o' ? best : sum / static_cast<double>(std::ranges::count(board, '.'));
}

class TicTacToe : public GameTest {
 protected:
  bool showsRedStroke() {
    const std::vector<std::uint8_t> rgba = pixels().rgba;
    int red = 0;
    for (std::size_t at = 0; at < rgba.size(); at += 4)
      red += rgba[at] == 255 && rgba[at + 1] + rgba[at + 2] == 0;
    return red > 1000;
  }
  std::string board() {
    std::string marks = kEmpty;
    for (const Seen& seen : look()) {
      if (seen.picture != kCross && seen.picture != kCircle) continue;
      for (int cell = 0; cell < 9; ++cell) {
        // A mark counts once its centre is within 1 of a cell's, which leaves out the circles on
        // the pile.
        if (engine::distance(seen.centre(), kCells[cell]) < 1)
          marks[cell] = seen.picture == kCross ? 'x' : 'o';
      }
    }
    return marks;
  }

  long count(char mark) { return std::ranges::count(board(), mark); }
  // Needs a free cell: on a full board find() returns npos, which is no index into kCells.
  Point freeCell() { return kCells[board().find('.')]; }

  void awaitCross() {
    // Drops the sounds so far, so that an earlier cross is not taken for the awaited one.
    heard();
    if (!waitUntil([this] { return std::ranges::count(heard(), "computer play.ogg") > 0; }, 6.2))
      throw std::runtime_error("the computer does not move");
  }

  // Plays one game until just after it has been judged.
  Outcome play(Outcome wish) {
    for (int crosses = 1;; ++crosses) {
      awaitCross();
      wait(1.05);
      const std::string seen = board();
      // The computer begins, so at the nth cross there are n crosses and n - 1 circles, which
      // leaves 9 - (2n - 1) cells: 8 at the first, 0 at the fifth.
      EXPECT_EQ(std::ranges::count(seen, '.'), 10 - 2 * crosses) << seen;
      if (outcomeOf(seen) != Outcome::Open) return outcomeOf(seen);
      if (crosses == 3 && stars() == 1) snapshot("level19-play");
      std::vector<std::pair<double, int>> choices;
      for (int cell = 0; cell < 9; ++cell) {
        if (seen[cell] == '.') choices.emplace_back(prospect(with(seen, cell, 'o'), 'x', wish), cell);
      }
      // Pairs compare by prospect and then by cell, so among equal prospects the highest cell is
      // taken.
      drag(kPile, kCells[std::ranges::max(choices).second]);
      // A circle can win but cannot fill the board, since the ninth mark is a cross. Draws and
      // losses therefore show up after a cross.
      if (outcomeOf(board()) == Outcome::Win) return Outcome::Win;
    }
  }

  void playUntil(Outcome wish) {
    while (play(wish) != wish && !HasFailure()) {
    }
  }
};

TEST_F(TicTacToe, AWinEarnsAStarADrawNothingAndALossEndsTheLevel) {
  openLevel(19);
  wait(1.05);
  snapshot("level19-start");
  playUntil(Outcome::Win);
  EXPECT_THAT(heard(), Contains("Wow you win.ogg"));
  EXPECT_EQ(stars(), 1);
  EXPECT_TRUE(showsRedStroke());
  snapshot("level19-win");
  wait(1);
  EXPECT_EQ(board(), kEmpty);
  EXPECT_FALSE(showsRedStroke());

  // A game meant as a draw or a loss may still be won, so wins are tallied for the star count at
  // the end.
  int wins = 1;
  while (play(Outcome::Draw) == Outcome::Win) ++wins;
  EXPECT_FALSE(showsRedStroke());
  wait(1);
  EXPECT_EQ(board(), kEmpty);

  while (play(Outcome::Loss) != Outcome::Loss) wins += outcomeOf(board()) == Outcome::Win;
  EXPECT_THAT(heard(), Contains("you loos.ogg"));
  // The lost board may be full, and freeCell() needs a free cell.
  const Point late = count('.') > 0 ? freeCell() : kCells[0];
  drag(kPile, late);
  EXPECT_THAT(heard(), Not(Contains("you play.ogg")));
  expectLevelEnds(19, wins, 1);
}

TEST_F(TicTacToe, OnlyADraggedCircleOnTheChildsTurnCounts) {
  openLevel(19);
  wait(1.2);
  drag(kPile, kCells[0]);
  drag(kPile, kCells[8]);
  awaitCross();
  wait(0.9);
  EXPECT_EQ(count('o'), 0) << "dropped during the computer's move";
  wait(0.2);

  const Point cell = freeCell();
  down(0, kPile);
  move(0, cell);
  down(1, {100, 400});
  step();
  up(1, {100, 400});
  step();
  cancel(0);
  step();
  tap(Point{100, 400});
  tap(kPile);
  wait(1.1);
  EXPECT_EQ(count('o'), 0) << "a second finger, a cancel, or a tap while the circle slides home";

  drag(kPile, cell);
  // freeCell() reads the board after the first circle has landed, so this aims at another cell,
  // but by now it is the computer's turn.
  drag(kPile, freeCell());
  EXPECT_EQ(count('o'), 1);
  awaitCross();
  EXPECT_EQ(count('x'), 2);
}

TEST_F(TicTacToe, TheHintLeavesTheBoardEmptyWhateverTheChildDoesBeforeIt) {
  openLevel(19);
  askForHint();
  const long start = stepsRun();
  wait(1.1);
  drag(kPile, kCells[0]);
  down(0, kPile);
  wait(2.4);
  up(0, kPile);
  EXPECT_TRUE(shows("Indication Hand.png"));
  snapshot("level19-hint");
  wait(1);
  EXPECT_EQ(board(), kEmpty);
  awaitCross();
  // That is 366 steps, give or take 4: the touches during the hint neither delay nor hasten the
  // first cross.
  EXPECT_NEAR(stepsRun() - start, 6.1 * 60, 4);
  wait(1.05);
  drag(kPile, freeCell());
  EXPECT_EQ(count('.'), 7);
}

TEST_F(TicTacToe, TheViewScaleStillWorksAfterAGame) {
  openLevel(19);
  playUntil(Outcome::Win);
  scale("70");
  awaitCross();
  wait(1.05);
  const Point pile = find(kCircle).centre();
  EXPECT_GT(pile.y, kPile.y + 100);
  // The scale shrinks heights towards the top edge: y 569 becomes 768 - 0.7 * 199 = 628.7. The
  // single cross can hold just one of the two cells, so one drag counts whichever it took.
  for (const int cell : {0, 1}) drag(pile, {kCells[cell].x, 768 - 0.7 * (768 - kCells[cell].y)});
  EXPECT_THAT(heard(), Contains("you play.ogg").Times(1));
}

TEST_F(TicTacToe, TheBonusIsPaidOnceThoughADrawFollows) {
  openLevel(19);
  wait(1.1);
  int coins = 0;
  // The crosses can force the child to win instead; then the play starts over.
  do {
    askForHint();
    // Read anew on each start, so that a bonus from an abandoned run is part of the base.
    coins = savedCoins();
    while (stars() < 40 && !HasFailure()) playUntil(Outcome::Win);
  } while (play(Outcome::Draw) != Outcome::Draw && !HasFailure());
  wait(4);
  EXPECT_EQ(savedCoins(), coins + 5);
}

}  // namespace
}  // namespace marrowpine::testing
