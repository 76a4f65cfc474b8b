/*
 * Plays level 5 by dragging buttons from a pile onto carts whose signs ask for a type. Helpers
 * read the pile and the signs from the screen, pair them into a move that is right or deliberately
 * wrong, and wait until such a pair turns up. Because buttons and carts keep moving, a move is
 * looked up just before it is played. Tests that need a rare arrangement restart the game with one
 * seed after another until it occurs.
 */
#include <algorithm>
#include <set>

#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

constexpr char kButtons[] = "phase5_Buttons*";
constexpr char kCross[] = "phase2_Wrong_sign.png";
// Bodies that are not buttons; they are taken off liveBodies() to learn how many buttons are left.
constexpr int kFixedBodies = 2;

class SortButtons : public GameTest {
 protected:
  struct Move {
    Seen button;
    Seen sign;
  };

  // What lies above the carts and is turned, unlike a button that leaps into one.
  std::vector<Seen> pile() {
    std::vector<Seen> found = all(kButtons);
    const float shelf = find("phase5_Cog2_top.png").centre().y - 90;
    std::erase_if(found, [&](const Seen& seen) { return seen.centre().y < shelf || seen.rotation == 0; });
    return found;
  }
  // A sign is recognised by its place in the list look() returns: it is the picture directly after
  // a cart's. Signs outside the window are dropped, so index 0 is the first cart in view, not the
  // first cart of the level.
  std::vector<Seen> signs() {
    std::vector<Seen> found;
    std::string before;
    for (const Seen& seen : look()) {
      if (before == "phase5_Cart_up.png" && engine::kWindowBox.contains(seen.centre())) found.push_back(seen);
      before = seen.picture;
    }
    return found;
  }
  // A button that lies low and clear of the others, and a cart that wants it, or one that does not.
  std::optional<Move> findMove(bool matching) {
    const auto carts = signs();
    if (carts.empty()) return {};
    const auto buttons = pile();
    for (const Seen& button : buttons) {
      // A button's box contains its own centre, so a count of one means that nothing else lies
      // over it.
      const auto covers = [&](const Seen& other) { return other.box.contains(button.centre()); };
      if (button.centre().y > 560 || button.centre().x < 0 || std::ranges::count_if(buttons, covers) > 1)
        continue;
      for (const Seen& sign : carts) {
        // Comparing the match with the flag serves both searches: with matching false, the first
        // cart that shows another picture is taken.
        if ((sign.picture == button.picture) == matching) return Move{button, sign};
      }
    }
    return {};
  }
  Move awaitMove(bool matching) {
    // 400 tries a quarter of a second apart give a cart 100 seconds to come.
    for (int tries = 0; tries < 400; ++tries) {
      if (const auto move = findMove(matching)) return *move;
      wait(0.25);
    }
    throw std::runtime_error("no cart comes for any button");
  }
  void play(const Move& move) { drag(move.button.centre(), move.sign.centre(), 2); }
  void sortUpTo(int count) {
    while (stars() < count) {
      const int before = stars();
      play(awaitMove(true));
      // A failed ASSERT leaves just this helper and the test goes on, so a caller that loops until
      // something appears must check HasFailure() as well.
      ASSERT_EQ(stars(), before + 1);
    }
  }
  bool smokes() { return std::ranges::count(look(), "Smoke.plist", &Seen::picture) > 0; }
  float needle() { return find("phase5_Fork.png").rotation; }
};

