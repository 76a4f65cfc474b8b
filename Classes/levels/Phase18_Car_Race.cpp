/*
 * Runs the race in two loops that share the car, things_, speed and power. throttleTo starts the
 * first: moveBg scrolls the road, drains the battery and gives stars, and createHurders sends
 * obstacles, until StopBg has braked to a halt and cancels them. The second, update, runs from
 * build on: it steps the physics world, copies the car's place to its body, moves the other
 * sprites after their bodies and removes what is spent. The road moves and not the car, which
 * steer only shifts sideways.
 */
#include "Classes/levels/Phase18_Car_Race.h"

#include <algorithm>

#include "Classes/app/Sound.h"
#include "Classes/physics/ShapeCache.h"

namespace marrowpine {
namespace {

constexpr const char* kEngineSound = "car sound.ogg";
constexpr float kTileLength = 1536;
constexpr Point kCarStart{512, 273};
constexpr int kCarZ = 19;
constexpr float kSteerPerStep = 3;
constexpr float kTiltPerStep = 0.5f;
constexpr float kMostTilt = 30;
constexpr float kBrakingPerStep = 0.5f;
// How far the hint hand's fingertip stands beside the middle of its picture.
constexpr float kFingertipAside = 50;

constexpr const char* kBars[] = {"Red", "Red", "Orange", "Orange", "Green", "Green", "Green", "Green"};
// Eight bars of 200 steps each make up the 1600 of kFullPower.
constexpr int kPowerPerBar = 200;

// Half sizes, in metres.
const b2Vec2 kCarShape{1.6f, 3.5f};
const b2Vec2 kBatteryShape{2, 0.9f};
constexpr float kEntryY = 1000;

// Falls no faster than the traffic drives.
b2BodyDef damped() {
  b2BodyDef definition;
  definition.linearDamping = 2;
  definition.angularDamping = 2;
  return definition;
}

b2BodyDef upright(b2BodyDef definition = {}) {
  definition.fixedRotation = true;
  return definition;
}

float randomLane() { return static_cast<float>(100 + randomBelow(501)); }

}  // namespace

void Phase18_Car_Race::build() {
  addSprite("phase18_Repeat_Ipad copy.jpg", kWindowCentre, 1);
  // The tiles stand end to end, with their lower edges at 0 and 1536. moveBg sends each one back
  // up when it has passed below the window, so two are enough for an endless road.
  for (int index = 0; index < 2; ++index) {
    roadTiles_[index] = addSprite("phase18_Repeat_Ipad.jpg", {0, kTileLength * index}, 3 - index);
    roadTiles_[index]->setAnchor({0, 0});
  }
  addSprite("phase18_batteryPanal.png", {513, 132}, 20);
  for (int bar = 0; bar < std::ssize(powerBars); ++bar) {
    powerBars[bar] = addSprite(format("phase18_%s.png", kBars[bar]), {430 + 28 * bar, 125}, 23);
  }
  const auto addSlide = [this](const char* track, Point place, Point rest) {
    return Slide{addSprite(track, place, 21), addSprite("phase18_Cursor_rightLeft.png", rest, 21), rest};
  };
  steering_ = addSlide("phase18_Down_rightLeft.png", {66, 174}, {66, 175});
  throttle_ = addSlide("phase18_Back_upDown.png", {955, 174}, {957, 172});

  car = addSprite("phase18_Car_Main.png", kCarStart, kCarZ);
  car->addSprite("phase18_Light_on.png", {76, 385}, 1);
  // Box2D lets neither gravity nor a collision move a static body, so the car stays where steering
  // puts it and update sets the body's transform by hand.
  carBody = world.createBody(b2_staticBody, kCarStart);
  addBoxFixture(*carBody, kCarShape, {.density = 30, .friction = 1, .group = 1});
  // createPumpkin looks its outline up in this cache by name, so the file is loaded before the
  // first pumpkin can come.
  ShapeCache::sharedShapeCache().addShapesWithFile("ston.plist");

  setUpdating(true);
  everyStep(&Phase18_Car_Race::steer);
  once(15, &Phase18_Car_Race::createHalicopter);
  if (hintRequested()) once(1.2, &Phase18_Car_Race::hintDisplay);
}

void Phase18_Car_Race::hintDisplay() {
  for (const auto& [from, to] : {std::pair<Point, Point>{{158, 107}, {80, 107}}, {{1010, 154}, {1010, 80}}}) {
    const auto hand = addHintHand(from, 500);
    hand->run(sequence(moveTo(1, to), moveTo(1, from), moveTo(1, to), removeSelf()));
    if (from.x < kWindowCentre.x) continue;
    // At the rim the hand would stand half outside: it reaches in from the left, its fingertip on the slot.
    const float width = hand->size().width;
    // For a hand 200 wide this gives (100 + 50 + 1010 - 957) / 200 = 1.015. The middle then stands
    // 103 left of 1010, at 907, and the fingertip 50 further right, at 957, on the slot.
    hand->setFlippedX(true);
    hand->setAnchor({(width / 2 + kFingertipAside + from.x - throttle_.rest.x) / width, 0.5f});
  }
}

void Phase18_Car_Race::createHalicopter() {
  const bool fromLeft = randomBelow(2) == 0;
  const Point from{fromLeft ? -400 : 1200, randomBelow(751)};
  const Point to{fromLeft ? 1200 : -400, 200 + randomBelow(601)};
  const auto plane = addSprite("phase18_plane.png", from, 100);
  // Sprites turn clockwise while atan2 counts counterclockwise, hence the minus. From the right
  // the run is negative: a level flight gives a half turn.
  plane->setRotation(-toDegrees(std::atan2(to.y - from.y, fromLeft ? 1900.f : -1700.f)));
  plane->run(sequence(moveTo(3, to), removeSelf()));
}

void Phase18_Car_Race::steerTo(float knobX) {
  // A finger beyond the end of the slot leaves the knob where it last was, and the steering side
  // with it.
  if (knobX <= 29 || knobX >= 96) return;
  steering_.knob->setPosition({knobX, steering_.rest.y});
  if (knobX != steering_.rest.x) steerSide_ = knobX < steering_.rest.x ? -1 : 1;
}

void Phase18_Car_Race::throttleTo(float knobY) {
  if (knobY <= 139 || knobY >= 205) return;
  throttle_.knob->setPosition({throttle_.rest.x, knobY});
  if (knobY < throttle_.rest.y) everyStep(&Phase18_Car_Race::StopBg);
  if (knobY <= throttle_.rest.y) return;

  // Above its rest at 172 the knob has three speeds: 180 gives 6, 190 gives 12 and 200 gives 18.
  // While the speed is locked the knob still moves but chooses none.
  if (!speedLocked) speed = knobY <= 183 ? 6 : knobY <= 194 ? 12 : 18;
  if (!started) PlayCarSound();
  started = true;
  // Under a steering finger the tilt is the steering's.
  if (steerSide_ == 0 && !car->hasActions()) car->run(rotateTo(0.5, 0));
  every(10, &Phase18_Car_Race::PlayCarSound);
  every(5, &Phase18_Car_Race::createHurders);
  everyStep(&Phase18_Car_Race::moveBg);
}

void Phase18_Car_Race::steer() {
  const float x = car->position().x;
  // This step stays scheduled after a halt, so started is what keeps a standing car from sliding
  // sideways.
  if (!started || steerSide_ == 0 || (steerSide_ < 0 ? x <= 100 : x >= 924)) return;
  const auto side = static_cast<float>(steerSide_);
  car->setPosition({x + side * kSteerPerStep, kCarStart.y});
  // Multiplying by side lets one test serve both directions: at -30 degrees, steering left gives
  // 30 and the tilt stops. From upright that takes 60 steps.
  if (side * car->rotation() < kMostTilt) car->setRotation(car->rotation() + side * kTiltPerStep);
}

void Phase18_Car_Race::PlayCarSound() {
  // Without this, each ten-second repeat would lay another engine loop over the last. It cuts the
  // other effects short as well.
  audio().stopAllEffects();
  playLoop(kEngineSound);
}

void Phase18_Car_Race::moveBg() {
  setLooseThingsAwake(true);
  for (const Ref<Sprite>& tile : roadTiles_) {
    tile->setPosition({0, tile->position().y - speed});
    if (tile->position().y > -kTileLength) continue;
    tile->setPosition({0, kTileLength});
    // The first tile wraps once in every two stretches, so the bonus is offered half as often as a
    // star is given.
    if (tile == roadTiles_[0]) {
      offerBonus();
      audio().playEffect("line cross drag.ogg");
    }
    addStar();
  }

  // The battery drains by the step and not by the distance, so speed pays: 1600 steps cover 9600
  // points, about 6 tiles, at speed 6, but 28800, about 18 tiles, at speed 18.
  setPower(power - 1);
  // power falls by exactly one each time, so testing for equality cannot miss either mark.
  if (power == 800 || power == 200) createBatteryPower();
  if (power > 0) return;
  // One call only takes off a little speed. With power at 0 or below, moveBg comes back here at
  // each step until StopBg reaches the halt and cancels it.
  StopBg();
  setTouchOff();
  once(3, &Phase18_Car_Race::gameComplite);
}

// One step of braking, or the halt.
void Phase18_Car_Race::StopBg() {
  // From speed 6, thirteen calls bring it to -0.5, and the fourteenth goes on to the halt.
  if (speed >= 0) {
    speed -= kBrakingPerStep;
    return;
  }
  started = false;
  speedLocked = false;
  setLooseThingsAwake(false);
  for (Thing& thing : things_) {
    if (thing.kind == Kind::Car) thing.kind = Kind::LeavingCar;
  }
  stopLoop(kEngineSound);
  debugLog("STOp SOUND");
  for (const auto operation : {&Phase18_Car_Race::PlayCarSound, &Phase18_Car_Race::createHurders,
                               &Phase18_Car_Race::moveBg, &Phase18_Car_Race::StopBg}) {
    cancel(operation);
  }
}

void Phase18_Car_Race::setPower(int steps) {
  power = steps;
  // A bar stays lit until its last step is used: 201 shows two bars, 200 only one.
  for (int bar = 0; bar < std::ssize(powerBars); ++bar)
    powerBars[bar]->setVisible(power > bar * kPowerPerBar);
}

b2Body& Phase18_Car_Race::addThing(Kind kind, const char* picture, float x, int z,
                                   const b2BodyDef& definition) {
  things_.push_back({kind, addSprite(picture, {x, kEntryY}, z),
                     world.createBody(b2_dynamicBody, {x, kEntryY}, definition)});
  // The physics world owns the body, so this reference stays good when things_ grows and moves its
  // elements, until update destroys the body.
  return *things_.back().body;
}

void Phase18_Car_Race::createHurders() {
  const int choice = randomBelow(3);
  if (choice == 2) return createPumpkin();
  b2Body& body = addThing(Kind::Car, choice == 0 ? "phase18_Car_Green.png" : "phase18_Car_pink.png",
                          randomLane(), kCarZ, upright(damped()));
  // A restitution above 1 throws the car off faster than it came.
  addBoxFixture(body, kCarShape, {.density = 20, .friction = 1, .restitution = 10, .group = 1});
}

void Phase18_Car_Race::createPumpkin() {
  b2BodyDef spinning = damped();
  spinning.angularVelocity = 2;
  b2Body& body = addThing(Kind::Pumpkin, "phase18_pumpkin.png", randomLane(), kCarZ, spinning);
  ShapeCache::sharedShapeCache().addFixturesToBody(&body, "phase18_pumpkin");
}

void Phase18_Car_Race::createBatteryPower() {
  b2Body& body = addThing(Kind::Battery, "phase18_Battery.png",
                          static_cast<float>(200 + 300 * randomFraction()), 10, upright());
  addBoxFixture(body, kBatteryShape, {.density = 20, .friction = 1, .group = 1});
}

// Pumpkins and batteries lie on the road, so they come nearer only while the car drives.
void Phase18_Car_Race::setLooseThingsAwake(bool awake) {
  // Box2D does not simulate a sleeping body, and putting it to sleep clears its velocity, so after
  // a halt these things start again from rest.
  for (const Thing& thing : things_) {
    if (thing.kind == Kind::Pumpkin || thing.kind == Kind::Battery) thing.body->SetAwake(awake);
  }
}

void Phase18_Car_Race::update() {
  world.step();
  carBody->SetTransform(toMetres(car->position()), -toRadians(car->rotation()));
  std::erase_if(things_, [this](const Thing& thing) {
    // follow comes first because it moves the sprite whose box collect then tests against the car.
    if (!follow(thing) && !collect(thing)) return false;
    // Box2D forbids destroying a body during a step; here the step is over.
    world->DestroyBody(thing.body);
    thing.sprite->removeFromParent();
    return true;
  });
  for (Thing& thing : things_) meetCar(thing);
}

bool Phase18_Car_Race::collect(const Thing& thing) {
  // With the battery already empty, one met while the car rolls out no longer saves the race.
  if (thing.kind != Kind::Battery || power <= 0) return false;
  if (!Rect::around(car->position(), car->size()).intersects(thing.sprite->boundingBox())) return false;
  audio().playEffect("power charge 2.ogg");
  setPower(kFullPower);
  return true;
}

bool Phase18_Car_Race::follow(const Thing& thing) {
  const bool leaving = thing.kind == Kind::LeavingCar;
  if (leaving) {
    thing.body->SetLinearVelocity({0, static_cast<float>(leaveSpeed)});
    // All leaving cars share this counter, which wraps from 100 to 0. With two of them, one gets
    // 0, 2, 4 and the other 1, 3, 5 metres a second.
    leaveSpeed = (leaveSpeed + 1) % 101;
  }
  thing.sprite->setPosition(positionOf(*thing.body));
  return thing.sprite->position().y < -100 || (leaving && thing.sprite->position().y > 2000);
}

// A meeting sounds once, as it begins, and does no harm.
void Phase18_Car_Race::meetCar(Thing& thing) {
  const bool before = thing.touchingCar;
  thing.touchingCar = std::ranges::any_of(
      world.contacts(), [&](const MyContact& contact) { return contact.partnerOf(carBody) == thing.body; });
  if (!thing.touchingCar) return;
  // Set again at each step of contact, hence before the return for old meetings. If several things
  // touch the car at once, the last in things_ decides.
  speedLocked = started && thing.kind == Kind::Pumpkin;
  if (before || thing.kind == Kind::Battery) return;
  audio().playEffect(thing.kind == Kind::Pumpkin ? "insect_ee ha.ogg" : "accident with car.ogg");
  if (thing.kind == Kind::Pumpkin) debugLog("speedOfCasr =%f", speed);
}

void Phase18_Car_Race::touchesBegan(Touches touches) {
  for (const Touch& touch : touches) {
    for (Slide* slide : {&steering_, &throttle_}) {
      // A finger must land on the knob to take hold of it. After that it is known by its id, so it
      // may stray off the track.
      if (!slide->track->contains(touch.position) || !slide->knob->contains(touch.position)) continue;
      playClick();
      slide->finger = touch.id;
    }
  }
}

void Phase18_Car_Race::touchesMoved(Touches touches) {
  for (const Touch& touch : touches) {
    if (steering_.finger == touch.id) steerTo(touch.position.x);
    if (throttle_.finger == touch.id) throttleTo(touch.position.y);
  }
}

void Phase18_Car_Race::touchesEnded(Touches touches) {
  for (const Touch& touch : touches) {
    // The fingers are compared here before the loop below forgets them.
    if (steering_.finger == touch.id) {
      steerSide_ = 0;
      if (started) car->run(rotateTo(0.3, 0));
    }
    if (throttle_.finger == touch.id) everyStep(&Phase18_Car_Race::StopBg);
    for (Slide* slide : {&steering_, &throttle_}) {
      if (slide->finger != touch.id) continue;
      slide->finger.reset();
      slide->knob->setPosition(slide->rest);
    }
  }
}

}  // namespace marrowpine
