/*
 * Settles the game's language from the player's choice, then the forced settings, then the device,
 * and looks texts up by key and language number. Each request for a text settles the language anew
 * and stores it in the shared game.LanguageID, so changed settings take effect at the next text.
 */
#include "Classes/locale/Language.h"

#include "Classes/app/Host.h"
#include "Classes/app/Prelude.h"
#include "engine/platform/Assets.h"
#include "engine/storage/PropertyList.h"

namespace marrowpine {
namespace {

constexpr const char* kTextFile = "MultiLanguage.plist";

// Arabic is only ever picked or forced.
const std::map<std::string, int> kDeviceLanguages{
    {"zh", 0}, {"fr", 1}, {"de", 2}, {"es", 3}, {"ru", 4},
    {"ko", 5}, {"ja", 6}, {"nl", 7}, {"hi", 9}, {"it", kOtherLanguage}};

const PropertyList& textTable() {
  static std::string loadedFrom;
  static PropertyList table;
  // The table is kept between calls and loaded again only when the asset folder differs from the
  // one it came from.
  if (std::string folder = assetFolder(); folder != loadedFrom) {
    table = PropertyList::load(kTextFile);
    loadedFrom = std::move(folder);
  }
  return table;
}

std::string translation(const std::string& key, int language) {
  const auto& texts = textTable()[key].items();
  return language < std::ssize(texts) ? texts[language].text() : "";
}

}  // namespace

int deviceLanguageId() {
  const bool forced = settings().getInt("IsSeTLanguageManually") == 1;
  const int tag = settings().getInt("LanguageTag");
  debugLog("value of var_get_key is=%d", tag);
  if (forced && tag >= 0 && tag <= kEnglish) return tag;

  const std::string code = host().deviceLanguage();
  // Reached with a forced language only when the tag lies outside 0 to 10.
  if (forced && code == "hu") return kOtherLanguage;
  const auto known = kDeviceLanguages.find(code);
  return known == kDeviceLanguages.end() ? kEnglish : known->second;
}

std::optional<int> chosenLanguageId() {
  const int chosen = settings().getInt("MyLanguageCode");
  if (!settings().getBool("IsLocalAppLanguage") || chosen < 0 || chosen > kOtherLanguage) return std::nullopt;
  return chosen;
}

bool readsEnglish() { return game.LanguageID == kEnglish || game.LanguageID == kOtherLanguage; }

std::string QvrMultiLanguageString(const std::string& key) {
  game.LanguageID = chosenLanguageId().value_or(deviceLanguageId());
  // readsEnglish() looks at game.LanguageID, so the line above has to come first. Language 11 is
  // looked up as 10 here.
  const int language = readsEnglish() ? kEnglish : game.LanguageID;
  std::string text = translation(key, language);
  if (text.empty()) {
    reportMissing(format("text \"%s\" in language %d", key, language));
    text = translation(key, kEnglish);
  }
  if (text.empty()) text = key;
  debugLog("String %s", text);
  debugLog("LanguageID %d", language);
  return text;
}

}  // namespace marrowpine