TEST_F(SortButtons, EightWavesPayTheBonusOnceAndAWrongDropEndsOnlyTheRedWaves) {
  openLevel(5);
  const int coins = savedCoins();
  sortUpTo(12);
  wait(0.4);
  snapshot("level5-play");
  // Chosen before the sounds are emptied, since waiting for a cart may let other sounds in
  // between.
  const Move wrong = awaitMove(false);
  heard();
  play(wrong);
  EXPECT_TRUE(shows(kCross));
  EXPECT_THAT(heard(), Contains("Oops.ogg"));
  wait(3);
  ASSERT_FALSE(showsResult());
  EXPECT_EQ(stars(), 12);
  // Buttons are left out, as their number changes with play; the rest must not have grown by the
  // red wave.
  const int nodes = liveNodes() - liveBodies();

  // Eight waves of five buttons make the 40 stars that earn the five coins.
  sortUpTo(40);
  wait(43);
  EXPECT_EQ(savedCoins(), coins + 5);

  while (!shows("Time_Red.png") && !HasFailure()) sortUpTo(stars() + 1);
  wait(3);
  // A button is either still a body or has become a star, so the sum is the number dropped so far:
  // 100 after 20 waves. The one dropped on a wrong cart went back to being a body.
  EXPECT_EQ(liveBodies() - kFixedBodies + stars(), 20 * 5) << "wave 20 is the first red one";
  EXPECT_LE(liveNodes() - liveBodies(), nodes);
  play(awaitMove(false));
  const int earned = stars();
  wait(1.9);
  EXPECT_FALSE(showsResult());
  expectLevelEnds(5, earned, 0.2);
  EXPECT_EQ(savedCoins(), coins + 5);
  step(2);
  EXPECT_EQ(liveBodies(), 0);
}

TEST_F(SortButtons, LeftAloneEveryButtonFallsIntoViewAndIsOfferedUntilTheMachineSmokes) {
  openLevel(5);
  wait(8);
  snapshot("level5-start");
  // The needle turns 3 degrees a button: 5 buttons give -15, 4 give -18 and 20 give 30.
  EXPECT_EQ(needle(), -15);
  EXPECT_EQ(pile().size(), 5u);
  for (const Seen& button : pile()) {
    EXPECT_THAT(button.picture, ::testing::ContainsRegex("\\([12]\\)"));
    // The button itself is at distance 0, so a count of one means that no other centre is within
    // 84.
    const auto hides = [&](const Seen& other) { return distance(other.centre(), button.centre()) < 84; };
    EXPECT_EQ(std::ranges::count_if(pile(), hides), 1);
  }

  wait(41);
  std::set<std::string> unoffered;
  for (const Seen& button : pile()) unoffered.insert(button.picture);
  // Starts at 49 because 8 and 41 seconds have passed. A type is struck off once a cart has asked
  // for it.
  for (int second = 49; second < 159; ++second) {
    for (const Seen& sign : signs()) unoffered.erase(sign.picture);
    wait(1);
  }
  EXPECT_THAT(unoffered, IsEmpty());
  EXPECT_EQ(pile().size(), 20u);
  EXPECT_EQ(needle(), 30);
  EXPECT_FALSE(smokes());

  wait(4);
  snapshot("level5-smoke");
  EXPECT_TRUE(smokes());
  heard();
  tap(pile().front().centre());
  EXPECT_THAT(heard(), IsEmpty());
  wait(1.7);
  EXPECT_FALSE(showsResult());
  expectLevelEnds(5, 0, 0.5);
}

TEST_F(SortButtons, CartsGoOnAskingWhenTheTypeWhoseTurnItWasHasRunOut) {
  const std::string first = "phase5_Buttons (1).png", second = "phase5_Buttons (2).png";
  const auto count = [this](const std::string& type) {
    return std::ranges::count(pile(), type, &Seen::picture);
  };
  // A new seed takes effect at restart(), so the level is begun again until both types lie in the
  // pile.
  do {
    ++options.seed;
    restart();
    openLevel(5);
    wait(16);  // three carts have been given the first, the second and the first type
  } while (count(first) == 0 || count(second) == 0);

  for (const Seen& button : pile()) {
    if (button.picture == second) play({button, signs().at(1)});
  }
  wait(10);
  ASSERT_EQ(count(second), 0);
  // It was the second type's turn, but none is left, so the last cart must ask for the first.
  EXPECT_EQ(signs().back().picture, first);
}

