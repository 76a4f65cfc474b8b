/*
 * Takes today's local date from the engine's clock and gives the length of a month in that date's
 * year.
 */
#include "Classes/ui/GameDate.h"

#include <ctime>

#include "engine/Engine.h"

namespace marrowpine {

GameDate GameDate::createWithCurrentTime() {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(engine::now());
  std::tm local{};
  localtime_r(&seconds, &local);
  GameDate today;
  today.day_ = local.tm_mday;
  today.month_ = local.tm_mon;
  // The C library counts years from 1900, so 124 becomes 2024.
  today.year_ = local.tm_year + 1900;
  return today;
}

int GameDate::getNoofDays(int month) const {
  if (month == 2) return year_ % 4 == 0 ? 29 : 28;
  return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

}  // namespace marrowpine
