/*
 * Draws small scenes into an offscreen context and reads pixels back to check what the renderer
 * put where. A test writes its pictures as rows of letters, one colour a letter, enlarged by a
 * cell size, and puts sprites on the stage; draw() then renders and at() looks up the result, with
 * y counted upwards. IsAbout allows for the rounding of blends and the loss in a JPEG. Some tests
 * look at the draw list or the live textures instead.
 */
#include <GLES2/gl2.h>

#include <filesystem>

#include "engine/scene/DrawNode.h"
#include "engine/scene/RadialProgress.h"
#include "engine/text/Label.h"
#include "tests/support/DrawingFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using RendererTest = DrawingFixture;

int liveTextures() {
  // Looks at names 1 to 99 only, which is enough while a test creates few textures.
  int count = 0;
  for (GLuint id = 1; id < 100; ++id) count += glIsTexture(id);
  return count;
}

// Red in its upper half, blue in its lower.
void writeJpeg(const std::string& path, unsigned width, unsigned height) {
  marrowpine::testing::writeJpeg(path, width, height,
                                 [height](unsigned row) { return row < height / 2 ? kPureRed : kPureBlue; });
}

TEST_F(RendererTest, AJpegStandsUprightAndOneCutShortIsReported) {
  writeJpeg(ownAsset("whole.jpg"), 202, 128);
  const std::string cut = ownAsset("cut.jpg");
  writeJpeg(cut, 202, 128);
  // Only the last 100 bytes go. The box below spans whole.jpg alone, so not even the intact rows
  // of this file are drawn.
  std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 100);
  stage->addSprite("whole.jpg", {201, 164});
  stage->addSprite("cut.jpg", kWindowCentre);
  EXPECT_EQ(drawnBox(), (Rect{100, 100, 202, 128}));
  EXPECT_THAT(at(200, 200), IsAbout(255, 0, 0));
  EXPECT_THAT(at(200, 120), IsAbout(0, 0, 255));
  EXPECT_THAT(std::exchange(missing, {}), ElementsAre("cut.jpg"));
}

TEST_F(RendererTest, DrawsInOrderWithTintAndOpacity) {
  writePicture("white.png", {"w"}, 100);
  writePicture("veil.png", {"h"}, 100);
  // The red sprite is added before the green one but has the higher z, so it covers green where
  // they overlap, from 100 to 150.
  stage->addSprite("white.png", {100, 100}, 1)->setColour(kPureRed);
  stage->addSprite("white.png", {150, 100})->setColour(kPureGreen);
  const auto faint = stage->addSprite("white.png", {220, 100}, 2);
  faint->setColour(kPureBlue);
  faint->setOpacity(51);
  stage->addSprite("veil.png", {20, 100}, 2);
  draw();
  EXPECT_EQ(at(120, 100), kPureRed);
  EXPECT_EQ(at(160, 100), kPureGreen);
  // Opacity 51 is a fifth: green keeps 255 x 4/5 = 204 and blue adds 51.
  EXPECT_THAT(at(180, 100), IsAbout(0, 204, 51));
  EXPECT_THAT(at(60, 100), IsAbout(255, 128, 128));
  EXPECT_EQ(at(500, 500), kBlack);
}

TEST_F(RendererTest, APictureWithClearBordersKeepsItsPlaceWhenFlippedAndTurned) {
  writePicture("corner.png", {".rg..", ".b...", ".....", "....."}, 20);
  // The picture spans (100, 100) to (200, 180), but its coloured cells fill only 40 x 40 of that,
  // from (120, 140).
  const auto sprite = stage->addSprite("corner.png", {150, 140});
  EXPECT_EQ(drawnBox(), (Rect{120, 140, 40, 40}));
  EXPECT_THAT((std::array{at(130, 170), at(150, 170), at(130, 150), at(150, 150)}),
              ElementsAre(kPureRed, kPureGreen, kPureBlue, kBlack));
  sprite->setRotation(90);
  draw();
  // Red lies at (-20, 30) from the centre. A clockwise quarter turn makes that (30, 20), hence
  // (180, 160).
  EXPECT_EQ(at(180, 160), kPureRed);
  sprite->setRotation(0);
  sprite->setFlippedX(true);
  // drawnBox() draws afresh, so the flip shows without a call of draw().
  EXPECT_EQ(drawnBox(), (Rect{140, 140, 40, 40}));
  sprite->setFlippedY(true);
  EXPECT_EQ(drawnBox(), (Rect{140, 100, 40, 40}));
  EXPECT_EQ(at(170, 110), kPureRed);
}

