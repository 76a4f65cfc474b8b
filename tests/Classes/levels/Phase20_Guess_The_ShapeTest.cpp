/*
 * Watches figures being drawn, works out which one it was and answers by tapping a button.
 * watchDrawing() matches the first blot of ink and the place of the hopper against the game's own
 * shape scripts, and buttonOf() finds the button that offers the figure. The tests build on this
 * pair: a round is a watched drawing, a tap and a pause until the next drawing. The tables hold
 * what each figure should sound like, how much ink it takes and how its button is recognised.
 */
#include <map>
#include <set>

#include "Classes/levels/ShapeScript.h"
#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

// The bracketed letters cover the pictures in kShapeButtons and leave out phase20_hopper.png,
// which marks the end of the line and is no button.
constexpr const char* kButtons = "phase20_[CHRSTe]*.png";

// How many strokes sound, for how many seconds the pen is down, and the voice that names the figure.
struct Drawing {
  int strokes;
  double inkSeconds;
  // Left empty where no voice is checked.
  std::string voice{};
};
// clang-format off
const std::map<std::string, Drawing> kDrawings = {
    {"circle", {1, 2.5, "circle"}}, {"heart", {1, 2.5, "heart"}}, {"hexagon", {6, 3, "hexagon"}},
    {"square", {4, 2, "Sqare"}}, {"star", {10, 3, "star"}}, {"triangle", {3, 1.5, "triangle"}},
    {"A", {4, 2, "1character"}}, {"B", {2, 3}}, {"C", {1, 1.5}}, {"D", {3, 2}}, {"E", {7, 1.6}}, {"F", {4, 1.3}},
    {"G", {3, 2}}, {"H", {5, 1.3}}, {"I", {1, 0.5}}, {"J", {1, 1.5}}, {"K", {5, 1.1}}, {"L", {2, 1}},
    {"M", {4, 1.2}}, {"N", {3, 0.9}}, {"O", {1, 2.5}}, {"P", {3, 1.75}}, {"Q", {3, 3}}, {"R", {4, 1.6}},
    {"S", {1, 2.5}}, {"T", {3, 1.5}}, {"U", {3, 1.5}}, {"V", {2, 1}}, {"W", {4, 2}}, {"X", {3, 1}}, {"Y", {4, 2}},
    {"Z", {3, 1.5, "26character"}}, {"1", {2, 1, "1.number"}}, {"2", {3, 1.5}}, {"3", {1, 2}},
    {"5", {3, 2, "5.number"}}, {"6", {2, 1.5}}, {"7", {2, 1}}, {"8", {1, 2}}, {"9", {1, 1.5, "9.number"}},
    {"0", {1, 2, "zero"}}};
// Also tells shapes from letters and digits: a figure that is missing here is looked up by the
// text on its button.
const std::map<std::string, std::string> kShapeButtons = {
    {"circle", "Circl"}, {"heart", "Heart"}, {"hexagon", "Hexagonal"}, {"square", "Rectabglew"}, {"star", "Star"},
    {"triangle", "Triangle"}};
// clang-format on

Point endOf(const ShapeScript& script) {
  // Each line or curve overwrites the end, so the last one counts. Other kinds of step are passed
  // over.
  Point end;
  for (const auto& step : script.steps) {
    if (const auto* line = std::get_if<ShapeScript::Line>(&step)) end = line->to;
    if (const auto* curve = std::get_if<ShapeScript::Curve>(&step)) end = curve->points.back();
  }
  return end;
}

class Phase20Test : public GameTest {
 protected:
  std::vector<Seen> ink() {
    std::vector<Seen> blots = look();
    std::erase_if(blots, [](const Seen& seen) { return seen.picture != "Sorvo_wave2.plist"; });
    return blots;
  }

  // Left of every figure and right of the buttons, where only fingers lay ink.
  std::size_t fingerInk() {
    // Relies on the tests moving their fingers at x below 240.
    return std::ranges::count_if(ink(), [](const Seen& blot) { return blot.centre().x < 240; });
  }

