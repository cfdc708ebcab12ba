#pragma once
// The records of the installation's data and play files: the record types,
// each naming its fields in file order once; the game's ball ranges; the
// form in which the program writes draws and plays; the lines the windows
// show of a draw or a play; the group-play code; and a play file read whole,
// added to and replaced whole. Every item is text and stays text: balls,
// dates and codes are compared as exact strings.

#include <array>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/record_file.h"

namespace marnolt {

// "mm-dd-yyyy" from the three items of a record, joined as they are.
std::string dateText(std::string_view month, std::string_view day, std::string_view year);

// The month, day and year of a date text "mm-dd-yyyy", cut by position:
// characters 1-2, 4-5, and 7 on (at most `yearLength` of them). Nothing is
// checked: a part the text is too short for is shorter or empty, and the
// characters 3 and 6 are skipped whatever they are. Views into `date`.
struct DateParts {
  std::string_view month;
  std::string_view day;
  std::string_view year;
};
inline DateParts dateParts(std::string_view date,
                           std::size_t yearLength = std::string_view::npos) {
  const auto cut = [date](std::size_t start, std::size_t length) {
    return start < date.size() ? date.substr(start, length) : std::string_view();
  };
  return {cut(0, 2), cut(3, 2), cut(6, yearLength)};
}

// The day that the month, day and year items of a record name, when they are
// two, two and four digits making a real day (leap years counted); nothing
// for any other items.
std::optional<std::chrono::year_month_day> realDay(std::string_view month, std::string_view day,
                                                   std::string_view year);

// The characters of `text` from 1-based `column`, at most `length` of them;
// fewer, or none, when the text is shorter. Never reads out of range.
std::string columnCut(std::string_view text, std::size_t column, std::size_t length);

// ---- Records ------------------------------------------------------------

// Each record type below names its fields in file order once, in fields():
// pointers to them, const for a const record. Reading, writing and viewing
// a record all go by that list.

// The items of `record` in file order, as views into it.
template <typename Record>
std::array<std::string_view, Record::kItems> viewsOf(const Record& record) {
  const auto fields = Record::fields(record);
  std::array<std::string_view, Record::kItems> views;
  for (std::size_t i = 0; i < views.size(); ++i) views[i] = *fields[i];
  return views;
}

// The items of `record` in file order, as texts of their own.
template <typename Record>
Items itemsOf(const Record& record) {
  const auto views = viewsOf(record);
  return Items(views.begin(), views.end());
}

// Sets the fields of `record` to `items` (texts or views) in file order, each
// reusing its storage; a field that no item is left for is emptied.
template <typename Record, typename List>
void assignItems(Record& record, const List& items) {
  const auto fields = Record::fields(record);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i < std::size(items)) {
      fields[i]->assign(items[i]);
    } else {
      fields[i]->clear();
    }
  }
}

// One draw: QVLNUM6.Dat and QVLNUM62.Dat, newest first.
struct DrawRecord {
  static constexpr std::size_t kItems = 10;
  std::string month, day, year;
  std::array<std::string, 5> balls;
  std::string megaBall;
  std::string groupPlay;

  template <typename Draw>
  static constexpr auto fields(Draw& d) {
    return std::array{&d.month,    &d.day,      &d.year,     &d.balls[0], &d.balls[1],
                      &d.balls[2], &d.balls[3], &d.balls[4], &d.megaBall, &d.groupPlay};
  }
  // Where each field stands in fields(), for code that reads a draw's items
  // as views: ball i (from 0) is item kFirstBall + i.
  static constexpr std::size_t kMonth = 0, kDay = 1, kYear = 2;
  static constexpr std::size_t kFirstBall = 3, kBallCount = 5;
  static constexpr std::size_t kMegaBall = 8, kGroupPlay = 9;
  // The draw of these items (texts or views) in file order.
  static DrawRecord fromItems(const auto& items) {
    DrawRecord draw;
    assignItems(draw, items);
    return draw;
  }
  Items toItems() const { return itemsOf(*this); }
  std::string date() const { return dateText(month, day, year); }
  // Month, day and year run together: the key that finds a draw by date.
  std::string key() const { return month + day + year; }
  bool operator==(const DrawRecord&) const = default;
};

// The draws of QVLNUM6.Dat that the main window lists: the file holds at
// least these.
inline constexpr std::size_t kRecentDrawCount = 15;

// The game's numbers: white balls 01 to kHighestWhiteBall, the Mega Ball 01
// to kHighestMegaBall, each written with two digits. Older draws of a
// history may go higher (the game has had other ranges).
inline constexpr int kHighestWhiteBall = 70;
inline constexpr int kHighestMegaBall = 25;

// One draw's winning amount: QvlMeg.Win.
struct AmountRecord {
  static constexpr std::size_t kItems = 5;
  std::string month, day, year, amount, winners;

