/*
 * Drags button halves onto their partners and checks stars, coins, the clock and what happens to
 * halves that are dropped elsewhere. A half and its partner differ in one digit of the picture
 * name, so partnerOf() can derive one from the other. start() and playRound() each leave a round
 * laid out and ready, which the joining helpers rely on. Their waits cover the animations in
 * between, so a test that acts sooner does so on purpose.
 */
#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

constexpr const char* kHalves = "phase2_cropButton[1-9]*.png";
constexpr const char* kFirstHalves = "phase2_cropButton[1-9]*_1.png";
constexpr const char* kCross = "phase2_Wrong_sign.png";
// Clear of every slot.
constexpr Point kEmptyPlace{120, 240};

class JoinButtons : public GameTest {
 protected:
  // Ends when the halves of the first round lie in their slots.
  void start() {
    openLevel(2);
    wait(2.1);
  }
  Seen partnerOf(const Seen& half) {
    std::string name = half.picture;
    // Refers to the digit just before ".png", so the next line changes `name` itself: "_1.png"
    // becomes "_2.png" and the other way round.
    char& side = name[name.size() - std::string("1.png").size()];
    side = side == '1' ? '2' : '1';
    return find(name);
  }
  void joinOne() {
    const Seen half = find(kFirstHalves);
    drag(half.centre(), partnerOf(half).centre());
    wait(0.55);
  }
  // Ends when the next round lies ready.
  void playRound() {
    while (shows(kHalves)) joinOne();
    wait(1.6);
  }
  void joinWrongly() {
    // Two first halves are no pair. At least two must still be on the table.
    const std::vector<Seen> halves = all(kFirstHalves);
    drag(halves[0].centre(), halves[1].centre());
  }
  // `half` holds the place at the time it was looked up, so it has to be taken before the half is
  // moved.
  float distanceFromStart(const Seen& half) { return distance(find(half.picture).centre(), half.centre()); }
};

TEST_F(JoinButtons, EightRoundsGiveFortyStarsAndFiveCoins) {
  start();
  snapshot("level2-start");
  const int coins = savedCoins();
  // The pairs add up to 40, one star for each.
  for (const std::size_t pairs : {4, 4, 4, 5, 5, 6, 6, 6}) {
    ASSERT_EQ(all(kHalves).size(), 2 * pairs);
    EXPECT_EQ(shows("Time_Red.png"), pairs == 6);
    EXPECT_FALSE(shows("phase2_FullButton*"));
    EXPECT_EQ(savedCoins(), coins);
    // 4 + 4 + 4 + 5 + 5 = 22 stars, which is the start of the first round with six pairs and a red
    // clock.
    if (stars() == 22) {
      joinOne();
      joinOne();
      snapshot("level2-play");
    }
    playRound();
  }
  EXPECT_EQ(stars(), 40);
  EXPECT_THAT(heard(), Not(Contains("Oops.ogg")));

  wait(18.5);
  EXPECT_FALSE(showsResult());
  expectLevelEnds(2, 40, 0.5);
  EXPECT_EQ(savedCoins(), coins + 5);
}

TEST_F(JoinButtons, AnnouncedCoinsAreStoredAsTheyAreAnnouncedAndOnceHoweverTheLevelIsLeft) {
  // The second as by a kill, or by the end of the app while it is in the background.
  const std::function<void()> kWaysOut[] = {[this] { pressBack(); }, [this] { restart(); },
                                            [this] { askForHint(); }};
  for (const auto& leave : kWaysOut) {
    start();
    // Read in each pass, as the pass before has already added its five coins.
    const int coins = savedCoins();
    while (stars() < 40) playRound();
    ASSERT_THAT(textIn(Rect::around({512, 384}, {400, 400})), ::testing::StartsWith("+5 "));
    EXPECT_EQ(savedCoins(), coins + 5);
    leave();
    EXPECT_EQ(savedCoins(), coins + 5);
    wait(3);
    EXPECT_EQ(savedCoins(), coins + 5);
  }
}

TEST_F(JoinButtons, AWrongJoinEndsTheLevelOnlyOnceTheClockIsRed) {
  start();
  // `round` is the round that each call leads to, so the loop ends in round five, the last one
  // before the clock turns red.
  for (int round = 2; round < 6; ++round) playRound();
  heard();
  joinWrongly();
  EXPECT_TRUE(shows(kCross));
  EXPECT_THAT(heard(), ElementsAre("button drag.ogg", "Oops.ogg"));
  // Longer than the 2 seconds or so after which the same mistake ends the level below.
  wait(2.5);
  ASSERT_FALSE(showsResult());

  playRound();
  joinWrongly();
  wait(1.1);
  joinWrongly();
  // The first wrong join sets the time of the end: 1.1 + 0.6 seconds have passed, and the level
  // ends within the next 0.3. The second mistake does not put it off.
  wait(0.6);
  EXPECT_FALSE(showsResult());
  expectLevelEnds(2, 22, 0.3);
}