  // A blot is 60 across. Nothing of a vine may be drawn over ink that it meets.
  void expectLeavesUnderTheInk() {
    std::vector<engine::Rect> blots;
    for (const Seen& seen : look()) {
      if (seen.picture == "Sorvo_wave2.plist") blots.push_back(engine::Rect::around(seen.centre(), {60, 60}));
      if (seen.picture != "phase15_Leaf1.png") continue;
      // Relies on look() listing things in the order they are drawn: the blots gathered so far lie
      // beneath this leaf, while later ones lie above it and do no harm. The first hit ends the
      // search, so one fault gives one message.
      for (const engine::Rect& blot : blots) {
        if (!blot.intersects(seen.box)) continue;
        ADD_FAILURE() << "a leaf at " << seen.box.x << ", " << seen.box.y << " turned " << seen.rotation
                      << " covers the ink at " << blot.centre().x << ", " << blot.centre().y;
        return;
      }
    }
  }

  std::optional<Point> buttonOf(const std::string& figure) {
    for (const Seen& button : all(kButtons)) {
      if (kShapeButtons.contains(figure) ? button.picture == "phase20_" + kShapeButtons.at(figure) + ".png"
                                         : textIn(button.box) == figure)
        return button.centre();
    }
    // Empty when no button offers the figure, which watchDrawing() uses to rule out scripts.
    return {};
  }

  // From the start of a drawing until the slowest is done. Knows the figure by where its line starts and
  // ends.
  std::string watchDrawing() {
    // The longest drawing in the table inks for 3 seconds.
    wait(4.6);
    // Takes the first blot listed as the start of the line, so no finger may have laid ink before
    // it.
    const Point start = ink().at(0).centre();
    const Point end = find("phase20_hopper.png").centre();
    for (const ShapeScript& script : shapeScripts) {
      const std::string figure(script.figure);
      // Figures can share both ends, so the buttons on offer have to confirm the match.
      if (distance(script.start, start) < 1 && distance(endOf(script), end) < 1 && buttonOf(figure))
        return figure;
    }
    throw std::runtime_error("no button shows what was drawn");
  }

  void answerRightly(int rounds) {
    for (int round = 0; round < rounds; ++round) {
      tap(buttonOf(watchDrawing()).value());
      wait(2);
    }
  }

  Point wrongButton(const std::string& figure) {
    const auto buttons = all(kButtons);
    // The first button serves unless it is the right one, and then the last does. This needs at
    // least two buttons.
    return (buttons.front().centre() == buttonOf(figure) ? buttons.back() : buttons.front()).centre();
  }
};

TEST_F(Phase20Test, EveryFigureIsDrawnWholeInItsTierAndNamed) {
  const std::string tiers[] = {"", "ABCDEFGHIJKLMN", "OPQRSTUVWXY", "Z123567890"};
  openLevel(20);
  std::set<std::string> seen;
  int round = 0;
  while (seen.size() < kDrawings.size()) {
    // Figures come at random, so the rounds are capped in case one does not turn up.
    ASSERT_LT(++round, 600);
    const std::string figure = watchDrawing();
    SCOPED_TRACE(figure);
    const Drawing& expected = kDrawings.at(figure);
    if (seen.insert(figure).second) snapshot("level20-figure-" + figure);
    expectLeavesUnderTheInk();
    if (round > 1) {
      // heard() was last called just after the previous round's tap, so the count covers this
      // drawing alone. Round one has no such starting point.
      EXPECT_EQ(std::ranges::count(heard(), "Swoosh 2.ogg"), expected.strokes);
    }
    // One blot a step at 60 steps a second: a circle of 2.5 seconds gives 150, so 146 to 154 pass.
    EXPECT_NEAR(static_cast<double>(ink().size()), expected.inkSeconds * 60, 4.5);

    const bool shape = kShapeButtons.contains(figure);
    if (round <= 40) {
      // Ten rounds to a tier: rounds 11 to 20 give (round - 1) / 10 = 1, the letters A to N. The
      // first ten are judged by `shape`, so the empty first entry just keeps the indices in line.
      // After round 40 the tier is left unchecked.
      EXPECT_TRUE(round <= 10 ? shape : tiers[(round - 1) / 10].find(figure) != std::string::npos) << round;
    }
    for (const Seen& button : all(kButtons)) EXPECT_EQ(textIn(button.box).empty(), shape);

    tap(buttonOf(figure).value());
    const Names sounds = heard();
    if (!expected.voice.empty()) {
      EXPECT_THAT(sounds, Contains(expected.voice + ".ogg"));
    }
    wait(2);
    ASSERT_EQ(stars(), round);
  }
}

