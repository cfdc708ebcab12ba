// The calendar, the two date lists, the play dates and the update offer:
// the start-up's first steps.

#include "mainwindow/calendar_steps.h"
#include "files/file_replace.h"
#include "files/paths.h"
#include "records/play_files.h"
#include "files/record_error.h"

namespace marnolt {

namespace {

// One calendar day: cal1, month, day, year, cal5, dayCode; views into the
// calendar's text.
struct CalendarDay {
  static constexpr std::size_t kItems = CalendarRecord::kItems;
  std::string_view month, day, year, dayCode;

  explicit CalendarDay(const std::array<std::string_view, kItems>& items)
      : month(items[CalendarRecord::kMonth]),
        day(items[CalendarRecord::kDay]),
        year(items[CalendarRecord::kYear]),
        dayCode(items[CalendarRecord::kDayCode]) {}
  std::string date() const { return dateText(month, day, year); }
  bool isDrawDay() const { return CalendarRecord::marksDrawDay(dayCode); }
  bool isResultDay() const { return dayCode == "3" || dayCode == "6"; }
};

// A calendar kept as its text: its days are read one by one as views, so
// that no record of it is held beyond the text. A failure is noted as
// scanFile() notes it; of a file cut short the complete days count.
FileScan readCalendar(DisplayFiles& files, std::string_view relative) {
  return detail::scanFile<CalendarDay::kItems>(files.folder(), relative, nullptr, files.failures());
}

// Calls `each` with every day of the calendar, in file order.
template <typename Each>
void forEachDay(const FileScan& calendar, Each&& each) {
  calendar.forEachRecord<CalendarDay::kItems>(
      [&](const std::array<std::string_view, CalendarDay::kItems>& items) { each(CalendarDay(items)); });
}

// The first draw day from today's record on (`fromNext`: from the record
// after it); empty when today has no record or no draw day follows.
std::string drawDayFromToday(const FileScan& calendar, std::string_view today, bool fromNext) {
  std::string found;
  bool todaySeen = false;
  forEachDay(calendar, [&](const CalendarDay& day) {
    if (!found.empty()) return;
    const std::string date = day.date();
    const bool isToday = !todaySeen && date == today;
    if (isToday) todaySeen = true;
    if (!todaySeen || (isToday && fromNext)) return;
    if (day.isDrawDay()) found = date;
  });
  return found;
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
    files.failures().addUnwritable(bareName(current));
    return false;
  }
}

}  // namespace

std::string todayYear(std::string_view today) {
  return trimBlanks(dateParts(today).year);
}

std::string currentDateLabel(std::string_view today) { return " " + std::string(today); }

