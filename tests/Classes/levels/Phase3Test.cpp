/*
 * Searches a dark garden with a finger that carries a torch, and checks finds, scrolling, the
 * clock and the light itself. buttonInReach() picks a button that lies in view and sweepOver()
 * passes the torch across it, which is how most tests make a find. start() skips the opening,
 * during which touches do nothing. Brightness is measured on the rendered frame, since the list of
 * things in view also holds buttons that the night hides.
 */
#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

constexpr const char* kButtons = "phase2_FullButton*.png";
constexpr const char* kLit = "Phase3_Torch_ipad.png";
constexpr const char* kDark = "Phase3_Without_Torch_ipad.png";
constexpr Point kMiddle{512, 384};
constexpr int kBelowControls = 640;

class SearchButtons : public GameTest {
 protected:
  // Ends as play begins, with the spilt buttons in view.
  void start() {
    openLevel(3);
    wait(8.55);
  }
  Point garden() { return find("Phase3_BG.jpg").centre(); }
  // Clear of the controls along the top.
  std::optional<Seen> buttonInReach() {
    // The rectangle spans x 20 to 920 and y 20 to 600. The result is empty while no button lies
    // inside, and buttons move, so callers wait for one or look again.
    for (const Seen& button : all(kButtons)) {
      if (Rect{20, 20, 900, 580}.contains(button.centre())) return button;
    }
    return {};
  }
  void sweepOver(Point place) { drag(kMiddle, place, 1); }
  // How far the garden moves in five steps with the torch at `place`.
  Point scrollWithTorchAt(Point place) {
    // A finger must already be down. One step passes before measuring, so that the five steps that
    // count all have the torch in its new place.
    move(0, place);
    step();
    const Point before = garden();
    step(5);
    return garden() - before;
  }
};

TEST_F(SearchButtons, FindsEarnStarsAndRefillTheClockUntilTwentySecondsPassWithoutOne) {
  openLevel(3);
  wait(7.6);
  snapshot("level3-start");
  EXPECT_EQ(all(kButtons).size(), 10u);
  sweepOver(buttonInReach().value().centre());
  EXPECT_EQ(stars(), 0) << "touch is off during the opening";
  EXPECT_THAT(heard(),
              ElementsAre("Find as many buttons as you can.ogg", "button tap.ogg", "button out sound.ogg"));
  wait(1.5);
  down(0, {560, 300});
  step();
  snapshot("level3-play");
  up(0, {560, 300});

  while (stars() < 12) {
    wait(2);
    // With the 2 seconds above this makes 19 at most, which stays within the 20 seconds allowed
    // between finds.
    ASSERT_TRUE(waitUntil([this] { return buttonInReach().has_value(); }, 17));
    const int before = stars();
    sweepOver(buttonInReach()->centre());
    // Now and then a button darts away just as the torch arrives.
    EXPECT_EQ(clock() > 99, stars() > before);
  }
  const Names praises{"great work.ogg", "good job.ogg", "superb.ogg", "wow.ogg"};
  // One praise for every five stars, rounded down: 12 stars give 2.
  EXPECT_THAT(heard(), Contains(::testing::AnyOfArray(praises)).Times(stars() / 5));

  // Counted from the last find, as the loop ends with one.
  wait(19.8);
  EXPECT_FALSE(showsResult());
  expectLevelEnds(3, stars(), 0.3);
}

TEST_F(SearchButtons, AFindCountsOnceAndFliesIntoTheBox) {
  start();
  const Seen button = buttonInReach().value();
  sweepOver(button.centre());
  ASSERT_GE(stars(), 1);
  // Found a second time, it would set off later.
  wait(0.2);
  sweepOver(button.centre());
  wait(0.62);
  const Point box = find("Phase3_Boxback_part.png").centre();
  EXPECT_LT(distance(find(button.picture).centre(), box), 1);
}

// The first find's second runs out while the finger rests on the second button, which is still fresh.
TEST_F(SearchButtons, EachFindStaysFreshForASecondOfItsOwn) {
  start();
  const auto findAt = [this](Point place) {
    // Starts 2 to the side so that the torch arrives at the place by moving.
    down(0, place + Point{2, 0});
    step();
    move(0, place);
    step();
  };
  const Seen first = buttonInReach().value();
  findAt(first.centre());
  up(0, first.centre());
  wait(0.8);
  // One that no other button comes near while the finger rests on it.
  const std::vector<Seen> buttons = all(kButtons);
  std::optional<Seen> second;
  for (const Seen& button : buttons) {
    const auto near = [&](const Seen& other) {
      return Rect::around(button.centre(), {280, 280}).contains(other.centre());
    };
    // The square reaches 140 each way and `near` also counts the button itself, so a count of 1
    // means that it stands alone.
    if (Rect{100, 100, 800, 450}.contains(button.centre()) && std::ranges::count_if(buttons, near) == 1)
      second = button;
  }
  ASSERT_TRUE(second);
  findAt(second->centre());
  // 15 steps are a quarter of a second. With the 0.8 before, that carries the finger past the end
  // of the first find's second. It follows the button and shifts by 1 on alternate steps, so the
  // torch keeps moving.
  for (int held = 0; held < 15; ++held) {
    move(0, find(second->picture).centre() + Point{static_cast<float>(held % 2), 0});
    step();
  }
  up(0, second->centre());
  step();
  EXPECT_EQ(stars(), 2);
}

