// A level's controls in the top-right corner: the help button, and a gear that flips open the way back to the
// map and the sound switch.
#pragma once

#include "Classes/app/Prelude.h"

namespace marrowpine {

class SettingPanal : public Layer {
 public:
  static Ref<SettingPanal> create() { return make<SettingPanal>(); }
  void init() override;

 private:
  void Setting();
  void Menu();
  void Sound();
  void Hint();
  // The Java part's message that its advertisement has gone.
  void ChangeLabelSelector();
  void fun_settingTouchOn();
  void fun_settingTouchOff() { setDrawerTouch(false); }
  void setDrawerTouch(bool enabled);

  bool open_ = false;
  Ref<MenuItem> gear_;
  Ref<MenuItem> mapButton_;
  Ref<MenuItem> soundButton_;
};

}  // namespace marrowpine