TEST_F(SortButtons, ACartThatFoundTheShelfEmptyTakesNothingNotEvenWhatItsSignShows) {
  // The step in which the third cart is due to be given its type.
  constexpr int kThirdCartArrives = 59 + 2 * 425;
  const std::string unchangedSign = "phase5_Buttons (10).png";
  std::optional<Move> move;
  do {
    ASSERT_LT(++options.seed, 30u);
    restart();
    openLevel(5);
    askForHint();
    const long start = stepsRun();
    wait(9);
    // Four of the first five buttons are sorted here. The fifth is dropped in the very step in
    // which the third cart arrives, 59 + 2 * 425 = 909 steps after the start, so that cart finds
    // the shelf empty.
    sortUpTo(4);
    // The drag takes four steps.
    step(static_cast<int>(start + kThirdCartArrives - stepsRun()) - 4);
    play(findMove(true).value());
    wait(8);
    ASSERT_EQ(signs().back().picture, unchangedSign);
    // The sign proves something only if the pile now holds a button with the same picture;
    // otherwise the next seed is tried.
    move = findMove(true);
  } while (!move || move->sign.picture != unchangedSign);

  play(*move);
  EXPECT_TRUE(shows(kCross));
  EXPECT_EQ(stars(), 5);
}

TEST_F(SortButtons, EveryRopeLiesUnderTheNextCartAlsoOnTheSecondLap) {
  openLevel(5);
  wait(95);
  const auto ropes = all("phase5_Rope_cart.png");
  ASSERT_GE(ropes.size(), 2u);
  EXPECT_TRUE(std::ranges::is_sorted(ropes, {}, [](const Seen& rope) { return rope.box.x; }));
}

TEST_F(SortButtons, SortsUnderAViewScale) {
  openLevel(5);
  scale("85");
  wait(1);
  // Makes sure that the scale has taken effect, as sorting would succeed without it too.
  ASSERT_LT(find("phase5_bg-ipad.jpg").box.height, 700);
  sortUpTo(10);
}

TEST_F(SortButtons, TheHintLeadsFromAButtonToTheFirstCart) {
  openLevel(5);
  askForHint();
  wait(6.9);
  EXPECT_FALSE(shows("Indication Hand.png"));
  EXPECT_EQ(std::ranges::count(pile(), "phase5_Buttons (1).png", &Seen::picture), 5);
  wait(0.6);
  snapshot("level5-hint");
  wait(0.45);
  EXPECT_LT(distance(find("Indication Hand.png").centre(), signs().at(0).centre()), 100);
  EXPECT_EQ(signs().at(0).picture, "phase5_Buttons (1).png");
  wait(0.2);
  EXPECT_FALSE(shows("Indication Hand.png"));
}

TEST_F(SortButtons, EachFingerIsJudgedAloneAndACancelledOneNotAtAll) {
  openLevel(5);
  askForHint();
  wait(9);
  const auto buttons = pile();
  const Point cart = signs().at(0).centre();
  for (const int finger : {0, 1, 2}) down(finger, buttons.at(finger).centre());
  down(3, buttons.at(2).centre());  // takes it over
  step();
  for (const int finger : {0, 1, 2}) move(finger, cart);
  step();
  // Fingers 0 and 1 have carried a button away. Finger 2 lost its button to finger 3, which has
  // not moved, so three of five still lie in the pile.
  EXPECT_EQ(pile().size(), 3u);
  cancel(0);
  up(1, cart);
  up(2, cart);
  cancel(3);
  wait(1.1);
  EXPECT_EQ(stars(), 1);
  // Finger 1 alone earned a star; the button of the cancelled finger 0 is back, which makes four.
  EXPECT_EQ(pile().size(), 4u);
  EXPECT_EQ(needle(), -18);
}

}  // namespace
}  // namespace marrowpine::testing
