#pragma once
// The draw calendar QVLNUM22.Dte and the dating of plays.
//
// The calendar holds one record per day in date order, six items: cal1,
// month, day, year, cal5, dayCode. A day is a draw day when its dayCode is
// exactly "2" or "5". Dates are texts throughout; no date arithmetic.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/records.h"

namespace marnolt::selection {

struct CalendarDay {
  std::string month, day, year, dayCode;

  // month "-" day "-" year, exactly as read (nothing trimmed): a play's date.
  std::string date() const;
  // date() with outer blanks removed: used only to find a given day.
  std::string comparisonForm() const;
  bool isDrawDay() const { return CalendarRecord::marksDrawDay(dayCode); }
};

class DrawCalendar {
 public:
  DrawCalendar() = default;
  explicit DrawCalendar(std::vector<CalendarDay> days) : days_(std::move(days)) {}

  // Reads QVLNUM22.Dte of the installation folder. A last record cut short is
  // left out. Throws RecordError when the file cannot be read.
  static DrawCalendar load(const std::filesystem::path& installFolder);

  const std::vector<CalendarDay>& days() const { return days_; }

  // Index of the first day whose comparison form equals `date`.
  std::optional<std::size_t> findDay(std::string_view date) const;
  // Index of the first draw day after index `after`.
  std::optional<std::size_t> nextDrawDay(std::size_t after) const;

 private:
  std::vector<CalendarDay> days_;
};

// Time texts are compared as text against this cut-off.
inline constexpr std::string_view kCutOff = "18:00:00";

struct Dating {
  enum class Outcome { Dated, TodayMissing, NoLaterDrawDay };
  Outcome outcome = Outcome::Dated;
  std::string date;  // when dated: the draw day's date() (untrimmed)
};

// The draw a play recorded now is for: today when today is a draw day and
// `timeOfDay` is before "18:00:00" (text order), else the next draw day of the
// calendar. Both texts are used with outer blanks removed.
[[nodiscard]]
Dating datePlay(const DrawCalendar& calendar, std::string_view today, std::string_view timeOfDay);

// The dates of a run of `draws` draws starting at `firstDate`: firstDate
// itself, then the date() of each of the draws - 1 draw days that follow it
// in the calendar. Nothing when firstDate is missing or the calendar ends
// before the run is complete.
[[nodiscard]]
std::optional<std::vector<std::string>> runDates(const DrawCalendar& calendar,
                                                 std::string_view firstDate, int draws);

}  // namespace marnolt::selection
