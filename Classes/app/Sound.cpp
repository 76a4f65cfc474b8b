/*
 * Keeps music and effects in line with the one sound switch; music is started even while it is
 * off, at volume 0, so switching on only raises the volume.
 */
#include "Classes/app/Sound.h"

#include "Classes/app/Prelude.h"

namespace marrowpine {

void playClick() { audio().playEffect("other button.ogg"); }

void playScreenMusic(const std::string& file, float volume) {
  audio().setMusicVolume(game.music ? volume : 0);
  audio().playMusic(file);
}

void toggleSound() {
  game.music = !game.music;
  audio().setEffectsVolume(game.music ? 1 : 0);
  audio().setMusicVolume(game.music ? kMusicVolume : 0);
}

const char* soundButtonPicture() { return game.music ? "setting_sound-on.png" : "setting_sound-off.png"; }

}  // namespace marrowpine
