/*
 * Checks the desktop shell around the game: mouse and touch turned into fingers, the picture's
 * place in a window, the exit question, step timing, options and the data folder. Window events go
 * through WindowInput, which maps them with the picture's place and drives Fingers; Fingers feeds
 * the director's input, and a pad on the stage records what arrives. Input is therefore compared
 * only after a step. The pacer, picture place, options and folder tests need no engine and use
 * plain tests.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "desktop/DataFolder.h"
#include "desktop/ExitQuestion.h"
#include "desktop/Fingers.h"
#include "desktop/FramePacer.h"
#include "desktop/Options.h"
#include "desktop/PicturePlace.h"
#include "desktop/WindowInput.h"
#include "engine/platform/Log.h"
#include "tests/support/EngineFixture.h"

namespace marrowpine {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Knows where the fingers are, as a level would.
class Pad : public Layer {
 public:
  // Ordered by finger id, which fixes the order in which felt() lists the places.
  std::map<int, Point> down;
  // Counts fingers that ended by a cancel, so a zero tells that they ended as lifts.
  int cancelled = 0;

 private:
  // Beginning and moving write the same entry, so the map holds a finger's latest place either
  // way.
  void touchesBegan(Touches touches) override { touchesMoved(touches); }
  void touchesMoved(Touches touches) override {
    for (const Touch& touch : touches) down[touch.id] = touch.position;
  }
  void touchesEnded(Touches touches) override {
    for (const Touch& touch : touches) down.erase(touch.id);
  }
  void touchesCancelled(Touches touches) override {
    // Counted before the shared clean-up, which does not tell a cancel from a lift.
    cancelled += static_cast<int>(touches.size());
    touchesEnded(touches);
  }
};

// The members below are built after the fixture's stage and director, and before the constructor's
// body runs, so the pad is already on the stage when touch is turned on.
class DesktopTest : public EngineFixture {
 protected:
  DesktopTest() {
    pad->setTouchEnabled(true);
    step();
  }

  // The fingers that are down after a step.
  std::string felt() {
    step();
    std::string places;
    // Places are rounded to whole units, so 230.4 reads as 230 in the expectations.
    for (const auto& [id, place] : pad->down) places += format("(%.0f %.0f)", place.x, place.y);
    return places;
  }

  // Equal points make this a tap. The step after the press lets it arrive on its own; the move and
  // the lift then share one step.
  void drag(Point from, Point to) {
    fingers.leftPressed(from, false);
    step();
    fingers.mouseMoved(to);
    fingers.leftReleased();
    step();
  }

  Ref<Pad> pad = stage->add(make<Pad>());
  Fingers fingers{director().input()};
};

TEST_F(DesktopTest, TheLeftButtonIsOneFingerOrWithShiftTwo) {
  // Without a button down, the mouse is no finger.
  fingers.mouseMoved({50, 50});
  EXPECT_EQ(felt(), "");
  fingers.leftPressed({100, 200}, false);
  EXPECT_EQ(felt(), "(100 200)");
  // A held finger is kept within the design of 1024 by 768, so -40 becomes 0 and 900 becomes 768.
  fingers.mouseMoved({-40, 900});
  EXPECT_EQ(felt(), "(0 768)");
  EXPECT_THAT(fingers.unseen(), IsEmpty());
  fingers.leftReleased();

  fingers.leftPressed({500, 300}, true);
  // With shift the two fingers stand 110 to each side of the pointer: 500 - 110 = 390 and 500 +
  // 110 = 610.
  EXPECT_EQ(felt(), "(390 300)(610 300)");
  fingers.mouseMoved({400, 350});
  EXPECT_EQ(felt(), "(290 350)(510 350)");
  // One release lifts both fingers.
  fingers.leftReleased();
  EXPECT_EQ(felt(), "");
  EXPECT_EQ(pad->cancelled, 0);
}

TEST_F(DesktopTest, TheRightButtonParksAFingerUntilItsNextClick) {
  fingers.rightPressed({900, 100});
  fingers.mouseMoved({900, 250});
  // Releasing the right button leaves the finger down at its last place, (900, 250), and the mouse
  // then moves only the left button's finger.
  fingers.rightReleased();
  fingers.leftPressed({100, 100}, false);
  fingers.mouseMoved({200, 100});
  EXPECT_EQ(felt(), "(900 250)(200 100)");
  // Lists the parked finger but not the one under the pointer.
  EXPECT_THAT(fingers.unseen(), ElementsAre(Point{900, 250}));

  // This click falls on the left finger's place on purpose: had it parked a new finger, (200 100)
  // would be listed twice.
  fingers.rightPressed({200, 100});
  fingers.rightReleased();
  EXPECT_EQ(felt(), "(200 100)");
  EXPECT_THAT(fingers.unseen(), IsEmpty());
}

TEST_F(DesktopTest, WithMultiTouchOffThereIsOneFingerAtMost) {
  fingers.rightPressed({900, 100});
  fingers.rightReleased();
  // Ends the parked finger as a cancel rather than a lift, which the count of 1 below shows.
  fingers.setMultiTouch(false);
  fingers.rightPressed({900, 100});
  EXPECT_EQ(felt(), "");
  EXPECT_EQ(pad->cancelled, 1);

  // Shift is passed but only one finger is allowed, and it sits at the pointer itself, not 110 to
  // the side. Touch 7 is then dropped because that finger is already down.
  fingers.leftPressed({500, 300}, true);
  fingers.touchDown({7, {10, 10}});
  fingers.touchMoved({7, {20, 20}});
  EXPECT_EQ(felt(), "(500 300)");

  // Fingers that were down stay down, and the next touch counts beside them. Touch 7, refused
  // earlier, does not come back.
  fingers.setMultiTouch(true);
  fingers.touchDown({8, {10, 10}});
  fingers.touchMoved({8, {30, 30}});
  EXPECT_EQ(felt(), "(500 300)(30 30)");
}

TEST_F(DesktopTest, AFingerThatSlidesOntoABarStaysAtThePicturesEdge) {
  fingers.touchDown({3, {100, 100}});
  fingers.touchMoved({3, {-30, 900}});
  EXPECT_EQ(felt(), "(0 768)");
  fingers.touchMoved({3, {1100, -5}});
  EXPECT_EQ(felt(), "(1024 0)");
}

// The window's events, in its own units from the top left corner.
SDL_Event button(Uint32 type, Uint8 which, Point place) {
  // Starts from zeroes, so fields a test does not set hold no stray values.
  SDL_Event event{};
  event.button.type = type;
  event.button.button = which;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = static_cast<Sint32>(place.x);
  event.button.y = static_cast<Sint32>(place.y);
  return event;
}

SDL_Event motion(Point place) {
  SDL_Event event{};
  event.motion.type = SDL_MOUSEMOTION;
  event.motion.x = static_cast<Sint32>(place.x);
  event.motion.y = static_cast<Sint32>(place.y);
  return event;
}

// At a fraction of the window.
SDL_Event touch(Uint32 type, SDL_FingerID id, Point fraction) {
  // SDL gives touch places as 0 to 1 of the window, where the mouse comes in window units, so the
  // two take different paths to the same design point.
  SDL_Event event{};
  event.tfinger.type = type;
  event.tfinger.fingerId = id;
  event.tfinger.x = fraction.x;
  event.tfinger.y = fraction.y;
  return event;
}

TEST_F(DesktopTest, TheMouseReachesThePictureThroughItsPlaceBetweenBarsAndStartsNothingOnABar) {
  // The picture takes 200 to 1000 across and the whole height.
  constexpr Surface kWide{1200, 600};
  WindowInput window{fingers};
  // The scale is 1024 / 800 = 1.28 and y is turned over: (300 - 200) * 1.28 = 128 across, and 768
  // - 150 * 1.28 = 576 up.
  window.handle(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, {300, 150}), kWide);
  EXPECT_EQ(felt(), "(128 576)");
  window.handle(motion({900, 450}), kWide);
  EXPECT_EQ(felt(), "(896 192)");
  // A press that began on the picture goes on when the mouse leaves it, held at the nearest edge.
  window.handle(motion({1150, 650}), kWide);
  EXPECT_EQ(felt(), "(1024 0)");
  window.handle(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, {1150, 650}), kWide);
  EXPECT_EQ(felt(), "");

  // Shift counts at the moment of the press. It is cleared before the step, and the two fingers
  // stay.
  SDL_SetModState(KMOD_LSHIFT);
  window.handle(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, {600, 300}), kWide);
  SDL_SetModState(KMOD_NONE);
  EXPECT_EQ(felt(), "(402 384)(622 384)");
  window.handle(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, {600, 300}), kWide);

  for (const Uint8 which : {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT}) {
    // The picture starts at 200, so 199 is the last unit of the left bar. Moving onto the picture
    // afterwards must not turn the press into a finger.
    window.handle(button(SDL_MOUSEBUTTONDOWN, which, {199, 300}), kWide);
    window.handle(motion({300, 150}), kWide);
    // Cast to int because a Uint8 would be printed as a character.
    EXPECT_EQ(felt(), "") << int(which);
    window.handle(button(SDL_MOUSEBUTTONUP, which, {300, 150}), kWide);
  }
  EXPECT_EQ(pad->cancelled, 0);
}

TEST_F(DesktopTest, ARightClickOnABarLetsTheParkedFingerGo) {
  constexpr Surface kWide{1200, 600};
  WindowInput window{fingers};
  window.handle(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, {900, 450}), kWide);
  window.handle(motion({900, 300}), kWide);
  window.handle(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, {900, 300}), kWide);
  // Moving on to the bar leaves the parked finger where the release put it.
  window.handle(motion({1100, 300}), kWide);
  EXPECT_EQ(felt(), "(896 384)");

  // The one press on a bar that has an effect: it starts no finger but still lifts the parked one.
  window.handle(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, {1100, 300}), kWide);
  EXPECT_EQ(felt(), "") << "let go";
  window.handle(motion({900, 300}), kWide);
  window.handle(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, {900, 300}), kWide);
  EXPECT_EQ(felt(), "") << "and none parked in its place";
  EXPECT_THAT(fingers.unseen(), IsEmpty());
  EXPECT_EQ(pad->cancelled, 0) << "a finger let go ends as a lift, not a cancel";
}

TEST_F(DesktopTest, ATouchReachesThePictureThroughItsPlaceAndOneThatStartsOnABarTouchesNothing) {
  // The picture takes 225 to 675 down and the whole width.
  constexpr Surface kTall{600, 900};
  WindowInput window{fingers};
  // Down the window 0.3 * 900 = 270, which is 45 below the picture's top. At 1024 / 600 a unit
  // that is 76.8, and 768 - 76.8 rounds to 691.
  window.handle(touch(SDL_FINGERDOWN, 4, {0.25, 0.3}), kTall);
  EXPECT_EQ(felt(), "(256 691)");
  window.handle(touch(SDL_FINGERMOTION, 4, {0.75, 0.6}), kTall);
  EXPECT_EQ(felt(), "(768 230)");
  window.handle(touch(SDL_FINGERMOTION, 4, {0.5, 0.95}), kTall);
  EXPECT_EQ(felt(), "(512 0)");

  // A height of 0.1 * 900 = 90 lies above the picture's top at 225, so touch 5 is ignored from its
  // start, also once it moves inside.
  window.handle(touch(SDL_FINGERDOWN, 5, {0.5, 0.1}), kTall);
  window.handle(touch(SDL_FINGERMOTION, 5, {0.5, 0.5}), kTall);
  EXPECT_EQ(felt(), "(512 0)") << "the touch on the bar is not a finger";
  for (const SDL_FingerID id : {4, 5}) window.handle(touch(SDL_FINGERUP, id, {0.5, 0.5}), kTall);
  EXPECT_EQ(felt(), "");
  EXPECT_EQ(pad->cancelled, 0);
}

TEST(PicturePlaceTest, IsTheLargestOfTheGamesShapeCentredAndTakesPointsToTheDesign) {
  const auto text = [](const PicturePlace& place) {
    return format("%d %d %dx%d", place.x, place.y, place.size.width, place.size.height);
  };
  // Sizes are whole units. For 1001 by 700 the width is 700 * 4 / 3, cut to 933, and the 68 left
  // over split into 34 a side. For 320 by 241 the single spare row cannot be split, so y is 0.
  const std::pair<Surface, const char*> cases[] = {
      {{1024, 768}, "0 0 1024x768"},   {{1920, 1080}, "240 0 1440x1080"}, {{1080, 1920}, "0 555 1080x810"},
      {{1280, 1024}, "0 32 1280x960"}, {{1200, 600}, "200 0 800x600"},    {{1001, 700}, "34 0 933x700"},
      {{333, 250}, "0 0 333x250"},     {{320, 241}, "0 0 320x240"},       {{1, 1}, "0 0 1x1"},
  };
  for (const auto& [window, expected] : cases) {
    const PicturePlace picture = PicturePlace::within(window);
    EXPECT_EQ(text(picture), expected);
    // Its corners are the design's, and beyond them lie the bars.
    const Point topLeft(picture.x, picture.y);
    // One past the last unit. It maps to the design's corner but is not contained: the left and
    // top edges belong to the picture, the right and bottom ones do not.
    const Point bottomRight = topLeft + Point(picture.size.width, picture.size.height);
    EXPECT_EQ(picture.toDesign(topLeft), (Point{0, 768})) << expected;
    EXPECT_EQ(picture.toDesign(bottomRight), (Point{1024, 0})) << expected;
    EXPECT_TRUE(picture.contains(topLeft)) << expected;
    EXPECT_TRUE(picture.contains(bottomRight - Point(1, 1))) << expected;
    for (const Point beside : {topLeft - Point(1, 0), topLeft - Point(0, 1), bottomRight - Point(0, 1),
                               bottomRight - Point(1, 0)}) {
      EXPECT_FALSE(picture.contains(beside)) << expected << " " << beside.x << " " << beside.y;
    }
  }

  // With two pixels a point, the mouse and the drawing agree.
  const PicturePlace points = PicturePlace::within({960, 540}), pixels = PicturePlace::within({1920, 1080});
  // Twice the window gives twice the place here, so a mouse point and its doubled pixel must come
  // to the same design point, fractions included.
  EXPECT_EQ(text(points), "120 0 720x540");
  EXPECT_EQ(text(pixels), "240 0 1440x1080");
  for (const Point point : {Point{120, 0}, Point{480, 270}, Point{300.5, 17.25}, Point{839, 539}})
    EXPECT_EQ(points.toDesign(point), pixels.toDesign(point * 2)) << point.x << " " << point.y;
  EXPECT_EQ(points.toDesign({480, 270}), kWindowCentre);
}

TEST_F(DesktopTest, TheExitQuestionTakesEveryTouchAndLeavesOnlyOnAWholeTapOfGoodbye) {
  constexpr Point kStay{336, 356}, kLeave{688, 356}, kBeside{20, 20};
  int leaves = 0;
  const auto question = stage->add(ExitQuestion::create([&leaves] { ++leaves; }));
  step(30);
  // The pad lies on the same stage, so an empty reading means the question kept the touch from it.
  fingers.leftPressed(kBeside, false);
  EXPECT_EQ(felt(), "");
  fingers.leftReleased();
  // A tap needs its press and its lift on the same button. Sliding between the buttons, sliding
  // off, and a cancelled press each count for nothing.
  drag(kStay, kLeave);
  drag(kLeave, kBeside);
  fingers.leftPressed(kLeave, false);
  fingers.cancelAll();
  step();
  EXPECT_EQ(leaves, 0);
  EXPECT_TRUE(question->onStage());

  drag(kLeave, kLeave);
  EXPECT_EQ(leaves, 1);
  drag(kStay, kStay);
  EXPECT_FALSE(question->onStage());
}

// Time is only a number here, so a hundred seconds pass without any waiting.
TEST(FramePacerTest, KeepsSixtyStepsASecondAtAnyRefreshRateAndNeverWakesForNothing) {
  using std::chrono::nanoseconds;
  for (const long hertz : {30, 50, 60, 75, 144, 1000000}) {
    const nanoseconds refresh(1'000'000'000 / hertz);
    FramePacer::Time now;
    FramePacer pacer(now);
    long steps = 0;
    while (now.time_since_epoch() < std::chrono::seconds(100)) {
      // Sleeps until the next step is due, or not at all if a slow refresh has already passed it.
      // At 30 hertz about two steps fall due for each refresh.
      now = std::max(now, pacer.nextStep());
      const long due = pacer.takeDueSteps(now);
      // Waking with no step due would be a wasted wake, so each round must yield at least one.
      ASSERT_GE(due, 1) << hertz;
      steps += due;
      // Moves to the next refresh boundary: with 20 ms refreshes, 50 ms becomes 60 ms. On a
      // boundary it adds a whole refresh, so time goes forward each round.
      now += refresh - now.time_since_epoch() % refresh;
    }
    // A hundred seconds at sixty steps make 6000; the margin allows for where the first and last
    // steps fall.
    EXPECT_NEAR(steps, 6000, 2) << hertz;
  }
}

// Sets or clears an environment variable while it lives.
class Variable {
 public:
  Variable(const char* name, const char* value) : name_(name) {
    // Copied at once, because the pointer from getenv may not survive the setenv below. An unset
    // variable stays apart from an empty one.
    if (const char* before = std::getenv(name)) before_ = before;
    // A null value clears the variable.
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // A copy would put the old value back a second time, possibly over a newer one.
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;
  ~Variable() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
  const char* name_;
  std::optional<std::string> before_;
};

TEST(OptionsTest, TakesEachOptionInTheUsualForms) {
  const Variable data("XDG_DATA_HOME", "/data");
  struct Case {
    std::vector<const char*> arguments;
    std::string expected;
  };
  const auto read = [](const std::vector<const char*>& arguments) {
    const Options options = Options::read(arguments);
    return format("help %d version %d fullscreen %d verbose %d data '%s'", options.help, options.version,
                  options.fullscreen, options.verbose, options.dataFolder);
  };
  // Help and version leave the data folder empty, even where a folder follows. The joined form
  // splits at the first equals sign, so the value may hold another one and spaces.
  const Case cases[] = {
      {{}, "help 0 version 0 fullscreen 0 verbose 0 data '/data/marrowpine'"},
      {{"-h"}, "help 1 version 0 fullscreen 0 verbose 0 data ''"},
      {{"--help", "--data-dir", "saves"}, "help 1 version 0 fullscreen 0 verbose 0 data ''"},
      {{"--version"}, "help 0 version 1 fullscreen 0 verbose 0 data ''"},
      {{"--data-dir", "saves"}, "help 0 version 0 fullscreen 0 verbose 0 data 'saves'"},
      {{"--data-dir=saves"}, "help 0 version 0 fullscreen 0 verbose 0 data 'saves'"},
      {{"--data-dir=a=b c"}, "help 0 version 0 fullscreen 0 verbose 0 data 'a=b c'"},
      {{"--fullscreen", "--verbose", "--data-dir=/x"}, "help 0 version 0 fullscreen 1 verbose 1 data '/x'"},
  };
  for (const Case& each : cases) EXPECT_EQ(read(each.arguments), each.expected) << each.arguments.size();

  // An option that merely begins like a known one is unknown, and an empty folder is refused like
  // an absent one.
  const std::pair<std::vector<const char*>, const char*> refusals[] = {
      {{"--data-dir"}, "--data-dir needs a folder"},
      {{"--data-dir="}, "--data-dir needs a folder"},
      {{"--data-dirt"}, "unknown option '--data-dirt'; --help lists the options"},
      {{"-v"}, "unknown option '-v'; --help lists the options"},
      {{"saves"}, "unknown option 'saves'; --help lists the options"},
  };
  for (const auto& [arguments, reason] : refusals) {
    try {
      read(arguments);
      // Reached only if nothing was thrown, which would otherwise pass unnoticed.
      ADD_FAILURE() << reason;
    } catch (const StartError& error) {
      EXPECT_STREQ(error.what(), reason);
    }
  }
}

TEST(OptionsTest, NeedsAHomeOnlyToPlay) {
  // With both cleared there is nothing to derive a default folder from. Help, version and a folder
  // given by hand must work without one.
  const Variable data("XDG_DATA_HOME", nullptr), home("HOME", nullptr);
  EXPECT_THROW(Options::read({}), StartError);
  for (const char* option : {"--help", "--version"}) EXPECT_NO_THROW(Options::read(std::vector{option}));
  EXPECT_EQ(Options::read(std::vector{"--data-dir=saves"}).dataFolder, "saves");
}

TEST(DataFolderTest, IsMadeAndTriedWithoutATrace) {
  const testing::TemporaryFolder folder;
  const std::string inside = folder.path() + "/one/two";
  EXPECT_EQ(cannotWriteIn(inside), std::nullopt);
  // Also shows that both levels were made, since is_empty throws for a path that does not exist.
  EXPECT_TRUE(std::filesystem::is_empty(inside));

  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // tried.
  std::ofstream(folder.path() + "/file") << "not a folder";
  for (const std::string& blocked : {folder.path() + "/file", folder.path() + "/file/saves"})
    EXPECT_NE(cannotWriteIn(blocked), std::nullopt) << blocked;
}

}  // namespace
}  // namespace marrowpine
