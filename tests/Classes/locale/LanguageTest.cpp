/*
 * Checks which language the game takes at launch, from the device, from the host's settings or
 * from the child's saved choice, and that its texts follow. The choice is observed through the
 * calls the game makes to its host, and settings are changed before a restart because that is when
 * they are read. One test builds a small text table of its own, and the last walks through the
 * screens in each language.
 */
#include "Classes/locale/Language.h"

#include <filesystem>
#include <fstream>

#include "Classes/app/GameApp.h"
#include "tests/support/GameTest.h"
#include "tests/support/Recorders.h"

namespace marrowpine::testing {
namespace {

class LanguageTest : public GameTest {
 protected:
  Names callsAtLaunch() {
    restart();
    // Drops the calls made by the restart itself, so the result holds those of the first step.
    takeHostCalls();
    step();
    return takeHostCalls();
  }
};

TEST_F(LanguageTest, FollowsTheDeviceUnlessTheHostForcesOne) {
  struct Case {
    const char* locale;
    int forced;
    int tag;
    int language;
  };
  // The tag counts only when it is forced: "hu" with tag 8 unforced gives 10, while "fr" with tag
  // 8 forced gives 8. A forced tag of -1 is no language, so "fr" falls back to its own 1.
  const Case cases[] = {{"zh", 0, 0, 0}, {"fr", 0, 0, 1},   {"de", 0, 0, 2},  {"es", 0, 0, 3},
                        {"ru", 0, 0, 4}, {"ko", 0, 0, 5},   {"ja", 0, 0, 6},  {"nl", 0, 0, 7},
                        {"hi", 0, 0, 9}, {"ar", 0, 0, 10},  {"it", 0, 0, 11}, {"hu", 0, 8, 10},
                        {"fr", 1, 8, 8}, {"hu", 1, 11, 11}, {"fr", 1, -1, 1}};
  for (const Case& each : cases) {
    options.locale = each.locale;
    set("IsSeTLanguageManually", each.forced);
    set("LanguageTag", each.tag);
    EXPECT_THAT(callsAtLaunch(), ElementsAre("call_multilang " + std::to_string(each.language)))
        << each.locale;
  }
}

TEST_F(LanguageTest, AChoiceStartsANewMainScreenAndSurvivesARestart) {
  options.locale = "fr";
  toMap();
  tap("setting_multi.png");
  tap("Language_6.png");
  EXPECT_EQ(screen(), "HelloWorld");
  EXPECT_THAT(takeHostCalls(), Contains("call_multilang 6"));
  EXPECT_TRUE(waitFor("MainScreen_Title1_6.png", 3));
  // The device's language is announced first and the saved choice after it, so the choice is what
  // remains.
  EXPECT_THAT(callsAtLaunch(), ElementsAre("call_multilang 1", "call_multilang 6"));

  set("MyLanguageCode", 40);
  // A saved code outside the known languages is ignored and the device's language stands.
  EXPECT_THAT(callsAtLaunch(), ElementsAre("call_multilang 1"));
}

TEST_F(LanguageTest, TheCloseButtonChoosesNothingAndGivesTheMainScreenBack) {
  toMainScreen();
  tap("setting_multi.png");
  takeHostCalls();
  tap("PopUp_Close.png");
  // Shows that the main screen has the back button again after the popup has closed.
  pressBack();
  EXPECT_THAT(takeHostCalls(), ElementsAre("mainScreenTrue", "showMore", "showMore", "getInstance"));
  EXPECT_EQ(saved("IsLocalAppLanguage"), std::nullopt);
}

TEST_F(LanguageTest, OtherLanguagesReadEnglishAndAMissingTextIsItsKey) {
  for (const auto& [locale, text] : {std::pair{"de", "Rot"}, {"it", "Red"}}) {
    options.locale = locale;
    // Called for its restart, which makes the new locale count; the calls themselves are not
    // needed.
    callsAtLaunch();
    EXPECT_EQ(QvrMultiLanguageString("Red"), text);
  }
  EXPECT_EQ(QvrMultiLanguageString("No such text"), "No such text");
  // Taking the missing text also clears the record, which would otherwise make the fixture fail
  // this test.
  EXPECT_EQ(takeMissing().size(), 1);
}

TEST(TextTableTest, IsReadOnceAndGivesEnglishWhereATranslationIsMissing) {
  const TemporaryFolder folder;
  const std::string file = folder.path() + "/MultiLanguage.plist";
  std::string texts = "<string/><string>Pomme</string>";
  // The texts stand in the order of the language numbers: French at 1, English at 10, the others
  // empty. German, at 2, is therefore given "Apple".
  for (int language = 2; language < 10; ++language) texts += "<string/>";
  std::ofstream(file) << "<plist><dict><key>fruit</key><array>" << texts
                      << "<string>Apple</string></array></dict></plist>";
  HostRecorder host;
  host.assets = host.data = folder.path();
  const GameApp app(host, {});

  host.language = "de";
  EXPECT_EQ(QvrMultiLanguageString("fruit"), "Apple");
  // With the file gone, the French text can come only from the table read by the first lookup.
  std::filesystem::remove(file);
  host.language = "fr";
  EXPECT_EQ(QvrMultiLanguageString("fruit"), "Pomme");
}

// The fixture fails on any missing picture, text or glyph.
TEST_F(LanguageTest, EveryScreenAndPopupIsCompleteInEveryLanguage) {
  set("IsLocalAppLanguage", true);
  for (int language = 0; language <= kOtherLanguage; ++language) {
    const auto visit = [&](Point button, const std::string& name) {
      tap(button);
      wait(0.2);
      snapshot(name + "-" + std::to_string(language));
    };
    set("MyLanguageCode", language);
    set("isRewardsOpenToday10", false);
    restart();
    ASSERT_TRUE(waitFor("Rewards_POPUP.png", 6));
    visit({20, 20}, "bonus");
    toMap();
    // In language 10 the name is drawn as text; the other languages show a picture instead.
    EXPECT_EQ(showsText("Picnic"), language == 10);
    EXPECT_EQ(shows("LevelScreen_Level (5)_new.png"), language != 10);
    visit({20, 20}, "levels");
    visit({70, 714}, "languages");
    pressBack();
    visit({250, 250}, "shop");
    visit({212, 562}, "too-few-coins");
    EXPECT_TRUE(showsText(QvrMultiLanguageString("PlayMiniGame")));
    visit({512, 424}, "mini-games");
  }
}

}  // namespace
}  // namespace marrowpine::testing
