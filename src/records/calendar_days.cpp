/*
 * Collects what the installation's calendar files say of each day into one sorted list of day
 * numbers, each flagged true when a calendar marks it a draw day. read scans the five files in
 * turn and appends every dated record. settle, run after each file, sorts the list and keeps one
 * entry a day. marksNoDraw's binary search depends on that sorted, one-a-day order.
 */
#include "records/calendar_days.h"

#include <algorithm>
#include <array>
#include <new>
#include <string_view>

#include "files/paths.h"
#include "files/record_error.h"
#include "records/record_scan.h"
#include "records/records.h"

namespace marnolt {

namespace {

// Days since 1970-01-01: 1970-01-02 gives 1, a day before the epoch a negative number.
std::int32_t daysSinceEpoch(std::chrono::year_month_day day) {
  return static_cast<std::int32_t>(std::chrono::sys_days(day).time_since_epoch().count());
}

}  // namespace

CalendarDays CalendarDays::read(const std::filesystem::path& installFolder) {
  CalendarDays calendar;
  for (const std::string_view name :
       {files::kCalendarCurrent, files::kCalendarCurrentSecond, files::kCalendarDates,
        files::kCalendarNextYear, files::kCalendarNextYearSecond}) {
    if (!fileExists(installFolder, name)) continue;
    try {
      const FileText text = FileText::read(resolvePath(installFolder, name));
      bool first = true;
      countRecords<CalendarRecord::kItems>(
          text.view(), nullptr, [&](const std::array<std::string_view, CalendarRecord::kItems>& items) {
            // std::exchange yields true only for the first record, so that one alone is passed
            // over; returning true keeps the scan going.
            if (std::exchange(first, false)) return true;
            const auto day = realDay(items[CalendarRecord::kMonth], items[CalendarRecord::kDay],
                                     items[CalendarRecord::kYear]);
            if (day) {
              calendar.days_.emplace_back(daysSinceEpoch(*day),
                                          CalendarRecord::marksDrawDay(items[CalendarRecord::kDayCode]));
            }
            return true;
          });
    } catch (const RecordError&) {
      // A calendar that cannot be read says nothing of any day.
    } catch (const std::bad_alloc&) {
    }
    // This also runs after a failed read, so records added before the error are still sorted in.
    calendar.settle();
  }
  return calendar;
}

void CalendarDays::settle() {
  // One entry a day, a draw day when any calendar marks it so: after the
  // sort, a day's draw-day entry comes first and is the one kept.
  std::sort(days_.begin(), days_.end(), [](const auto& a, const auto& b) {
    // (100,true) sorts before (100,false), so unique keeps the draw-day entry.
    return a.first < b.first || (a.first == b.first && a.second && !b.second);
  });
  days_.erase(std::unique(days_.begin(), days_.end(),
                          [](const auto& a, const auto& b) { return a.first == b.first; }),
              days_.end());
}

bool CalendarDays::marksNoDraw(std::chrono::year_month_day day) const {
  const std::int32_t wanted = daysSinceEpoch(day);
  const auto found = std::lower_bound(days_.begin(), days_.end(), wanted,
                                      [](const auto& entry, std::int32_t d) { return entry.first < d; });
  // A day held and marked a draw day, or not held at all, gives false.
  return found != days_.end() && found->first == wanted && !found->second;
}

}  // namespace marnolt
