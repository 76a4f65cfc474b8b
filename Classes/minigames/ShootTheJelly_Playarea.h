// The jelly game: a ladybird turns towards the finger and shoots at falling jellies, for 2 points each. A
// jelly that reaches the table ends the run.
#pragma once

#include "Classes/minigames/MiniGameShell.h"

namespace marrowpine {

class ShootTheJelly_Playarea : public MiniGameShell {
 public:
  static Ref<Scene> scene() { return Scene::holding(create()); }
  static Ref<ShootTheJelly_Playarea> create() { return make<ShootTheJelly_Playarea>(); }
  ShootTheJelly_Playarea();

 private:
  void build() override;
  void startPlay() override;
  void onEnd() override;
  void fingerDown(const Touch& touch) override;
  void fingerMoved(const Touch& touch) override;
  void fingerUp(const Touch&) override { rest(); }
  void fingerCancelled(const Touch&) override { rest(); }

  // Tells whether the touch was high enough to count.
  bool aimAt(Point point);
  void characterAction();
  void rest();
  void Shoot();
  void Create_Jelly();
  void burstJellies();
  void checkLosingLine();

  Ref<Layer> characterLayer;
  std::vector<Ref<Sprite>> parts_;
  bool excited_ = false;
  // Oldest first.
  std::vector<Ref<Sprite>> jellies_;
  std::vector<Ref<Sprite>> bullets_;
  Ref<Sprite> lastBullet_;
};

}  // namespace marrowpine
