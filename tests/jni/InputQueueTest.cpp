#include "jni/InputQueue.h"

#include "engine/platform/Log.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TouchNotes.h"

namespace marrowpine {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;
using Log = std::vector<std::string>;

// What waits between two frames: over a second of ten fingers tapping ten times a second, with their moves
// folded.
constexpr std::size_t kMostWaiting = 256;

class InputQueueTest : public EngineFixture {
 protected:
  // Notes what a level would hear, with the places in design points.
  InputQueueTest() {
    stage->add(make<TouchNotes>(heard, [](const Touch& touch) {
      return format("%d:%.0f,%.0f", touch.id, touch.position.x, touch.position.y);
    }));
  }

  // The app's pixels on a surface of the design's size, whose y runs down.
  static Pointer finger(long id, Point design) { return {id, {design.x, kWindowSize.height - design.y}}; }
  void tap(long id, Point design) {
    queue.fingerDown(finger(id, design));
    queue.fingerUp(finger(id, design));
  }
  // A frame: what waits is handed over, and a step delivers it.
  Log frame() {
    queue.frameDrawn();
    queue.drainInto(director().input(), {1024, 768});
    step();
    return std::exchange(heard, {});
  }

  InputQueue queue;
  Log heard;
};

TEST_F(InputQueueTest, AFingersWaitingMovesFoldIntoItsLatestWithinEachTouch) {
  queue.fingerDown(finger(7, {10, 10}));
  for (const float x : {20, 30, 40}) queue.fingersMoved(std::vector{finger(7, {x, 10})});
  queue.fingerUp(finger(7, {45, 10}));
  queue.fingerDown(finger(7, {50, 50}));
  queue.fingersMoved(std::vector{finger(7, {60, 50}), finger(8, {1, 1})});
  queue.fingerDown(finger(8, {100, 100}));
  queue.fingersMoved(std::vector{finger(7, {70, 50}), finger(8, {110, 100})});
  queue.fingersMoved(std::vector{finger(8, {120, 100})});
  queue.backPressed();
  EXPECT_THAT(frame(),
              ElementsAre("began 0:10,10", "moved 0:40,10", "ended 0:45,10", "began 0:50,50",
                          "began 1:100,100", "moved 0:70,50 1:100,100", "moved 0:70,50 1:120,100", "back"));
}

TEST_F(InputQueueTest, AFloodKeepsTheNewestWholeTouchesAndLogsOnce) {
  // Finger 3 is held when the flood comes; its lift is the oldest, and stays.
  queue.fingerDown(finger(3, {500, 500}));
  frame();
  queue.fingerUp(finger(3, {500, 500}));
  // The down of finger 4 is dropped; its move and lift, which come after the flood, find no finger down.
  queue.fingerDown(finger(4, {600, 600}));
  CaptureStderr();
  for (int flood = 0; flood < 2; ++flood) {
    for (long id = 10; id < 100'000; ++id) {
      if (id % 7 == 0) queue.fingersMoved(std::vector{finger(id, {1, 1})});
      tap(id, {static_cast<float>(id % 1000), 1});
    }
    queue.fingersMoved(std::vector{finger(4, {650, 650})});
    queue.fingerUp(finger(4, {650, 650}));
    queue.backPressed();
    const Log first = frame();
    ASSERT_LE(first.size(), kMostWaiting);
    EXPECT_GE(first.size(), kMostWaiting * 3 / 4);
    if (flood == 0) {
      EXPECT_EQ(first.front(), "ended 0:500,500");
    }
    EXPECT_EQ(first.end()[-3], "began 0:999,1");
    EXPECT_EQ(first.end()[-2], "ended 0:999,1");
    EXPECT_EQ(first.back(), "back");
    // Each touch is whole.
    for (std::size_t line = flood == 0 ? 1 : 0; line + 1 < first.size(); line += 2) {
      EXPECT_EQ(first[line].substr(0, 5), "began") << line;
      EXPECT_EQ(first[line + 1], "ended" + first[line].substr(5)) << line;
    }
  }
  // Until a second has passed without a drop.
  for (int quiet = 0; quiet < 59; ++quiet) EXPECT_THAT(frame(), ElementsAre());
  for (int key = 0; key < 300; ++key) queue.backPressed();
  frame();
  const std::string flood = GetCapturedStderr();
  EXPECT_EQ(std::ranges::count(flood, '\n'), 1) << flood;
  EXPECT_THAT(flood, ::testing::StartsWith("Dropping the oldest of the app's touches"));
  for (int quiet = 0; quiet < 60; ++quiet) frame();

  // A later flood is told of again. A down that is dropped takes what waits of its touch along, which leaves
  // room for as many of the newest keys.
  queue.fingerDown(finger(4, {600, 600}));
  for (int key = 0; key < 200; ++key) queue.backPressed();
  queue.fingersMoved(std::vector{finger(4, {610, 600})});
  queue.fingerUp(finger(4, {610, 600}));
  CaptureStderr();
  for (int key = 0; key < 60; ++key) queue.backPressed();
  const Log keys = frame();
  EXPECT_EQ(keys.size(), kMostWaiting);
  EXPECT_THAT(keys, ::testing::Each("back"));
  EXPECT_EQ(std::ranges::count(GetCapturedStderr(), '\n'), 1);

  // Hand-overs on going to the background are no frames, however many come between the bursts of a flood: it
  // is still the one flood.
  CaptureStderr();
  engine::InputDispatcher letGo;
  for (int burst = 0; burst < 3; ++burst) {
    for (int quiet = 0; quiet < 60; ++quiet) queue.drainInto(letGo, {1024, 768});
    for (int key = 0; key < 300; ++key) queue.backPressed();
    queue.drainInto(letGo, {1024, 768});
  }
  frame();
  EXPECT_EQ(GetCapturedStderr(), "");
}

// A device reports ten fingers at most, so a move counts its first 16, however long the app's arrays are.
TEST_F(InputQueueTest, AMoveCountsItsFirstSixteenFingers) {
  queue.fingerDown(finger(100, {500, 500}));
  frame();
  for (const auto& [before, heardToo] : {std::pair{15, true}, {16, false}}) {
    std::vector<Pointer> moved;
    for (long id = 0; id < before; ++id) moved.push_back(finger(id, {1, 1}));
    moved.push_back(finger(100, {600, 500}));
    queue.fingersMoved(moved);
    EXPECT_EQ(frame(), heardToo ? Log{"moved 0:600,500"} : Log{}) << before << " fingers before it";
  }
}

TEST_F(InputQueueTest, RepeatedLiftsOfAHeldFingerCannotCrowdOutTheRest) {
  queue.fingerDown(finger(3, {500, 500}));
  frame();
  CaptureStderr();
  for (int lift = 0; lift < 100'000; ++lift) queue.fingerUp(finger(3, {500, 500}));
  for (int key = 0; key < 10; ++key) queue.backPressed();
  const Log heardThen = frame();
  GetCapturedStderr();
  ASSERT_EQ(heardThen.size(), 11u);
  EXPECT_EQ(heardThen.front(), "ended 0:500,500");
  EXPECT_EQ(heardThen.back(), "back");
}

}  // namespace
}  // namespace marrowpine
