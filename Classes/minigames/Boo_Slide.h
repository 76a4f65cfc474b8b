// The sliding star game: a swipe slides a ladybird across a board until a block or the edge stops it, and
// every star that it touches on the way scores a point.
#pragma once

#include "Classes/minigames/MiniGameShell.h"

namespace marrowpine {

class Boo_Slide : public MiniGameShell {
 public:
  static Ref<Scene> scene() { return Scene::holding(create()); }
  static Ref<Boo_Slide> create() { return make<Boo_Slide>(); }
  Boo_Slide();

 private:
  void build() override;
  void startPlay() override;
  void update() override;
  void fingerDown(const Touch& touch) override;
  void fingerMoved(const Touch& touch) override;
  void fingerUp(const Touch& touch) override { fingerCancelled(touch); }
  void fingerCancelled(const Touch& touch) override;

  void Generate_Star();
  void Schedule_Star();
  void Reset_Intersect() { pickupEnabled = true; }

  int layout_ = 0;
  // The finger that may still make one slide, as it came down.
  std::optional<Touch> swipe_;
  bool pickupEnabled = true;
  int starAge = 0;
  Ref<Sprite> character;
  Ref<Sprite> star;
};

}  // namespace marrowpine