TEST_F(JoinButtons, ARightJoinIsNeverMarkedWrongAndJoinedHalvesAreOutOfPlay) {
  start();
  // Every pair is joined on top of a stranger that a second finger holds there.
  while (all(kFirstHalves).size() > 1) {
    // The half comes from the back of the list and the stranger from the front, so they differ as
    // long as two remain. That is why the loop stops at one.
    const Seen half = all(kFirstHalves).back();
    const Seen stranger = all(kFirstHalves).front();
    const Point goal = partnerOf(half).centre();
    const int before = stars();
    down(0, half.centre());
    step();
    down(1, stranger.centre());
    step();
    move(0, goal);
    move(1, goal);
    step();
    up(0, goal);
    step();
    // The stranger is dropped on the joined halves while they still spin.
    up(1, goal);
    step();
    EXPECT_EQ(stars(), before + 1);
    wait(1.1);
  }
  EXPECT_THAT(heard(), Not(Contains("Oops.ogg")));
}

TEST_F(JoinButtons, ARoundFinishedInItsLastSecondLeadsToTheNext) {
  start();
  // Three of the four pairs, so that a single join finishes the round once the clock has nearly
  // run out.
  for (int pair = 0; pair < 3; ++pair) joinOne();
  ASSERT_TRUE(waitUntil([this] { return clock() < 2; }, 20));
  playRound();
  EXPECT_FALSE(showsResult());
  EXPECT_EQ(all(kHalves).size(), 8u);
  EXPECT_GT(clock(), 90);
}

TEST_F(JoinButtons, ADroppedOrCancelledHalfGoesHomeUnjudgedAlsoUnderAViewScale) {
  openLevel(2);
  // Set before the halves appear, so start() cannot be used here and its wait is repeated below.
  scale("80");
  drag({300, 300}, {500, 400});  // Nothing is on the table yet.
  wait(2.1);
  const Seen half = find(kFirstHalves);
  // Makes sure that the scale has taken hold, or the rest would prove nothing about it.
  ASSERT_LT(half.box.height, 80);

  drag(half.centre(), kEmptyPlace);
  EXPECT_GT(distanceFromStart(half), 50);
  wait(1.1);
  EXPECT_LE(distanceFromStart(half), 10);

  down(0, half.centre());
  step();
  move(0, partnerOf(half).centre());
  step();
  EXPECT_LT(distance(find(half.picture).centre(), partnerOf(half).centre()), 1);
  // Lifted here, the half would be joined. The cancel has to send it home without a star instead.
  cancel(0);
  wait(1.1);
  EXPECT_LE(distanceFromStart(half), 10);
  EXPECT_EQ(stars(), 0);
  EXPECT_THAT(heard(), Not(Contains("Oops.ogg")));

  joinOne();
  EXPECT_EQ(stars(), 1);
}

TEST_F(JoinButtons, TheHintLeadsFromAHalfToItsPartner) {
  start();
  EXPECT_FALSE(waitFor("Indication Hand.png", 1));
  askForHint();
  ASSERT_TRUE(waitFor("Indication Hand.png", 2.4));
  // The hand points up and to the left of its own centre, so the offset leads to the spot it
  // means.
  const auto pointedAt = [this] { return find("Indication Hand.png").centre() + Point{-100, 100}; };
  const Point from = pointedAt();
  wait(0.5);
  snapshot("level2-hint");
  wait(1.1);
  // `from` was read when the hand appeared. By now it has moved on to the partner, so replaying
  // its path must make a join.
  drag(from, pointedAt());
  EXPECT_EQ(stars(), 1);
}

TEST_F(JoinButtons, ThePropsAnswerATap) {
  start();
  heard();
  const Seen scissors = find("phase2_Sccissor.png");
  tap(Point{645, 740});
  EXPECT_THAT(heard(), ElementsAre("other button.ogg"));
  // `scissors` keeps the box from before the tap, so any change of place or size counts as an
  // answer.
  EXPECT_TRUE(waitUntil([&] { return find(scissors.picture).box != scissors.box; }, 0.5));
  tap(Point{900, 312});
  EXPECT_THAT(heard(), IsEmpty());
}

}  // namespace
}  // namespace marrowpine::testing
