/*
 * Hands one percentage from any thread to the frame thread; a newer request replaces one still
 * waiting, and 0 marks none.
 */
#include "Classes/bridge/ViewScaleRequest.h"

#include <atomic>
#include <cstdlib>

#include "Classes/app/GameState.h"
#include "engine/platform/Log.h"

namespace marrowpine {
namespace {

constexpr int kNoRequest = 0;
constexpr int kFullHeight = 100;
constexpr int kLargestPercent = 1000;

std::atomic<int> waitingPercent = kNoRequest;

}  // namespace

void requestViewScale(const std::string& text) {
  const long percent = std::strtol(text.c_str(), nullptr, 10);
  // strtol() gives 0 for text without a number; "-50px" passes as -50, and 1001 is dropped.
  if (percent == 0 || percent < -kLargestPercent || percent > kLargestPercent) return;
  waitingPercent = static_cast<int>(percent);
}

void applyViewScaleRequest() {
  // Reads and clears in one step, so no request slips in between.
  const int percent = waitingPercent.exchange(kNoRequest);
  if (percent == kNoRequest) return;
  game.IsScaleWithAnimation = true;
  game.ScalePixels = static_cast<float>(percent);
  game.isViewScale = percent != kFullHeight;
  engine::debugLog("%d scale", percent);
}

}  // namespace marrowpine
