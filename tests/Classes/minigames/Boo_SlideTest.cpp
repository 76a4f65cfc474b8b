/*
 * Plays a sliding game through its screen: swipes send a slider from cell to cell until a wall
 * stops it, and the tests check where it lands, what is heard and when stars move. The fixture
 * predicts a slide with foresee(), wayTo() searches over these predictions, and play swipes along
 * the route found until the score is reached. The seed decides the layout, so a test that needs
 * certain stops calls startOnLayout() first.
 */
#include <deque>
#include <set>

#include "tests/support/MiniGameTest.h"

namespace marrowpine::testing {
namespace {

constexpr char kSlider[] = "charecter1 (3).png";
constexpr char kStar[] = "Boo_Star_1.png";
constexpr Point kUp{0, 1};
constexpr Point kDown{0, -1};
constexpr Point kLeft{-1, 0};
constexpr Point kRight{1, 0};
constexpr Point kStart{898, 157};
constexpr Point kFinger{500, 400};

class SlidingStarTest : public MiniGameTest {
 protected:
  SlidingStarTest() : MiniGameTest(1) {}

  Point slider() { return find(kSlider).centre(); }
  // The drag of 60 is more than the 40 that is still too short. The wait lets the slide end, as
  // callers read slider() straight afterwards.
  void swipe(Point direction) {
    drag(kFinger, kFinger + direction * 60, 2);
    wait(0.2);
  }

  // The layouts have 5, 5 and 12 drums, and only the first has a corner at the top left.
  void startOnLayout(int layout) {
    for (options.seed = 1; options.seed < 40; ++options.seed) {
      restart();
      startGame();
      const auto topLeft = [](const Seen& stop) { return stop.box.contains({128, 605}); };
      // The ? stands for one character, so Boo_Stop_Drum.png does not match, and a layout without
      // numbered corners is the third.
      const int shown = !shows("Boo_Stop_?.png")                              ? 3
                        : std::ranges::any_of(all("Boo_Stop_4.png"), topLeft) ? 1
                                                                              : 2;
      if (shown == layout) return;
    }
    FAIL() << "layout " << layout << " never came up";
  }

  // Where a player expects a slide to end, from the walls in the pictures.
  static Point foresee(const std::vector<Seen>& stops, Point at, Point direction) {
    // Indexed by the digit at position 9 of the file name: Boo_Stop_4.png gives kUp + kLeft, walls
    // above and to the left.
    const Point walls[] = {kDown + kRight, kUp + kRight, kDown + kLeft, kUp + kLeft};
    const auto walled = [&](Point cell, Point side) {
      return std::ranges::any_of(stops, [&](const Seen& stop) {
        if (distance(stop.centre(), cell) > 15) return false;
        if (stop.picture == "Boo_Stop_Drum.png") return true;
        const Point wall = walls[stop.picture[9] - '1'];
        // A wall has no zero part, so the zero in a side never matches. For (-1, 1) the sides kUp
        // and kLeft are walled, the other two open.
        return wall.x == side.x || wall.y == side.y;
      });
    };
    for (;;) {
      const Point next = at + Point{direction.x * 110, direction.y * 112};
      // The wall between two cells may belong to either, so both are asked. With no stops in the
      // way, a slide left from x 898 passes 788 and ends at 128, since 18 is off the field.
      if (!Rect{100, 130, 830, 500}.contains(next) || walled(at, direction) || walled(next, -direction))
        return at;
      at = next;
    }
  }

  // The first swipe of the shortest way across the star, if there is a way.
  std::optional<Point> wayTo(Point star) {
    const std::vector<Seen> stops = all("Boo_Stop_*");
    std::deque<std::pair<Point, std::optional<Point>>> open{{slider(), std::nullopt}};
    std::set<std::pair<long, long>> reached;
    for (; !open.empty(); open.pop_front()) {
      const auto [from, first] = open.front();
      for (const Point direction : {kUp, kDown, kLeft, kRight}) {
        const Point to = foresee(stops, from, direction);
        // True if the star lies almost on the path: 15 beside the middle of a 220 slide, the two
        // legs add up to 222, under the limit of 230.
        if (distance(from, star) + distance(star, to) < distance(from, to) + 10)
          return first.value_or(direction);
        // Places are rounded so that equal ones compare equal, and each is queued once, which ends
        // the search.
        if (reached.emplace(std::lround(to.x), std::lround(to.y)).second) {
          open.emplace_back(to, first.value_or(direction));
        }
      }
    }
    return std::nullopt;
  }

