// The bicycle game: two buttons move a rider between three lanes of a scrolling road. Every hurdle left
// behind scores, a watch puts time on the clock, and an arrow speeds the road up until a hurdle is knocked
// over.
#pragma once

#include "Classes/minigames/MiniGameShell.h"

namespace marrowpine {

class Bicycle_Playarea : public MiniGameShell {
 public:
  static Ref<Scene> scene() { return Scene::holding(create()); }
  static Ref<Bicycle_Playarea> create() { return make<Bicycle_Playarea>(); }
  Bicycle_Playarea();

 private:
  // Oldest first.
  using RoadObjects = std::vector<Ref<Sprite>>;

  void build() override;
  void startPlay() override;

  Ref<MenuItem> addLaneButton(const char* picture, Point foot, int lanesUp);
  void changeLane(int lanesUp, MenuItem& button);

  void fun_backGround_Move();
  void fun_SpeedAction();
  void fun_Reset_Speed();
  void scroll(float step);

  void fun_Generate_Pattern();
  void addHurdle(Point position);
  void addPickup(RoadObjects& kind, const char* picture);

  void fun_Check_InterSect();
  // The first of them that touches the rider in his lane, or null.
  Ref<Sprite> firstHit(const RoadObjects& kind) const;
  void knockOver(Sprite& hurdle);
  void collectWatch(Sprite& watch);
  void collectArrow(Sprite& arrow);
  void fun_ProgressFill();

  // From 0 at the bottom.
  int currentLane = 0;
  std::array<Ref<Sprite>, 4> roadPieces;
  Ref<Sprite> riderSprite;
  std::vector<Ref<Sprite>> tyres_;
  Ref<MenuItem> upItem;
  Ref<MenuItem> downItem;
  Ref<Label> timeBonusLabel;
  RoadObjects hurdles_;
  RoadObjects watches_;
  RoadObjects arrows_;
  int hurdlesFreed_ = 0;
};

}  // namespace marrowpine
