/*
 * Plays level 13, where a train lacks one letter and the right one has to be dragged into the gap.
 * read() works out from the screen what is missing and where the letters lie, and the other
 * helpers drag by the Puzzle it returns. Those places belong to the present train, so the helpers
 * read afresh at every call.
 */
#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

class Phase13Test : public GameTest {
 protected:
  struct Puzzle {
    Point gap;
    char missing = 0;
    Point right;
    // With several wrong letters on offer this is the last one listed, since each overwrites the
    // one before.
    Point wrong;
    std::vector<Point> answers;
  };

  // Expects five carts in sight with consecutive letters and one gap, and exactly one answer that fills it.
  Puzzle read() {
    std::vector<Seen> carts = all("phase13_Cart.png");
    std::erase_if(carts, [](const Seen& cart) { return !engine::kWindowBox.contains(cart.centre()); });
    std::ranges::sort(carts, {}, [](const Seen& cart) { return cart.box.x; });
    std::string row;
    // The added underscore gives an empty cart a character to show: B becomes B_ and yields B,
    // while nothing becomes _ and marks the gap.
    for (const Seen& cart : carts) row += (textIn(cart.box) + "_")[0];
    const int empty = static_cast<int>(row.find('_'));
    if (row.size() != 5 || std::ranges::count(row, '_') != 1)
      throw std::runtime_error("the train reads " + row);

    // The letter before the gap plus one, AB_DE giving C; a gap in front has none before it, so
    // _BCDE takes B minus one.
    Puzzle puzzle{
        carts[empty].centre(), static_cast<char>(empty == 0 ? row[1] - 1 : row[empty - 1] + 1), {}, {}, {}};
    row[empty] = puzzle.missing;
    for (int cart = 1; cart < 5; ++cart) EXPECT_EQ(row[cart], row[0] + cart) << row;
    int rightAnswers = 0;
    for (const Seen& label : labels()) {
      // Heights grow upwards, so this passes over labels centred above the carts' lower edge, such
      // as the letters on the train.
      if (label.centre().y > carts[0].box.y) continue;
      EXPECT_LT(label.box.height, 112);
      const bool right = label.text == std::string{puzzle.missing};
      (right ? puzzle.right : puzzle.wrong) = label.centre();
      puzzle.answers.push_back(label.centre());
      rightAnswers += right;
    }
    EXPECT_EQ(rightAnswers, 1);
    return puzzle;
  }
  char answer() {
    const Puzzle puzzle = read();
    drag(puzzle.right, puzzle.gap);
    // Capitals and small letters share a sound, numbered by place in the alphabet: C and c both
    // give 3character.ogg.
    EXPECT_THAT(heard(), Contains(std::to_string(std::tolower(puzzle.missing) - 'a' + 1) + "character.ogg"));
    wait(7.1);
    return puzzle.missing;
  }
  void answerWrongly() {
    const Puzzle puzzle = read();
    drag(puzzle.wrong, puzzle.gap);
    EXPECT_TRUE(shows("phase2_Wrong_sign.png"));
    wait(1.4);
    EXPECT_FALSE(showsResult());
  }
  // Every letter is dragged onto the gap by a finger of its own, and one finger lifts.
  void pileOnTheGap() {
    const Puzzle puzzle = read();
    ASSERT_EQ(puzzle.answers.size(), 5u);
    for (int finger = 0; finger < 5; ++finger) {
      down(finger, puzzle.answers[finger]);
      step();
      move(finger, puzzle.gap);
      step();
    }
    // This lift judges more than the lifted finger's own letter, hence both signs at once.
    up(2, puzzle.gap);
    step();
    snapshot("level13-pile");
    EXPECT_TRUE(shows("phase7_right.png"));
    EXPECT_TRUE(shows("phase2_Wrong_sign.png"));
    for (const int finger : {0, 1, 3, 4}) up(finger, puzzle.gap);
    step();
  }
};

TEST_F(Phase13Test, TrainsKeepComingWithSmallLettersFromRoundThirteen) {
  openLevel(13);
  wait(2.4);
  snapshot("level13-start");
  wait(2.7);
  for (int round = 1; round <= 42; ++round) {
    if (round == 5) snapshot("level13-play");
    if (round == 14) snapshot("level13-small");
    if (round == 10) answerWrongly();
    if (round == 20) scale("75");
    EXPECT_EQ(shows("Star_red.png"), round >= 11) << round;
    EXPECT_EQ(std::islower(answer()) != 0, round >= 13) << round;
  }
  EXPECT_EQ(savedCoins(), 5);
  answerWrongly();
  expectLevelEnds(13, 42, 0.2);
}

TEST_F(Phase13Test, APileOfLettersOnTheGapIsRightAndWrongAtOnce) {
  openLevel(13);
  wait(5.1);
  for (int round = 1; round <= 9; ++round) answer();
  // This pile earns the tenth star and play goes on; the one in round 11 earns a star too, but
  // ends the level.
  pileOnTheGap();
  wait(7.1);
  EXPECT_FALSE(showsResult()) << "round 10 forgives a wrong letter";
  EXPECT_EQ(stars(), 10);
  pileOnTheGap();
  wait(1.4);
  EXPECT_FALSE(showsResult());
  expectLevelEnds(13, 11, 0.2);
}

TEST_F(Phase13Test, AnAnswerToTheRollingTrainNeitherOpensTheNextRoundEarlyNorKeepsALetterHeld) {
  openLevel(13);
  wait(4.9);
  const Puzzle first = read();
  // This finger still holds a wrong letter when the right answer is given, and must have lost it
  // by the next train.
  down(1, first.wrong);
  drag(first.right, first.gap, 1);
  wait(4);
  heard();
  for (const Seen& label : labels()) {
    if (label.centre().y < 350) tap(label.centre());
  }
  // Taps on the letters before the next round opens must pass without a sound.
  EXPECT_THAT(heard(), IsEmpty());
  wait(3);
  move(1, {512, 600});
  step();
  EXPECT_EQ(textIn(Rect::around({512, 600}, {10, 10})), "");
  answer();
  answer();
  EXPECT_EQ(stars(), 3);
}

TEST_F(Phase13Test, TheHintLeadsFromTheLetterToTheGapAndACancelledDragIsNotJudged) {
  openLevel(13);
  askForHint();
  wait(7.9);
  snapshot("level13-hint");
  const Puzzle puzzle = read();
  EXPECT_LT(distance(find("Indication Hand.png").centre(), puzzle.right + Point(100, -100)), 1);
  wait(1.2);
  EXPECT_LT(distance(find("Indication Hand.png").centre(), puzzle.gap + Point(50, -50)), 1);

  down(0, puzzle.right);
  move(0, puzzle.gap);
  cancel(0);
  wait(1.1);
  EXPECT_EQ(stars(), 0);
  EXPECT_EQ(read().right, puzzle.right);
}

}  // namespace
}  // namespace marrowpine::testing
