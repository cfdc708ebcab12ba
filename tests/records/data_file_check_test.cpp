// Whether the draw data an update would leave in place holds together.

#include "records/data_file_check.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/paths.h"
#include "records/record_file.h"
#include "support/temp_folder.h"

namespace marnolt {
namespace {

namespace fs = std::filesystem;
using Records = std::vector<std::vector<std::string>>;
using Files = std::vector<std::pair<std::string, std::string>>;  // name, content
using testing::recordsText;

constexpr std::string_view kToday = "12-14-2026";
constexpr std::string_view kNewest = "12-11-2026";

// How the refusal of a lost draw or amount ends: the way out.
const std::string kMoveHistory =
    ". If that draw never took place, move QVLNUM62.Dat out of the data folder and update again";
const std::string kMoveAmounts =
    ". If the server's amounts are right, move QvlMeg.Win out of the data folder and update again";

// The message for `fault`, with the ending every refusal has.
std::string refused(const std::string& fault) {
  return fault + ".\r\nNothing was replaced; the update can be tried again.";
}

std::string dateText(const std::chrono::year_month_day& day) {
  char text[16];
  std::snprintf(text, sizeof text, "%02u-%02u-%04d", static_cast<unsigned>(day.month()),
                static_cast<unsigned>(day.day()), static_cast<int>(day.year()));
  return text;
}

// Sets the date items of draw or amount `record` (from 1) to those of
// `date`, "mm-dd-yyyy" or any other three parts between dashes.
void setDate(Records& records, std::size_t record, std::string_view date) {
  const std::size_t first = date.find('-');
  const std::size_t second = date.find('-', first + 1);
  auto& items = records.at(record - 1);
  items[0] = date.substr(0, first);
  items[1] = date.substr(first + 1, second - first - 1);
  items[2] = date.substr(second + 1);
}

// The day of "mm-dd-yyyy".
std::chrono::year_month_day dayOf(std::string_view date) {
  using namespace std::chrono;
  return {year(std::stoi(std::string(date.substr(6, 4)))),
          month(static_cast<unsigned>(std::stoi(std::string(date.substr(0, 2))))),
          day(static_cast<unsigned>(std::stoi(std::string(date.substr(3, 2)))))};
}

// Two digits.
std::string twoDigits(std::size_t value) {
  return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

// A draw dated `date`: of `variant` 0 balls 05 12 23 34 45 and Mega Ball 07;
// each other variant (below 552) has numbers of its own.
std::vector<std::string> drawOf(std::string_view date, std::size_t variant = 0) {
  Records draw{{"", "", "", "05", "12", "23", "34", "45", "07", "21111000"}};
  if (variant > 0) {
    draw[0][3] = twoDigits(1 + variant % 69);
    draw[0][7] = twoDigits(46 + variant % 24);
  }
  setDate(draw, 1, date);
  return draw[0];
}

// `count` draws a week apart, newest first, the newest on `newest`, each of
// numbers of its own (the newest's 05 12 23 34 45 and 07).
Records weeklyDraws(std::string_view newest, std::size_t count) {
  using namespace std::chrono;
  const year_month_day first = dayOf(newest);
  Records draws;
  for (std::size_t i = 0; i < count; ++i) {
    draws.push_back(drawOf(dateText(year_month_day(sys_days(first) - days(7 * i))), i));
  }
  return draws;
}

// A draw calendar of the days from `first` to `last`: Tuesdays and Fridays
// are draw days (codes "2" and "5"), the days after them result days ("3"
// and "6"), the others "0"; `codes` sets a day's code. Its first record is
// a day before `first`, as the program's calendars begin.
std::string calendarText(std::string_view first, std::string_view last,
                         const std::vector<std::pair<std::string, std::string>>& codes = {}) {
  using namespace std::chrono;
  Records days;
  for (sys_days day = sys_days(dayOf(first)) - std::chrono::days(1); day <= sys_days(dayOf(last));
       day += std::chrono::days(1)) {
    const std::string date = dateText(year_month_day(day));
    const unsigned weekday = std::chrono::weekday(day).c_encoding();  // Sunday 0
    std::string code = weekday == 2 ? "2" : weekday == 5 ? "5" : weekday == 3 ? "3" : weekday == 6 ? "6" : "0";
    for (const auto& [coded, value] : codes) {
      if (coded == date) code = value;
    }
    days.push_back({"1", date.substr(0, 2), date.substr(3, 2), date.substr(6, 4), "0", code});
  }
  return recordsText(days);
}

Records slice(const Records& records, std::size_t from, std::size_t count = 100000) {
  const auto begin = records.begin() + static_cast<std::ptrdiff_t>(std::min(from, records.size()));
  const auto end = records.begin() + static_cast<std::ptrdiff_t>(std::min(from + count, records.size()));
  return Records(begin, end);
}

// The draw data of the history `draws`: the recent draws its first 15, an
// amount for each draw.
struct DrawData {
  std::string history, recent, amounts;
};
std::string amountsOf(const Records& draws) {
  Records amounts;
  for (const auto& draw : draws) amounts.push_back({draw[0], draw[1], draw[2], "$20 Million", "0"});
  return recordsText(amounts);
}
DrawData drawDataOf(const Records& draws) {
  return {recordsText(draws), recordsText(slice(draws, 0, 15)), amountsOf(draws)};
}
Files served(const DrawData& data) {
  return {{"QVLNUM62.Dat", data.history}, {"QVLNUM6.Dat", data.recent}, {"QvlMeg.Win", data.amounts}};
}

class DrawDataProblemTest : public ::testing::Test {
 protected:
  fs::path dataFolder() const { return dir.path() / "data"; }

  // Puts `content` in the data folder as `name`, in place of any file of that
  // name in another letter case; nothing removes it.
  void install(std::string_view name, const std::optional<std::string>& content) {
    fs::create_directories(dataFolder());
    for (const auto& entry : fs::directory_iterator(dataFolder())) {
      if (equalsIgnoringCase(entry.path().filename().string(), name)) fs::remove(entry.path());
    }
    if (content) dir.write("data/" + std::string(name), *content);
  }
  void install(const DrawData& data) {
    for (const auto& [name, content] : served(data)) install(name, content);
  }

  // What the check says of the `arrived` files over the installed ones.
  std::string check(const Files& arrived, std::string_view today = kToday) {
    fs::remove_all(dir.path() / "arrived");
    std::vector<ArrivedDataFile> files;
    for (const auto& [name, content] : arrived) {
      files.emplace_back(name, dir.write("arrived/" + std::to_string(files.size()) + ".tmp", content));
    }
    return drawDataProblem(dataFolder(), files, today, CalendarDays::read(dir.path()));
  }

  testing::TempFolder dir;
};

// The rules on the records of a draw file, each met in a history whose recent
// draws and amounts agree with it. The newest draw is the one the window
// shows and scores plays against: it must be the game's, and have taken
// place. Older draws need only fit their columns, in a file whose dates go
// back in time. The first fault met is named with its record.
TEST_F(DrawDataProblemTest, DrawRecordRules) {
  const auto set = [](std::size_t record, std::size_t item, std::string value) {
    return [=](Records& draws) { draws.at(record - 1).at(item) = value; };
  };
  const auto dated = [](std::size_t record, std::string date) {
    return [=](Records& draws) { setDate(draws, record, date); };
  };
  const std::string history = "The downloaded file QVLNUM62.Dat ";
  const std::string notHistory = history + "is not a draw history: ";
  struct Case {
    const char* name;
    std::function<void(Records&)> change;
    std::string problem;
    std::string_view newest = kNewest;
    std::string_view today = kToday;
  } cases[] = {
      {"sound", {}, ""},
      {"newest dated today", {}, "", "12-14-2026"},
      {"leap day", {}, "", "02-29-2024"},
      {"newest dated tomorrow", {},
       refused(history + "holds a draw dated 12-15-2026 (record 1), after this computer's date, 12-14-2026. "
                         "If that draw has taken place, the computer's clock is behind: set it "
                         "right and try again"),
       "12-15-2026"},
      {"a clock two days slow", {},
       refused(history + "holds a draw dated 12-11-2026 (record 1), after this computer's date, 12-09-2026. "
                         "If that draw has taken place, the computer's clock is behind: set it "
                         "right and try again"),
       kNewest, "12-09-2026"},
      {"far future", {},
       refused(history + "holds a draw dated 05-20-2074 (record 1), after this computer's date, 12-14-2026. "
                         "If that draw has taken place, the computer's clock is behind: set it "
                         "right and try again"),
       "05-20-2074"},
      {"no such day", dated(1, "13-45-2026"),
       refused(notHistory + "record 1 is dated \"13-45-2026\", which is no day of the calendar")},
      {"no leap day", dated(1, "02-29-2023"),
       refused(notHistory + "record 1 is dated \"02-29-2023\", which is no day of the calendar")},
      {"one-digit month", dated(1, "3-15-2024"),
       refused(notHistory + "record 1 is dated \"3-15-2024\", which is no day of the calendar")},
      {"no such day further down", dated(5, "02-30-2026"),
       refused(notHistory + "record 5 is dated \"02-30-2026\", which is no day of the calendar")},
      // Records 3, 4 and 5 are dated 11-27, 11-20 and 11-13-2026.
      {"a date twice", dated(5, "11-20-2026"),
       refused(notHistory + "record 5 is dated 11-20-2026 like record 4, where each draw is older "
                            "than the one before it")},
      {"out of order", dated(5, "11-27-2026"),
       refused(notHistory + "record 5 is dated 11-27-2026, after record 4's 11-20-2026, where each "
                            "draw is older than the one before it")},
      {"newest ball of one digit", set(1, 6, "7"),
       refused(notHistory + "record 1 has \"7\" as ball 4 where a number from 01 to 70 belongs")},
      {"newest ball 00", set(1, 3, "00"),
       refused(notHistory + "record 1 has \"00\" as ball 1 where a number from 01 to 70 belongs")},
      {"newest balls of another game",
       [](Records& draws) {
         std::vector<std::string>& draw = draws.at(0);
         draw = {draw[0], draw[1], draw[2], "99", "98", "97", "96", "95", "99", "00011011"};
       },
       refused(notHistory + "record 1 has \"99\" as ball 1 where a number from 01 to 70 belongs")},
      {"newest Mega Ball 26", set(1, 8, "26"),
       refused(notHistory +
               "record 1 has \"26\" as the Mega Ball where a number from 01 to 25 belongs")},
      {"newest Mega Ball too wide", set(1, 8, std::string(200, '1')),
       refused(notHistory + "record 1 has \"111111111111...\" as the Mega Ball where a number "
                            "from 01 to 25 belongs")},
      {"control characters", set(1, 4, "\x01\x7f"),
       refused(notHistory + "record 1 has \"??\" as ball 2 where a number from 01 to 70 belongs")},
      {"newest 7-digit code", set(1, 9, "2111100"),
       refused(notHistory + "record 1 has \"2111100\" as its group-play code where 8 digits belong")},
      // Only a search meets them: a history keeps what the game had once.
      {"older draw of another kind",
       [](Records& draws) {
         std::vector<std::string>& draw = draws.at(4);
         draw = {draw[0], draw[1], draw[2], "7", "75", "99", "34", "45", "26", "2111100"};
       },
       ""},
      {"older ball wider than its column", set(5, 4, "123"),
       refused(notHistory + "record 5 has \"123\" as ball 2 where at most 2 characters belong")},
      // No number at all, whatever the record.
      {"older ball of letters", set(5, 7, "AB"),
       refused(notHistory + "record 5 has \"AB\" as ball 5 where a number belongs")},
      {"older Mega Ball empty", set(5, 8, ""),
       refused(notHistory + "record 5 has \"\" as the Mega Ball where a number belongs")},
      {"older ball with a blank", set(20, 3, " 5"),
       refused(notHistory + "record 20 has \" 5\" as ball 1 where a number belongs")},
      {"older code wider than its column", set(20, 9, "211110000"),
       refused(notHistory +
               "record 20 has \"211110000\" as its group-play code where at most 8 characters "
               "belong")},
      {"3 draws", [](Records& draws) { draws.resize(3); },
       refused(notHistory + "it holds 3 draws where at least 15 are needed")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Records draws = weeklyDraws(c.newest, 20);
    if (c.change) c.change(draws);
    EXPECT_EQ(check(served(drawDataOf(draws)), c.today), c.problem);
  }
}

// Each file alone, as the reader reads it: files cut short or of too few
// records, and amounts that do not line up with their lines. Files the
// program does not read as records are not looked at.
TEST_F(DrawDataProblemTest, EachFileReadsWholeAsItsRecords) {
  const DrawData sound = drawDataOf(weeklyDraws(kNewest, 20));
  const std::string amount = R"("12","11","2026","$20 Million","0")";
  struct Case {
    const char* name;
    std::string content;
    std::string problem;
  } cases[] = {
      {"QVLNUM62.Dat", "",
       "The downloaded file QVLNUM62.Dat is not a draw history: it holds 0 draws where at least 15 "
       "are needed"},
      {"QVLNUM62.Dat", recordsText(slice(weeklyDraws(kNewest, 2), 0)) + "\"03\",\"15\"\r\n",
       "The downloaded file QVLNUM62.Dat is not a draw history: it ends in the middle of record 3"},
      // Matched without regard to case; named as the server lists it.
      {"qvlnum62.dat", std::string(100, '\0'),
       "The downloaded file qvlnum62.dat is not a draw history: it ends in the middle of record 1"},
      {"QVLNUM6.Dat", recordsText(weeklyDraws(kNewest, 14)),
       "The downloaded file QVLNUM6.Dat is not a list of recent draws: it holds 14 draws where at "
       "least 15 are needed"},
      {"QVLNUM6.Dat", recordsText(weeklyDraws(kNewest, 1)),
       "The downloaded file QVLNUM6.Dat is not a list of recent draws: it holds 1 draw where at "
       "least 15 are needed"},
      {"QVLMEG.WIN", "\"12\",\"11\",\"2026\"\r\n",
       "The downloaded file QVLMEG.WIN is not a list of winning amounts: it ends in the middle of "
       "record 1"},
      // An empty file would wipe every amount out.
      {"QvlMeg.Win", "\r\n",
       "The downloaded file QvlMeg.Win is not a list of winning amounts: it holds no amount"},
      {"QvlMeg.Win", "ZZ,QQ,YYYY,$-1,NaN\r\n" + amount + "\r\n",
       "The downloaded file QvlMeg.Win is not a list of winning amounts: record 1 is dated "
       "\"ZZ-QQ-YYYY\", which is no day of the calendar"},
      // Read as records of five, lines of three would give each amount the
      // date of another.
      {"QvlMeg.Win",
       "\"12\",\"11\",\"2026\"\r\n\"$1\",\"0\",\"12\"\r\n\"04\",\"2026\",\"$2\"\r\n\"0\",\"11\","
       "\"27\"\r\n\"2026\",\"$3\",\"0\"\r\n",
       "The downloaded file QvlMeg.Win is not a list of winning amounts: record 1 does not stand "
       "on a line of its own"},
      {"QvlMeg.Win", amount + "\r\n" + amount + "," + amount + "\r\n",
       "The downloaded file QvlMeg.Win is not a list of winning amounts: record 2 does not stand "
       "on a line of its own"},
      {"QVL6MEG9.Sel", std::string("any text\r\n,\0\r\n", 14), ""},
      {"QUIBSOR.EXE", std::string(100, '\0'), ""},
      {"README.TXT", "\"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + (": " + c.problem));
    Files arrived = served(sound);
    std::erase_if(arrived, [&](const auto& file) { return equalsIgnoringCase(file.first, c.name); });
    arrived.emplace_back(c.name, c.content);
    EXPECT_EQ(check(arrived), c.problem.empty() ? "" : refused(c.problem));
  }
}

// The files judged together: the downloaded ones, and the installed ones
// where the server sends none. The installation is one draw behind the
// server, as before a real update.
TEST_F(DrawDataProblemTest, TheDrawDataIsJudgedAsOneSet) {
  const Records draws = weeklyDraws(kNewest, 31);
  const DrawData server = drawDataOf(draws);
  const DrawData installed = drawDataOf(slice(draws, 1));
  Records otherBalls = draws;
  otherBalls[0][3] = "06";
  const std::string newestShown = "12-11-2026 (05 12 23 34 45, Mega Ball 07)";
  const auto dateOf = [&](std::size_t i) { return draws[i][0] + "-" + draws[i][1] + "-" + draws[i][2]; };
  Records middleCut = slice(draws, 0, 17);
  middleCut.push_back(draws.back());
  struct Case {
    const char* name;
    Files arrived;
    std::string problem;
    Files installedInstead = {};  // installed in place of the installation's
    std::vector<std::string> removed = {};
  } cases[] = {
      {"a sound update", served(server), ""},
      {"the history behind the recent draws",
       {{"QVLNUM62.Dat", installed.history}, {"QVLNUM6.Dat", server.recent},
        {"QvlMeg.Win", server.amounts}},
       "The downloaded file QVLNUM6.Dat and the downloaded file QVLNUM62.Dat end at different "
       "newest draws: record 1 of QVLNUM6.Dat is the draw of " + newestShown +
           ", record 1 of QVLNUM62.Dat the draw of 12-04-2026 (02 12 23 34 47, Mega Ball 07)"},
      {"the same date with other balls",
       {{"QVLNUM62.Dat", recordsText(otherBalls)}, {"QVLNUM6.Dat", server.recent},
        {"QvlMeg.Win", server.amounts}},
       "The downloaded file QVLNUM6.Dat and the downloaded file QVLNUM62.Dat end at different "
       "newest draws: record 1 of QVLNUM6.Dat is the draw of " + newestShown +
           ", record 1 of QVLNUM62.Dat the draw of 12-11-2026 (06 12 23 34 45, Mega Ball 07)"},
      {"recent draws alone, newer than the installed history", {{"QVLNUM6.Dat", server.recent}},
       "The downloaded file QVLNUM6.Dat and the installed file QVLNUM62.Dat end at different "
       "newest draws: record 1 of QVLNUM6.Dat is the draw of " + newestShown +
           ", record 1 of QVLNUM62.Dat the draw of 12-04-2026 (02 12 23 34 47, Mega Ball 07)"},
      // A downloaded history must keep every draw of the installed one: cut
      // short, cut in its middle, or a draw behind it, it would lose some.
      {"a history cut to 16 draws",
       {{"QVLNUM62.Dat", recordsText(slice(draws, 0, 16))}, {"QVLNUM6.Dat", server.recent},
        {"QvlMeg.Win", server.amounts}},
       "The downloaded file QVLNUM62.Dat lacks the draw of " + dateOf(16) +
           ", record 16 of the installed history: that draw would be lost" + kMoveHistory},
      {"a history cut in its middle",
       {{"QVLNUM62.Dat", recordsText(middleCut)}, {"QVLNUM6.Dat", server.recent},
        {"QvlMeg.Win", server.amounts}},
       "The downloaded file QVLNUM62.Dat lacks the draw of " + dateOf(17) +
           ", record 17 of the installed history: that draw would be lost" + kMoveHistory},
      {"a server one draw behind the installation", served(installed),
       "The downloaded file QVLNUM62.Dat lacks the draw of 12-11-2026, record 1 of the installed "
       "history: that draw would be lost" + kMoveHistory,
       {{"QVLNUM62.Dat", server.history}, {"QVLNUM6.Dat", server.recent},
        {"QvlMeg.Win", server.amounts}}},
      // Not read whole, the installed history is not compared.
      {"over a damaged installed history", served(server), "",
       {{"QVLNUM62.Dat", std::string(100, '\0')}}},
      {"amounts without the newest draw",
       {{"QVLNUM62.Dat", server.history}, {"QVLNUM6.Dat", server.recent},
        {"QvlMeg.Win", installed.amounts}},
       "The downloaded file QvlMeg.Win holds no record dated 12-11-2026, the date of the newest "
       "draw"},
      // Named as it lies in the data folder.
      {"the installed amounts, without the newest draw",
       {{"QVLNUM62.Dat", server.history}, {"QVLNUM6.Dat", server.recent}},
       "The installed file QVLMEG.WIN holds no record dated 12-11-2026, the date of the newest draw",
       {{"QVLMEG.WIN", installed.amounts}}},
      {"new amounts over the installed draws", {{"QvlMeg.Win", server.amounts}}, ""},
      // Amounts that keep only the newest records would wipe the older ones
      // out of the amounts list.
      {"amounts of the newest draw alone",
       {{"QVLNUM62.Dat", server.history}, {"QVLNUM6.Dat", server.recent},
        {"QvlMeg.Win", amountsOf(slice(draws, 0, 1))}},
       "The downloaded file QvlMeg.Win lacks the amount of the draw of " + dateOf(1) +
           ", record 1 of the installed amounts: that amount would be lost" + kMoveAmounts},
      {"amounts of the 20 newest draws",
       {{"QVLNUM62.Dat", server.history}, {"QVLNUM6.Dat", server.recent},
        {"QvlMeg.Win", amountsOf(slice(draws, 0, 20))}},
       "The downloaded file QvlMeg.Win lacks the amount of the draw of " + dateOf(20) +
           ", record 20 of the installed amounts: that amount would be lost" + kMoveAmounts},
      // Only the amounts of the new history's draws are kept.
      {"installed amounts of a day the new history lacks", served(server), "",
       {{"QvlMeg.Win", amountsOf({{"12", "05", "2026"}}) + installed.amounts}}},
      {"over damaged installed amounts",
       {{"QVLNUM62.Dat", server.history}, {"QVLNUM6.Dat", server.recent},
        {"QvlMeg.Win", amountsOf(slice(draws, 0, 1))}},
       "", {{"QvlMeg.Win", installed.amounts + "\"12\",\"05\""}}},
      {"over broken installed recent draws",
       {{"QVLNUM62.Dat", server.history}, {"QvlMeg.Win", server.amounts}},
       "The installed file QVLNUM6.Dat is not a list of recent draws: it holds 3 draws where at "
       "least 15 are needed",
       {{"QVLNUM6.Dat", recordsText(slice(draws, 0, 3))}}},
      {"amounts neither downloaded nor installed", {{"QVLNUM62.Dat", server.history},
                                                    {"QVLNUM6.Dat", server.recent}},
       "The file QvlMeg.Win was not downloaded and is not in the data folder", {}, {"QvlMeg.Win"}},
      // A server folder without draw data changes none of it.
      {"selection lines alone", {{"QVL6MEG9.Sel", "\"Quick\"\r\n"}}, "", {}, {"QVLNUM62.Dat"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    install(installed);
    for (const auto& [name, content] : c.installedInstead) install(name, content);
    for (const std::string& name : c.removed) install(name, std::nullopt);
    EXPECT_EQ(check(c.arrived), c.problem.empty() ? "" : refused(c.problem));
  }
}

// Over the size cap (a sparse file: nothing is written to make it) or not
// readable at all: said so without reading it.
TEST_F(DrawDataProblemTest, AFileOverTheCapOrUnreadableIsRefused) {
  const DrawData sound = drawDataOf(weeklyDraws(kNewest, 20));
  const auto big = dir.write("big.tmp", "");
  fs::resize_file(big, kRecordFileSizeCap + 1);
  const std::vector<ArrivedDataFile> tooLarge{{"QVLNUM62.Dat", big}};
  EXPECT_EQ(drawDataProblem(dataFolder(), tooLarge, kToday, {}),
            refused("The downloaded file QVLNUM62.Dat is too large to be read"));
  install(sound);
  install("QvlMeg.Win", std::string());
  fs::resize_file(dataFolder() / "QvlMeg.Win", kRecordFileSizeCap + 1);
  const std::vector<ArrivedDataFile> missing{{"QVLNUM6.Dat", dir.path() / "missing.tmp"}};
  EXPECT_EQ(drawDataProblem(dataFolder(), missing, kToday, {}),
            refused("The downloaded file QVLNUM6.Dat could not be read"));
  const std::vector<ArrivedDataFile> recent{{"QVLNUM6.Dat", dir.write("recent.tmp", sound.recent)}};
  EXPECT_EQ(drawDataProblem(dataFolder(), recent, kToday, {}),
            refused("The installed file QvlMeg.Win is too large to be read"));
}

// A newest draw that the installation does not hold yet must fall on a day
// that the calendars do not mark as no draw day. An installed draw on such a
// day, after today, or whose numbers the new history holds under another
// date is one no later server holds as it is: it never counts as lost, so
// that what one update installed cannot refuse every later one. Fridays and
// Tuesdays are draw days; 12-12-2026 is a Saturday, 12-10-2026 a Thursday.
TEST_F(DrawDataProblemTest, DrawDaysComeFromTheCalendar) {
  const Records fridays = weeklyDraws(kNewest, 31);
  // `older` after a draw dated `newer`, of numbers of its own unless it has
  // those of `numbersOf`.
  const auto with = [](std::string_view newer, const Records& older,
                       std::optional<std::vector<std::string>> numbersOf = std::nullopt) {
    Records draws{drawOf(newer, 500)};
    if (numbersOf) {
      draws[0] = *numbersOf;
      setDate(draws, 1, newer);
    }
    draws.insert(draws.end(), older.begin(), older.end());
    return draws;
  };
  const std::string calendar = calendarText("11-01-2026", "12-31-2026");
  const std::string noDrawOn = "The downloaded file QVLNUM62.Dat holds a draw dated ";
  const std::string noDrawThen =
      " (record 1), a day on which the installation's draw calendar has no draw. If a draw did "
      "take place that day, the update takes it in once the next draw is out";
  struct Case {
    const char* name;
    Records installed;
    Records served;
    std::vector<std::pair<std::string, std::string>> calendars;  // name, content
    std::string problem;
  } cases[] = {
      {"a draw on a draw day", slice(fridays, 1), fridays, {{"QVLNUM32.Dte", calendar}}, ""},
      {"a draw on a Saturday", slice(fridays, 1), with("12-12-2026", slice(fridays, 1)),
       {{"QVLNUM32.Dte", calendar}}, noDrawOn + "12-12-2026" + noDrawThen},
      {"a draw on a Thursday, in next year's calendar", slice(fridays, 1),
       with("12-10-2026", slice(fridays, 1)), {{"QVLNUM3.dte", calendar}},
       noDrawOn + "12-10-2026" + noDrawThen},
      // A calendar wrong about a day holds a real draw back only while it is
      // the newest.
      {"an older draw on a Saturday", slice(fridays, 2),
       with("12-11-2026", with("12-05-2026", slice(fridays, 2)), fridays[0]),
       {{"QVLNUM32.Dte", calendar}}, ""},
      // Around a new year no calendar may cover the day: the date rules alone
      // apply.
      {"a day no calendar holds", slice(fridays, 1), with("12-12-2026", slice(fridays, 1)),
       {{"QVLNUM32.Dte", calendarText("12-14-2026", "12-31-2026")}}, ""},
      {"a day one calendar marks a draw day", slice(fridays, 1),
       with("12-12-2026", slice(fridays, 1)),
       {{"QVLNUM32.Dte", calendar},
        {"QVLNUM2.Dte", calendarText("11-01-2026", "12-31-2026", {{"12-12-2026", "5"}})}},
       ""},
      // What a server a day late left: every good server after it installs,
      // whether a calendar holds the day or, its numbers dated anew, not.
      {"over an installed Saturday draw", with("12-12-2026", slice(fridays, 1)), fridays,
       {{"QVLNUM32.Dte", calendar}}, ""},
      {"over an installed Saturday draw no calendar holds",
       with("12-12-2026", slice(fridays, 1), fridays[0]), fridays, {}, ""},
      {"over an installed draw dated after today", with("12-18-2026", slice(fridays, 1)), fridays,
       {}, ""},
      // A draw day's draw is a real one: a server that lacks it would lose it.
      {"over an installed Tuesday draw", with("12-08-2026", slice(fridays, 1)), fridays,
       {{"QVLNUM32.Dte", calendar}},
       "The downloaded file QVLNUM62.Dat lacks the draw of 12-08-2026, record 1 of the installed "
       "history: that draw would be lost" + kMoveHistory},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove_all(entry.path());
    install(drawDataOf(c.installed));
    for (const auto& [name, content] : c.calendars) dir.write(name, content);
    EXPECT_EQ(check(served(drawDataOf(c.served))), c.problem.empty() ? "" : refused(c.problem));
  }
}

// An installed file that is there but cannot be read now (too many open
// files, an input/output error) leaves nothing to compare the download with:
// the update is refused rather than let a cut history or cut amounts in. A
// link to a kernel setting that no one may read stands for it here.
TEST_F(DrawDataProblemTest, AnInstalledFileThatCannotBeReadNowRefusesTheComparison) {
  const fs::path unreadable = "/proc/sys/vm/drop_caches";
  if (FILE* probe = std::fopen(unreadable.c_str(), "r")) {
    std::fclose(probe);
    GTEST_SKIP() << unreadable << " can be read here";
  }
  const Records draws = weeklyDraws(kNewest, 31);
  const DrawData server = drawDataOf(draws);
  const std::string kReadableOrMoved =
      ". If it cannot be read at a later try either, make it readable or move it out of the data "
      "folder";
  struct Case {
    const char* name;
    Files arrived;
    std::string problem;
  } cases[] = {
      {"QVLNUM62.Dat",
       {{"QVLNUM62.Dat", recordsText(slice(draws, 0, 16))}, {"QVLNUM6.Dat", server.recent},
        {"QvlMeg.Win", server.amounts}},
       "The installed file QVLNUM62.Dat could not be read, so the downloaded history could not be "
       "checked against it" + kReadableOrMoved},
      {"QvlMeg.Win",
       {{"QVLNUM62.Dat", server.history}, {"QVLNUM6.Dat", server.recent},
        {"QvlMeg.Win", amountsOf(slice(draws, 0, 1))}},
       "The installed file QvlMeg.Win could not be read, so the downloaded amounts could not be "
       "checked against it" + kReadableOrMoved},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    install(drawDataOf(slice(draws, 1)));
    install(c.name, std::nullopt);
    fs::create_symlink(unreadable, dataFolder() / c.name);
    EXPECT_EQ(check(c.arrived), refused(c.problem));
  }
}

}  // namespace
}  // namespace marnolt
