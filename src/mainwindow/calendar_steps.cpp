// The calendar, the two date lists, the play dates and the update offer:
// the start-up's first steps.

#include "mainwindow/display_reading.h"
#include "mainwindow/calendar_steps.h"
#include "records/file_replace.h"
#include "records/paths.h"
#include "records/record_error.h"

namespace marnolt {

namespace {

// One calendar day: cal1, month, day, year, cal5, dayCode.
struct CalendarDay {
  static constexpr std::size_t kItems = 6;
  std::string month, day, year, dayCode;

  static CalendarDay fromItems(const Items& items) {
    return {items[1], items[2], items[3], items[5]};
  }
  std::string date() const { return dateText(month, day, year); }
  bool isDrawDay() const { return dayCode == "2" || dayCode == "5"; }
  bool isResultDay() const { return dayCode == "3" || dayCode == "6"; }
};

FileRecords<CalendarDay> readCalendar(DisplayFiles& files, std::string_view relative) {
  return detail::readFileRecords<CalendarDay>(files.folder(), relative, files.failures());
}

// The position of today's record, or days.size() when there is none.
std::size_t findToday(const std::vector<CalendarDay>& days, std::string_view today) {
  std::size_t i = 0;
  while (i < days.size() && days[i].date() != today) ++i;
  return i;
}

// A year the calendar can be trusted with: exactly four digits.
bool isFourDigitYear(std::string_view year) {
  if (year.size() != 4) return false;
  for (const char c : year) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Renames `successor` over `current`. False when the rename fails (noted).
bool replaceBySuccessor(DisplayFiles& files, std::string_view current,
                        std::string_view successor) {
  try {
    renameOver(resolvePath(files.folder(), successor), resolvePath(files.folder(), current));
    return true;
  } catch (const std::exception&) {
    files.failures().addUnwritable(detail::fileNameOf(current));
    return false;
  }
}

}  // namespace

std::string todayYear(std::string_view today) {
  return trimBlanks(columnCut(today, 7, std::string::npos));
}

std::string currentDateLabel(std::string_view today) { return " " + std::string(today); }

CalendarRollover rollCalendarOver(DisplayFiles& files, std::string_view year) {
  CalendarRollover result;
  const FileRecords<CalendarDay> calendar = readCalendar(files, files::kCalendarCurrent);
  if (calendar.records.empty()) {
    // Nothing to tell the year by: the calendar stays as it is.
    if (calendar.opened) files.failures().addUnreadable(detail::fileNameOf(files::kCalendarCurrent));
    return result;
  }
  result.calendarYear = trimBlanks(calendar.records.front().year);
  const std::string thisYear = trimBlanks(year);
  if (!isFourDigitYear(result.calendarYear)) {
    // A blank or damaged year tells no year: changing the calendars on it
    // could put the wrong year in place.
    files.failures().addOutOfDate(detail::fileNameOf(files::kCalendarCurrent));
    return result;
  }
  if (!isFourDigitYear(thisYear) || result.calendarYear == thisYear) return result;
  if (result.calendarYear > thisYear) {
    // The clock stands before the calendar's year: rolling "forward" would
    // throw away the calendar that is still to come.
    files.failures().addOutOfDate(detail::fileNameOf(files::kCalendarCurrent));
    return result;
  }

  // Both calendars move into the new year together, or neither does: one
  // moved alone would leave them a year apart.
  bool successorsThere = true;
  for (const std::string_view successor : {files::kCalendarNextYear, files::kCalendarNextYearSecond}) {
    if (!fileExists(files.folder(), successor)) {
      files.failures().addUnreadable(detail::fileNameOf(successor));
      successorsThere = false;
    }
  }
  if (!successorsThere) {
    files.failures().addOutOfDate(detail::fileNameOf(files::kCalendarCurrent));
    return result;
  }

  result.yearChanged = true;
  result.replacedQVLNUM2 =
      replaceBySuccessor(files, files::kCalendarCurrent, files::kCalendarNextYear);
  result.replacedQVLNUM22 =
      replaceBySuccessor(files, files::kCalendarCurrentSecond, files::kCalendarNextYearSecond);
  return result;
}

DateLists writeDateLists(DisplayFiles& files) {
  DateLists lists;
  const FileRecords<CalendarDay> calendar = readCalendar(files, files::kCalendarDates);
  if (!calendar.opened) return lists;  // the old lists stay

  std::vector<Items> prv;
  std::vector<Items> pr2;
  // The first record is read and passed over, whatever its day code.
  for (std::size_t i = 1; i < calendar.records.size(); ++i) {
    const CalendarDay& day = calendar.records[i];
    if (day.isResultDay()) {
      lists.QVLNUM2Prv.push_back(day.date());
      prv.push_back({lists.QVLNUM2Prv.back()});
    } else if (day.isDrawDay()) {
      lists.QVLNUM2Pr2.push_back(day.date());
      pr2.push_back({lists.QVLNUM2Pr2.back()});
    }
  }

  lists.written = true;
  auto write = [&](std::string_view relative, const std::vector<Items>& records) {
    try {
      RecordFile::writeFile(resolvePath(files.folder(), relative), records);
    } catch (const std::exception&) {
      files.failures().addUnwritable(detail::fileNameOf(relative));
      lists.written = false;
    }
  };
  write(files::kDateListPrv, prv);
  write(files::kDateListPr2, pr2);
  return lists;
}

NextPlayDate nextPlayDate(DisplayFiles& files, std::string_view today) {
  NextPlayDate result;
  const FileRecords<CalendarDay> calendar = readCalendar(files, files::kCalendarDates);
  const std::vector<CalendarDay>& days = calendar.records;
  // The first draw day after today, even when today is one.
  for (std::size_t i = findToday(days, today) + 1; i < days.size(); ++i) {
    if (days[i].isDrawDay()) {
      result.Label2 = " " + days[i].date();
      break;
    }
  }
  return result;
}

PreviousPlayDates previousPlayDates(DisplayFiles& files, std::string_view today) {
  PreviousPlayDates result;
  const FileRecords<CalendarDay> calendar = readCalendar(files, files::kCalendarCurrent);
  const std::vector<CalendarDay>& days = calendar.records;

  // The current draw day: today when it is a draw day, else the next one.
  std::string currentDrawDay;
  for (std::size_t i = findToday(days, today); i < days.size(); ++i) {
    if (days[i].isDrawDay()) {
      currentDrawDay = days[i].date();
      break;
    }
  }

  // The text: the draw day listed right before the current one.
  if (!currentDrawDay.empty()) {
    const FileRecords<std::string> drawDays =
        detail::readFileRecords<std::string>(files.folder(), files::kDateListPr2, files.failures());
    std::string before;
    for (const std::string& date : drawDays.records) {
      if (date == currentDrawDay) {
        if (!before.empty()) result.Combo1Text = "  " + before;
        break;
      }
      before = date;
    }
  }

  for (const CalendarDay& day : days) {
    if (day.isDrawDay()) result.Combo1Items.push_back("  " + day.date());
  }
  return result;
}

UpdateOffer updateOffer(DisplayFiles& files, std::string_view combo1Text) {
  const FileRecords<DrawRecord>& draws = files.recentDraws();
  if (!draws.records.empty() && draws.records.front().date() == trimBlanks(combo1Text)) {
    return UpdateOffer::off();
  }
  return {};
}

}  // namespace marnolt
