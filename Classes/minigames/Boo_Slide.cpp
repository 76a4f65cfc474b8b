/*
 * Runs a sliding puzzle on a board of five rows and eight columns. A swipe becomes one of four
 * directions, slideTarget() walks the layout cell by cell to find where the slider comes to rest,
 * and a single action takes it there. Apart from the swipes, a one-second timer moves a star that
 * has waited too long, and update() scores when the slider touches it. The slider's cell is not
 * stored but worked out from its position, so a new slide may begin only when the last has ended.
 */
#include "Classes/minigames/Boo_Slide.h"

#include <string_view>

namespace marrowpine {
namespace {

constexpr int kRows = 5;
constexpr int kColumns = 8;
constexpr Point kTopLeft{128, 605};
constexpr Size kCellSize{110, 112};

struct Cell {
  // From the top.
  int row;
  int column;

  Cell operator+(Cell step) const { return {row + step.row, column + step.column}; }
  bool onBoard() const { return row >= 0 && row < kRows && column >= 0 && column < kColumns; }
  // Rows count downwards while y grows upwards, hence the minus: row 4, column 7 is at {128 + 770,
  // 605 - 448} = {898, 157}.
  Point centre() const { return kTopLeft + Point{column * kCellSize.width, -row * kCellSize.height}; }
};

// The stop types, row by row: 1 to 4 are corners, walled on two sides.
using Layout = std::array<std::string_view, kRows>;
constexpr char kEmpty = '.';
constexpr char kDrum = '5';
// The cells in kStarCells and kStart are empty in all three layouts and have to stay so, because
// the star and the slider are placed there without a look at the stops.
constexpr Layout kLayouts[] = {
    {"4.....4.", "3.24....", "5....2.5", "...55...", "..5..1.."},
    {"..24...2", "3.......", "4....2..", "...55.5.", "...5.15."},
    {"5......5", "555..5.5", "..5..5..", ".....5..", "55......"},
};

struct Direction {
  const char* name;
  Cell step;
  // The corners whose wall lies this way: they let the slider in, and not out again.
  std::string_view caughtBy;
};

// Read together, these four give each corner its walls. Corner 1 is listed under down and right,
// so it is walled below and on the right: a slider going down or right stops inside it, and one
// going up or left stops in front of it.
constexpr Direction kUp{"UP", {-1, 0}, "24"};
constexpr Direction kDown{"down", {1, 0}, "13"};
constexpr Direction kLeft{"left", {0, -1}, "34"};
constexpr Direction kRight{"right", {0, 1}, "12"};

// Drawn evenly, so a cell that is listed more often comes up more often.
constexpr Cell kStarCells[] = {{0, 1}, {0, 4}, {0, 5}, {1, 4}, {1, 6}, {2, 1}, {2, 1}, {2, 4}, {1, 6},
                               {3, 0}, {3, 2}, {3, 2}, {3, 7}, {4, 4}, {4, 7}, {0, 1}, {0, 4}, {0, 5},
                               {1, 4}, {1, 6}, {2, 1}, {2, 4}, {2, 4}, {1, 6}, {3, 0}, {3, 0}};
constexpr Cell kStart{4, 7};

constexpr float kSwipeThreshold = 40;
constexpr double kSlideSeconds = 0.2;
// From a block's centre to where the slider stops in front of it, along either axis.
constexpr float kStandOff = 112;
constexpr int kStarPatience = 10;
constexpr double kStarAbsence = 0.2;
constexpr Colour kRed{255, 0, 0};

// Rounds to the nearest cell, because a slider in front of a block can stand a little off the
// centre. Stopped by a block in column 5 it is at x 678 - 112 = 566, or 3.98 columns, which has to
// give 4 and not 3.
Cell cellAt(Point point) {
  return {static_cast<int>(std::lround((kTopLeft.y - point.y) / kCellSize.height)),
          static_cast<int>(std::lround((point.x - kTopLeft.x) / kCellSize.width))};
}

// Null for a slanting swipe.
const Direction* directionOf(Point swipe) {
  // Counts on a swipe longer than the threshold, as fingerMoved() sees to, so y is not 0 here.
  // {10, 45} is up; {45, 45} passes neither test.
  if (std::abs(swipe.x) < kSwipeThreshold) return swipe.y > 0 ? &kUp : &kDown;
  if (std::abs(swipe.y) < kSwipeThreshold) return swipe.x < 0 ? &kLeft : &kRight;
  return nullptr;
}

// Nothing where the edge or the wall of the slider's own corner is in the way.
std::optional<Point> slideTarget(const Layout& layout, Point from, const Direction& direction) {
  const auto stopAt = [&](Cell cell) { return layout[cell.row][cell.column]; };
  const auto catches = [&](Cell cell) {
    return direction.caughtBy.find(stopAt(cell)) != std::string_view::npos;
  };
  const Cell step = direction.step;
  Cell cell = cellAt(from);
  // The same list serves for leaving: a corner that catches a slider going this way also has its
  // wall on that side.
  if (!(cell + step).onBoard() || catches(cell)) return std::nullopt;
  while ((cell + step).onBoard()) {
    cell = cell + step;
    // Corners come before the test for other stops, since a corner that catches is entered and any
    // other stop is not.
    if (catches(cell)) return cell.centre();
    // The step is turned into screen directions, with y reversed. Going up it is {0, 1}, so the
    // slider stops 112 points below the block.
    if (stopAt(cell) != kEmpty) return cell.centre() - Point{step.column, -step.row} * kStandOff;
  }
  // Nothing stopped it before the edge. The other coordinate is kept, so that a slider standing
  // off centre at x 566 goes straight up and not aslant.
  return step.row == 0 ? Point{cell.centre().x, from.y} : Point{from.x, cell.centre().y};
}

}  // namespace

Boo_Slide::Boo_Slide()
    : MiniGameShell({.number = 1,
                     .helpPicture = "Minigame_Hint_BooSlide.png",
                     .highScoreKey = "Boo_SlideHighScore",
                     .startDelay = 1.2,
                     .target = 15,
                     .rewardCoins = 10,
                     .pauseTouch = PauseTouch::AfterFingerUp,
                     .looks = {.targetPanelY = 700,
                               .helpScale = 1.2f,
                               .helpPictureLift = 44,
                               .countdownZ = 0,
                               .backdrop = "Complete_PopupBg.png",
                               .backdropScale = {1, 1.2},
                               .coinBoard = {665, 620},
                               .coinLabel = {120, 40},
                               .coinLabelSize = 35,
                               .close = {782, 649},
                               .quitY = 280,
                               .textColour = kRed,
                               .targetTitleY = 405,
                               .highScoreTitleY = 402.75,
                               .yourScoreTitleY = 543.75,
                               .rewardColour = kRed}}) {}

void Boo_Slide::build() {
  addSprite("Boo_BG_slide.png", kWindowCentre);
  addSprite("slidiing_box.png", kWindowCentre);
  character = addSprite("charecter1 (3).png", kStart.centre());
  layout_ = randomBelow(std::size(kLayouts));
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const char stop = kLayouts[layout_][row][column];
      if (stop == kEmpty) continue;
      const std::string picture = stop == kDrum ? "Boo_Stop_Drum.png" : format("Boo_Stop_%c.png", stop);
      addSprite(picture, Cell{row, column}.centre())->setScale(0.9f);
    }
  }
  // The star has no place yet, so it stays hidden until Generate_Star() gives it one.
  star = add(Sprite::create("Boo_Star_1.png"));
  star->setVisible(false);
  star->run(forever(sequence(scaleTo(0.1, 0.8f), scaleTo(0.1, 0.9f))));
}

