/*
 * Builds the machine from sprites and leaves it to run by itself: the cogs, the top of the second
 * cog and the fork repeat their actions for ever, while a half-second timer moves one lit lamp
 * along the row.
 */
#include "Classes/levels/VacuumMachine.h"

namespace marrowpine {
namespace {

struct Cog {
  Point position;
  int z;
  double turnSeconds;
  float turn;
};
constexpr Cog kCogs[] = {
    {{697, 301}, 0, 3, 360}, {{670, 511}, 0, 1, -360}, {{784, 509}, -1, 1, -360}, {{296, 213}, -1, 1, -360}};
constexpr Point kMeter{448, 489};

}  // namespace

void VacuumMachine::init() {
  addSprite("phase7_Machine.png", kWindowCentre);
  // Pictures are numbered by place in the table, so moving an entry of kCogs gives it another
  // cog's picture.
  for (int number = 1; const Cog& cog : kCogs) {
    addSprite(format("phase7_Cog%d.png", number++), cog.position, cog.z)
        ->run(forever(rotateBy(cog.turnSeconds, cog.turn)));
  }
  const auto cogTop = addSprite("phase7_Cog_2_top.png", {665, 510});
  cogTop->setAnchor({0.3, 0.4});
  cogTop->run(forever(sequence(rotateTo(0.5, -20), delay(0.2), rotateTo(0.5, 0))));

  addSprite("phase7_Mete_Back.png", kMeter);
  addSprite("phase7_Mter_Glass.png", kMeter);
  const auto fork = addSprite("phase7_FOrk.png", {446, 426});
  fork->setAnchor({0.5, 0});
  fork->run(forever(sequence(rotateTo(1, -10), delay(1), rotateTo(1, 10))));
  addSprite("phase7_meter_part.png", kMeter);

  for (int place = 0; Ref<Sprite> & light : lights_)
    light = addSprite("phase7_Off.png", {475 + 75 * place++, 140});
  every(0.5, &VacuumMachine::lightOnOff);
}

void VacuumMachine::lightOnOff() {
  for (const Ref<Sprite>& light : lights_) light->setPicture("phase7_Off.png");
  // The counter runs on and the remainder picks the lamp: with four lamps, count 5 lights lamp 1.
  lights_[nextLight_++ % lights_.size()]->setPicture("phase7_On.png");
}

}  // namespace marrowpine
