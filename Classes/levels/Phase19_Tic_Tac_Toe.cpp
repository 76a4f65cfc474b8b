/*
 * Plays tic-tac-toe as a chain of timed calls: playComputer puts a cross on a random free cell,
 * startTouch2 gives the child the turn, and a circle dropped on a cell goes through playUser,
 * which arms playComputer again. Update judges the board after each move and either lets the chain
 * go on or arms restartGame. board holds the marks and onBoard the nodes that show them, and
 * restartGame clears both together. The dragged circle is a single sprite that goes back to its
 * pile after each move.
 */
#include "Classes/levels/Phase19_Tic_Tac_Toe.h"

#include <algorithm>

#include "Classes/locale/Language.h"
#include "engine/scene/DrawNode.h"

namespace marrowpine {
namespace {

constexpr const char* kCross = "phase19_cross.png";
constexpr const char* kCircle = "phase19_circle.png";
constexpr Point kCrossPile{287, 165};
constexpr Point kCirclePile{590, 165};
constexpr int kPieceZ = 5;
constexpr int kNameZ = 7;
constexpr int kHintHandZ = 10;
constexpr int kStrokeZ = 20;
// From the start of one move until the other side may play.
constexpr double kTurnSeconds = 2;

constexpr Point kCells[] = {{323, 569}, {474, 569}, {628, 586}, {330, 435}, {482, 435},
                            {638, 435}, {324, 300}, {483, 300}, {629, 300}};
// Each line lists its cells in order from end to end, since strikeLine draws from the first to the
// last: {2, 4, 6} runs from (628, 586) to (324, 300).
constexpr std::array<int, 3> kLines[] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 4, 8},
                                         {2, 4, 6}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}};

struct NameLayout {
  float computerSize = 40;
  float userSize = 40;
  float computerX = 433;
  float userX = 698;
};
// By language; the later ones take the defaults.
constexpr NameLayout kNameLayouts[] = {
    {}, {30, 30, 433, 718}, {35, 35, 433, 718}, {30, 30, 437, 718}, {30, 25, 433, 722},
    {}, {30, 25, 433, 702}, {30, 25, 433, 702}};

}  // namespace

Phase19_Tic_Tac_Toe::Phase19_Tic_Tac_Toe() : LevelContract({.number = 19, .bonusStars = 40, .endZ = 1500}) {}

void Phase19_Tic_Tac_Toe::build() {
  addSprite("Phase3_BG.jpg", kWindowCentre, 1);
  addSprite("phase19_Playarea.png", {482, 445}, 2);
  addSprite("phase19_Border_left.png", {0, 0}, 2)->setAnchor({0, 0});
  addSprite("phase19_Border_right.png", {kWindowSize.width, 0}, 2)->setAnchor({1, 0});
  addStarIcon(kEffectZ)->setScale(0.8f);
  addSprite("phase19_nameback.png", {486, 158}, 4);
  addSprite(kCross, kCrossPile, kPieceZ);
  circle = addSprite(kCircle, kCirclePile, kPieceZ);
  // This second circle stays on the pile, above the one that is dragged, so the pile never looks
  // empty. It is also what a finger must hit to begin a drag.
  circlePile = addSprite(kCircle, kCirclePile, kPieceZ + 1);
  addNames();
  if (hintRequested()) {
    once(1.5, &Phase19_Tic_Tac_Toe::hintDisplay);
  } else {
    once(1.1, &Phase19_Tic_Tac_Toe::playComputer);
  }
}

void Phase19_Tic_Tac_Toe::addNames() {
  const std::string computer = QvrMultiLanguageString("Computer");
  const std::string user = QvrMultiLanguageString("User");
  // A language past the end of the table gets the defaults instead of reading outside it.
  const NameLayout layout =
      game.LanguageID < std::ssize(kNameLayouts) ? kNameLayouts[game.LanguageID] : NameLayout{};
  const auto addName = [this](const std::string& name, float size, float x, Point pile) {
    // The pile's dish reaches 59 from its middle; the name keeps a little air from it.
    constexpr float kPileRadius = 66;
    // The label is centred on x, so its width is twice the room on the left: for the computer 2 *
    // (433 - 287 - 66) = 160, which puts its left edge at 353.
    const TextStyle style{.size = size, .fit = {2 * (x - pile.x - kPileRadius), 0}, .outline = 2};
    add(Label::create(name, style), {x, 156}, kNameZ);
  };
  addName(computer, layout.computerSize, layout.computerX, kCrossPile);
  addName(user, layout.userSize, layout.userX, kCirclePile);
}

// Shows one move of each side without changing the board.
void Phase19_Tic_Tac_Toe::hintDisplay() {
  // The circle arrives after 2.5 seconds; at 2.6 the cross goes and startTouch puts the circle
  // back.
  constexpr double kSeconds = 2.6;
  setTouchOff();
  putCircleBack();
  addSprite(kCross, kCrossPile, kPieceZ)
      ->run(sequence(moveTo(1, {314, 570}), delay(kSeconds - 1), removeSelf()));
  circle->run(sequence(delay(1.5), moveTo(1, {621, 437})));
  const auto hand = addHintHand({634, 118}, kHintHandZ);
  hand->setOpacity(0);
  hand->run(sequence(delay(1.5), fadeIn(0.1), moveTo(1, {631, 437}), fadeOut(0.1), removeSelf()));
  once(kSeconds, &Phase19_Tic_Tac_Toe::startTouch);
}

void Phase19_Tic_Tac_Toe::startTouch() {
  setTouchOn();
  putCircleBack();
  once(1, &Phase19_Tic_Tac_Toe::playComputer);
}

