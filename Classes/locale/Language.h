// Which language the game speaks, and its texts in that language. The languages are numbered 0 Chinese, 1
// French, 2 German, 3 Spanish, 4 Russian, 5 Korean, 6 Japanese, 7 Dutch, 8 Arabic, 9 Hindi, 10 English and 11
// other.
#pragma once

#include <optional>
#include <string>

namespace marrowpine {

inline constexpr int kRussian = 4;
inline constexpr int kJapanese = 6;
// Reads the English texts, but has no titles on the level buttons.
inline constexpr int kOtherLanguage = 11;

// The language that the host forces through the settings, or else the device's.
int deviceLanguageId();
// What the player picked in the language popup; it wins over the device's.
std::optional<int> chosenLanguageId();
bool readsEnglish();

// A missing text is reported, and gives the English one or else the key. Refreshes game.LanguageID.
std::string QvrMultiLanguageString(const std::string& key);

}  // namespace marrowpine
