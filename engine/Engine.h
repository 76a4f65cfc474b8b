// The engine as a whole: a host makes one Engine with the devices it has, and the game reaches its services
// through director(), audio(), settings(), randomNumber() and now(). Only one may exist at a time.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"

namespace engine {

using Moment = std::chrono::system_clock::time_point;

// Everything that differs between a tablet, the desktop and a test.
struct Devices {
  std::string assetFolder{};
  std::string dataFolder{};
  // Silence when null.
  std::unique_ptr<SoundOutput> sound{};
  // arc4random() when empty.
  std::function<std::uint32_t()> random{};
  // The system's clock when empty.
  std::function<Moment()> clock{};
  // What the stored settings are read and written through; the disk when null.
  std::shared_ptr<FileLayer> files{};
};

class Engine {
 public:
  // Null while there is none.
  static Engine* current();

  explicit Engine(Devices devices);
  ~Engine();

  // Runs as many steps as `seconds` of real time ask for, four at most, and tells how many.
  int advance(double seconds);
  void step();

 private:
  friend Director& director();
  friend Audio& audio();
  friend Settings& settings();
  friend std::uint32_t randomNumber();
  friend Moment now();

  std::function<std::uint32_t()> random_;
  std::function<Moment()> clock_;
  Settings settings_;
  Audio audio_;
  std::unique_ptr<Director> director_;
  double owedSeconds_ = 0;
};

Director& director();
Audio& audio();
Settings& settings();
Moment now();

std::uint32_t randomNumber();
// 0 to count - 1; 0 for an empty range.
int randomBelow(int count);
// 0 up to, but not including, 1.
double randomFraction();
// A whole-numbered point of the box, edges included.
Point randomPointIn(const Rect& box);
// One element of an array or vector that is not empty.
template <class List>
const auto& randomOf(const List& list) {
  return list[randomBelow(static_cast<int>(std::size(list)))];
}
template <class List>
void shuffle(List& list) {
  for (int left = static_cast<int>(std::size(list)); left > 1; --left) {
    std::swap(list[left - 1], list[randomBelow(left)]);
  }
}

}  // namespace engine
