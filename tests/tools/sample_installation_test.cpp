#include "tools/sample_installation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "records/data_file_check.h"
#include "files/paths.h"
#include "records/record_file.h"
#include "records/records.h"
#include "support/temp_folder.h"

namespace marnolt::sample {
namespace {

using testing::readDrawRecords;
using testing::recordsText;
using testing::TempFolder;
namespace fs = std::filesystem;

Date date(std::string_view text) {
  std::optional<Date> d = parseDate(text);
  EXPECT_TRUE(d.has_value()) << text;
  return d.value_or(Date{});
}

unsigned weekdayOf(std::string_view text) {
  return std::chrono::weekday(std::chrono::sys_days(date(text))).c_encoding();
}

bool isDrawCode(const std::string& code) { return code == "2" || code == "5"; }

fs::path at(const TempFolder& folder, std::string_view relative) {
  return resolvePath(folder.path(), relative);
}

// Every amount record of the file at `path`.
std::vector<AmountRecord> readAmounts(const fs::path& path) {
  std::vector<AmountRecord> amounts;
  for (const Items& items : testing::readRecords(path, AmountRecord::kItems)) {
    assignItems(amounts.emplace_back(), items);
  }
  return amounts;
}

std::string dateOf(const AmountRecord& amount) {
  return dateText(amount.month, amount.day, amount.year);
}

// Five distinct white balls 01-70 in ascending order, a Mega Ball 01-25 and
// the group-play code of those numbers.
template <typename Record>
void expectWellFormed(const Record& r) {
  for (std::size_t i = 0; i < 5; ++i) {
    ASSERT_EQ(r.balls[i].size(), 2u);
    EXPECT_GE(r.balls[i], "01");
    EXPECT_LE(r.balls[i], "70");
    if (i > 0) {
      EXPECT_LT(r.balls[i - 1], r.balls[i]);
    }
  }
  ASSERT_EQ(r.megaBall.size(), 2u);
  EXPECT_GE(r.megaBall, "01");
  EXPECT_LE(r.megaBall, "25");
  EXPECT_EQ(r.groupPlay, computeGroupPlayCode(r.balls, r.megaBall));
}

int ticketScore(const PlayRecord& play, const DrawRecord& draw) {
  int score = 0;
  for (const std::string& ball : draw.balls) {
    for (const std::string& mine : play.balls) {
      if (ball == mine) ++score;
    }
  }
  if (play.megaBall == draw.megaBall) score += 5;
  return score;
}

TEST(SampleDates, ParseAndLastDrawDay) {
  EXPECT_FALSE(parseDate("2-12-2026"));
  EXPECT_FALSE(parseDate("02-30-2026"));
  EXPECT_FALSE(parseDate("12/12/2026"));
  EXPECT_EQ(formatDate(date("03-05-1066")), "03-05-1066");
  struct Case {
    const char* today;
    const char* lastDraw;
  } cases[] = {
      {"12-12-2026", "12-11-2026"},  // Saturday: the Friday before
      {"12-11-2026", "12-08-2026"},  // a Friday draw day: the Tuesday before
      {"12-09-2026", "12-08-2026"},  // Wednesday: yesterday
      {"12-08-2026", "12-04-2026"},  // a Tuesday draw day: the Friday before
      {"01-01-2027", "12-29-2026"},  // across the year end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatDate(lastDrawDayBefore(date(c.today))), c.lastDraw) << c.today;
  }
}

class SampleInstallation : public ::testing::Test {
 protected:
  void SetUp() override {
    options_.today = "12-12-2026";
    options_.draws = 150;
    options_.recent = 20;
    options_.previousPlays = 30;
    options_.nextPlays = 6;
    options_.seed = 7;
    writeInstallation(folder_.path(), options_);
  }
  TempFolder folder_;
  Options options_;
};

TEST_F(SampleInstallation, DrawFilesFollowTheScheduleUpToTheLastDrawDay) {
  std::vector<DrawRecord> history = readDrawRecords(at(folder_, files::kDrawHistory));
  std::vector<DrawRecord> recent = readDrawRecords(at(folder_, files::kRecentDraws));
  // One record more than the lists show: the lists never show the last one.
  ASSERT_EQ(history.size(), 151u);
  ASSERT_EQ(recent.size(), 21u);
  EXPECT_TRUE(std::equal(recent.begin(), recent.end(), history.begin()));

  EXPECT_EQ(history.front().date(), "12-11-2026");
  for (std::size_t i = 0; i < history.size(); ++i) {
    const DrawRecord& d = history[i];
    SCOPED_TRACE(d.date());
    unsigned weekday = weekdayOf(d.date());
    EXPECT_TRUE(weekday == 2 || weekday == 5);
    if (i > 0) {
      EXPECT_EQ(formatDate(lastDrawDayBefore(date(history[i - 1].date()))), d.date());
    }
    expectWellFormed(d);
  }
}

TEST_F(SampleInstallation, AmountsCoverEveryDrawAndEveryMark) {
  std::vector<DrawRecord> history = readDrawRecords(at(folder_, files::kDrawHistory));
  std::vector<AmountRecord> amounts = readAmounts(at(folder_, files::kAmounts));
  ASSERT_EQ(amounts.size(), history.size());
  for (std::size_t i = 0; i < amounts.size(); ++i) EXPECT_EQ(dateOf(amounts[i]), history[i].date());

  // Within the fifteen draws of the last-draws list (each the amount of its
  // own date, shown without its outer blanks): each marked amount, unmarked
  // ones, and winners none, one and several.
  std::set<std::string> shown;
  std::set<std::string> winners;
  for (std::size_t i = 0; i < 15; ++i) {
    shown.insert(trimBlanks(amounts[i].amount));
    winners.insert(amounts[i].winners);
  }
  for (const char* marked : {"05", "10", "15", "20"}) EXPECT_TRUE(shown.count(marked)) << marked;
  for (const char* unmarked : {"5", "25", "Rollover"}) EXPECT_TRUE(shown.count(unmarked)) << unmarked;
  EXPECT_TRUE(winners.count("0"));
  EXPECT_TRUE(winners.count("1"));
  EXPECT_TRUE(winners.count("3"));
  EXPECT_EQ(testing::readRecords(at(folder_, files::kSelectionLines), 1).size(), 5u);
}

TEST_F(SampleInstallation, PlaysAreDatedOnDrawDaysAndSomePreviousPlaysWin) {
  std::vector<PlayRecord> next = readPlayRecords(at(folder_, files::kNextPlays));
  ASSERT_EQ(next.size(), 6u);
  for (const PlayRecord& p : next) {
    SCOPED_TRACE(p.date);
    unsigned weekday = weekdayOf(p.date);
    EXPECT_TRUE(weekday == 2 || weekday == 5);
    EXPECT_GT(std::chrono::sys_days(date(p.date)), std::chrono::sys_days(date("12-12-2026")));
    expectWellFormed(p);
  }
  EXPECT_EQ(next.front().date, "12-15-2026");

  std::vector<PlayRecord> previous = readPlayRecords(at(folder_, files::kPreviousPlays));
  std::vector<DrawRecord> recent = readDrawRecords(at(folder_, files::kRecentDraws));
  recent.pop_back();  // the file's last draw is never listed
  ASSERT_EQ(previous.size(), 30u);
  std::size_t winners = 0;
  std::size_t losers = 0;
  std::size_t drawIndex = 0;
  for (const PlayRecord& p : previous) {
    SCOPED_TRACE(p.date);
    expectWellFormed(p);
    // Newest first, each on a draw of the recent file.
    while (drawIndex < recent.size() && recent[drawIndex].date() != p.date) ++drawIndex;
    ASSERT_LT(drawIndex, recent.size());
    (ticketScore(p, recent[drawIndex]) >= 3 ? winners : losers) += 1;
  }
  EXPECT_GE(winners, 3u);
  EXPECT_GE(losers, 3u);
}

// With a server folder the installation is one draw behind the server, and
// the plays of the draw it lacks are next plays, so an update rolls them over.
TEST(SampleServerFolder, ServerHoldsOneDrawMoreAndItsPlaysAreStillNext) {
  // 01-02-2027: the last draw day is 12-29-2026, across the year end.
  for (const char* today : {"12-12-2026", "01-02-2027"}) {
    TempFolder install;
    TempFolder server;
    Options options;
    options.today = today;
    options.draws = 30;
    options.recent = 15;
    options.serverFolder = server.path();
    Written written = writeInstallation(install.path(), options);

    const fs::path serverData = resolvePath(server.path(), kServerDataFolder);
    std::vector<DrawRecord> mine = readDrawRecords(at(install, files::kRecentDraws));
    std::vector<DrawRecord> theirs = readDrawRecords(serverData / "QVLNUM6.Dat");
    ASSERT_EQ(mine.size(), theirs.size());
    EXPECT_EQ(theirs.front().date(), formatDate(lastDrawDayBefore(date(today))));
    EXPECT_EQ(written.serverNewestDraw, theirs.front().date());
    // The same history, the server's one draw further on.
    EXPECT_TRUE(std::equal(mine.begin(), mine.end() - 1, theirs.begin() + 1)) << today;
    // The server's history keeps every draw of the installation's.
    const std::vector<DrawRecord> history = readDrawRecords(at(install, files::kDrawHistory));
    const std::vector<DrawRecord> serverHistory = readDrawRecords(serverData / "QVLNUM62.Dat");
    ASSERT_EQ(serverHistory.size(), history.size() + 1);
    EXPECT_TRUE(std::equal(history.begin(), history.end(), serverHistory.begin() + 1));
    // Both sets pass the update's check: the installation's as the server
    // of an earlier update would have sent it, the server's over it.
    const fs::path data = at(install, files::kDataFolder);
    for (const fs::path& folder : {data, serverData}) {
      std::vector<ArrivedDataFile> arrived;
      for (const char* name : {"QVLNUM62.Dat", "QVLNUM6.Dat", "QvlMeg.Win", "QVL6MEG9.Sel"}) {
        if (fs::exists(folder / name)) arrived.emplace_back(name, folder / name);
      }
      EXPECT_EQ(drawDataProblem(data, arrived, today, CalendarDays::read(install.path())), "") << folder;
    }
    std::vector<AmountRecord> amounts = readAmounts(serverData / "QvlMeg.Win");
    EXPECT_EQ(dateOf(amounts.front()), theirs.front().date());

    std::vector<PlayRecord> next = readPlayRecords(at(install, files::kNextPlays));
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(next.front().date, theirs.front().date());

    EXPECT_EQ(install.read("PWF.TXT"), recordsText({{std::string(kDemoPassword)}}));
    EXPECT_EQ(install.read("PWF2.TXT"), recordsText({{std::string(kDemoLogin)}}));
  }
}

TEST(SampleCalendars, CoverTodayAndTenDrawDaysPastEachYearEnd) {
  struct Case {
    const char* today;
    const char* firstNextPlay;  // today when it is a draw day
  } cases[] = {
      {"12-12-2026", "12-15-2026"},  // a Saturday
      {"01-02-2026", "01-02-2026"},  // a Friday
      {"12-31-2027", "12-31-2027"},  // a Friday, the year's last day
  };
  for (auto [today, firstNextPlay] : cases) {
    SCOPED_TRACE(today);
    TempFolder folder;
    Options options;
    options.today = today;
    options.draws = 100;
    writeInstallation(folder.path(), options);
    EXPECT_EQ(readPlayRecords(at(folder, files::kNextPlays)).front().date, firstNextPlay);
    std::string year = std::string(today).substr(6);
    std::string nextYear = std::to_string(std::stoi(year) + 1);
    struct File {
      std::string_view name;
      std::string firstDate;  // "" when not fixed
      std::string pastEndOf;  // the year whose end the file must reach past
      bool holdsToday;
    } calendars[] = {
        {files::kCalendarCurrent, "01-01-" + year, year, true},
        {files::kCalendarCurrentSecond, "01-01-" + year, year, true},
        {files::kCalendarDates, "", nextYear, true},
        {files::kCalendarNextYear, "01-01-" + nextYear, nextYear, false},
        {files::kCalendarNextYearSecond, "01-01-" + nextYear, nextYear, false},
    };
    for (const File& file : calendars) {
      SCOPED_TRACE(file.name);
      std::vector<Items> records = testing::readRecords(at(folder, file.name), 6);
      ASSERT_FALSE(records.empty());
      if (!file.firstDate.empty()) {
        EXPECT_EQ(dateText(records[0][1], records[0][2], records[0][3]), file.firstDate);
      }
      bool sawToday = false;
      bool drawAfterToday = false;
      int drawDaysPastEnd = 0;
      for (std::size_t i = 0; i < records.size(); ++i) {
        const Items& r = records[i];
        std::string d = dateText(r[1], r[2], r[3]);
        EXPECT_EQ(r[5], std::to_string(weekdayOf(d))) << d;
        if (i > 0) {
          Date before = date(dateText(records[i - 1][1], records[i - 1][2], records[i - 1][3]));
          EXPECT_EQ(std::chrono::sys_days(date(d)) - std::chrono::sys_days(before),
                    std::chrono::days(1));
        }
        if (sawToday && isDrawCode(r[5])) drawAfterToday = true;
        if (d == today) sawToday = true;
        if (r[3] > file.pastEndOf && isDrawCode(r[5])) ++drawDaysPastEnd;
      }
      EXPECT_EQ(sawToday && drawAfterToday, file.holdsToday);
      EXPECT_GE(drawDaysPastEnd, 10);
    }
  }
}

TEST(SampleDeterminism, SameSeedSameFilesOtherSeedOtherDraws) {
  auto write = [](const TempFolder& folder, std::uint64_t seed) {
    Options options;
    options.today = "06-03-2026";
    options.draws = 200;
    options.seed = seed;
    writeInstallation(folder.path(), options);
  };
  TempFolder a, b, c;
  write(a, 11);
  write(b, 11);
  write(c, 12);
  for (std::string_view name : {files::kDrawHistory, files::kRecentDraws, files::kAmounts,
                                files::kNextPlays, files::kPreviousPlays, files::kCalendarCurrentSecond}) {
    EXPECT_EQ(a.read(name), b.read(name)) << name;
  }
  EXPECT_NE(a.read(files::kDrawHistory), c.read(files::kDrawHistory));
}

TEST(SampleDraws, LongHistoriesStayInFourDigitYears) {
  Date newest = date("12-11-2026");
  std::vector<DrawRecord> draws = makeDraws(newest, 100000, 3);
  ASSERT_EQ(draws.size(), 100000u);
  EXPECT_EQ(draws.back().year.size(), 4u);
  EXPECT_GE(draws.back().year, "1000");
  // A longer history begins with the same draws as a shorter one.
  std::vector<DrawRecord> shorter = makeDraws(newest, 30, 3);
  EXPECT_TRUE(std::equal(shorter.begin(), shorter.end(), draws.begin()));

  std::size_t fit = maxDrawsBefore(newest);
  EXPECT_EQ(makeDraws(newest, fit, 3).back().year, "1000");
  EXPECT_THROW(makeDraws(newest, fit + 1, 3), std::invalid_argument);
  EXPECT_THROW(makeDraws(date("12-12-2026"), 5, 3), std::invalid_argument);  // a Saturday
}

}  // namespace
}  // namespace marnolt::sample
