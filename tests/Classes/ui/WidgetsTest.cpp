/*
 * Exercises three widgets against the fixture's stage and reads back what they show. The counting
 * label and the paged layer are read after steps of the engine, since they move towards their goal
 * over time, while the image helper is read straight after each call. The image checks are tables
 * of lambdas run by one loop, so a new case is a new row. The paging test sends pointers through
 * the director's input and reads the outcome from the shared game state as well as from the layer.
 */
#include "Classes/ui/EXDynamicLabel.h"
#include "Classes/ui/PagedScrollLayer.h"
#include "Classes/ui/QVRImage.h"
#include "engine/render/Picture.h"
#include "tests/support/EngineFixture.h"

namespace marrowpine {
namespace {

using WidgetsTest = EngineFixture;

// The expected strings pin the pace. With 20 or more to go the label moves by 2, as in 0, 2, 4;
// with 18 to go it moves by 1; and with 2 to go it lands on the target, which is why 21 is missing
// on the way up and 18 on the way down.
TEST_F(WidgetsTest, TheCountingLabelHurriesWhileFarAndCountsWhenNear) {
  // The three calls leave off trailing arguments one after another, so the defaults are covered
  // too.
  for (const auto& made : {EXDynamicLabel::create("12", "font.fnt", 100, {200, 50}, Align::Right,
                                                  EXDynamicLabel::VerticalAlign::Bottom),
                           EXDynamicLabel::create("12", "font.fnt", 100, {200, 50}, Align::Right),
                           EXDynamicLabel::create("12", "font.fnt", 100)}) {
    // The text given at creation is not what shows: the label reads 0 until a value is set and
    // steps have run.
    EXPECT_EQ(made->text(), "0");
  }
  const auto label = stage->add(EXDynamicLabel::create("57", "font.fnt", 100));
  step();
  const auto countTo = [&](int target) {
    label->setDynamicValue(target);
    std::string shown;
    // The limit of 50 steps keeps a label that misses its target from hanging the test; the string
    // comparison then fails and shows where it went.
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
  // Without an anchor of its own the image lies centred on its position, so scaling spreads it
  // evenly around (30, 40), twice as wide and three times as high.
  EXPECT_EQ(image->boundingBox(),
            Rect::around({30, 40}, {image->size().width * 2, image->size().height * 3}));
}

// Each setter is read back through its getter and through the sprite itself, on a sprite of its own.
TEST_F(WidgetsTest, TheImageHelperSetsAndReadsWhatItsOperationsName) {
  struct Setter {
    const char* name;
    std::function<void(QVRImage&)> apply;
    // Gets a const image, so a check can only read and cannot repair what the setter left.
    std::function<bool(const QVRImage&)> holds;
  };
  const Ref<Node> child = Node::create();
  // Belongs to the stage at depth 3 and to none of the images, for the reorder case below.
  const Ref<Node> stranger = stage->add(Node::create(), 3);
  // Rows set a value twice where the second call has to replace or leave part of the first: x
  // after a full position must keep y at 40. Names are no guide for hiding: fetchHidden gives the
  // sprite's visibility, so it is false after applyHidden(true). Alpha drops its fraction, 127.9
  // giving 127; above a byte it wraps, 300 - 256 = 44, yet below zero it stops at 0.
  const Setter setters[] = {
      {"position", [](QVRImage& image) { image.applyPosition(30, 40); },
       [](const QVRImage& image) {
         return image.position() == Point(30, 40) && image.fetchPosition() == Point(30, 40) &&
                image.fetchPositionX() == 30 && image.fetchPositionY() == 40;
       }},
      {"x", [](QVRImage& image) { image.applyPosition(30, 40), image.applyPositionX(7); },
       [](const QVRImage& image) { return image.position() == Point(7, 40); }},
      {"y", [](QVRImage& image) { image.applyPosition(30, 40), image.applyPositionY(9); },
       [](const QVRImage& image) { return image.position() == Point(30, 9); }},
      {"rotation", [](QVRImage& image) { image.applyRotation(-45); },
       [](const QVRImage& image) { return image.rotation() == -45 && image.fetchRotation() == -45; }},
      {"scale", [](QVRImage& image) { image.applyScale(2); },
       [](const QVRImage& image) {
         return image.scaleX() == 2 && image.scaleY() == 2 && image.fetchScale() == 2;
       }},
      {"scale x", [](QVRImage& image) { image.applyScale(2), image.applyScaleX(3); },
       [](const QVRImage& image) {
         // The even scale of 2 was set first, so y still at 2 shows that the x setter leaves the
         // other axis alone.
         return image.scaleX() == 3 && image.scaleY() == 2 && image.fetchScaleX() == 3;
       }},
      {"scale y", [](QVRImage& image) { image.applyScale(2), image.applyScaleY(3); },
       [](const QVRImage& image) {
         return image.scaleX() == 2 && image.scaleY() == 3 && image.fetchScaleY() == 3;
       }},
      {"hidden", [](QVRImage& image) { image.applyHidden(true); },
       [](const QVRImage& image) { return !image.visible() && !image.fetchHidden(); }},
      {"shown", [](QVRImage& image) { image.applyHidden(true), image.applyHidden(false); },
       [](const QVRImage& image) { return image.visible() && image.fetchHidden(); }},
      {"alpha", [](QVRImage& image) { image.applyAlpha(127.9f); },
       [](const QVRImage& image) { return image.opacity() == 127 && image.fetchAlpha() == 127; }},
      {"alpha past a byte", [](QVRImage& image) { image.applyAlpha(300); },
       [](const QVRImage& image) { return image.opacity() == 44; }},
      {"alpha below 0", [](QVRImage& image) { image.applyAlpha(-5); },
       [](const QVRImage& image) { return image.opacity() == 0; }},
      {"tag", [](QVRImage& image) { image.applyTag(7); },
       [](const QVRImage& image) { return image.tag() == 7 && image.fetchTag() == 7; }},
      {"no tag", [](QVRImage&) {}, [](const QVRImage& image) { return image.fetchTag() == -1; }},
      {"colour", [](QVRImage& image) { image.applyColor(266, 20, -1); },
       [](const QVRImage& image) {
         // Colour parts wrap to a byte in both directions: 266 - 256 = 10, and -1 becomes 255,
         // unlike alpha, which stops at 0.
         return image.colour() == Colour{10, 20, 255};
       }},
      {"flips",
       [](QVRImage& image) { image.applyFlipX(true), image.applyFlipY(true), image.applyFlipY(false); },
       [](const QVRImage& image) { return image.flippedX() && !image.flippedY(); }},
      {"anchor", [](QVRImage& image) { image.applyPosition(30, 40), image.applyAnchorPoint(0, 1); },
       [](const QVRImage& image) { return image.boundingBox().x == 30 && image.boundingBox().top() == 40; }},
      {"placed by the corner",
       [](QVRImage& image) { image.applyPosition(30, 40), image.applyIgnoreAnchorePoint(false); },
       [](const QVRImage& image) {
         // The setter's argument and the getter's answer are opposites here. Passing false puts
         // the lower left corner at the position and makes the getter return true.
         return image.fetchIgnoreAnchorePoint() && image.boundingBox().x == 30 && image.boundingBox().y == 40;
       }},
      {"placed by the anchor", [](QVRImage& image) { image.applyIgnoreAnchorePoint(true); },
       [](const QVRImage& image) {
         // Passing true centres the image on its position, which is still the origin because this
         // row sets none.
         return !image.fetchIgnoreAnchorePoint() && image.boundingBox().centre() == Point();
       }},
      {"actions",
       [](QVRImage& image) {
         // Both actions run side by side, so the count is 2 and not 1 for the latest.
         image.applyAction(delay(1)), image.applyAction(moveBy(1, {5, 0}));
       },
       [](const QVRImage& image) { return image.fetchRunAction() == 2 && image.hasActions(); }},
      {"picture", [](QVRImage& image) { image.imageChange("Star.png"); },
       [](const QVRImage& image) {
         // Only the picture's name is expected to differ: after the change to Star.png the sprite
         // still measures as Lock.png does.
         return image.picture() == "Star.png" && image.fetchWidth() == image.size().width &&
                image.fetchHeight() == image.size().height &&
                image.size() == Picture::load("Lock.png")->size();
       }},
      {"child",
       [&](QVRImage& image) {
         // The first reorder names a child of the image and takes effect; the second names a node
         // with another parent and must leave its depth at 3.
         image.addObject(child), image.applyReorder(*child, 5), image.applyReorder(*stranger, 9);
       },
       [&](const QVRImage& image) {
         return child->parent() == &image && child->z() == 5 && stranger->z() == 3;
       }},
  };
  for (const Setter& setter : setters) {
    // A fresh image for each row keeps one setter's leftovers out of the next check.
    const Ref<QVRImage> image = QVRImage::imageAdd(*stage, "Lock.png");
    setter.apply(*image);
    EXPECT_TRUE(setter.holds(*image)) << setter.name;
  }

  struct Creator {
    const char* name;
    std::function<Ref<QVRImage>()> make;
    // Null for the ways of making an image that put it nowhere.
    const Node* parent;
    Point position;
  };
  std::vector<std::string> logged;
  // The sink writes into the vector above by reference, so it has to be taken out again before the
  // vector goes.
  setLogSink([&](const std::string& line) { logged.push_back(line); });
  const Creator creators[] = {
      {"file", [] { return QVRImage::imageAdd("Lock.png"); }, nullptr, {}},
      {"file and parent", [&] { return QVRImage::imageAdd(*stage, "Lock.png"); }, stage.get(), {}},
      {"file, parent and place",
       [&] { return QVRImage::imageAdd(*stage, "Lock.png", 30, 40); },
       stage.get(),
       {30, 40}},
      {"loaded picture",
       [] { return QVRImage::imageAddWithSpriteFrame(Picture::load("Lock.png")); },
       nullptr,
       {}},
      {"loaded picture by name",
       [] { return QVRImage::imageAddWithSpriteFrameName("Lock.png"); },
       nullptr,
       {}},
  };
  for (const Creator& creator : creators) {
    const Ref<QVRImage> image = creator.make();
    ASSERT_TRUE(image) << creator.name;
    EXPECT_EQ(image->picture(), "Lock.png") << creator.name;
    EXPECT_EQ(image->size(), Picture::load("Lock.png")->size()) << creator.name;
    EXPECT_EQ(image->parent(), creator.parent) << creator.name;
    EXPECT_EQ(image->z(), 0) << creator.name;
    EXPECT_EQ(image->position(), creator.position) << creator.name;
  }
  EXPECT_THAT(logged, ::testing::IsEmpty());
  // A null picture gives null without a word. Only the unknown name below is logged, which is why
  // exactly one line is expected after both calls.
  EXPECT_EQ(QVRImage::imageAddWithSpriteFrame(nullptr), nullptr);
  EXPECT_EQ(QVRImage::imageAddWithSpriteFrameName("Nothing by this name.png"), nullptr);
  setLogSink({});
  // Stops the test here on a wrong count, because the next check reads the first element.
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_THAT(logged[0], ::testing::MatchesRegex(
                             "QVRImage.cpp:[0-9]+ imageAddWithSpriteFrameName: Invalid spriteFrameName: "
                             "Nothing by this name.png"));
}

// A seventh of 1024 is about 146.3, so a drag of 146 leaves the page and one of 147 turns it.
TEST_F(WidgetsTest, PagesTurnAfterASeventhOfTheirWidthWithinTheTouchArea) {
  const auto pages =
      stage->add(PagedScrollLayer::create({Layer::create(), Layer::create()}, 0, {0, 0, 1024, 400}));
  step();
  // The order matters, as each drag starts from the page the last one left. Dragging right on page
  // 1 or left on page 2 goes nowhere, there being no page beyond. The drag by (-300, 300) is long
  // enough but ends at (200, 500), above the touch area's height of 400, so it turns nothing.
  const std::pair<Point, int> dragsAndPages[] = {{{300, 0}, 1},  {{-146, 0}, 1}, {{-300, 300}, 1},
                                                 {{-147, 0}, 2}, {{-300, 0}, 2}, {{146, 0}, 2},
                                                 {{147, 0}, 1}};
  for (const auto& [travel, page] : dragsAndPages) {
    const Pointer start{0, {500, 200}};
    const Pointer end{0, start.position + travel};
    director().input().pointerDown(start);
    director().input().pointersMoved({&end, 1});
    director().input().pointerUp(end);
    // Gives the layer time to come to rest before its position is compared exactly.
    step(30);
    EXPECT_EQ(game.Which_Page, page) << travel.x;
    // Page 1 rests at 0 and page 2 at -1024, one page width to the left.
    EXPECT_EQ(pages->position(), Point((1 - page) * 1024, 0));
    // Holds for the short drags as well: 146 is too little to turn a page but is still no tap.
    EXPECT_EQ(game.Touch_Tap, Gesture::Drag);
  }
}

}  // namespace
}  // namespace marrowpine