CalendarRollover rollCalendarOver(DisplayFiles& files, std::string_view year) {
  CalendarRollover result;
  const FileScan calendar = readCalendar(files, files::kCalendarCurrent);
  if (calendar.records == 0) {
    // Nothing to tell the year by: the calendar stays as it is.
    if (calendar.opened) files.failures().addUnreadable(bareName(files::kCalendarCurrent));
    return result;
  }
  calendar.forEachRecord<CalendarDay::kItems>(
      [&](const auto& items) { result.calendarYear = trimBlanks(CalendarDay(items).year); }, 1);
  const std::string thisYear = trimBlanks(year);
  if (!isFourDigitYear(result.calendarYear)) {
    // A blank or damaged year tells no year: changing the calendars on it
    // could put the wrong year in place.
    files.failures().addOutOfDate(bareName(files::kCalendarCurrent));
    return result;
  }
  if (!isFourDigitYear(thisYear) || result.calendarYear == thisYear) return result;
  if (result.calendarYear > thisYear) {
    // The clock stands before the calendar's year: rolling "forward" would
    // throw away the calendar that is still to come.
    files.failures().addOutOfDate(bareName(files::kCalendarCurrent));
    return result;
  }

  // Both calendars move into the new year together, or neither does: one
  // moved alone would leave them a year apart.
  bool successorsThere = true;
  for (const std::string_view successor : {files::kCalendarNextYear, files::kCalendarNextYearSecond}) {
    if (!fileExists(files.folder(), successor)) {
      files.failures().addUnreadable(bareName(successor));
      successorsThere = false;
    }
  }
  if (!successorsThere) {
    files.failures().addOutOfDate(bareName(files::kCalendarCurrent));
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
  const FileScan calendar = readCalendar(files, files::kCalendarDates);
  if (!calendar.opened) return lists;  // the old lists stay

  // Each list and its file's text are made day by day: a day costs the bytes
  // of its date in each, whatever the calendar holds. A date takes at most
  // its record's bytes and two more, its line in the file six more.
  std::string prv;
  std::string pr2;
  const std::size_t bytes = calendar.text.size();
  for (LineTable* list : {&lists.QVLNUM2Prv, &lists.QVLNUM2Pr2}) {
    list->reserve(calendar.records, bytes + 2 * calendar.records);
  }
  for (std::string* text : {&prv, &pr2}) text->reserve(bytes + 6 * calendar.records);
  // The first record is read and passed over, whatever its day code.
  bool first = true;
  std::string date;
  forEachDay(calendar, [&](const CalendarDay& day) {
    if (first) {
      first = false;
      return;
    }
    const bool result = day.isResultDay();
    if (!result && !day.isDrawDay()) return;
    date = day.date();
    (result ? lists.QVLNUM2Prv : lists.QVLNUM2Pr2).push_back(date);
    RecordFile::appendRecord(result ? prv : pr2, std::array<std::string_view, 1>{date});
  });

  lists.written = true;
  auto write = [&](std::string_view relative, const std::string& content) {
    try {
      replaceFile(resolvePath(files.folder(), relative), content);
    } catch (const std::exception&) {
      files.failures().addUnwritable(bareName(relative));
      lists.written = false;
    }
  };
  write(files::kDateListPrv, prv);
  write(files::kDateListPr2, pr2);
  return lists;
}

NextPlayDate nextPlayDate(DisplayFiles& files, std::string_view today) {
  NextPlayDate result;
  // The first draw day after today, even when today is one.
  const std::string next =
      drawDayFromToday(readCalendar(files, files::kCalendarDates), today, true);
  if (!next.empty()) result.Label2 = " " + next;
  return result;
}

PreviousPlayDates previousPlayDates(DisplayFiles& files, std::string_view today) {
  PreviousPlayDates result;
  const FileScan calendar = readCalendar(files, files::kCalendarCurrent);

  // The current draw day: today when it is a draw day, else the next one.
  const std::string currentDrawDay = drawDayFromToday(calendar, today, false);

  // The text: the draw day listed right before the current one.
  if (!currentDrawDay.empty()) {
    const FileScan drawDays =
        detail::scanFile<1>(files.folder(), files::kDateListPr2, nullptr, files.failures());
    std::string_view before;
    bool found = false;
    drawDays.forEachRecord<1>([&](const std::array<std::string_view, 1>& date) {
      if (found) return;
      if (date[0] == currentDrawDay) {
        found = true;
        if (!before.empty()) result.Combo1Text = "  " + std::string(before);
        return;
      }
      before = date[0];
    });
  }

  // Two blanks and the date: at most the record's bytes and four more.
  result.Combo1Items.reserve(calendar.records, calendar.text.size() + 4 * calendar.records);
  forEachDay(calendar, [&](const CalendarDay& day) {
    if (!day.isDrawDay()) return;
    result.Combo1Items.append_line([&](std::string& text) {
      text.append("  ").append(day.month).append("-").append(day.day).append("-").append(day.year);
    });
  });
  return result;
}

// ---- The update offer ----------------------------------------------------------

OfferFiles offerFiles(DisplayFiles& files, std::string_view combo1Text) {
  OfferFiles result;
  const RecentDrawFile& draws = files.recentDraws();
  if (draws.records.empty()) return result;
  result.newestDrawOnCombo1Date = draws.records.front().date() == trimBlanks(combo1Text);
  const DrawViews newest = draws.records.items(0);
  files.nextPlays().forEachRecord(kPlayRecordShape, [&](const PlayViews& play) {
    result.drawnPlaysWaiting =
        result.drawnPlaysWaiting || playDrawnBy(play[PlayRecord::kDate], newest[DrawRecord::kMonth],
                                                newest[DrawRecord::kDay], newest[DrawRecord::kYear]);
  });
  return result;
}

UpdateOffer updateOffer(OfferMoment moment, const OfferFiles& files) {
  switch (moment) {
    case OfferMoment::StartUp:
      return files.newestDrawOnCombo1Date && !files.drawnPlaysWaiting ? UpdateOffer::off()
                                                                       : UpdateOffer{};
    case OfferMoment::Refresh:
      return files.drawnPlaysWaiting ? UpdateOffer{} : UpdateOffer::off();
    case OfferMoment::UpdateUnderWay:
      return UpdateOffer::off();
    case OfferMoment::UpdateFailed:
    case OfferMoment::RollOverIncomplete:
      return {};
  }
  return {};
}

}  // namespace marnolt
