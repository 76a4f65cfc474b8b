#include "Classes/ui/EXDynamicLabel.h"
#include "Classes/ui/PagedScrollLayer.h"
#include "Classes/ui/QVRImage.h"
#include "tests/support/EngineFixture.h"

namespace marrowpine {
namespace {

using WidgetsTest = EngineFixture;

TEST_F(WidgetsTest, TheCountingLabelHurriesWhileFarAndCountsWhenNear) {
  const auto label = stage->add(EXDynamicLabel::create("font.fnt"));
  step();
  const auto countTo = [&](int target) {
    label->setDynamicValue(target);
    std::string shown;
    for (int steps = 0; steps < 50 && label->text() != std::to_string(target); ++steps) {
      step();
      shown += label->text() + " ";
    }
    return shown;
  };
  EXPECT_EQ(countTo(22), "2 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 22 ");
  EXPECT_EQ(countTo(17), "21 20 19 17 ");
}

TEST_F(WidgetsTest, AnAddedImageIsPlacedAndScaledByAxis) {
  const Ref<QVRImage> image = QVRImage::imageAdd(*stage, "Lock.png", 30, 40);
  image->applyScaleX(2);
  image->applyScaleY(3);
  EXPECT_EQ(image->parent(), stage.get());
  EXPECT_EQ(image->boundingBox(),
            Rect::around({30, 40}, {image->size().width * 2, image->size().height * 3}));
}

TEST_F(WidgetsTest, PagesTurnAfterASeventhOfTheirWidthWithinTheTouchArea) {
  const auto pages =
      stage->add(PagedScrollLayer::create({Layer::create(), Layer::create()}, 0, {0, 0, 1024, 400}));
  step();
  const std::pair<Point, int> dragsAndPages[] = {{{300, 0}, 1},  {{-146, 0}, 1}, {{-300, 300}, 1},
                                                 {{-147, 0}, 2}, {{-300, 0}, 2}, {{146, 0}, 2},
                                                 {{147, 0}, 1}};
  for (const auto& [travel, page] : dragsAndPages) {
    const Pointer start{0, {500, 200}};
    const Pointer end{0, start.position + travel};
    director().input().pointerDown(start);
    director().input().pointersMoved({&end, 1});
    director().input().pointerUp(end);
    step(30);
    EXPECT_EQ(game.Which_Page, page) << travel.x;
    EXPECT_EQ(pages->position(), Point((1 - page) * 1024, 0));
    EXPECT_EQ(game.Touch_Tap, Gesture::Drag);
  }
}

}  // namespace
}  // namespace marrowpine
