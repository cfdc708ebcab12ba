#include "selection/play_dating.h"

#include <gtest/gtest.h>

#include "files/record_error.h"
#include "selection_fixture.h"

namespace marnolt::selection {
namespace {

using Outcome = Dating::Outcome;

DrawCalendar calendarOf(const std::vector<fixture::Day>& days) {
  testing::TempFolder folder;
  folder.write("QVLNUM22.Dte", fixture::calendarText(days));
  return DrawCalendar::load(folder.path());
}

TEST(PlayDating, TodayBeforeTheCutOffElseTheNextDrawDay) {
  const DrawCalendar calendar = calendarOf(fixture::kDays);
  struct Case {
    const char* today;
    const char* time;
    Outcome outcome;
    const char* date;
  };
  const std::vector<Case> cases = {
      // Draw day.
      {"03-15-2024", "00:00:00", Outcome::Dated, "03-15-2024"},
      {"03-15-2024", "17:59:59", Outcome::Dated, "03-15-2024"},
      {"03-15-2024", "18:00:00", Outcome::Dated, "03-19-2024"},  // " 2" and "02" are no draw days
      {"03-15-2024", "21:30:00", Outcome::Dated, "03-19-2024"},
      {" 03-15-2024 ", " 17:59:59 ", Outcome::Dated, "03-15-2024"},
      // Result day and other days: the next draw day, whatever the time.
      {"03-16-2024", "09:00:00", Outcome::Dated, "03-19-2024"},
      {"03-16-2024", "17:59:59", Outcome::Dated, "03-19-2024"},
      {"03-16-2024", "18:00:00", Outcome::Dated, "03-19-2024"},
      {"03-20-2024", "17:59:59", Outcome::Dated, "03-22-2024"},
      // A draw day followed at once by another.
      {"03-22-2024", "18:00:00", Outcome::Dated, "03-23-2024"},
      // The last days of the year: only this year's calendar counts.
      {"12-27-2024", "17:59:59", Outcome::Dated, "12-27-2024"},
      {"12-27-2024", "18:00:00", Outcome::Dated, "12-31-2024"},
      {"12-30-2024", "18:00:00", Outcome::Dated, "12-31-2024"},
      {"12-31-2024", "17:59:59", Outcome::Dated, "12-31-2024"},
      {"12-31-2024", "18:00:00", Outcome::NoLaterDrawDay, ""},
      // Today missing.
      {"03-21-2024", "09:00:00", Outcome::TodayMissing, ""},
      {"3-15-2024", "09:00:00", Outcome::TodayMissing, ""},
  };
  for (const Case& c : cases) {
    const Dating d = datePlay(calendar, c.today, c.time);
    EXPECT_EQ(d.outcome, c.outcome) << c.today << ' ' << c.time;
    EXPECT_EQ(d.date, c.date) << c.today << ' ' << c.time;
  }
}

TEST(PlayDating, CalendarFieldsAsRead) {
  testing::TempFolder folder;
  // Lower-case name, a blank inside the quotes of a month, unquoted items,
  // two records for one day, and a last record cut short.
  folder.write("qvlnum22.dte",
               "\"x\",\" 03\",\"15\",\"2024\",\"0\",\"5\"\r\n"
               "x,03,15,2024,0,6\r\n"
               "  x , 03 ,16, 2024,0,  2\n"
               "\"x\",\"03\",\"17\"\r\n");
  const DrawCalendar calendar = DrawCalendar::load(folder.path());
  ASSERT_EQ(calendar.days().size(), 3u);
  // The first record of the day counts; the play gets its date untrimmed.
  Dating d = datePlay(calendar, "03-15-2024", "10:00:00");
  EXPECT_EQ(d.date, " 03-15-2024");
  d = datePlay(calendar, "03-15-2024", "19:00:00");
  EXPECT_EQ(d.date, "03-16-2024");  // unquoted "  2" reads as "2"
}

TEST(PlayDating, MissingCalendarThrowsNamingIt) {
  testing::TempFolder folder;
  try {
    DrawCalendar::load(folder.path());
    FAIL() << "no error";
  } catch (const RecordError& e) {
    EXPECT_EQ(e.fileName(), "QVLNUM22.Dte");
  }
}

TEST(RunDates, FirstDateThenTheFollowingDrawDays) {
  std::vector<fixture::Day> days = fixture::kDays;
  days.insert(days.end(), {{"01-01-2025", "0"}, {"01-03-2025", "5"}, {"01-04-2025", "6"},
                           {"01-07-2025", "2"}});
  const DrawCalendar calendar = calendarOf(days);
  using Dates = std::vector<std::string>;
  EXPECT_EQ(runDates(calendar, "03-15-2024", 2), (Dates{"03-15-2024", "03-19-2024"}));
  EXPECT_EQ(runDates(calendar, "12-27-2024", 4),
            (Dates{"12-27-2024", "12-31-2024", "01-03-2025", "01-07-2025"}));
  // The first date need not be a draw day; it is used as given.
  EXPECT_EQ(runDates(calendar, "03-16-2024", 2), (Dates{"03-16-2024", "03-19-2024"}));
  EXPECT_FALSE(runDates(calendar, "12-27-2024", 5));
  EXPECT_FALSE(runDates(calendar, "03-21-2024", 2));
}

}  // namespace
}  // namespace marnolt::selection