void Phase19_Tic_Tac_Toe::playComputer() {
  // There must be a free cell here. That holds at the start of a game, and playUser calls on the
  // computer only when Update has found one.
  const int cell = randomOf(freeCells());
  // The cell is taken at once, though the cross slides for another second; startTouch2 judges the
  // move after it has arrived.
  board[cell] = Mark::Cross;
  addPiece(kCross, kCrossPile)->run(sequence(moveTo(1, kCells[cell]), call([] {
                                               audio().playEffect("computer play.ogg");
                                             })));
  once(kTurnSeconds, &Phase19_Tic_Tac_Toe::startTouch2);
}

void Phase19_Tic_Tac_Toe::startTouch2() {
  setTouchOn();
  // After a win or a draw this is false: the circle can still be dragged, but when dropped it only
  // glides home.
  usersTurn = Update();
}

void Phase19_Tic_Tac_Toe::playUser(int cell) {
  audio().playEffect("you play.ogg");
  usersTurn = false;
  board[cell] = Mark::Circle;
  addPiece(kCircle, kCells[cell]);
  setTouchOff();
  putCircleBack();
  // The circle is already in its cell, so the move is judged without a wait.
  if (Update()) once(kTurnSeconds, &Phase19_Tic_Tac_Toe::playComputer);
}

bool Phase19_Tic_Tac_Toe::Update() {
  const bool full = freeCells().empty();
  // Lines are looked for before a full board counts as a draw, since the last piece may complete
  // one. The computer begins and so fills the ninth cell, which means a draw is found only after
  // its move.
  if (strikeLine(Mark::Cross)) {
    audio().playEffect("you loos.ogg");
    if (!full) once(0.9, &Phase19_Tic_Tac_Toe::otherSound);
    once(1, &Phase19_Tic_Tac_Toe::gameComplite);
  } else if (strikeLine(Mark::Circle)) {
    audio().playEffect("Wow you win.ogg");
    addStar();
    flyStar({512, 400});
  } else if (!full) {
    return true;
  }
  once(1, &Phase19_Tic_Tac_Toe::restartGame);
  return false;
}

bool Phase19_Tic_Tac_Toe::strikeLine(Mark mark) {
  for (const auto& line : kLines) {
    if (!std::ranges::all_of(line, [&](int cell) { return board[cell] == mark; })) continue;
    const auto lineNode = add(DrawNode::create(), kStrokeZ);
    // A white edge lifts the red off the pieces.
    lineNode->addSegment(kCells[line.front()], kCells[line.back()], 7.5f, kWhite);
    lineNode->addSegment(kCells[line.front()], kCells[line.back()], 5, {255, 0, 0});
    onBoard.push_back(lineNode);
    // One struck line is enough, even if a move completes two.
    return true;
  }
  return false;
}

void Phase19_Tic_Tac_Toe::restartGame() {
  offerBonus();
  for (const Ref<Node>& node : onBoard) node->removeFromParent();
  onBoard.clear();
  board.fill(Mark::Empty);
  once(kTurnSeconds, &Phase19_Tic_Tac_Toe::playComputer);
}

Ref<Sprite> Phase19_Tic_Tac_Toe::addPiece(const char* picture, Point position) {
  const auto piece = addSprite(picture, position, kPieceZ);
  onBoard.push_back(piece);
  return piece;
}

std::vector<int> Phase19_Tic_Tac_Toe::freeCells() const {
  std::vector<int> cells;
  for (int cell = 0; cell < std::ssize(board); ++cell) {
    if (board[cell] == Mark::Empty) cells.push_back(cell);
  }
  return cells;
}

void Phase19_Tic_Tac_Toe::touchesBegan(Touches touches) {
  for (const Touch& touch : touches) {
    if (draggingFinger || !circlePile->contains(touch.position)) continue;
    audio().playEffect("button tap.ogg");
    // It may still be sliding home over the board.
    putCircleBack();
    draggingFinger = touch.id;
  }
}

void Phase19_Tic_Tac_Toe::touchesMoved(Touches touches) {
  if (const Touch* touch = draggingTouch(touches)) {
    circle->setPosition(touch->position);
    circle->setZ(kPieceZ);
  }
}

void Phase19_Tic_Tac_Toe::touchesEnded(Touches touches) {
  if (!draggingTouch(touches)) return;
  for (const int cell : freeCells()) {
    // The first free cell that the circle overlaps wins, not the nearest. If the circle were 100
    // wide, dropping it at (400, 569) would overlap cells 0 and 1, at 323 and 474, and take cell
    // 0.
    if (usersTurn && Rect::around(kCells[cell], circle->size()).intersects(circle->boundingBox())) {
      playUser(cell);
      // playUser has already put the circle back and forgotten the finger, so letGo must not start
      // a slide.
      return;
    }
  }
  letGo();
}

void Phase19_Tic_Tac_Toe::touchesCancelled(Touches touches) {
  if (draggingTouch(touches)) letGo();
}

const Touch* Phase19_Tic_Tac_Toe::draggingTouch(Touches touches) const {
  const auto touch =
      std::ranges::find_if(touches, [this](const Touch& each) { return each.id == draggingFinger; });
  return touch == touches.end() ? nullptr : &*touch;
}

void Phase19_Tic_Tac_Toe::letGo() {
  draggingFinger.reset();
  circle->run(moveTo(1, kCirclePile));
}

void Phase19_Tic_Tac_Toe::putCircleBack() {
  draggingFinger.reset();
  // A slide still under way would carry the circle off again after it has been set down.
  circle->stopAllActions();
  circle->setPosition(kCirclePile);
}

}  // namespace marrowpine