void Boo_Slide::startPlay() {
  setUpdating(true);
  Generate_Star();
  every(1, &Boo_Slide::Schedule_Star);
}

void Boo_Slide::fingerDown(const Touch& touch) {
  // A finger put down during a slide is ignored until it is lifted and put down again. This also
  // means that the character must not be given an endless action, or no swipe would ever count.
  swipe_ = character->hasActions() ? std::nullopt : std::optional(touch);
}

void Boo_Slide::fingerMoved(const Touch& touch) {
  if (!swipe_ || swipe_->id != touch.id) return;
  const Point offset = touch.position - swipe_->position;
  if (offset.length() <= kSwipeThreshold) return;
  // Each press gives one try. A slanting or blocked swipe uses it up too, so the finger has to be
  // lifted before the next.
  swipe_.reset();
  const Direction* direction = directionOf(offset);
  if (!direction) return;
  const std::optional<Point> target = slideTarget(kLayouts[layout_], character->position(), *direction);
  if (!target) return;
  audio().playEffect("sliding.ogg");
  character->run(sendTo(kSlideSeconds, *target));
  debugLog("%s", direction->name);
}

void Boo_Slide::fingerCancelled(const Touch& touch) {
  if (swipe_ && swipe_->id == touch.id) swipe_.reset();
}

void Boo_Slide::Generate_Star() {
  starAge = 0;
  do {
    const int drawn = randomBelow(std::size(kStarCells));
    debugLog("generated star no %d", drawn);
    star->setPosition(kStarCells[drawn].centre());
  } while (Rect::around(star->position(), {20, 20}).contains(character->position()));
  star->setVisible(true);
}

void Boo_Slide::Schedule_Star() {
  // With a patience of 10 the star moves at the eleventh tick after it was placed.
  if (++starAge > kStarPatience) Generate_Star();
}

void Boo_Slide::update() {
  const Point place = star->position();
  // The square is not centred on the star: it reaches 25 points to the left and down, but only 10
  // to the right and up.
  const Rect pickupSquare{place.x - 25, place.y - 25, 35, 35};
  if (!pickupEnabled || !pickupSquare.intersects(character->boundingBox())) return;
  addScore(1);
  add(Label::create("+1", {.font = "Verdana", .size = 100, .colour = kRed, .outline = 4}), place, 30)
      ->run(sequence(spawn(moveBy(0.2, {0, 150}), fadeOut(0.2)), removeSelf()));
  star->setVisible(false);
  // Hiding the star does not move it, so without this flag the next update would score the same
  // star again.
  pickupEnabled = false;
  once(kStarAbsence, &Boo_Slide::Reset_Intersect);
  once(kStarAbsence, &Boo_Slide::Generate_Star);
}

}  // namespace marrowpine
