/*
 * Keeps a pile of physics buttons and an endless train of carts going, and matches the two by drag
 * and drop. update() gives a cart its type, starts a wave when the shelf is empty or the clock has
 * run out, steps the world and then copies the bodies' places to the sprites. A held button's
 * sprite follows the finger instead, and letting go sends it through judge(). buttonCounterArry
 * and isTypeGiven link pile and train: they tell cartButton() which types on the shelf still wait
 * for a cart.
 */
#include "Classes/levels/Phase5_Sort_Buttons.h"

#include <algorithm>

#include "Classes/physics/ShapeCache.h"

namespace marrowpine {
namespace {

constexpr int kButtonsPerWave = 5;
constexpr double kWaveSeconds = 40;
// From this wave on the clock is red and one wrong drop ends the level.
constexpr int kFirstHardWave = 20;

constexpr Point kButtonStart{0, 1000};
constexpr float kGapAroundButton = 10;
constexpr Material kButtonMaterial{.density = 5, .friction = 0.1f, .restitution = 0.3f, .group = 1};
constexpr int kButtonZ = 100;
constexpr Point kChute{47, 555};
// The floor, the left wall, the ramp that brings back what bounces to the left, and the right wall.
constexpr std::pair<Point, Point> kGroundEdges[] = {
    {{0, 250}, {1024, 250}}, {{0, 0}, {0, 600}}, {{0, 600}, {-2000, 1000}}, {{1024, 0}, {1024, 768}}};

constexpr Point kFirstCart{1200, 115};
constexpr float kCartSpacing = 425;
constexpr int kTrainZ = 10;
constexpr Size kCatchSquare{200, 200};
// Where carts are given their type, just before their sign comes into view.
constexpr Rect kCheckZone = Rect::around({1100, 100}, {84, 84});
// Within a cart.
constexpr int kRopeZ = 9, kCartZ = 10, kInsideCartZ = 15, kCartFrontZ = 20, kOverCartZ = 21;

// The needle goes from -kNeedleLimit, for an empty shelf, to kNeedleLimit.
constexpr float kNeedleLimit = 30;
// From -30 to 30 there is room for 60 / 3 = 20 unsorted buttons; the twenty-first tips the needle
// to 33 and ends the level.
constexpr float kDegreesPerButton = 3;

std::string buttonPicture(int type) { return format("phase5_Buttons (%d).png", type); }

}  // namespace

Phase5_Sort_Buttons::Phase5_Sort_Buttons()
    : LevelContract({.number = 5, .bonusStars = 40, .endZ = 1500, .starCounterZ = 500}) {}

void Phase5_Sort_Buttons::build() {
  initPhysics();
  addClock(501);
  if (hintRequested()) once(7, &Phase5_Sort_Buttons::hintDisplay);
  addScenery();
  addCarts();
  everyStep(&Phase5_Sort_Buttons::moveLayer);
  // Needs the ground, the clock and the needle in place, since each new button raises the needle.
  startWave();
  setUpdating(true);
}

void Phase5_Sort_Buttons::initPhysics() {
  b2Body* groundBody = world.createBody(b2_staticBody);
  for (const auto& [from, to] : kGroundEdges) addEdgeFixture(*groundBody, from, to);
  ShapeCache& shapes = ShapeCache::sharedShapeCache();
  shapes.addShapesWithFile("panal.plist");
  // The collision shape sits at kChute like the panel's sprite, so the two have to move together.
  shapes.addFixturesToBody(world.createBody(b2_staticBody, kChute), "phase5_Panel");
}

void Phase5_Sort_Buttons::addScenery() {
  addSprite("phase5_bg-ipad.jpg", kWindowCentre, 1);
  addSprite("phase5_Top.png", {512, 81}, 10);
  addSprite("phase5_rope.png", {108, 393}, 2);
  const Action turning = forever(rotateBy(10, 360));
  addSprite("phase5_Cog1.png", {63, 475}, 2)->run(turning);
  addSprite("phase5_Cog2.png", {133, 337}, 2)->run(turning);
  addSprite("phase5_Cog2_top.png", {93, 337}, 2);
  addSprite("phase5_Panel.png", kChute, 5);

  constexpr Point kMeter{930, 566};
  addSprite("phase5_Meter_back.png", kMeter, 2);
  addSprite("phase5_meter_glass.png", kMeter, 3);
  needle = addSprite("phase5_Fork.png", {949, 558}, 3);
  needle->setAnchor({0.5, 0});
  needle->setRotation(-kNeedleLimit);
  addSprite("phase5_Meter_part.png", kMeter, 3);
}

void Phase5_Sort_Buttons::addCarts() {
  Point place = kFirstCart;
  for (Cart& cart : carts) {
    cart.node = add(Node::create(), place, kTrainZ);
    // A rope lies under the next cart too, which is added later.
    cart.node->addSprite("phase5_Rope_cart.png", {202, 0}, kRopeZ);
    cart.node->addSprite("phase5_Cart.png", {}, kCartZ);
    const auto front = cart.node->addSprite("phase5_Cart_up.png", {}, kCartFrontZ);
    cart.checkBox = front->addSprite(buttonPicture(10), {185, 126});
    place.x += kCartSpacing;
  }
}

void Phase5_Sort_Buttons::hintDisplay() {
  if (buttons.empty()) return;
  addHintHand(buttons.back().sprite->position(), 500)
      ->run(sequence(moveTo(1, carts.front().node->position()), removeSelf()));
}

void Phase5_Sort_Buttons::update() {
  cartButton();
  checkGroundIseEmpty();
  // The clock brings a new wave even while old buttons lie on the shelf, so the pile grows.
  if (clockRanOut()) startWave();
  world.step();
  for (const Button& button : buttons) {
    // The body of a held button stays in the pile, so after a missed or wrong drop the sprite
    // jumps back to it here.
    if (button.finger) continue;
    button.sprite->setPosition(positionOf(*button.body));
    button.sprite->setRotation(toDegrees(button.body->GetAngle()));
  }
}

// The train is endless: a cart that has left on the left joins its tail.
void Phase5_Sort_Buttons::moveLayer() {
  for (const Cart& cart : carts) {
    Point place = cart.node->position() - Point{1, 0};
    // Adding 12 * 425 = 5100 keeps the spacing: from -425 the cart goes to 4675, which is 425
    // behind the one at 4250.
    if (place.x <= -kCartSpacing) {
      place.x += kCarts * kCartSpacing;
      // Drawn last again, over the rope of the cart that it now follows.
      cart.node->setZ(kTrainZ);
    }
    cart.node->setPosition(place);
  }
}

// Carts are given the types on the shelf in turn, so that every button gets its chance.
void Phase5_Sort_Buttons::cartButton() {
  Cart& cart = carts[cartCursor];
  if (!kCheckZone.contains(cart.node->position())) return;
  // Moving on at once gives a cart one type per pass, though it stays in the zone for many steps.
  // The zone is 84 wide and the carts are 425 apart, so no two are inside together.
  cartCursor = (cartCursor + 1) % kCarts;

  // The types still owed a cart may have been sorted meanwhile.
  if (nextTypeToOffer() == kNoType) isTypeGiven = {};
  const int type = nextTypeToOffer();
  // Happens when the last button was sorted since the previous step, as update() refills the shelf
  // only after this call. The cart then keeps the type it had.
  if (type == kNoType) return;
  cart.wants = type;
  cart.checkBox->setPicture(buttonPicture(type));
  isTypeGiven[type] = true;
  // Ends the cycle with its last type. With types 2 and 5 on the shelf, the carts get 2, 5, 2, 5
  // and so on.
  if (nextTypeToOffer() == kNoType) isTypeGiven = {};
}

int Phase5_Sort_Buttons::nextTypeToOffer() const {
  for (int type = 1; type <= kTypes; ++type) {
    if (buttonCounterArry[type] > 0 && !isTypeGiven[type]) return type;
  }
  return kNoType;
}

void Phase5_Sort_Buttons::checkGroundIseEmpty() {
  if (buttons.empty()) startWave();
}

void Phase5_Sort_Buttons::startWave() {
  ++wave;
  if (offerBonus()) audio().playEffect(randomBelow(2) == 1 ? "great work.ogg" : "Good job.ogg");
  setClockRed(wave >= kFirstHardWave);
  startClock(kWaveSeconds);
  for (int added = 0; added < kButtonsPerWave; ++added) addButton();
}

void Phase5_Sort_Buttons::addButton() {
  audio().playEffect("button out 1.ogg");
  raiseNeedle();
  const int typesInFirstWave = hintRequested() ? 1 : 2;
  // The first wave draws from types 1 and 2, or from type 1 alone with the hint; later waves draw
  // from 1 to 12.
  const int type = 1 + randomBelow(wave == 1 ? typesInFirstWave : kTypes);
  ++buttonCounterArry[type];

  const auto sprite = addSprite(buttonPicture(type), kButtonStart, kButtonZ + type);
  sprite->setScale(1.01f);
  b2Body* body = world.createBody(b2_dynamicBody, kButtonStart);
  // Box2D checks a bullet along its whole path, so a fast button doesn't tunnel through another
  // moving one.
  body->SetBullet(true);
  body->SetAngularVelocity(2);
  addCircleFixture(*body, (sprite->size().width / 2 + kGapAroundButton) / POINTS_PER_METRE, kButtonMaterial);
  buttons.push_back({.sprite = sprite, .body = body, .type = type});
}

void Phase5_Sort_Buttons::raiseNeedle() {
  needle->setRotation(needle->rotation() + kDegreesPerButton);
  if (needle->rotation() <= kNeedleLimit) return;
  add(ParticleSystem::create("Smoke.plist"), {512, 0}, 500);
  setTouchOff();
  once(5, &Phase5_Sort_Buttons::gameComplite);
}

void Phase5_Sort_Buttons::touchesBegan(Touches touches) {
  for (const Touch& touch : touches) {
    // Takes the oldest button under the finger, which need not be the one drawn on top.
    const auto taken = std::ranges::find_if(
        buttons, [&](const Button& button) { return button.sprite->contains(touch.position); });
    if (taken == buttons.end()) continue;
    audio().playEffect("button drag.ogg");
    taken->sprite->setScale(1);
    taken->finger = touch.id;
  }
}

void Phase5_Sort_Buttons::touchesMoved(Touches touches) {
  for (const Touch& touch : touches) {
    if (const Button* button = heldBy(touch)) button->sprite->setPosition(touch.position);
  }
}

void Phase5_Sort_Buttons::touchesEnded(Touches touches) {
  for (const Touch& touch : touches) {
    Button* button = heldBy(touch);
    if (!button) continue;
    button->finger.reset();
    // judge() may erase the button, so the pointer must not be used after this.
    judge(*button, touch.position);
  }
}

void Phase5_Sort_Buttons::touchesCancelled(Touches touches) {
  for (const Touch& touch : touches) {
    if (Button* button = heldBy(touch)) button->finger.reset();
  }
}

Phase5_Sort_Buttons::Button* Phase5_Sort_Buttons::heldBy(const Touch& touch) {
  // A button that isn't held has an empty finger, which never equals a touch's id. The pointer
  // returned is good only until buttons changes.
  const auto held = std::ranges::find(buttons, std::optional(touch.id), &Button::finger);
  return held == buttons.end() ? nullptr : &*held;
}

void Phase5_Sort_Buttons::judge(const Button& button, Point at) {
  const auto cart = std::ranges::find_if(carts, [&](const Cart& passing) {
    return Rect::around(passing.node->position(), kCatchSquare).intersects(button.sprite->boundingBox());
  });
  if (cart == carts.end()) return;

  if (cart->wants != button.type) {
    audio().playEffect("Oops.ogg");
    crossImageCreate(at, false);
    if (wave >= kFirstHardWave) once(2, &Phase5_Sort_Buttons::gameComplite);
    return;
  }
  createMoveButton(*cart);
  flyStar(at, cart == carts.begin() ? 501 : kEffectZ);
  addStar();
  needle->setRotation(needle->rotation() - kDegreesPerButton);
  // Has to come last, because it erases the element that the reference names.
  removeButton(button);
}

void Phase5_Sort_Buttons::removeButton(const Button& button) {
  const int left = --buttonCounterArry[button.type];
  debugLog("buttonCounterArry[%d] =%d", button.type, left);
  // Without this, a type that comes back to the shelf in the same cycle would be passed over until
  // the next one.
  if (left == 0) isTypeGiven[button.type] = false;
  button.sprite->removeFromParent();
  world->DestroyBody(button.body);
  // The reference must be to an element of buttons, since its address gives the index.
  buttons.erase(buttons.begin() + (&button - buttons.data()));
}

// The button leaps up in front of the cart and comes down inside it.
void Phase5_Sort_Buttons::createMoveButton(const Cart& cart) {
  audio().playEffect("button out 2.ogg");
  const auto leaper = cart.node->addSprite(buttonPicture(cart.wants), {}, kOverCartZ);
  leaper->run(sequence(jumpTo(1, {-50, 0}, 200, 1), removeSelf()));
  // Halfway through the one-second jump the button goes from 21, before the cart's front at 20, to
  // 15, behind the front but still before the cart at 10.
  leaper->run(sequence(delay(0.5), call([](Node& node) { node.setZ(kInsideCartZ); })));
}

}  // namespace marrowpine