TEST_F(RendererTest, OnlyAnOpaqueCoverOfTheWholeWindowHidesWhatIsUnder) {
  writePicture("red.png", {"rrrr", "rrrr", "rrrr"}, 256);
  writePicture("blue.png", {"bbbb", "bbbb", "bbbb"}, 256);
  writePicture("holed.png", {".bbb", "bbbb", "bbbb"}, 256);
  stage->addSprite("red.png", kWindowCentre);
  const auto cover = stage->addSprite("blue.png", kWindowCentre);
  const auto corner = [&] {
    draw();
    return at(2, 765);
  };
  EXPECT_EQ(corner(), kPureBlue);
  cover->setOpacity(128);
  EXPECT_THAT(corner(), IsAbout(127, 0, 128));
  cover->setOpacity(255);
  // Turned, a cover of just the window's size no longer reaches this corner, so what lies under it
  // must be drawn.
  cover->setRotation(20);
  EXPECT_EQ(corner(), kPureRed);
  cover->setRotation(0);
  cover->setPicture("holed.png");
  EXPECT_EQ(corner(), kPureRed);
}

TEST_F(RendererTest, APartOfTheSurfaceTakesTheWholeDesignAndTheRestIsClearedToBlack) {
  writePicture("red.png", {"rrrr", "rrrr", "rrrr"}, 256);
  writePicture("green.png", {"g"}, 256);
  stage->addSprite("red.png", kWindowCentre);
  // Fills the whole surface with red, so that black outside the part can only come from clearing.
  draw();
  stage->addSprite("green.png", {128, 128});
  // Even where an opaque cover makes clearing needless inside the part.
  director().draw(list);
  // The part shows the design at half size, so the green square of 256 points ends 128 pixels in,
  // at 328 and 228. The part itself ends before 712 and 484.
  renderer.draw(list, Viewport{200, 100, 512, 384});
  frame = Renderer::readPixels(kWidth, kHeight);
  EXPECT_EQ(at(201, 101), kPureGreen);
  EXPECT_EQ(at(327, 227), kPureGreen);
  EXPECT_EQ(at(329, 229), kPureRed);
  EXPECT_EQ(at(711, 483), kPureRed);
  for (const auto& [x, y] : {std::pair{199, 101}, {201, 99}, {712, 483}, {711, 484}, {2, 765}, {1021, 2}})
    EXPECT_EQ(at(x, y), kBlack) << x << " " << y;
}

TEST_F(RendererTest, TilesShowNoSeamBetweenPixels) {
  writePicture("tile.png", {"rgg"}, 33);
  // The tile is 99 points wide and the centres are 99 apart, so the edges meet at 150 plus the
  // shift, inside a pixel. Green lies on both sides of the joint and red at the far ends: black
  // would betray a gap, red a texture that wraps round.
  for (const float shift : {0.25f, 0.5f, 0.9f}) {
    stage->removeAllChildren();
    stage->addSprite("tile.png", {100.5f + shift, 100});
    stage->addSprite("tile.png", {199.5f + shift, 100})->setFlippedX(true);
    draw();
    for (int x = 147; x < 154; ++x) EXPECT_EQ(at(x, 100), kPureGreen) << x << " at a shift of " << shift;
  }
}

TEST_F(RendererTest, TheListBatchesOnePictureAndLeavesOutWhatCannotShow) {
  writePicture("dot.png", {"w"}, 10);
  // Half a dot is 5 points. At -4 it reaches 1 and at 772 it starts at 767, so those two show by
  // one point; at -6, 1030 and 774 it lies wholly outside.
  for (const Point place : {Point{-4, 50}, {50, 772}, {-6, 50}, {1030, 50}, {50, -6}, {50, 774}}) {
    stage->addSprite("dot.png", place);
  }
  stage->addSprite("dot.png", kWindowCentre)->setOpacity(0);
  stage->addSprite("dot.png", kWindowCentre)->setScale(0);
  draw();
  ASSERT_EQ(list.batches().size(), 1u);
  EXPECT_EQ(list.batches()[0].count, 2 * 4u);
}

