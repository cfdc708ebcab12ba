#pragma once
// Record types of the installation's files and the display lines built from
// them. Every item is text and stays text: balls, dates and codes are
// compared as exact strings.

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "records/record_file.h"

namespace marnolt {

// "mm-dd-yyyy" from the three items of a record, joined as they are.
std::string dateText(std::string_view month, std::string_view day, std::string_view year);

// month, day and year run together: the key joining amounts and plays to draws.
std::string drawDateKey(std::string_view month, std::string_view day, std::string_view year);

// The characters of `text` from 1-based `column`, at most `length` of them;
// fewer, or none, when the text is shorter. Never reads out of range.
std::string columnCut(std::string_view text, std::size_t column, std::size_t length);

// One draw: QVLNUM6.Dat and QVLNUM62.Dat, newest first.
struct DrawRecord {
  static constexpr std::size_t kItems = 10;
  std::string month, day, year;
  std::array<std::string, 5> balls;
  std::string megaBall;
  std::string groupPlay;

  static DrawRecord fromItems(const Items& items);
  Items toItems() const;
  std::string date() const { return dateText(month, day, year); }
  std::string key() const { return drawDateKey(month, day, year); }
  bool operator==(const DrawRecord&) const = default;
};

// The draws of QVLNUM6.Dat that the main window lists: the file holds at
// least these.
inline constexpr std::size_t kRecentDrawCount = 15;

// One draw's winning amount: QvlMeg.Win.
struct AmountRecord {
  static constexpr std::size_t kItems = 5;
  std::string month, day, year, amount, winners;

  static AmountRecord fromItems(const Items& items);
  Items toItems() const { return {month, day, year, amount, winners}; }
  std::string key() const { return drawDateKey(month, day, year); }
  bool operator==(const AmountRecord&) const = default;
};

// One text per record: QVL6MEG9.Sel.
struct SelectionLine {
  static constexpr std::size_t kItems = 1;
};

// One play: the play files QVL6MEG1.PLY, QVL6MEG2.PLY, QVL6MEG7.PLY, ...
struct PlayRecord {
  static constexpr std::size_t kItems = 8;
  std::string date;  // mm-dd-yyyy, the draw the play is for
  std::array<std::string, 5> balls;
  std::string megaBall;
  std::string groupPlay;

