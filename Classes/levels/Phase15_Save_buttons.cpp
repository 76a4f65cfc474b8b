/*
 * Thrown buttons fly as physics bodies, but catches and misses are judged by hand: follow compares
 * each picture with the defender's catching area and each position with the water line.
 * createButton asks for throws from the left at every step, and from the right only at certain
 * star counts. update steps the world, lets follow handle each button and erases the spent ones.
 * The defender slides on a rail joint and is pulled by a mouse joint that exists only during a
 * drag. A splash that sets lost stops the updates and leads to gameComplite.
 */
#include "Classes/levels/Phase15_Save_buttons.h"

#include <limits>
#include <utility>

namespace marrowpine {
namespace {

constexpr float kStarScale = 0.8f;
// The warning comes two stars before a splash ends the level.
constexpr int kRedStars = 30;
constexpr int kFirstHardStars = 32;

constexpr Point kDefenderStart{384, 200};
// The part of the defender's picture that catches.
constexpr Size kCatchShare{0.8f, 0.5f};
// Only a button that has not bounced is judged here; a bounced one falls on to kOutOfSight.
constexpr float kSplashLine = 270;
constexpr float kOutOfSight = -100;

// Nothing collides, so masses play no part: a bounce is a velocity that the level gives.
constexpr Material kMaterial{.density = 20, .group = -1};
constexpr int kButtonLooks = 35;
// Metres a second.
const b2Vec2 kThrowsFromLeft[] = {{12, 5}, {18, 5}, {22, 5}};
const b2Vec2 kThrowsFromRight[] = {{-12, 6}, {-12, 5}, {-15, 5}};
constexpr float kSpin = 3;

// Between these ranges of stars, nothing new comes from the right.
constexpr struct {
  // Both ends count and the rows do not overlap, so at most one fits. At 25 or 34 stars, for
  // example, none does.
  int leastStars, mostStars, seconds;
} kPaces[] = {{20, 20, 3}, {26, 33, 2}, {36, 48, 2}, {51, 68, 1}, {71, std::numeric_limits<int>::max(), 1}};

std::string buttonPicture(int look) { return format("phase15_Buttons (%d).png", look); }

}  // namespace

Phase15_Save_buttons::Phase15_Save_buttons()
    : LevelContract({.number = 15, .bonusStars = 200, .endZ = 1500, .introZ = 1005}) {}

void Phase15_Save_buttons::build() {
  addSprite("phase15_ipadbg.jpg", kWindowCentre, 1);
  addSprite("phase15_ipadbg_UP.png", {512, 133}, 10);
  foliage_.plantOn(*this, 10);
  starIcon = addStarIcon(1001);
  starIcon->setScale(kStarScale);
  defenderSprite = addSprite("phase15_defander.png", kDefenderStart, 12);
  initPhysics();
  setUpdating(true);
  everyStep(&Phase15_Save_buttons::createButton);
  if (hintRequested()) once(3, &Phase15_Save_buttons::hintDisplay);
}

void Phase15_Save_buttons::initPhysics() {
  // It has no fixture and serves only as the fixed end of the rail and of the drag joint.
  groundBody = world.createBody(b2_staticBody);
  defenderBody = world.createBody(b2_dynamicBody, kDefenderStart);
  defenderBody->SetLinearDamping(2);
  defenderBody->SetAngularDamping(2);
  b2PolygonShape hull;
  // SetAsBox takes half sizes, so the hull is 7.6 metres wide and 4 high, centred a metre below
  // the body's origin. It gives the body its mass and decides whether a finger has hit the
  // defender; catching goes by the picture.
  hull.SetAsBox(3.8f, 2, {0, -1}, 0);
  addFixture(*defenderBody, hull, kMaterial);

  // A prismatic joint lets the body slide along the axis {1, 0} and prevents any turning, so the
  // defender also keeps its height.
  b2PrismaticJointDef railJointDef;
  railJointDef.Initialize(defenderBody, groundBody, defenderBody->GetWorldCenter(), {1, 0});
  world->CreateJoint(&railJointDef);
}

void Phase15_Save_buttons::hintDisplay() {
  constexpr Point kStart{455, 140};
  const auto hintHand = addHintHand(kStart);
  hintHand->setOpacity(0);
  hintHand->run(sequence(fadeIn(1), moveTo(1, {800, 140}), moveTo(1, kStart), fadeOut(0.5), removeSelf()));
}

// Both sides share buttonDelay: a fitting row sets the pace for the left throws too, from the next
// step on, and that pace stays when the star count leaves the row.
void Phase15_Save_buttons::createButton() {
  once(buttonDelay, &Phase15_Save_buttons::Add_Button);
  for (const auto& pace : kPaces) {
    if (game.currantStar < pace.leastStars || game.currantStar > pace.mostStars) continue;
    buttonDelay = pace.seconds;
    once(buttonDelay, &Phase15_Save_buttons::Add_Button2);
  }
}

void Phase15_Save_buttons::Add_Button() {
  // The roll goes from 1 to 36, and 36, one above the last button picture, means the grasshopper.
  const int look = 1 + randomBelow(kButtonLooks + 1);
  const bool grasshopper = look > kButtonLooks;
  // Starts lie off the left edge, at x from -450 to -180, which also varies how soon a throw
  // arrives.
  const Point start{-180 - randomBelow(271), 400 + randomBelow(101)};
  const auto sprite = addSprite(grasshopper ? "grasshopper_ani_1.png" : buttonPicture(look), start, 13);
  if (grasshopper) {
    sprite->run(forever(animate(0.2, {"grasshopper_ani_2.png", "grasshopper_ani_3.png",
                                      "grasshopper_ani_4.png", "grasshopper_ani_1.png"})));
  }
  // exchange returns the old flag and clears it, so the first throw is the slowest of the three
  // and later ones are random.
  const b2Vec2 velocity = std::exchange(firstThrow, false) ? kThrowsFromLeft[0] : randomOf(kThrowsFromLeft);
  // follow copies the body's angle to the picture, so a spin of 0 keeps the grasshopper level.
  throwButton(sprite, Side::Left, velocity, grasshopper ? 0 : kSpin);
}

// The bonus is offered along with throws from the right; Add_Button does not offer it.
void Phase15_Save_buttons::Add_Button2() {
  offerBonus();
  const int look = 1 + randomBelow(kButtonLooks);
  const Point start{1200 + randomBelow(301), 400 + randomBelow(101)};
  const b2Vec2 velocity = randomOf(kThrowsFromRight);
  throwButton(addSprite(buttonPicture(look), start, 13), Side::Right, velocity, -kSpin);
}

// The sprite is moved into the list in the last line, so its position and size have to be read
// before that. The side is stored because bounce and splash depend on it later.
void Phase15_Save_buttons::throwButton(Ref<Sprite> sprite, Side from, b2Vec2 velocity, float spin) {
  b2Body* body = world.createBody(b2_dynamicBody, sprite->position());
  addCircleFixture(*body, 0.7f * sprite->size().width / 2 / POINTS_PER_METRE, kMaterial);
  body->SetLinearVelocity(velocity);
  body->SetAngularVelocity(spin);
  buttons.push_back({.sprite = std::move(sprite), .body = body, .from = from});
}

void Phase15_Save_buttons::update() {
  // Two bounces in one step can skip a count.
  if (game.currantStar >= kRedStars && !std::exchange(starIsRed, true)) spinInRedStar(*starIcon, kStarScale);
  world.step();
  defenderSprite->setPosition(positionOf(*defenderBody));
  // erase returns the next button, so the iterator advances by itself only when a button stays.
  // Stopping at lost keeps a second splash in the same step from ending the level again.
  for (auto button = buttons.begin(); button != buttons.end() && !lost;) {
    if (!follow(*button)) {
      ++button;
      continue;
    }
    button->sprite->removeFromParent();
    world->DestroyBody(button->body);
    button = buttons.erase(button);
  }
}

// The water line is tested before the catch, so a button already below 270 splashes even if it
// overlaps the defender.
bool Phase15_Save_buttons::follow(Button& button) {
  const Point place = positionOf(*button.body);
  button.sprite->setPosition(place);
  button.sprite->setRotation(toDegrees(button.body->GetAngle()));
  if (button.bounced) return place.y < kOutOfSight;
  if (place.y < kSplashLine) {
    splash(button);
    return true;
  }
  const Size defender = defenderSprite->size();
  // Only the middle of the picture catches: a defender 400 by 200 points would catch within 320 by
  // 100.
  const Rect catching = Rect::around(
      defenderSprite->position(), {defender.width * kCatchShare.width, defender.height * kCatchShare.height});
  if (catching.intersects(button.sprite->boundingBox())) bounce(button);
  return false;
}

void Phase15_Save_buttons::bounce(Button& button) {
  const bool fromLeft = button.from == Side::Left;
  audio().playEffect("button jump.ogg");
  const Action spreading = animate(fromLeft ? 0.2 : 0.1, {"phase15_Ripple1.png", "phase15_Ripple2.png",
                                                          "phase15_Ripple3.png", "phase15_Ripple4.png"});
  addSprite("phase15_Ripple1.png", defenderSprite->position(), 11)->run(sequence(spreading, removeSelf()));
  // The velocity is replaced, not added to, so each bounce looks the same however fast the throw
  // was; the button goes on in the direction it came.
  button.body->SetLinearVelocity({fromLeft ? 20.0f : -20.0f, 10});
  // From here on follow skips the water and catch tests, so a button earns one star at most.
  button.bounced = true;
  addStar();
}

void Phase15_Save_buttons::splash(const Button& button) {
  audio().playEffect("water splash.ogg");
  const float x = button.sprite->position().x + (button.from == Side::Left ? 80 : 0);
  const auto water = addSprite("waterAnimation.png", {x, 240}, 10);
  // With the anchor at its foot and no height at first, the water grows upwards from y 240.
  water->setAnchor({0.5, 0});
  water->setScale(1, 0);
  water->run(sequence(scaleTo(0.3, 1), removeSelf()));
  if (game.currantStar < kFirstHardStars) return;
  lost = true;
  // The buttons hang still for the second before gameComplite.
  setUpdating(false);
  once(1, &Phase15_Save_buttons::gameComplite);
}

void Phase15_Save_buttons::touchesBegan(Touches touches) {
  const Touch& touch = touches.front();
  foliage_.touch(touch.position);
  // While a drag is on, another finger cannot take it over, and a drag starts only on the
  // defender's hull.
  if (dragJoint || !defenderBody->GetFixtureList()->TestPoint(toMetres(touch.position))) return;
  dragJoint = world.createMouseJoint(*groundBody, *defenderBody,
                                     {.forcePerKilogram = 1000000, .hertz = 10000, .dampingRatio = 0.1f});
  dragFinger = touch.id;
}

void Phase15_Save_buttons::touchesMoved(Touches touches) {
  for (const Touch& touch : touches) {
    // A pull across the rail would only fight it, and make the defender tremble.
    if (dragJoint && touch.id == dragFinger)
      dragJoint->SetTarget({toMetres(touch.position).x, dragJoint->GetTarget().y});
  }
}

// A cancelled drag stops the defender too: at a finger's speed it would glide off the screen for good.
void Phase15_Save_buttons::touchesEnded(Touches touches) {
  for (const Touch& touch : touches) {
    // Other fingers may lift without ending the drag.
    if (!dragJoint || touch.id != dragFinger) continue;
    defenderBody->SetLinearVelocity({0, 0});
    // The pointer is cleared together with the joint; a stale one would block the next drag and be
    // used by touchesMoved.
    world->DestroyJoint(std::exchange(dragJoint, nullptr));
  }
}

}  // namespace marrowpine
