#pragma once
// Small builders for the main window's data files in tests.

#include <string>
#include <string_view>
#include <vector>

#include "platform/line_table.h"
#include "records/record_file.h"
#include "support/data_paths.h"
#include "support/temp_folder.h"
#include "support/line_tables.h"

namespace marnolt::testing {

// "07" for 7.
std::string twoDigits(unsigned n);

// A draw record from "mm-dd-yyyy", "b1 b2 b3 b4 b5", the Mega Ball and the
// group-play code.
Items drawItems(std::string_view date, std::string_view balls, std::string_view mega,
                std::string_view group = "21111000");

// A play record of the same parts.
Items playItems(std::string_view date, std::string_view balls, std::string_view mega,
                std::string_view group = "21111000");

// An amount record: date, amount, winners.
Items amountItems(std::string_view date, std::string_view amount, std::string_view winners = "0");

// Calendar records for `days` days from year-month-day on: cal1 (the day of
// the run), month, day, year, cal5, and the weekday number as the day code
// (Sunday "0" .. Saturday "6": Tuesday and Friday are draw days, Wednesday
// and Saturday result days).
std::vector<Items> calendarRecords(int year, unsigned month, unsigned day, int days);

// The data files of a small installation; an empty list gives an empty file.
struct InstallationFiles {
  std::vector<Items> draws = {};  // both draw files, newest first
  std::vector<Items> amounts = {};
  std::vector<Items> previousPlays = {};
  std::vector<Items> nextPlays = {};
  std::vector<Items> selectionLines = {};
};

// Writes the three calendars (60 days from 01-01-2020) and `data` into
// `folder` under the program's file names.
void writeInstallation(const TempFolder& folder, const InstallationFiles& data);

// Writes `draws` into both draw files.
void writeDraws(const TempFolder& folder, const std::vector<Items>& draws);

// The lines of a table one by one.

// Combo13's items as the drop-down shows them: each after the four blanks.
std::vector<std::string> indentedSelections(const LineTable& items);

}  // namespace marnolt::testing
