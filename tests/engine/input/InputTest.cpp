/*
 * Feeds pointer events and back keys to the dispatcher and checks what reaches a listening layer
 * and the buttons on it. Events wait for the next step; then the layer's notes and the buttons'
 * names land in one shared log, and the tests compare its order as well as its content.
 */
#include <malloc.h>

#include "engine/platform/Log.h"
#include "engine/scene/Menu.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TouchNotes.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Log = std::vector<std::string>;

// Notes each touch as its id and how far up it moved.
struct Listener : TouchNotes {
  Listener(Log& log, std::string name)
      : TouchNotes(log,
                   [](const Touch& touch) {
                     return format("%d:%.0f>%.0f", touch.id, touch.previous.y, touch.position.y);
                   }),
        name(std::move(name)) {}
  // Removes the children while the key is still being handed round, which lets a test see whether
  // they hear of it all the same.
  void backKeyPressed() override {
    log.push_back(name);
    removeAllChildren();
  }

  std::string name;
};

class InputTest : public EngineFixture {
 protected:
  // The buttons share this one spot, so they overlap and a tap shows which of them takes the
  // touch.
  static constexpr Point kOnButton{500, 400};

  Ref<MenuItem> button(const std::string& name, int z = 0) {
    return screen->addButton(
        "Star.png", kOnButton, [this, name] { log.push_back(name); }, z);
  }
  void tap(long id = 0) {
    input.pointerDown({id, kOnButton});
    input.pointerUp({id, kOnButton});
  }
  // Steps first, since queued input is only delivered then, and leaves the log empty for the next
  // round.
  Log take() {
    step();
    return std::exchange(log, {});
  }
  // Runs before the members are destroyed, so the log that the listeners write to is still there
  // during the shutdown.
  void TearDown() override { director().shutDown(); }

  // Declared ahead of the screen, which is given a reference to it when it is constructed.
  Log log;
  InputDispatcher& input = director().input();
  Ref<Listener> screen = stage->add(std::make_shared<Listener>(log, "screen"));
};

TEST_F(InputTest, FingersGetTheLowestFreeIdAndMovesCarryAllInTheLayersOwnSpace) {
  screen->setAnchor({0.5, 0});
  // With half the height and the anchor at the bottom, a height of 10 on the stage is 20 inside
  // the layer.
  screen->setScale(1, 0.5);
  input.pointerDown({70, {0, 10}});
  input.pointerDown({80, {0, 20}});
  input.pointersMoved(std::array{Pointer{80, {0, 30}}});
  input.pointerUp({70, {0, 10}});
  // The first finger's id 0 is free again and goes to this one, while pointer 80 keeps id 1.
  input.pointerDown({90, {0, 50}});
  input.pointerCancelled(80);
  EXPECT_THAT(take(), ElementsAre("began 0:20>20", "began 1:40>40", "moved 0:20>20 1:40>60", "ended 0:20>20",
                                  "began 0:100>100", "cancelled 1:60>60"));
  // Pointer 90 is still down, so four more fingers make five, and the rest of the nine are
  // ignored.
  for (long id = 0; id < 9; ++id) input.pointerDown({id, {}});
  EXPECT_EQ(take().size(), 4u);
}

TEST_F(InputTest, TheButtonAddedLastTakesATouchWhateverItsZ) {
  button("high", 100);
  const auto last = button("last", -100);
  tap();
  EXPECT_THAT(take(), ElementsAre("last"));

  const std::function<void(bool)> kWaysToMiss[] = {
      [&](bool hit) { last->setEnabled(hit); }, [&](bool hit) { last->menu().setVisible(hit); },
      [&](bool hit) { last->setScale(hit); }, [&](bool hit) { last->menu().setTouchEnabled(hit); }};
  for (const auto& setHittable : kWaysToMiss) {
    setHittable(false);
    tap();
    EXPECT_THAT(take(), ElementsAre("high"));
    setHittable(true);
  }
}

TEST_F(InputTest, ABlockerSwallowsEveryFingerAndAButtonFiresOnlyOnReleaseInside) {
  const auto item = button("pressed");
  input.pointerDown({0, kOnButton});
  // The button already has a finger, yet this second one is swallowed too: it neither presses nor
  // reaches the screen below.
  tap(1);
  input.pointerUp({0, {0, 0}});
  input.pointerDown({0, kOnButton});
  EXPECT_THAT(take(), IsEmpty());
  // Switching touch off and on drops the press in progress, so the release inside the button fires
  // nothing.
  item->menu().setTouchEnabled(false);
  item->menu().setTouchEnabled(true);
  input.pointerUp({0, kOnButton});
  EXPECT_THAT(take(), IsEmpty());

  // A button without an action still covers the one below it and swallows the tap.
  screen->addButton("Star.png", kOnButton);
  tap();
  EXPECT_THAT(take(), IsEmpty());
}

TEST_F(InputTest, ALeavingSceneLosesItsFingersAndGetsItsOrderBack) {
  button("below");
  const auto overlay = button("overlay", -1);
  overlay->setOnPress([this] {
    log.push_back("push");
    director().pushScene(Scene::holding(Node::create()));
  });
  input.pointerDown({1, {0, 5}});
  tap();
  // The first tap has pushed a scene, so this one, the back key and the release find nobody; the
  // finger held on the old scene is cancelled instead.
  tap();
  input.backKey();
  input.pointerUp({1, {0, 5}});
  EXPECT_THAT(take(), ElementsAre("began 0:5>5", "push", "cancelled 0:5>5"));
  director().popScene();
  step();
  tap();
  // Back on the old scene, the overlay still comes before the button below it, though both had
  // left with the scene.
  EXPECT_THAT(take(), ElementsAre("push"));
}

// An app may go to the background and back again and again with no step between, and each time cancels every
// finger: what waits for the step stays one cancel, and the fingers that were down hear of it once.
TEST_F(InputTest, CancelsOfEveryFingerWithNothingBetweenWaitAsOne) {
  input.pointerDown({1, {0, 5}});
  step();
  log.clear();
#if !defined(__SANITIZE_ADDRESS__)
  const std::size_t before = mallinfo2().uordblks;
#endif
  for (int time = 0; time < 1'000'000; ++time) input.cancelAllPointers();
#if !defined(__SANITIZE_ADDRESS__)
  // A million kept would take tens of megabytes.
  EXPECT_LT(mallinfo2().uordblks - before, std::size_t{1} << 20);
#endif
  input.pointerDown({2, {0, 7}});
  input.cancelAllPointers();
  EXPECT_THAT(take(), ElementsAre("cancelled 0:5>5", "began 0:7>7", "cancelled 0:7>7"));
}

TEST_F(InputTest, TheBackKeyReachesEveryListenerInOrderEvenOnceRemoved) {
  screen->add(std::make_shared<Listener>(log, "first"), 9);
  screen->add(std::make_shared<Listener>(log, "second"), 1);
  screen->pause();
  input.backKey();
  input.backKey();
  // The children hear the first key in the order they were added, not by z, although the screen
  // removed them and is paused; the second key finds only the screen.
  EXPECT_THAT(take(), ElementsAre("screen", "first", "second", "screen"));
}

}  // namespace
}  // namespace engine
