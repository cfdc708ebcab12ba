#pragma once
// Small installations for the play-selection tests: a draw calendar and play
// files written as the program writes them.

#include <string>
#include <utility>
#include <vector>

#include "records/records.h"
#include "selection/board.h"
#include "support/data_paths.h"
#include "support/temp_folder.h"

namespace marnolt::selection::fixture {

// The play files under the installation folder, and the draw calendar.
using testing::kBackup;
using testing::kCalendar;
using testing::kCurrent;
using testing::kNext;
using testing::kPrevious;
using testing::kWork;

// One calendar day: "mm-dd-yyyy" and its day code.
using Day = std::pair<std::string, std::string>;

// Calendar records: cal1, month, day, year, cal5, dayCode.
inline std::string calendarText(const std::vector<Day>& days) {
  std::vector<std::vector<std::string>> records;
  for (const auto& [date, code] : days) {
    records.push_back({"x", date.substr(0, 2), date.substr(3, 2), date.substr(6), "0", code});
  }
  return testing::recordsText(records);
}

// March 2024 around a Friday draw, and the end of the year with the first
// days of the next one.
inline const std::vector<Day> kDays = {
    {"03-14-2024", "0"}, {"03-15-2024", "5"}, {"03-16-2024", "6"}, {"03-17-2024", " 2"},
    {"03-18-2024", "02"}, {"03-19-2024", "2"}, {"03-20-2024", "3"}, {"03-22-2024", "5"},
    {"03-23-2024", "2"},  {"03-24-2024", "0"}, {"03-26-2024", "2"}, {"03-29-2024", "5"},
    {"04-02-2024", "2"},  {"04-05-2024", "5"}, {"04-09-2024", "2"}, {"04-12-2024", "5"},
    {"12-27-2024", "5"}, {"12-28-2024", "6"}, {"12-29-2024", "0"}, {"12-30-2024", "0"},
    {"12-31-2024", "2"}};

// Plain text of one play record; the group code is given, not computed.
inline std::string playText(const std::string& date, const std::string& balls,
                            const std::string& mega, const std::string& code) {
  std::vector<std::string> items{date};
  for (std::size_t i = 0; i + 1 < balls.size(); i += 3) items.push_back(balls.substr(i, 2));
  items.push_back(mega);
  items.push_back(code);
  return testing::recordsText({items});
}

inline Board boardWith(const std::vector<int>& white, const std::vector<int>& mega) {
  Board board;
  board.reset();
  for (int n : white) board.setColour(n, kColourWhiteBall);
  for (int n : mega) board.setColour(n, kColourMegaBall);
  return board;
}

}  // namespace marnolt::selection::fixture
