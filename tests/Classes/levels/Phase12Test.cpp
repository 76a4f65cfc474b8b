/*
 * Plays level 12 and checks it by what is shown, heard and saved. buttons() reads the word in the
 * lamp and sorts the buttons by it; playRounds() sews on the one that fits and notes its place in
 * slotsUsed. The level has to be open first, because these helpers look things up on the screen.
 */
#include <set>

#include "Classes/locale/Language.h"
#include "tests/support/GameTest.h"

namespace marrowpine::testing {
namespace {

class Phase12Test : public GameTest {
 protected:
  // The order counts: the place in this list, from one, is the number in the button's picture
  // name, so Square stands for phase12_Buttons3.png.
  static constexpr const char* kShapes[] = {"Star", "Rounded Triangle", "Square", "Rectangle Rotate",
                                            "Circle"};

  void start() {
    openLevel(12);
    wait(1.1);
  }

  // The buttons that are, or are not, what the lamp asks for: a shape by its name, a colour by the word's
  // own.
  std::vector<Seen> buttons(bool matching) {
    const Rect lamp = find("phase12_Light.png").box;
    const std::vector<Seen> words = labels();
    const Seen word =
        *std::ranges::find_if(words, [&](const Seen& each) { return lamp.contains(each.centre()); });
    // The lamp's window is 316 x 106 of its 396 x 250, 10 below the middle.
    const Point across{lamp.width / 396, lamp.height / 250};
    const Rect window =
        Rect::around(lamp.centre() - Point{0, 10 * across.y}, {316 * across.x, 106 * across.y});
    // Two opposite corners inside an upright box mean that the whole painted word is inside.
    EXPECT_TRUE(window.contains({word.painted.x, word.painted.y}) &&
                window.contains({word.painted.right(), word.painted.top()}))
        << *word.text << " paints " << word.painted.width << " x " << word.painted.height;
    // Stays empty when the word names none of the five shapes, and then the colours are compared
    // instead.
    std::string shape;
    for (int number = 1; const char* key : kShapes) {
      if (word.text == QvrMultiLanguageString(key))
        shape = "phase12_Buttons" + std::to_string(number) + ".png";
      ++number;
    }
    std::vector<Seen> found = all("phase12_Buttons?.png");
    std::erase_if(found, [&](const Seen& button) {
      return (shape.empty() ? button.colour == word.colour : button.picture == shape) != matching;
    });
    return found;
  }
  void sew(const Seen& button) { drag(button.centre(), find("phase12_Stitch.png").centre()); }
  void playRounds(int count) {
    for (int round = 0; round < count; ++round) {
      const std::vector<Seen> right = buttons(true);
      ASSERT_EQ(right.size(), 1u);
      slotsUsed.insert(right[0].centre().x);
      sew(right[0]);
      wait(1.25);
      const std::vector<Seen> cloths = all("phase12_Cloth.png");
      // It does not matter which cloth does it, so long as both side edges of the window are
      // covered at height 500.
      const auto covered = [&](float x) {
        return std::ranges::any_of(cloths, [x](const Seen& cloth) { return cloth.box.contains({x, 500}); });
      };
      ASSERT_TRUE(covered(0) && covered(1024));
    }
  }

  std::set<float> slotsUsed;
};

TEST_F(Phase12Test, ColoursThenShapesMatchInEverySlotAndFortyStarsPayFiveCoins) {
  start();
  snapshot("level12-start");
  playRounds(6);
  snapshot("level12-play");
  playRounds(4);
  EXPECT_EQ(all("phase12_Buttons[678].png").size(), 3u);
  playRounds(1);
  EXPECT_FALSE(shows("phase12_Buttons[678].png"));
  snapshot("level12-shapes");
  // 6, 4, 1 and 49 rounds make the 60 stars expected at the end.
  playRounds(49);
  EXPECT_EQ(slotsUsed.size(), 8u);
  EXPECT_EQ(savedCoins(), 5);
  wait(18);
  expectLevelEnds(12, 60, 1);
}

TEST_F(Phase12Test, ExactlyOneButtonMatchesInEveryLanguageAlsoUnderAViewScale) {
  for (int language = 0; language <= 10; ++language) {
    restart();
    ++options.seed;
    set("IsLocalAppLanguage", true);
    set("MyLanguageCode", language);
    start();
    scale("70");
    wait(0.6);
    // Sixteen rounds go past the change from colours to shapes after the eleventh, so both kinds
    // of word are read in the language.
    playRounds(16);
    EXPECT_EQ(stars(), 16) << language;
  }
}

TEST_F(Phase12Test, AWrongButtonEndsTheLevelOnlyFromRoundFourteen) {
  start();
  playRounds(12);
  const Seen wrong = buttons(false)[0];
  sew(wrong);
  EXPECT_THAT(heard(), Contains("Oops.ogg"));
  EXPECT_TRUE(shows("phase2_Wrong_sign.png"));
  // The rejected button is back in its own place, and the round can still be won.
  EXPECT_EQ(buttons(false).back().box, wrong.box);
  wait(2);
  playRounds(1);
  EXPECT_TRUE(shows("Time_Red.png"));
  sew(buttons(false)[0]);
  wait(1.4);
  EXPECT_FALSE(showsResult());
  expectLevelEnds(12, 13, 0.2);
}

TEST_F(Phase12Test, TheHintLeadsFromTheRightButtonAndACancelledDragIsNotJudged) {
  openLevel(12);
  askForHint();
  wait(2.9);
  snapshot("level12-hint");
  const Point home = buttons(true)[0].centre();
  EXPECT_EQ(find("Indication Hand.png").centre(), home + Point(100, -100));
  down(0, home);
  move(0, find("phase12_Stitch.png").centre());
  // The finger is over the stitch here, where a lift would count as an answer.
  cancel(0);
  step(2);
  EXPECT_EQ(buttons(true)[0].centre(), home);
  expectLevelEnds(12, 0, 18);
}

}  // namespace
}  // namespace marrowpine::testing
