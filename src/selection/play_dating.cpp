/*
 * Loads the draw calendar into CalendarDay records and answers two questions from it: which draw a
 * play made now belongs to, and which dates a multi-draw run covers. Both datePlay and runDates
 * find a day by its trimmed date text with findDay, then step forward with nextDrawDay over the
 * day list. No date arithmetic is done.
 */
#include "selection/play_dating.h"

#include "files/paths.h"
#include "files/record_error.h"
#include "records/record_file.h"
#include "records/records.h"

namespace marnolt::selection {

std::string CalendarDay::date() const { return month + "-" + day + "-" + year; }

std::string CalendarDay::comparisonForm() const { return trimBlanks(date()); }

DrawCalendar DrawCalendar::load(const std::filesystem::path& installFolder) {
  RecordReader reader =
      RecordFile::openForReading(resolvePath(installFolder, files::kCalendarCurrentSecond));
  std::vector<CalendarDay> days;
  while (!reader.atEnd()) {
    Items items;
    // Only ReadPastEnd is swallowed; any other RecordError reaches the caller, and no calendar is
    // returned.
    try {
      items = reader.readRecord(CalendarRecord::kItems);
    } catch (const RecordError& e) {
      if (e.kind() == RecordError::Kind::ReadPastEnd) break;  // a last record cut short
      throw;
    }
    CalendarDay day;
    day.month = items[CalendarRecord::kMonth];
    day.day = items[CalendarRecord::kDay];
    day.year = items[CalendarRecord::kYear];
    day.dayCode = items[CalendarRecord::kDayCode];
    days.push_back(std::move(day));
  }
  return DrawCalendar(std::move(days));
}

// This compares against the trimmed form, so `date` must already be trimmed. A date listed twice
// yields its first index.
std::optional<std::size_t> DrawCalendar::findDay(std::string_view date) const {
  for (std::size_t i = 0; i < days_.size(); ++i) {
    if (days_[i].comparisonForm() == date) return i;
  }
  return std::nullopt;
}

// The scan starts at after + 1, so the day at `after` is never returned, even when it is a draw
// day.
std::optional<std::size_t> DrawCalendar::nextDrawDay(std::size_t after) const {
  for (std::size_t i = after + 1; i < days_.size(); ++i) {
    if (days_[i].isDrawDay()) return i;
  }
  return std::nullopt;
}

Dating datePlay(const DrawCalendar& calendar, std::string_view today, std::string_view timeOfDay) {
  const std::string todayText = trimBlanks(today);
  const std::string time = trimBlanks(timeOfDay);
  Dating result;
  const auto todayIndex = calendar.findDay(todayText);
  if (!todayIndex) {
    result.outcome = Dating::Outcome::TodayMissing;
    return result;
  }
  const CalendarDay& day = calendar.days()[*todayIndex];
  // Times are compared as texts; "hh:mm:ss" orders like the time itself.
  if (day.isDrawDay() && time < kCutOff) {
    result.date = day.date();
    return result;
  }
  // For example, on a draw day "17:59:59" dates the play today, while "18:00:00" fails the
  // comparison and falls through to the next draw day.
  const auto next = calendar.nextDrawDay(*todayIndex);
  if (!next) {
    result.outcome = Dating::Outcome::NoLaterDrawDay;
    return result;
  }
  result.date = calendar.days()[*next].date();
  return result;
}

std::optional<std::vector<std::string>> runDates(const DrawCalendar& calendar,
                                                 std::string_view firstDate, int draws) {
  auto index = calendar.findDay(firstDate);
  if (!index) return std::nullopt;
  // The first date is kept as the caller gave it, while later dates are the untrimmed date(). A
  // `draws` of 1 or less gives firstDate alone.
  std::vector<std::string> dates{std::string(firstDate)};
  for (int i = 1; i < draws; ++i) {
    index = calendar.nextDrawDay(*index);
    if (!index) return std::nullopt;
    dates.push_back(calendar.days()[*index].date());
  }
  return dates;
}

}  // namespace marnolt::selection
