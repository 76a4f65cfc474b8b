// The menu of the six mini-games, which a host lays over itself as a direct child. A chosen game is pushed as
// a scene and only has to pop itself: the menu notices the return, and pauses its host again.
#pragma once

#include "Classes/minigames/MiniGameTable.h"

namespace marrowpine {

class MiniGame_LevelScreen : public Layer {
 public:
  static Ref<MiniGame_LevelScreen> create() { return make<MiniGame_LevelScreen>(); }
  void init() override;

 private:
  void choose(const MiniGameEntry& entry);
  void close();
  void check_Games();

  void onEnter() override;
  void touchesEnded(Touches touches) override;
  void backKeyPressed() override;

  // From the choice of a game until its return; the items are ignored meanwhile.
  bool minigameSelaction = false;
  bool gameReturned_ = false;
};

}  // namespace marrowpine
