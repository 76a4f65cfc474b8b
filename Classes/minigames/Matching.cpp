/*
 * Runs a heap of physics boxes and finds groups of one colour by measuring distances between them,
 * not by keeping a grid. The bodies decide where the boxes lie, and on each step the sprites are
 * moved to match; taps and neighbour tests then read the sprites. The distances that count as
 * touching are measured once, after the first heap has settled. A scored box is not destroyed: its
 * body is lifted above the heap and recoloured, so the number of boxes stays the same.
 */
#include "Classes/minigames/Matching.h"

#include <algorithm>
#include <ranges>

#include "Classes/app/Host.h"

namespace marrowpine {
namespace {

constexpr int kRows = 6;
constexpr int kColumns = 11;
constexpr Point kBoxHalfSize{44, 39};
constexpr float kBoxScale = 1.3f;
constexpr Colour kColours[] = {{255, 0, 0}, {0, 255, 0}, {212, 111, 249}, {0, 255, 255}};
constexpr int kFirstHeapColours = 2;

const b2Vec2 kGravity{0, -200};
const b2Vec2 kDropForce{0, -500};
constexpr float kDropY = 700;
constexpr double kSettlingSeconds = 2;
constexpr float kGapMargin = 2;
// How far aside a box may lie and still be above or below another.
constexpr float kStackTolerance = 10;
constexpr int kSmallestGroup = 3;

std::string facePicture(int colour) { return format("Matching_face%d.png", colour + 1); }

}  // namespace

Matching::Matching()
    : MiniGameShell({.number = 2,
                     .helpPicture = "Minigame_Hint_Matching.png",
                     .highScoreKey = "MatchingHighScore",
                     .startDelay = 1.2,
                     .target = 200,
                     .pauseTouch = PauseTouch::AfterFingerUp,
                     .looks = {.scoreTitleSize = 40,
                               .targetTitleSize = 35,
                               .countdownZ = 10000,
                               .backdropScale = {1.4, 1.4},
                               .close = {782, 649},
                               .quitY = 280,
                               .restartTextSize = 50,
                               .quitTextSize = 60,
                               .targetTitleY = 405,
                               .highScoreTitleY = 402.75,
                               .yourScoreTitleY = 543.75}}),
      world(kGravity) {}

void Matching::build() {
  host().setMultiTouch(false);
  buildPit();
  addSprite("Boo_Sky.jpg", kWindowCentre);
  // The boxes start inside one another, and push each other into rows and columns.
  for (int index = 0; index < kRows * kColumns; ++index) addBox({220 + 62.5 * (index % kColumns), 500});
  once(kSettlingSeconds, &Matching::Init_Box_Gap);
  everyStep(&Matching::stepWorld);
}

void Matching::onLeave(Exit exit) {
  // A restart opens this same game, which wants multi-touch off as well.
  if (exit != Exit::Restart) host().setMultiTouch(true);
}

void Matching::buildPit() {
  // A floor and two walls, open at the top. The 983 units between the walls take a row of eleven
  // boxes, 968 wide, with little room to spare.
  b2Body& groundBody = *world.createBody(b2_staticBody, {1, 1});
  addEdgeFixture(groundBody, {1024, 100}, {0, 100});
  addEdgeFixture(groundBody, {20, 968}, {20, 0});
  addEdgeFixture(groundBody, {1003, 968}, {1003, 0});
}

void Matching::addBox(Point position) {
  b2BodyDef definition;
  // The boxes must stay upright, since liesOn judges a side by the offset between centres alone.
  definition.fixedRotation = true;
  definition.linearDamping = 2;
  b2Body* body = world.createBody(b2_dynamicBody, position, definition);
  addBoxFixture(*body, toMetres(kBoxHalfSize), {.density = 10, .friction = 0});

  const auto sprite = addSprite("charecter1 (2).png", position);
  sprite->setScale(0);
  // Each box stays at scale 0 for one to two seconds, while the heap sorts itself out.
  sprite->run(sequence(delay(1 + randomFraction()), scaleTo(0.1, 1), scaleTo(0.1, kBoxScale)));
  const auto face = sprite->addSprite(facePicture(0), sprite->size().centre());
  // Undoes the scale that the face inherits from its box, so that it shows at its own size.
  face->setScale(1 / kBoxScale);
  Set_Color(boxes_.emplace_back(Box{body, sprite, face}), randomBelow(kFirstHeapColours));
}

void Matching::Set_Color(const Box& box, int colour) {
  box.sprite->setColour(kColours[colour]);
  box.face->setPicture(facePicture(colour));
}

void Matching::stepWorld() {
  // The world advances by a fixed 0.01 seconds a step, however long the frame took.
  world.step({.seconds = 0.01f, .velocityIterations = 8, .positionIterations = 8});
  for (const Box& box : boxes_) box.sprite->setPosition(positionOf(*box.body));
}

// Relies on box 1 having settled beside box 0, and box 11 straight above or below it. With 88 by
// 78 boxes the gaps come to about 90 and 80. The countdown outlasts the settling time, so no tap
// is handled before they are set.
void Matching::Init_Box_Gap() {
  const Point first = boxes_[0].sprite->position();
  sideGap = distance(first, boxes_[1].sprite->position()) + kGapMargin;
  stackGap = distance(first, boxes_[kColumns].sprite->position()) + kGapMargin;
}

// With gaps of 90 and 80, an offset of (88, 0) has length 88 and lies to the right, (0, 78) lies
// above, and the diagonal (88, 78), at about 118, lies on no side. An offset of zero fails for all
// four sides, so a box is not its own neighbour.
bool Matching::liesOn(Side side, Point offset) const {
  const float gap = offset.length();
  if (side == Side::Right || side == Side::Left) {
    return gap > stackGap && gap < sideGap && (side == Side::Right ? offset.x > 0 : offset.x < 0);
  }
  return gap < stackGap && std::abs(offset.x) < kStackTolerance &&
         (side == Side::Up ? offset.y > 0 : offset.y < 0);
}

const Matching::Box* Matching::neighbourOf(const Box& box, Side side) const {
  for (const Box& other : boxes_ | std::views::reverse) {
    if (liesOn(side, other.sprite->position() - box.sprite->position())) return &other;
  }
  return nullptr;
}

// The list is also the queue of a flood fill: each box found is searched in its turn, and the
// search ends when no new one turns up. The index stays valid when push_back moves the storage.
// The pointers lead into boxes_, which must not grow while they are in use.
std::vector<const Matching::Box*> Matching::groupOf(const Box& tapped) const {
  std::vector<const Box*> group{&tapped};
  for (std::size_t searched = 0; searched < group.size(); ++searched) {
    for (const Side side : {Side::Right, Side::Left, Side::Up, Side::Down}) {
      const Box* next = neighbourOf(*group[searched], side);
      if (!next || next->sprite->colour() != tapped.sprite->colour()) continue;
      if (std::ranges::find(group, next) == group.end()) group.push_back(next);
    }
  }
  return group;
}

void Matching::fingerUp(const Touch& touch) {
  const auto tapped =
      std::ranges::find_if(boxes_, [&](const Box& box) { return box.sprite->contains(touch.position); });
  if (tapped == boxes_.end()) return;
  audio().playEffect("tap.ogg");
  const std::vector<const Box*> group = groupOf(*tapped);
  const int size = static_cast<int>(group.size());
  debugLog("Tapped_Items%d", size);
  if (size < kSmallestGroup) return;

  audio().playEffect("when match slides aways.ogg");
  addScore(size);
  // Must come before the loop below, which may give the tapped box another colour.
  showPoints(size, tapped->sprite->colour(), touch.position);
  for (const Box* box : group) {
    const int index = static_cast<int>(box - boxes_.data());
    debugLog("row_no %d,col_no %d", index / kColumns, index % kColumns);
    // Only the height changes, so a box falls back over the place it left. Boxes from one column
    // land on the same point and push each other apart, as at the start.
    placeBody(*box->body, {positionOf(*box->body).x, kDropY});
    box->body->ApplyForceToCenter(kDropForce, true);
    Set_Color(*box, randomBelow(std::size(kColours)));
  }
}

void Matching::showPoints(int points, Colour colour, Point position) {
  const TextStyle style{.font = "Verdana", .size = 100, .colour = colour, .outline = 6};
  add(Label::create(format("+%d", points), style), position, 30)
      ->run(sequence(spawn(moveBy(1, {0, 150}), fadeOut(1)), removeSelf()));
}

}  // namespace marrowpine
