// A row of pages that shows one at a time, is dragged with a finger and snaps to a page. It publishes the
// page at which it rests as game.Which_Page, and the kind of the last gesture as game.Touch_Tap.
#pragma once

#include "Classes/app/Prelude.h"

namespace marrowpine {

class PagedScrollLayer : public Layer {
 public:
  // Pages are `widthOffset` narrower than the window. Drags count within `touchArea`, in the parent's space.
  static Ref<PagedScrollLayer> create(const std::vector<Ref<Layer>>& pages, int widthOffset, Rect touchArea) {
    return std::make_shared<PagedScrollLayer>(pages, widthOffset, touchArea);
  }
  PagedScrollLayer(const std::vector<Ref<Layer>>& pages, int widthOffset, Rect touchArea);

  // Pages count from 1. The first is the snap after a drag, the second a slow glide.
  void moveToPage(int page) { slideTo(page, 0.3); }
  void GoToPage(int page) { slideTo(page, 1); }
  void stopReportingPage() { cancel(&PagedScrollLayer::Page_CHeck); }

 private:
  void slideTo(int page, double seconds);
  int restingX(int page) const { return (1 - page) * pageWidth_; }
  void Page_CHeck();
  Point inParent(const Touch& touch) const;
  bool touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;

  int pageWidth_;
  int pageCount_;
  Rect touchArea_;
  int currentPage_ = 1;
  int startX_ = 0;
  int lastMoveX_ = 0;
};

}  // namespace marrowpine
