// The levels' few words in every language: none lacks a glyph, and each keeps to the room its picture has for
// it.
#include "tests/support/GameTest.h"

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
    EXPECT_TRUE(room.contains({words->box.x, words->box.y}) &&
                room.contains({words->box.right(), words->box.top()}))
        << *words->text << " is " << words->box.width << " x " << words->box.height;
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
  expectWordsWithin("listen", Rect::around({300, 705}, {118, 70}));
  wait(1);
  expectWordsWithin("turn", Rect::around({300, 705}, {118, 70}));
  pressBack();

  openLevel(19);
  wait(1.1);
  expectWordsWithin("computer", {335, 130, 225, 70});
  expectWordsWithin("child", {635, 130, 155, 70});
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, LevelTextsTest, ::testing::Range(0, 11));

}  // namespace
}  // namespace marrowpine::testing
