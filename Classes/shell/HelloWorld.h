// The main screen: a title that flies, walks and pops into place, things to poke, and the way to the level
// map.
#pragma once

#include "Classes/economy/QVRRewards.h"
#include "Classes/shell/ShellScreen.h"

namespace marrowpine {

class HelloWorld : public ShellScreen {
 public:
  static Ref<Scene> scene() { return Scene::holding(make<HelloWorld>()); }
  void init() override;

 private:
  struct Bug {
    Ref<Sprite> sprite;
    ActionId walk = ActionId::None;
  };

  void addPlayButton();
  void addTitlePieces();
  void addFurniture();
  void addBugsAndButtons();
  void offerDailyBonus();
  void hidemore();

  void Title_Effect();
  void Title_Bugs_Effect();
  void Title_Buttons_Effect();
  void TitleSound();
  void StartTitleSound() { titleVoicePlaying_ = false; }
  void Bugs_Animation();
  void chaseAway(std::size_t bug);

  void play();
  void switchSound();
  void showMiniGames() override;
  void touchesBegan(Touches touches) override;
  void touchesMoved(Touches touches) override { logTouch("Moved", touches.front().position); }
  void touchesEnded(Touches touches) override { logTouch("Ended", touches.front().position); }
  void backKeyPressed() override;

  Ref<MenuItem> playButton_;
  Ref<MenuItem> soundButton_;
  std::vector<Ref<Sprite>> titlePieces_;
  std::vector<Ref<Sprite>> titleButtons_;
  std::vector<Ref<Sprite>> objects_;
  std::vector<Ref<Sprite>> drawers_;
  std::vector<Bug> bugs_;
  std::weak_ptr<QVRRewards> dailyBonus_;
  // How much of the title has been sent on its way.
  std::size_t piecesSent_ = 0;
  std::size_t bugsSent_ = 0;
  std::size_t buttonsShown_ = 0;
  bool titleVoicePlaying_ = false;
};

}  // namespace marrowpine
