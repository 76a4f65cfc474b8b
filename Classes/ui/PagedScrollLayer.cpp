/*
 * Sets pages side by side in one layer and shows a page by shifting the whole layer. A touch notes
 * where it began, its moves shift the layer along with the finger, and its end picks the page to
 * slide to. Apart from the touches, a check on every step compares the layer's position with the
 * resting place of each page.
 */
#include "Classes/ui/PagedScrollLayer.h"

#include <algorithm>

namespace marrowpine {
namespace {

constexpr int kTapTolerance = 4;
constexpr float kRestTolerance = 20;
// A drag turns the page when it is longer than this share of one.
constexpr int kTurnDivisor = 7;

}  // namespace

PagedScrollLayer::PagedScrollLayer(const std::vector<Ref<Layer>>& pages, int widthOffset, Rect touchArea)
    : pageWidth_(static_cast<int>(kWindowSize.width) - widthOffset),
      pageCount_(static_cast<int>(pages.size())),
      touchArea_(touchArea) {
  // With pages 900 wide, the third sits at 1800 and is shown while the layer stands at -1800.
  for (int index = 0; index < pageCount_; ++index) add(pages[index], {index * pageWidth_, 0});
  takeTouchesOneByOne({});
  setTouchEnabled(true);
  everyStep(&PagedScrollLayer::Page_CHeck);
}

void PagedScrollLayer::slideTo(int page, double seconds) {
  // The page counts as current before the slide ends, so a drag that begins during the slide is
  // measured from the new resting place.
  currentPage_ = page;
  run(eased(Ease::BackOut, sendTo(seconds, {restingX(page), 0})));
}

void PagedScrollLayer::Page_CHeck() {
  debugLog("this->getPositionX() %f", position().x);
  for (int page = 1; page <= pageCount_; ++page) {
    // Between two pages none is within the tolerance, and the last page reported stays.
    if (std::abs(position().x - static_cast<float>(restingX(page))) <= kRestTolerance) game.Which_Page = page;
  }
}

// The layer moves under the finger, so a drag measured in its own space would shift with each
// move. The parent stands still.
Point PagedScrollLayer::inParent(const Touch& touch) const {
  return parent()->toScreen().inverse().apply(touch.onScreen);
}

bool PagedScrollLayer::touchBegan(const Touch& touch) {
  startX_ = static_cast<int>(inParent(touch).x);
  return true;
}

void PagedScrollLayer::touchMoved(const Touch& touch) {
  const Point point = inParent(touch);
  lastMoveX_ = static_cast<int>(point.x);
  game.Touch_Tap = Gesture::Drag;
  if (!touchArea_.contains(point)) return;
  debugLog("dont touch");
  // With pages 900 wide, on page 2, a finger that goes from 500 to 450 gives 450 + (-900 - 500) =
  // -950, which is 50 left of rest.
  setPosition({point.x + static_cast<float>(restingX(currentPage_) - startX_), 0});
}

void PagedScrollLayer::touchEnded(const Touch& touch) {
  const Point point = inParent(touch);
  const int travel = static_cast<int>(point.x) - startX_;
  if (lastMoveX_ == startX_) {
    game.Touch_Tap = Gesture::Drag;
  } else if (lastMoveX_ > startX_ && travel <= kTapTolerance) {
    game.Touch_Tap = Gesture::Tap;
  } else if (lastMoveX_ < startX_ && -travel <= kTapTolerance) {
    debugLog("touch");
    game.Touch_Tap = Gesture::Tap;
  }

  int page = currentPage_;
  // For a width of 900 the whole-number limit is 128, so a travel of 129 turns the page and 128
  // snaps back. A drag to the left leads to the next page.
  if (touchArea_.contains(point) && std::abs(travel) > pageWidth_ / kTurnDivisor) page += travel < 0 ? 1 : -1;
  moveToPage(std::clamp(page, 1, pageCount_));
}

}  // namespace marrowpine
