// Level 18, Car race: one finger steers and another works the throttle. Every stretch of road earns a star,
// and falling batteries keep the car going; the level ends when its battery is empty.
#pragma once

#include "Classes/levels/LevelContract.h"
#include "Classes/physics/PhysicsWorld.h"

namespace marrowpine {

class Phase18_Car_Race : public LevelContract {
 public:
  static Ref<Phase18_Car_Race> create() { return make<Phase18_Car_Race>(); }
  static Ref<Scene> scene() { return Scene::holding(create()); }
  Phase18_Car_Race() : LevelContract({.number = 18, .bonusStars = 100, .endZ = 1500, .starCounterZ = 999}) {}

  void draw(DrawList& list, const Transform& toScreen) override { world.drawDebug(list, toScreen); }

 private:
  static constexpr int kFullPower = 1600;

  // What comes down the road. Cars drive off upwards when the player's has halted.
  enum class Kind { Car, LeavingCar, Pumpkin, Battery };
  struct Thing {
    Kind kind;
    Ref<Sprite> sprite;
    b2Body* body;
    bool touchingCar = false;
  };
  struct Slide {
    Ref<Sprite> track;
    Ref<Sprite> knob;
    Point rest;
    std::optional<int> finger{};
  };

  void build() override;
  void hintDisplay();
  void createHalicopter();

  // ---- Driving.
  void steerTo(float knobX);
  void throttleTo(float knobY);
  void steer();
  void PlayCarSound();
  void moveBg();
  void StopBg();
  void setPower(int steps);

  // ---- The things on the road.
  b2Body& addThing(Kind kind, const char* picture, float x, int z, const b2BodyDef& definition);
  void createHurders();
  void createPumpkin();
  void createBatteryPower();
  void setLooseThingsAwake(bool awake);
  void update() override;
  // Both tell whether the thing is spent.
  bool collect(const Thing& thing);
  bool follow(const Thing& thing);
  void meetCar(Thing& thing);

  void touchesBegan(Touches touches) override;
  void touchesMoved(Touches touches) override;
  void touchesEnded(Touches touches) override;
  void touchesCancelled(Touches touches) override { touchesEnded(touches); }

  PhysicsWorld world;
  b2Body* carBody = nullptr;
  Ref<Sprite> car;
  std::array<Ref<Sprite>, 2> roadTiles_;
  std::array<Ref<Sprite>, 8> powerBars;
  std::vector<Thing> things_;
  Slide steering_;
  Slide throttle_;
  // -1 to the left, 1 to the right.
  int steerSide_ = 0;
  // In points a step; and the steps of driving that are left in the battery.
  float speed = 0.5f;
  int power = kFullPower;
  bool started = false;
  // A pumpkin jams the throttle until the car meets something else, or halts.
  bool speedLocked = false;
  int leaveSpeed = 0;
};

}  // namespace marrowpine
