/*
 * Builds the record items and files that the main window tests use. A "mm-dd-yyyy" date is split
 * into three items, and a blank-separated ball list is spread into one item per ball followed by
 * the Mega Ball and group code. Calendar records are counted day by day with std::chrono.
 * `writeInstallation` writes a whole set of data files under the `files::` names, including a
 * fixed 60-day calendar.
 */
#include <chrono>
#include <sstream>

#include "display_fixture.h"
#include "mainwindow/display_steps.h"
#include "files/paths.h"

namespace marnolt::testing {

namespace {

// Splits on runs of whitespace, so "01  02 " gives {"01", "02"} and empty text gives nothing.
std::vector<std::string> words(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The balls are appended after whatever items the caller passes in, and their count is not
// checked.
Items withNumbers(Items items, std::string_view balls, std::string_view mega,
                  std::string_view group) {
  for (std::string& b : words(balls)) items.push_back(b);
  items.emplace_back(mega);
  items.emplace_back(group);
  return items;
}

// Takes characters 0 and 1, 3 and 4, and 6 onward, so "01-15-2020" gives {"01", "15", "2020"}.
// Text shorter than six characters makes `substr` throw `std::out_of_range`.
Items dateParts(std::string_view date) {
  return {std::string(date.substr(0, 2)), std::string(date.substr(3, 2)),
          std::string(date.substr(6))};
}

}  // namespace

// 7 gives "07", 12 gives "12" and 100 gives "100".
std::string twoDigits(unsigned n) { return (n < 10 ? "0" : "") + std::to_string(n); }

Items drawItems(std::string_view date, std::string_view balls, std::string_view mega,
                std::string_view group) {
  return withNumbers(dateParts(date), balls, mega, group);
}

Items playItems(std::string_view date, std::string_view balls, std::string_view mega,
                std::string_view group) {
  // Unlike a draw record, a play record keeps the date as one item.
  return withNumbers({std::string(date)}, balls, mega, group);
}

Items amountItems(std::string_view date, std::string_view amount, std::string_view winners) {
  Items items = dateParts(date);
  items.emplace_back(amount);
  items.emplace_back(winners);
  return items;
}

// Each day is counted from the first day in `sys_days`, so month and year ends roll over. For
// example, (2020, 1, 1, 40) runs to 02-09. The first item counts from 1, and `c_encoding` gives
// Sunday 0, which makes 01-01-2020 "3".
std::vector<Items> calendarRecords(int year, unsigned month, unsigned day, int days) {
  using namespace std::chrono;
  std::vector<Items> records;
  sys_days first = year_month_day{std::chrono::year{year}, std::chrono::month{month},
                                  std::chrono::day{day}};
  for (int i = 0; i < days; ++i) {
    sys_days d = first + std::chrono::days{i};
    year_month_day ymd{d};
    records.push_back({std::to_string(i + 1), twoDigits(static_cast<unsigned>(ymd.month())),
                       twoDigits(static_cast<unsigned>(ymd.day())),
                       std::to_string(static_cast<int>(ymd.year())), "day",
                       std::to_string(weekday{d}.c_encoding())});
  }
  return records;
}

void writeInstallation(const TempFolder& folder, const InstallationFiles& data) {
  // 60 days from 01-01-2020 end on 02-29, because 2020 is a leap year. The same text is written to
  // all three calendar names.
  const std::string calendar = recordsText(calendarRecords(2020, 1, 1, 60));
  for (std::string_view name :
       {files::kCalendarCurrentSecond, files::kCalendarCurrent, files::kCalendarDates}) {
    folder.write(name, calendar);
  }
  writeDraws(folder, data.draws);
  folder.write(files::kAmounts, recordsText(data.amounts));
  folder.write(files::kPreviousPlays, recordsText(data.previousPlays));
  folder.write(files::kNextPlays, recordsText(data.nextPlays));
  folder.write(files::kSelectionLines, recordsText(data.selectionLines));
}

// Both draw files get identical text, so a test sees the same draws whichever file is read.
void writeDraws(const TempFolder& folder, const std::vector<Items>& draws) {
  const std::string text = recordsText(draws);
  folder.write(files::kRecentDraws, text);
  folder.write(files::kDrawHistory, text);
}

std::vector<std::string> indentedSelections(const LineTable& items) {
  std::vector<std::string> result;
  // Each item gets the `kSelectionIndent` prefix in front of it.
  for (std::string_view item : items) result.push_back(std::string(kSelectionIndent).append(item));
  return result;
}

}  // namespace marnolt::testing
