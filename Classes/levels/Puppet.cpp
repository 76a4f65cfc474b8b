/*
 * Builds a puppet from picture tables on a body layer and a head layer, which sway separately.
 * addTo must come first, as zoomTo and isTouched use the layers and the pieces it stores. Pieces
 * are kept by picture name, and that is how isTouched finds the ones a body part refers to.
 */
#include "Classes/levels/Puppet.h"

#include <algorithm>

namespace marrowpine {
namespace {

constexpr float kZoom = 2;
constexpr double kZoomSeconds = 1.5;
// The pictures are drawn at the zoomed size, so that they stay sharp.
constexpr float kPieceScale = 1 / kZoom;
constexpr float kJointScale = 0.4f;
constexpr int kFrontZ = 3;

struct Piece {
  const char* picture;
  Point position;
  int z;
};

constexpr Piece kHead[] = {
    {"phase17_Ear_L.png", {396, 491}, 1}, {"phase17_Ear_R.png", {624, 489}, 1},
    {"phase17_Face.png", {508, 505}, 2},  {"phase17_Eye_L.png", {473, 488}, 2},
    {"phase17_Eye_R.png", {545, 487}, 2}, {"phase17_Hair.png", {487, 582}, 2},
    {"phase17_Cap.png", {489, 582}, 2},   {"phase17_Nose.png", {509, 481}, 2},
    {"phase17_Lips.png", {509, 432}, 2},  {"phase17_Teeth.png", {509, 432}, 2},
};

constexpr Piece kBody[] = {
    {"phase17_left_knee.png", {469, 216}, 2},      {"phase17_right_knee.png", {555, 216}, 2},
    {"phase17_left_enkle.png", {467, 182}, 1},     {"phase17_right_Enkle.png", {558, 183}, 1},
    {"phase17_left_foot.png", {463, 159}, 1},      {"phase17_Right_Foot.png", {557, 154}, 1},
    {"phase17_RIGHT-shoulder.png", {565, 365}, 1}, {"phase17_left-shoulder.png", {464, 352}, 1},
    {"phase17_RIght_Elbow.png", {576, 324}, 1},    {"phase17_left_elbow.png", {453, 326}, 1},
    {"phase17_left_wrist.png", {425, 310}, 1},     {"phase17_right_wrisht.png", {604, 308}, 1},
    {"phase17_RightHnad.png", {614, 275}, 1},      {"phase17_Left_hand.png", {412, 275}, 1},
    {"phase17_Body.png", {512, 309}, kFrontZ},     {"phase17_neck.png", {513, 388}, -1},
    {"phase17_Shadow.png", {517, 99}, 1},
};

// Buttons 1 to 10: the knees, ankles, shoulders, elbows and wrists.
constexpr Point kJoints[] = {{456, 208}, {567, 208}, {474, 162}, {542, 160}, {564, 363},
                             {456, 359}, {588, 317}, {441, 315}, {404, 290}, {624, 287}};
constexpr Point kStringKnots[] = {{453, 148}, {571, 140}, {408, 286}, {620, 282}};

// Both moves cover the same distance, so the layer returns to its start and doesn't wander off
// over time.
Action sway(float reach) { return forever(sequence(moveBy(5, {-reach, 0}), moveBy(3, {reach, 0}))); }

}  // namespace

void Puppet::addTo(Node& level, int z) {
  bodyLayer = level.add(Layer::create(), z);
  headLayer = level.add(Layer::create(), z);
  const auto addPiece = [this](Node& layer, const Piece& piece) {
    const auto sprite = layer.addSprite(piece.picture, piece.position, piece.z);
    sprite->setScale(kPieceScale);
    // The four ropes share one picture name, so the map keeps just the last of them; all four
    // still hang on the layer.
    return pieces[piece.picture] = sprite;
  };

  for (const Piece& piece : kHead) addPiece(*headLayer, piece);
  // The number in the picture name follows the order of kJoints, so moving an entry changes which
  // button sits on which joint.
  for (int number = 0; const Point joint : kJoints) {
    bodyLayer->addSprite(format("phase2_FullButton%d.png", ++number), joint, kFrontZ)->setScale(kJointScale);
  }
  for (const Piece& piece : kBody) addPiece(*bodyLayer, piece);
  for (const Point knot : kStringKnots) {
    // Anchored at the bottom middle, the rope rises from its knot.
    addPiece(*bodyLayer, {"phase17_Rope leg.png", knot, kFrontZ})->setAnchor({0.5, 0});
  }

  bodyLayer->run(sway(10));
  headLayer->run(sway(6));
  headLayer->run(forever(sequence(rotateTo(3, -3), rotateTo(3, 3))));
}

void Puppet::zoomTo(Point target) {
  // Both layers get the same scale and target, which keeps the head on the body.
  const Action zoom = spawn(scaleTo(kZoomSeconds, kZoom), moveTo(kZoomSeconds, target));
  bodyLayer->run(zoom);
  headLayer->run(zoom);
}

bool Puppet::isTouched(const BodyPart& part, Point point) const {
  return std::ranges::any_of(part.hitAreas, [&](const BodyPart::HitArea& area) {
    // A picture that addTo never stored makes at() throw.
    const Sprite& piece = *pieces.at(area.picture);
    // The piece's place is converted through its layer, so the test follows sway and zoom. The box
    // is relative to that place: with the piece at (500, 300), a touch at (510, 290) is tested as
    // (10, -10).
    return area.box.contains(point - piece.parent()->convertTo(*bodyLayer->parent(), piece.position()));
  });
}

}  // namespace marrowpine