TEST_F(SearchButtons, AMovingTorchNearAnEdgeScrollsAsFarAsTheGardenReaches) {
  start();
  down(0, {100, 100});
  step(5);
  EXPECT_TRUE(shows(kLit));
  EXPECT_EQ(garden(), Point(0, 0)) << "the finger has not moved yet";
  // 60 in five steps is 12 a step along each axis.
  EXPECT_EQ(scrollWithTorchAt({101, 100}), Point(60, 60));
  EXPECT_EQ(scrollWithTorchAt({300, 100}), Point(0, 0));
  EXPECT_EQ(scrollWithTorchAt({400, 400}), Point(0, 0));
  EXPECT_EQ(scrollWithTorchAt({701, 400}), Point(-60, 0));
  move(0, {100, 100});
  // 120 steps of 12 would carry the garden 1440, so standing at 1024 and 768 shows that it stops
  // at its limits.
  wait(2);
  EXPECT_EQ(garden(), Point(1024, 768));
  EXPECT_EQ(scrollWithTorchAt({400, 501}), Point(0, -60));

  cancel(0);
  step();
  const Point left = garden();
  step(5);
  EXPECT_EQ(garden(), left);
  EXPECT_TRUE(shows(kDark) && !shows(kLit));
}

TEST_F(SearchButtons, ButtonsAreFoundWhereTheyAreDrawnInAScrolledAndScaledGarden) {
  openLevel(3);
  scale("60");
  wait(8.55);
  down(0, kMiddle + Point{0, 150});
  step();
  scrollWithTorchAt({100, 330});
  step(10);
  up(0, {100, 330});
  wait(1.1);
  // About 16 steps of 12 have passed, or 192.
  ASSERT_GT(garden().x, 150);
  const auto inView = [this] { return buttonInReach() && buttonInReach()->centre().y > 320; };
  ASSERT_TRUE(waitUntil(inView, 15));
  const Seen button = *buttonInReach();
  sweepOver(button.centre());
  // The width grows by 1 / 0.8, so 40 becomes 50. Both widths are measured under the same scale,
  // which cancels out.
  EXPECT_NEAR(find(button.picture).box.width, button.box.width / 0.8, 1) << "a find swells";
}

TEST_F(SearchButtons, TheHintShowsAFindWithoutEarningAStar) {
  openLevel(3);
  wait(1.1);
  askForHint();
  ASSERT_TRUE(waitFor("Indication Hand.png", 9.1));
  wait(0.9);
  snapshot("level3-hint");
  EXPECT_TRUE(shows(kLit));
  tap(kMiddle);
  EXPECT_TRUE(shows(kLit)) << "touch is off";
  wait(1.15);
  EXPECT_FALSE(shows(kLit) || shows("Indication Hand.png"));
  EXPECT_EQ(stars(), 0);
  // Touch is back once the hint is over.
  down(0, kMiddle);
  step();
  EXPECT_TRUE(shows(kLit));
}

// The mean brightness of a ring of the frame around `centre`, from `inner` to `outer` points, below the
// controls.
double brightness(const engine::Pixels& frame, Point centre, float inner, float outer) {
  double sum = 0;
  int count = 0;
  // Rows count from the top and places from the bottom, so both the limit and the distance turn y
  // round. In a frame 768 high the first row is 128, whose middle lies at 639.5.
  for (int y = frame.height - kBelowControls; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const float away = distance({x + 0.5f, frame.height - y - 0.5f}, centre);
      if (away < inner || away >= outer) continue;
      const std::uint8_t* pixel = &frame.rgba[(std::size_t{4} * y * frame.width) + (std::size_t{4} * x)];
      // The usual luma weights for red, green and blue, which add up to 1, so the result stays
      // within 0 to 255.
      sum += 0.2126 * pixel[0] + 0.7152 * pixel[1] + 0.0722 * pixel[2];
      ++count;
    }
  }
  // The ring must cover at least one pixel, or this is 0 / 0 and no comparison with the result
  // holds.
  return sum / count;
}

TEST_F(SearchButtons, OnlyTheTorchShowsTheGardenAndItsButtons) {
  start();
  const Point button = buttonInReach().value().centre();
  // Taken before the finger goes down, so that the same place can be compared with and without the
  // torch.
  const engine::Pixels dark = pixels();
  down(0, button);
  step();
  const engine::Pixels lit = pixels();
  snapshot("level3-torch");

  const double garden = brightness(lit, button, 0, 80);
  EXPECT_LT(brightness(dark, button, 0, 80), garden / 5) << "the night hides the garden";
  EXPECT_LT(brightness(lit, button, 280, 2000), garden / 5) << "and beyond the torch's light too";
  const auto edge = [&](const engine::Pixels& frame) {
    // Compares the button's face with the ground around it. The ring from 30 to 44 is left out, so
    // the rim blurs neither side.
    return std::abs(brightness(frame, button, 0, 30) - brightness(frame, button, 44, 60));
  };
  EXPECT_GT(edge(lit), 20) << "in the light a button stands out";
  EXPECT_LT(edge(dark), 6) << "in the dark it is a faint shape at most";
}

}  // namespace
}  // namespace marrowpine::testing
