#pragma once
// Writes a complete sample installation for a chosen day: the calendars, the
// draw files, the amounts, the selection lines and the two play files, in the
// program's own record formats. Plain C++; the ball pictures are drawn by the
// tool itself (ball_pictures.h).
//
// Everything is deterministic for a seed: the same options give the same
// files, byte for byte. Draws are generated newest first from one random
// stream, so a longer history starts with the same draws as a shorter one.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/record_file.h"
#include "records/records.h"

namespace marnolt::sample {

using Date = std::chrono::year_month_day;

// The oldest year a generated draw may fall in; dates stay mm-dd-yyyy with a
// plain four-digit year.
inline constexpr int kOldestYear = 1000;
// Draw days run Tuesday and Friday; the calendars mark them "2" and "5".
inline constexpr unsigned kTuesday = 2;
inline constexpr unsigned kFriday = 5;
// How far each calendar runs past the end of its last year: long enough that
// a run of ten draws starting on the last December draw day finds every date.
inline constexpr int kCalendarDaysPastYearEnd = 45;

struct Options {
  std::string today;               // mm-dd-yyyy
  std::size_t draws = 1000;        // history draws the lists show (file holds one more)
  std::size_t recent = 20;         // recent draws the lists show (file holds one more)
  std::size_t previousPlays = 40;  // records of QVL6MEG2.PLY
  std::size_t nextPlays = 6;       // records of QVL6MEG1.PLY
  std::uint64_t seed = 1;
  // When set, the installation is written one draw behind: its newest draw is
  // the one before the last draw day before today, the next plays start on
  // that last draw day, and this folder receives the draw-data server's
  // files (under kServerDataFolder) holding that one draw more, so that an
  // update brings it in and rolls the plays of that day over. The
  // installation also gets the FTP login and password files.
  std::optional<std::filesystem::path> serverFolder;
};

// Where the draw-data server's files lie under Options::serverFolder: the
// server folder the update fetches, without its leading "/".
inline constexpr std::string_view kServerDataFolder = "D:/QVL/Z2-Meg/Qvl6";
// The FTP login and password that a sample installation with a server folder
// holds in PWF2.TXT and PWF.TXT.
inline constexpr std::string_view kDemoLogin = "player";
inline constexpr std::string_view kDemoPassword = "quorvel-demo";

// "mm-dd-yyyy" with two-digit month and day and a four-digit year that is a
// real calendar day; nothing otherwise.
std::optional<Date> parseDate(std::string_view text);
std::string formatDate(const Date& date);

bool isDrawDay(const Date& date);
// The last Tuesday or Friday strictly before `date`.
Date lastDrawDayBefore(const Date& date);

// One calendar record per day from `first` to `last`, both included:
// cal1 (day of the year), month, day, year, cal5 (weekday name), dayCode (the
// weekday number, Sunday "0" to Saturday "6").
std::vector<Items> calendarRecords(const Date& first, const Date& last);

// `count` draws on the Tuesday/Friday schedule, the newest on `newest` (a draw
// day), newest first: five distinct white balls 01-70 in ascending order, a
// Mega Ball 01-25 and the group-play code. Throws std::invalid_argument when
// the oldest draw would fall before kOldestYear.
std::vector<DrawRecord> makeDraws(const Date& newest, std::size_t count, std::uint64_t seed);

// The most draws that fit between `newest` and the first day of kOldestYear.
std::size_t maxDrawsBefore(const Date& newest);

// What writeInstallation() wrote, for the tool's summary.
struct Written {
  std::vector<std::filesystem::path> files;
  std::string newestDraw;       // date of the newest draw
  std::string oldestDraw;       // date of the history's last record
  std::size_t historyRecords = 0;
  std::size_t recentRecords = 0;
  std::string serverNewestDraw;  // with a server folder: the draw it holds more
};

// Writes every data file of the installation under `folder` (created when
// missing); existing files of the same names, in any letter case, are
// replaced. Throws std::invalid_argument for unusable options and RecordError
// when a file cannot be written. Pictures are not written.
Written writeInstallation(const std::filesystem::path& folder, const Options& options);

}  // namespace marnolt::sample
