// The balloon game: a bow turns towards the finger, each tap looses an arrow, and each balloon hit scores 1.
#pragma once

#include "Classes/minigames/MiniGameShell.h"

namespace marrowpine {

class Bubblel_Shooter : public MiniGameShell {
 public:
  static Ref<Scene> scene() { return Scene::holding(create()); }
  static Ref<Bubblel_Shooter> create() { return make<Bubblel_Shooter>(); }
  Bubblel_Shooter();

 private:
  // A balloon or an arrow, with the hidden box that travels along and decides its hits.
  struct Flyer {
    Ref<Sprite> sprite;
    Ref<Sprite> box;

    void run(const Action& action) const;
    void remove() const;
    bool gone() const { return !box->parent(); }
  };

  void build() override;
  void startPlay() override;
  void fingerDown(const Touch& touch) override;
  void fingerMoved(const Touch& touch) override;

  Flyer addFlyer(const std::string& picture, Point position, const std::string& boxPicture,
                 Point boxPosition);
  void Create_Baloon();
  void Shoot();
  void isShootMethod() { bowArrow->setVisible(true); }
  void popBalloons();

  Ref<Layer> bowLayer;
  // Shows while the bow is armed.
  Ref<Sprite> bowArrow;
  // Oldest first.
  std::vector<Flyer> balloons_;
  std::vector<Flyer> arrows_;
};

}  // namespace marrowpine