  template <typename Amount>
  static constexpr auto fields(Amount& a) {
    return std::array{&a.month, &a.day, &a.year, &a.amount, &a.winners};
  }
  // Where each field stands in fields(), for code that reads an amount's
  // items as views.
  static constexpr std::size_t kMonth = 0, kDay = 1, kYear = 2, kAmount = 3, kWinners = 4;
  Items toItems() const { return itemsOf(*this); }
  bool operator==(const AmountRecord&) const = default;
};

// One day of a draw calendar (QVLNUM2.Dte and its companions), in date
// order: its month, day and year, and its code ("2" or "5" a draw day, "3"
// or "6" the day after one); the first and fifth items are read past.
struct CalendarRecord {
  static constexpr std::size_t kItems = 6;
  static constexpr std::size_t kMonth = 1, kDay = 2, kYear = 3, kDayCode = 5;
  // The day codes of a draw day, compared as exact text: " 2" or "02" is
  // no draw day.
  static bool marksDrawDay(std::string_view dayCode) { return dayCode == "2" || dayCode == "5"; }
};

// One text per record: QVL6MEG9.Sel.
struct SelectionLine {
  static constexpr std::size_t kItems = 1;
  static constexpr std::size_t kText = 0;
};

// One play: the play files QVL6MEG1.PLY, QVL6MEG2.PLY, QVL6MEG7.PLY, ...
struct PlayRecord {
  static constexpr std::size_t kItems = 8;
  std::string date;  // mm-dd-yyyy, the draw the play is for
  std::array<std::string, 5> balls;
  std::string megaBall;
  std::string groupPlay;

  template <typename Play>
  static constexpr auto fields(Play& p) {
    return std::array{&p.date,     &p.balls[0], &p.balls[1], &p.balls[2],
                      &p.balls[3], &p.balls[4], &p.megaBall, &p.groupPlay};
  }
  // Where each field stands in fields(), for code that reads a play's items
  // as views: ball i (from 0) is item kFirstBall + i.
  static constexpr std::size_t kDate = 0, kFirstBall = 1, kMegaBall = 6, kGroupPlay = 7;
  Items toItems() const { return itemsOf(*this); }
  bool operator==(const PlayRecord&) const = default;
};

// The form in which the program writes draws and plays whose items have
// their nominal widths: such records are read in one step.
inline constexpr RecordShape<DrawRecord::kItems> kDrawRecordShape({2, 2, 4, 2, 2, 2, 2, 2, 2, 8});
inline constexpr RecordShape<PlayRecord::kItems> kPlayRecordShape({10, 2, 2, 2, 2, 2, 2, 8});

// ---- Display lines ------------------------------------------------------

// A draw record's ten items, in file order, as views.
using DrawViews = std::array<std::string_view, DrawRecord::kItems>;
// A play record's eight items, in file order, as views.
using PlayViews = std::array<std::string_view, PlayRecord::kItems>;

// "mm-dd-yyyy" of a draw's items, joined as they are.
inline std::string drawDate(const DrawViews& draw) {
  return dateText(draw[DrawRecord::kMonth], draw[DrawRecord::kDay], draw[DrawRecord::kYear]);
}

// The fixed-column line of one draw or play in the main window's lists:
// " " date "    " b1 " " b2 " " b3 " " b4 " " b5 "   " mega "     " group.
// 47 characters when every item has its nominal width; items go in as they
// are, so other widths shift the columns.
std::string drawLine(const DrawRecord& draw);
// The same line of a draw's or a play's items added at the end of `line`.
void appendDrawLine(std::string& line, const DrawViews& draw);
void appendDrawLine(std::string& line, const PlayViews& play);

// Ball i (0..4), the Mega Ball (i = 5) and the group-play code of a draw
// line, cut from their columns.
std::string drawLineNumber(std::string_view line, std::size_t i);
std::string drawLineGroupPlay(std::string_view line);

// The play-selection window's list line: 54 characters at nominal widths.
std::string formatPlayLine(const PlayViews& play);
std::string formatPlayLine(const PlayRecord& play);
// A further play of the same date, without the date: 62 characters.
std::string formatPlayContinuationLine(const PlayViews& play);

// ---- Group-play code ----------------------------------------------------

// Eight digits: how many of the play's numbers lie in each decade 01-09,
// 10-19, ..., 70-79. White balls count in all eight decades, the Mega Ball in
// the first six only. Numbers are matched as two-character texts; anything
// else counts nowhere.
std::string computeGroupPlayCode(const std::array<std::string, 5>& balls,
                                 std::string_view megaBall);

// ---- File operations ----------------------------------------------------

// Play files: all records in file order (none for an empty file).
std::vector<PlayRecord> readPlayRecords(const std::filesystem::path& path);
// Adds one record at the end (an absent file is created).
void appendPlayRecord(const std::filesystem::path& path, const PlayRecord& play);
// Replaces the file whole with these records (empty list: empty file).
void writePlayRecords(const std::filesystem::path& path, const std::vector<PlayRecord>& plays);

// ---- Blanks -------------------------------------------------------------

// Blanks removed from both ends.
std::string trimBlanks(std::string_view text);
// The same text as a view into `text`.
std::string_view blanksTrimmed(std::string_view text);

}  // namespace marnolt
