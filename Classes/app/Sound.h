// The sound switch, and the sounds that many screens share.
#pragma once

#include <string>

namespace marrowpine {

inline constexpr float kMusicVolume = 0.3f;

// The click of most buttons.
void playClick();
// Starts a screen's music, at the volume that the sound switch allows.
void playScreenMusic(const std::string& file, float volume = kMusicVolume);
// Flips the switch and applies it at once.
void toggleSound();
// The picture of a sound button as the switch stands.
const char* soundButtonPicture();

}  // namespace marrowpine
