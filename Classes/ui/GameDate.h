// A day of the calendar in the local time zone.
#pragma once

namespace marrowpine {

class GameDate {
 public:
  static GameDate createWithCurrentTime();

  // 1 to 31.
  int getDay() const { return day_; }
  // 0 for January to 11; the stored settings count months from 1.
  int getMonth() const { return month_; }
  int getYear() const { return year_; }
  // The length of a month, 1 to 12, of this date's year. Any other month, as from damaged settings, has 31
  // days.
  int getNoofDays(int month) const;

 private:
  int day_ = 0;
  int month_ = 0;
  int year_ = 0;
};

}  // namespace marrowpine
