#pragma once
// What the installation's draw calendars say of the days they hold: a draw
// day or not. The update checks the date of every draw it has not seen
// before against them.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

namespace marnolt {

class CalendarDays {
 public:
  // Holds no day: every date is one that no calendar covers.
  CalendarDays() = default;

  // The days of every calendar file of the installation folder (this year's
  // two, the one the date lists come from, next year's two) that can be
  // read, each at most kRecordFileSizeCap bytes; of one cut short, its whole
  // records. The first record of each file is passed over, as the date lists
  // pass it over, and so is a record that names no real day: only what the
  // calendars plainly say of a day counts.
  static CalendarDays read(const std::filesystem::path& installFolder);

  // True when a calendar holds `day` and none of them marks it a draw day.
  // A day that no calendar holds is not one: around a new year, or for a
  // draw of long ago, the calendars say nothing.
  bool marksNoDraw(std::chrono::year_month_day day) const;

 private:
  // Sorts the days and keeps one entry of each, after every file, so that
  // what is held stays at most one entry a day.
  void settle();

  // Days since the epoch, sorted, each once: true when some calendar marks
  // it a draw day.
  std::vector<std::pair<std::int32_t, bool>> days_;
};

}  // namespace marnolt