TEST_F(Phase20Test, ARoundIsAnsweredOnceAndSpentInkIsFreed) {
  openLevel(20);
  wait(1.2);
  snapshot("level20-start");
  wait(1.9);
  snapshot("level20-play");
  wait(1.9);
  const std::string figure = watchDrawing();
  const int nodes = liveNodes();
  drag({300, 300}, {700, 300}, 60);
  // The time of the drag is taken off, so the two node counts lie 20 seconds apart. Equal counts
  // mean that the ink of the drag has been freed.
  wait(20 - 62 / 60.0);
  EXPECT_EQ(liveNodes(), nodes);

  const Point right = buttonOf(figure).value();
  scale("80");
  wait(0.6);
  // Looked up again because the scale has moved the button; `right` keeps the old place for the
  // comparison below.
  tap(buttonOf(figure).value());
  EXPECT_NE(find("phase7_right.png").centre(), right);
  heard();
  tap(buttonOf(figure).value());
  EXPECT_THAT(heard(), ElementsAre("right sound.ogg"));
  wait(1.5);
  EXPECT_THAT(all(kButtons), IsEmpty());
  // Two taps on the right button, one star.
  EXPECT_EQ(stars(), 1);
  wait(1.3);
  EXPECT_THAT(ink(), IsEmpty()) << "the next figure starts on a clean pond";
}

TEST_F(Phase20Test, AFingerLaysInkAsItGoesButOnlyAShortTrailOfIt) {
  openLevel(20);
  wait(1.5);
  // The finger moves 2 a step, so a blot for each step would come to about 100.
  drag({200, 150}, {200, 350}, 100);
  EXPECT_LE(fingerInk(), 14u) << "a slow finger lays a blot where the last one ends";

  for (int finger = 0; finger < 5; ++finger) down(finger, {170.f + 15 * finger, 130});
  // Five fingers at x 170 to 230 climb 20 a step and jump back to y 130 after 26 steps, each 90
  // ahead of the one before. The loop variable hides the method move(), hence `this->move`.
  for (int move = 1; move <= 120; ++move) {
    for (int finger = 0; finger < 5; ++finger)
      this->move(finger, {170.f + 15 * finger, 130.f + static_cast<float>((move * 20 + finger * 90) % 520)});
    step();
  }
  snapshot("level20-scribble");
  EXPECT_LE(fingerInk(), 180u);
}

TEST_F(Phase20Test, AWrongButtonLeavesAndFromRoundThirtyEndsTheLevel) {
  openLevel(20);
  answerRightly(28);
  const std::string figure = watchDrawing();
  tap(wrongButton(figure));
  EXPECT_TRUE(shows("phase2_Wrong_sign.png"));
  wait(6);
  // One fewer than the six of the next round: the wrong button has gone and the right one can
  // still be tapped.
  EXPECT_EQ(all(kButtons).size(), 5u);
  tap(buttonOf(figure).value());
  wait(2);

  const Point wrong = wrongButton(watchDrawing());
  EXPECT_EQ(all(kButtons).size(), 6u);
  tap(wrong);
  // The wrong tap in round 30 ends the level with the 29 stars earned so far, but after a pause.
  wait(1.4);
  EXPECT_FALSE(showsResult());
  expectLevelEnds(20, 29, 0.2);
}

TEST_F(Phase20Test, FortyStarsPayOnceHoweverOftenTheFigureIsRedrawn) {
  openLevel(20);
  const int coins = savedCoins();
  answerRightly(40);
  // Long enough for the figure to be drawn again after the bonus.
  wait(16);
  EXPECT_EQ(savedCoins(), coins + 5);
}

TEST_F(Phase20Test, TheHintPointsAtTheRightButton) {
  openLevel(20);
  askForHint();
  const Point right = buttonOf(watchDrawing()).value();
  ASSERT_TRUE(waitFor("Indication Hand.png", 2.5));
  EXPECT_LT(distance(find("Indication Hand.png").centre(), right + Point(30, -30)), 1);
  wait(1);
  snapshot("level20-hint");
  wait(1.6);
  EXPECT_FALSE(shows("Indication Hand.png"));
}

}  // namespace
}  // namespace marrowpine::testing
