// The levels' few words in every language: none lacks a glyph, and each keeps to the room its picture has for
// it.
#include "tests/support/MiniGameTest.h"

namespace marrowpine::testing {
namespace {

class LevelTextsTest : public GameTest, public ::testing::WithParamInterface<int> {
 protected:
  void expectWordsWithin(const std::string& name, Rect room) {
    snapshot("words-" + name + "-" + std::to_string(GetParam()));
    const std::vector<Seen> all = labels();
    const auto words = std::find_if(all.rbegin(), all.rend(),
                                    [&](const Seen& label) { return room.contains(label.centre()); });
    ASSERT_NE(words, all.rend()) << name;
    const Rect& painted = words->painted;
    EXPECT_TRUE(room.contains({painted.x, painted.y}) && room.contains({painted.right(), painted.top()}))
        << *words->text << " paints " << painted.width << " x " << painted.height << " from (" << painted.x
        << ", " << painted.y << ")";
  }
};

TEST_P(LevelTextsTest, Fit) {
  set("IsLocalAppLanguage", true);
  set("MyLanguageCode", GetParam());
  openLevel(6);
  wait(1.1);
  expectWordsWithin("sign", Rect::around({512, 600}, {240, 140}));
  ASSERT_TRUE(waitUntil([this] { return showsResult(); }, 40));
  expectWordsWithin("result", Rect::around({512, 491}, {480, 90}));
  wait(1.1);

  openLevel(9);
  wait(1.5);
  // Inside the panels' stitching, clear of their signs.
  const Rect panel = Rect::around({300, 705}, {106, 62});
  expectWordsWithin("listen", panel);
  wait(1);
  expectWordsWithin("turn", panel);
  pressBack();

  openLevel(19);
  wait(1.1);
  expectWordsWithin("computer", {349, 124, 211, 76});
  expectWordsWithin("child", {652, 124, 138, 76});

  // The result's titles keep clear of the plates, which are 280 x 58, 11 below their pictures' middles.
  openMiniGame(1);
  tap(kMiniGameFacts[0].helpPicture);
  ASSERT_TRUE(waitFor("GameOver_Score.png", 70));
  snapshot("words-minigame-" + std::to_string(GetParam()));
  std::vector<Rect> plates;
  for (const Seen& plate : all("GameOver_Score.png"))
    plates.push_back(Rect::around(plate.centre() - Point{0, 11}, {280, 58}));
  int titles = 0;
  for (const Seen& title : labels()) {
    const Point centre = title.centre();
    if (centre.y < 360 || centre.y > 600 ||
        std::ranges::any_of(plates, [&](const Rect& plate) { return plate.contains(centre); }))
      continue;
    ++titles;
    for (const Rect& plate : plates) {
      EXPECT_TRUE(title.painted.y >= plate.top() + 6 || title.painted.top() <= plate.y - 6)
          << *title.text << " paints from " << title.painted.y << " to " << title.painted.top();
    }
  }
  EXPECT_EQ(titles, 2);

  // In a run for a target, the target's title keeps clear of the clock.
  restart();
  set("IsLocalAppLanguage", true);
  set("MyLanguageCode", GetParam());
  openMiniGameMenuFromShop();
  openMiniGame(1);
  tap(kMiniGameFacts[0].helpPicture);
  wait(5);
  snapshot("words-target-" + std::to_string(GetParam()));
  const std::vector<Seen> strip = labels();
  const auto near = [&](Point place) {
    return *std::ranges::find_if(strip, [&](const Seen& label) {
      return Rect::around(place, {30, 30}).contains(label.centre());
    });
  };
  const Seen target = near({450, 745});
  EXPECT_GE(target.painted.x, near({340, 716}).painted.right() + 4) << *target.text;
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, LevelTextsTest, ::testing::Range(0, 11));

}  // namespace
}  // namespace marrowpine::testing