TEST_F(RendererTest, EachOfManyPicturesGetsItsOwnTextureUntilItIsReleased) {
  constexpr int kCount = 30;
  for (int index = 0; index < kCount; ++index) {
    const std::string name = std::to_string(index) + ".png";
    writePicture(name, {index % 2 ? "r" : "g"}, 4 + index * 7 % 20);
    stage->addSprite(name, {20 + index * 30, 100});
  }
  draw();
  for (int index = 0; index < kCount; ++index)
    EXPECT_EQ(at(20 + index * 30, 100), index % 2 ? kPureRed : kPureGreen);
  EXPECT_EQ(liveTextures(), kCount);

  // Holding this sprite keeps its picture in use, so one texture has to outlast the release.
  const auto kept = stage->children().front();
  stage->removeAllChildren();
  step();
  Picture::releaseUnused();
  draw();
  EXPECT_EQ(liveTextures(), 1);
}

TEST_F(RendererTest, EverythingComesBackInANewContext) {
  stage->add(Label::create("Marrowpine", {}), kWindowCentre);
  stage->add(DrawNode::create())->addSegment({10, 10}, {90, 90}, 5, kPureRed);
  writePicture("flag.png", {"rg", "b."}, 20);
  stage->addSprite("flag.png", {200, 200});
  const Pixels before = draw();
  // The new context knows none of the old one's textures, so the renderer has to be told before
  // the next draw.
  context.emplace(kWidth, kHeight);
  renderer.contextLost();
  EXPECT_TRUE(draw().rgba == before.rgba);
  EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(RendererTest, MissingAndDamagedFilesAreReportedAndShowNothing) {
  writePicture("cut.png", {"rgb", "gbr"}, 50);
  const std::string cut = ownAsset("cut.png");
  // Half the file still holds the header, so the sprite gets its size of 3 x 50 by 2 x 50. The
  // damage is found only when it is drawn, so cut.png is reported last.
  std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
  writeAsset("words.png", "no picture");
  writeAsset("broken.jpg", "\xff\xd8\xff\xc0 no picture");
  writeAsset("empty.png", "");
  for (const char* name : {"absent.png", "words.png", "broken.jpg", "empty.png"}) {
    EXPECT_EQ(stage->addSprite(name, kWindowCentre)->size(), Size{}) << name;
  }
  EXPECT_EQ(stage->addSprite("cut.png", kWindowCentre)->size(), (Size{150, 100}));
  draw();
  EXPECT_EQ(drawnBox(), Rect{});
  EXPECT_THAT(std::exchange(missing, {}),
              ElementsAre("absent.png", "words.png", "broken.jpg", "empty.png", "cut.png"));
}

TEST_F(RendererTest, AClockShowsItsSectorFromTwelve) {
  writePicture("face.png", {"rg", "bw"}, 50);
  const auto clock = stage->add(RadialProgress::create("face.png"), {100, 100});
  // Clockwise, just inside the picture's corners.
  const auto quarters = [&](float percent) {
    clock->setPercent(percent);
    draw();
    // These points lie on the diagonals, at 12.5, 37.5, 62.5 and 87.5 percent of the turn. So 36
    // stops short of the second and 39 takes it in, while 140 counts as full.
    return std::array{at(147, 147), at(147, 52), at(52, 52), at(52, 147)};
  };
  EXPECT_THAT(quarters(0), ElementsAre(kBlack, kBlack, kBlack, kBlack));
  EXPECT_THAT(quarters(140), ElementsAre(kPureGreen, kWhite, kPureBlue, kPureRed));
  EXPECT_THAT(quarters(36), ElementsAre(kPureGreen, kBlack, kBlack, kBlack));
  EXPECT_THAT(quarters(39), ElementsAre(kPureGreen, kWhite, kBlack, kBlack));
  clock->setReversed(true);
  EXPECT_THAT(quarters(39), ElementsAre(kBlack, kBlack, kPureBlue, kPureRed));
}

TEST_F(RendererTest, SegmentsHaveRoundEndsAndPolygonsAreFilled) {
  const auto shapes = stage->add(DrawNode::create(), {100, 100});
  shapes->addSegment({0, 0}, {100, 0}, 20, kPureRed);
  EXPECT_EQ(drawnBox(), (Rect{80, 80, 140, 40}));
  // The end is a half circle of radius 20 round (100, 100). This pixel is about 25 away, inside
  // the box but outside the circle.
  EXPECT_EQ(at(82, 82), kBlack);
  shapes->removeFromParent();
  stage->add(DrawNode::create(), {100, 100})
      ->addPolygon(std::array<Point, 4>{{{0, 0}, {50, 0}, {50, 30}, {0, 30}}}, kPureGreen, 128);
  EXPECT_EQ(drawnBox(), (Rect{100, 100, 50, 30}));
  EXPECT_THAT(at(102, 127), IsAbout(0, 128, 0));
}

}  // namespace
}  // namespace engine