  const Play play = [this](int wanted) {
    while (score() < wanted && !showsGameOver()) {
      const std::optional<Point> direction = shows(kStar) ? wayTo(find(kStar).centre()) : std::nullopt;
      direction ? swipe(*direction) : wait(0.2);
    }
  };
};

TEST_F(SlidingStarTest, EveryStopHoldsOrLetsThroughAsItsPictureShows) {
  std::set<std::string> stoodOn;
  for (const int layout : {1, 2, 3}) {
    startOnLayout(layout);
    const std::vector<Seen> stops = all("Boo_Stop_*");
    ASSERT_EQ(stops.size(), 12u);
    // Always the swipe least tried from here, so that the walk gets everywhere.
    std::map<std::pair<long, long>, int> visits;
    while (ticksLeft() > 1) {
      const Point from = slider();
      // Columns 110 apart get keys two apart, so a slider a few units off its column still counts
      // as in the same cell.
      const int visit = visits[{std::lround(from.x / 55), std::lround(from.y)}]++;
      const Point direction = std::array{kUp, kLeft, kDown, kRight}[visit % 4];
      swipe(direction);
      ASSERT_LT(distance(slider(), foresee(stops, from, direction)), 4.5)
          << layout << ": " << from.x << " " << from.y;
      for (const Seen& stop : stops) {
        if (distance(stop.centre(), slider()) < 1) stoodOn.insert(stop.picture);
      }
    }
  }
  EXPECT_THAT(stoodOn, ElementsAre("Boo_Stop_1.png", "Boo_Stop_2.png", "Boo_Stop_3.png", "Boo_Stop_4.png"));
}

TEST_F(SlidingStarTest, ATouchSlidesOnceIfItIsStraightLongEnoughAndBeganAtRest) {
  startOnLayout(3);
  takeSounds();
  // The slider starts in the bottom right corner, so these two swipes have nowhere to go. The
  // drags after them are too short and too slanted.
  swipe(kDown);
  swipe(kRight);
  drag(kFinger, kFinger + Point{-40, 0}, 1);
  drag(kFinger, kFinger + Point{-90, 40}, 1);
  EXPECT_THAT(heard(), IsEmpty());

  down(0, kFinger);
  move(0, kFinger + Point{-41, 0});
  step(3);
  down(1, kFinger);
  wait(0.3);
  // The first finger has had its slide and the second came down during it, so neither may send the
  // slider up now.
  move(0, kFinger + Point{0, 200});
  move(1, kFinger + Point{0, 200});
  wait(0.3);
  up(0, kFinger);
  up(1, kFinger);
  EXPECT_EQ(slider(), Point(350, 157));
  swipe(kLeft);
  EXPECT_EQ(slider(), Point(350, 157));
  EXPECT_THAT(heard(), ElementsAre("sliding.ogg", "sliding.ogg")) << "a bump into a drum sounds too";
}

TEST_F(SlidingStarTest, AFingerStillDownDoesNothingAfterAPauseOrTheEnd) {
  startGame();
  const Point pauseIcon = find("FallDown_Pause.png").centre();
  down(1, kFinger);
  step();
  pauseGame();
  move(1, kFinger + kUp * 100);
  step();
  resumeGame();
  up(1, kFinger);
  wait(0.3);
  EXPECT_EQ(slider(), kStart);

  down(0, pauseIcon - kUp * 100);
  waitForGameOver();
  takeSounds();
  move(0, pauseIcon);
  up(0, pauseIcon);
  wait(0.3);
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_EQ(slider(), kStart);
}

TEST_F(SlidingStarTest, AStarLeftAloneMovesEveryElevenSeconds) {
  openMiniGame(1);
  EXPECT_FALSE(shows(kStar));
  tap(facts().helpPicture);
  waitOutCountdown();
  // The extra 0.1 puts each look just after a whole second, so a move at 11 seconds is seen when
  // second is 11.
  wait(0.1);
  int moves = 0;
  for (int second = 1; second < 60; ++second) {
    const Point before = find(kStar).centre();
    wait(1);
    if (distance(find(kStar).centre(), before) < 1) continue;
    ++moves;
    EXPECT_EQ(second % 11, 0);
  }
  EXPECT_GE(moves, 3);
  EXPECT_EQ(score(), 0);
}

TEST_F(SlidingStarTest, ANewStarNeverComesOntoTheSlider) {
  for (options.seed = 1; options.seed <= 20; ++options.seed) {
    restart();
    startGame();
    // Covers the five moves up to second 55. The slider stays still, so a point could only come
    // from a star set down on it.
    wait(56);
    ASSERT_EQ(score(), 0) << options.seed;
  }
}

TEST_F(SlidingStarTest, TakenStarsLeaveNothingBehind) {
  startOnLayout(1);
  const int nodes = liveNodes();
  play(3);
  wait(0.3);
  snapshotOf("play");
  play(8);
  wait(0.3);
  EXPECT_GE(score(), 8);
  EXPECT_EQ(liveNodes(), nodes);
}

TEST_F(SlidingStarTest, KeepsItsHighScore) { expectHighScoreKept(play, 3); }
TEST_F(SlidingStarTest, PaysOnceForFifteenStars) { expectTargetPaysOnce(play); }
TEST_F(SlidingStarTest, PaysNothingForFourteen) { expectNoCoinsBelowTarget(play, 14); }

}  // namespace
}  // namespace marrowpine::testing