  static PlayRecord fromItems(const Items& items);
  Items toItems() const;
  // The date cut as the play files are read: characters 1-2, 4-5 and 7 on.
  std::string month() const { return columnCut(date, 1, 2); }
  std::string day() const { return columnCut(date, 4, 2); }
  std::string year() const { return columnCut(date, 7, std::string::npos); }
  std::string key() const { return drawDateKey(month(), day(), year()); }
  bool operator==(const PlayRecord&) const = default;
};

// The form in which the program writes draws and plays whose items have
// their nominal widths: such records are read in one step.
inline constexpr RecordShape<DrawRecord::kItems> kDrawRecordShape({2, 2, 4, 2, 2, 2, 2, 2, 2, 8});
inline constexpr RecordShape<PlayRecord::kItems> kPlayRecordShape({10, 2, 2, 2, 2, 2, 2, 8});

// ---- Display lines ------------------------------------------------------

// The fixed-column line of one draw or play in the main window's lists:
// " " date "    " b1 " " b2 " " b3 " " b4 " " b5 "   " mega "     " group.
// 47 characters when every item has its nominal width; items go in as they
// are, so other widths shift the columns.
std::string drawLine(std::string_view date, const std::array<std::string, 5>& balls,
                     std::string_view megaBall, std::string_view groupPlay);
std::string drawLine(const DrawRecord& draw);
// The same from a draw record's ten items, in file order.
std::string drawLine(const std::array<std::string_view, DrawRecord::kItems>& items);
// The same line added at the end of `line`.
void appendDrawLine(std::string& line,
                    const std::array<std::string_view, DrawRecord::kItems>& items);
// Characters of a draw line whose items have their nominal widths.
inline constexpr std::size_t kDrawLineLength = 47;
std::string drawLine(const PlayRecord& play);

// Columns of a draw line as the parsers cut them.
inline constexpr std::array<std::size_t, 5> kDrawLineBallColumns = {16, 19, 22, 25, 28};
inline constexpr std::size_t kDrawLineMegaColumn = 33;
inline constexpr std::size_t kDrawLineGroupColumn = 40;
// Ball i (0..4), the Mega Ball (i = 5) and the group-play code of a draw line.
std::string drawLineNumber(std::string_view line, std::size_t i);
std::string drawLineGroupPlay(std::string_view line);

// A draw record's ten items, in file order, as views.
using DrawViews = std::array<std::string_view, DrawRecord::kItems>;
// A play record's eight items, in file order, as views.
using PlayViews = std::array<std::string_view, PlayRecord::kItems>;
PlayViews viewsOf(const PlayRecord& play);
// drawLine() of a play given as its items, appended to `line`.
void appendDrawLine(std::string& line, const PlayViews& play);

// The play-selection window's list line: 54 characters at nominal widths.
std::string formatPlayLine(const PlayViews& play);
std::string formatPlayLine(const PlayRecord& play);
// A further play of the same date, without the date: 62 characters.
std::string formatPlayContinuationLine(const PlayViews& play);
std::string formatPlayContinuationLine(const PlayRecord& play);

// ---- Group-play code ----------------------------------------------------

// Eight digits: how many of the play's numbers lie in each decade 01-09,
// 10-19, ..., 70-79. White balls count in all eight decades, the Mega Ball in
// the first six only. Numbers are matched as two-character texts; anything
// else counts nowhere.
std::string computeGroupPlayCode(const std::array<std::string, 5>& balls,
                                 std::string_view megaBall);

// ---- File operations ----------------------------------------------------

// Every record of the file, the last included. Throws RecordError.
std::vector<DrawRecord> readDrawRecords(const std::filesystem::path& path);
std::vector<AmountRecord> readAmountRecords(const std::filesystem::path& path);
std::vector<std::string> readSelectionLines(const std::filesystem::path& path);

// The draw and amount loaders of the main window read one record ahead and
// stop as soon as the file is at its end: the file's last record is read but
// never listed. These give the records such a loader lists.
std::vector<DrawRecord> readDrawRecordsAhead(const std::filesystem::path& path);
std::vector<AmountRecord> readAmountRecordsAhead(const std::filesystem::path& path);

// Play files: all records in file order (none for an empty file).
std::vector<PlayRecord> readPlayRecords(const std::filesystem::path& path);
// Adds one record at the end (an absent file is created).
void appendPlayRecord(const std::filesystem::path& path, const PlayRecord& play);
// Replaces the file whole with these records (empty list: empty file).
void writePlayRecords(const std::filesystem::path& path, const std::vector<PlayRecord>& plays);

// ---- Amounts ------------------------------------------------------------

// The amounts of QvlMeg.Win by DrawDateKey, read once. As the loader does,
// the file's last record is not looked at; a later record of the same key
// replaces an earlier one. Amounts are kept with their outer blanks removed.
class AmountIndex {
 public:
  AmountIndex() = default;
  explicit AmountIndex(const std::vector<AmountRecord>& listed);
  static AmountIndex load(const std::filesystem::path& path);

  // The amount of the draw with this key; empty when no record has it.
  std::string find(std::string_view key) const;

 private:
  std::unordered_map<std::string, std::string> amounts_;
};

// The amount text for one draw, read from the amounts file at `path`.
std::string findDrawAmount(const std::filesystem::path& path, std::string_view key);

// Blanks removed from both ends.
std::string trimBlanks(std::string_view text);
// The same text as a view into `text`.
std::string_view blanksTrimmed(std::string_view text);

}  // namespace marnolt
