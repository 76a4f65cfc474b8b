// The fixture of tests that really draw the stage and read its pixels.
#pragma once

#include <fstream>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/OffscreenContext.h"

namespace engine {

inline constexpr Colour kPureRed{255, 0, 0};
inline constexpr Colour kPureGreen{0, 255, 0};
inline constexpr Colour kPureBlue{0, 0, 255};

inline void PrintTo(Colour colour, std::ostream* out) {
  *out << +colour.r << ' ' << +colour.g << ' ' << +colour.b;
}

MATCHER_P3(IsAbout, r, g, b, "") {
  return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

class DrawingFixture : public EngineFixture {
 protected:
  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 768;

  DrawingFixture() { step(); }

  // From now on the assets are only those that the test writes.
  std::string ownAsset(const std::string& name) {
    setAssetFolder(dataFolder.path());
    return dataFolder.path() + "/" + name;
  }
  void writeAsset(const std::string& name, const std::string& content) {
    std::ofstream(ownAsset(name)) << content;
  }
  // A picture of square cells, rows from the top: red, green, blue, white, half-clear white, or '.' for
  // clear.
  void writePicture(const std::string& name, const std::vector<std::string>& rows, int cell) {
    Pixels pixels{static_cast<int>(rows[0].size()) * cell, static_cast<int>(rows.size()) * cell};
    for (int at = 0; at < pixels.width * pixels.height; ++at) {
      const char letter = rows[at / pixels.width / cell][at % pixels.width / cell];
      const Colour colour = letter == 'r'   ? kPureRed
                            : letter == 'g' ? kPureGreen
                            : letter == 'b' ? kPureBlue
                                            : kWhite;
      const std::uint8_t alpha = letter == '.' ? 0 : letter == 'h' ? 128 : 255;
      pixels.rgba.insert(pixels.rgba.end(), {colour.r, colour.g, colour.b, alpha});
    }
    marrowpine::testing::writePng(ownAsset(name), pixels);
  }

  const Pixels& draw() {
    director().draw(list);
    renderer.draw(list, kWidth, kHeight);
    return frame = Renderer::readPixels(kWidth, kHeight);
  }
  // The pixel of the last frame above and to the right of a design point.
  Colour at(int x, int y) const {
    const std::uint8_t* pixel = &frame.rgba[((kHeight - 1 - y) * kWidth + x) * 4];
    return {pixel[0], pixel[1], pixel[2]};
  }
  // Draws, and gives the box around all that is not black.
  Rect drawnBox() {
    draw();
    Point low{kWidth, kHeight};
    Point high;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (at(x, y) == kBlack) continue;
        low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
        high = {std::max<float>(high.x, x + 1), y + 1};
      }
    }
    return high == Point{} ? Rect{} : Rect{low.x, low.y, high.x - low.x, high.y - low.y};
  }

  std::optional<marrowpine::testing::OffscreenContext> context{std::in_place, kWidth, kHeight};
  Renderer renderer;
  DrawList list;
  Pixels frame;
};

}  // namespace engine
