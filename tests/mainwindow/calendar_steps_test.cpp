/*
 * Tests the main window's calendar steps: today's label and year, the yearly roll-over of
 * QVLNUM2.Dte and QVLNUM22.Dte, writing the date lists QVLNUM2.Prv and QVLNUM2.Pr2, finding the
 * next and previous play dates, and whether an update is offered. Each test writes files into a
 * `TempFolder` and wraps that folder in `DisplayFiles`. `DisplayFiles` records each failing file
 * by name in its `unreadable`, `outOfDate` or `unwritable` list. Most tests check both the changed
 * files and those lists.
 */
#include <gtest/gtest.h>

#include "display_fixture.h"
#include "mainwindow/display_steps.h"
#include "files/file_replace.h"
#include "support/temp_folder.h"
#include "support/line_tables.h"

namespace marnolt {
namespace {

using testing::calendarRecords;
using testing::drawItems;
using testing::recordsText;
using testing::TempFolder;

// January 2020: the 1st is a Wednesday; draw days (Tuesday, Friday) are the
// 3rd, 7th, 10th, 14th, 17th, 21st ...
std::string january2020(int days = 40) { return recordsText(calendarRecords(2020, 1, 1, days)); }

// The label is the date with one leading blank. The year ignores trailing blanks, and an empty
// date gives an empty year.
TEST(Today, LabelAndYear) {
  EXPECT_EQ(currentDateLabel("01-15-2020"), " 01-15-2020");
  EXPECT_EQ(todayYear("01-15-2020"), "2020");
  EXPECT_EQ(todayYear("01-15-2020  "), "2020");
  EXPECT_EQ(todayYear(""), "");
}

// ---- Roll-over ---------------------------------------------------------------

struct RolloverFolder {
  TempFolder folder;
  // Only the fourth item of QVLNUM2.Dte's first record (the year) matters for the roll-over. The
  // other files hold marker text, so the tests can tell from their contents whether they were
  // renamed.
  RolloverFolder(std::string_view currentYear) {
    folder.write("QVLNUM2.Dte", recordsText({{"1", "01", "01", std::string(currentYear), "x", "3"}}));
    folder.write("QVLNUM22.Dte", "second calendar 2019");
    folder.write("QVLNUM3.dte", "next calendar");
    folder.write("QVLNUM33.dte", "next second calendar");
    folder.write("QVLNUM2.Pr2", "old draw days");
  }
};

// A stored year with blanks around it still equals today's year. In that case no file is touched
// and no failure is recorded.
TEST(CalendarRollover, SameYearChangesNothing) {
  for (std::string_view year : {"2020", " 2020 "}) {
    RolloverFolder f(year);
    DisplayFiles files(f.folder.path());
    CalendarRollover r = rollCalendarOver(files, "2020");
    EXPECT_FALSE(r.yearChanged) << year;
    EXPECT_EQ(r.calendarYear, "2020");
    EXPECT_EQ(f.folder.read("QVLNUM22.Dte"), "second calendar 2019");
    EXPECT_TRUE(f.folder.exists("QVLNUM3.dte"));
    EXPECT_TRUE(f.folder.exists("QVLNUM33.dte"));
    EXPECT_TRUE(files.failures().empty());
  }
}

// Any later year triggers the roll-over, whether it is one year later or three, and a leading
// blank in today's year is allowed. QVLNUM3.dte is renamed onto QVLNUM2.Dte and QVLNUM33.dte onto
// QVLNUM22.Dte, so the successors no longer exist afterwards.
TEST(CalendarRollover, NewYearRenamesNextYearsCalendarsIntoPlace) {
  for (std::string_view today : {"2021", " 2021", "2023"}) {
    RolloverFolder f("2020");
    DisplayFiles files(f.folder.path());
    CalendarRollover r = rollCalendarOver(files, today);
    EXPECT_TRUE(r.yearChanged);
    EXPECT_TRUE(r.replacedQVLNUM2);
    EXPECT_TRUE(r.replacedQVLNUM22);
    EXPECT_EQ(f.folder.read("QVLNUM2.Dte"), "next calendar");
    EXPECT_EQ(f.folder.read("QVLNUM22.Dte"), "next second calendar");
    EXPECT_FALSE(f.folder.exists("QVLNUM3.dte"));
    EXPECT_FALSE(f.folder.exists("QVLNUM33.dte"));
    // The date list is replaced whole by the next step, never deleted here.
    EXPECT_EQ(f.folder.read("QVLNUM2.Pr2"), "old draw days");
    EXPECT_TRUE(files.failures().empty());
  }
}

// When the year cannot be read, all four calendar files are left as they are and QVLNUM2.Dte is
// listed as unreadable.
TEST(CalendarRollover, NoYearReadDestroysNothing) {
  // Missing, or empty: nothing tells the year.
  for (const char* content : {static_cast<const char*>(nullptr), ""}) {
    RolloverFolder f("2020");
    if (content) {
      f.folder.write("QVLNUM2.Dte", content);
    } else {
      std::filesystem::remove(f.folder.path() / "QVLNUM2.Dte");
    }
    DisplayFiles files(f.folder.path());
    CalendarRollover r = rollCalendarOver(files, "2021");
    EXPECT_FALSE(r.yearChanged);
    EXPECT_FALSE(r.replacedQVLNUM2);
    EXPECT_FALSE(r.replacedQVLNUM22);
    EXPECT_EQ(f.folder.read("QVLNUM22.Dte"), "second calendar 2019");
    EXPECT_EQ(f.folder.read("QVLNUM3.dte"), "next calendar");
    EXPECT_EQ(f.folder.read("QVLNUM33.dte"), "next second calendar");
    EXPECT_EQ(files.failures().unreadable, std::vector<std::string>{"QVLNUM2.Dte"});
  }
}

// A stored year that is not exactly four ASCII digits, or that is later than today's, is reported
// as out of date rather than unreadable. The error message must name the file.
TEST(CalendarRollover, DamagedOrLaterYearChangesNoCalendarAndSaysWhich) {
  struct Case {
    std::string year;  // of QVLNUM2.Dte's first record
    const char* today;
  };
  // The "\xe9" "0" split keeps the 0 from being read as part of the hex escape, because a hex
  // escape takes every hex digit that follows it.
  for (const Case& c : std::initializer_list<Case>{
           {"  ", "2021"},            // blank
           {"2O20", "2021"},          // a letter O
           {"20\xe9" "0", "2021"},   // an 8-bit byte
           {"202", "2021"},           // too short
           {"02020", "2021"},         // too long
           {"2022", "2021"},          // the clock set back a year
       }) {
    RolloverFolder f("2020");
    f.folder.write("QVLNUM2.Dte", recordsText({{"1", "01", "01", c.year, "x", "3"}}));
    const std::string before = f.folder.read("QVLNUM2.Dte");
    DisplayFiles files(f.folder.path());
    CalendarRollover r = rollCalendarOver(files, c.today);
    EXPECT_FALSE(r.yearChanged) << c.year;
    EXPECT_FALSE(r.replacedQVLNUM2 || r.replacedQVLNUM22) << c.year;
    EXPECT_EQ(f.folder.read("QVLNUM2.Dte"), before) << c.year;
    EXPECT_EQ(f.folder.read("QVLNUM22.Dte"), "second calendar 2019") << c.year;
    EXPECT_EQ(f.folder.read("QVLNUM3.dte"), "next calendar") << c.year;
    EXPECT_EQ(f.folder.read("QVLNUM33.dte"), "next second calendar") << c.year;
    EXPECT_EQ(files.failures().outOfDate, std::vector<std::string>{"QVLNUM2.Dte"}) << c.year;
    EXPECT_TRUE(files.failures().unreadable.empty()) << c.year;
    EXPECT_NE(fileFailureMessage(files.failures()).find("QVLNUM2.Dte"), std::string::npos);
  }
}

// Missing either successor blocks both renames, so the two current calendars always change as a
// pair. The missing file is listed as unreadable and QVLNUM2.Dte as out of date.
TEST(CalendarRollover, MissingSuccessorKeepsBothCurrentCalendars) {
  for (const char* missing : {"QVLNUM3.dte", "QVLNUM33.dte"}) {
    RolloverFolder f("2020");
    const std::string before = f.folder.read("QVLNUM2.Dte");
    std::filesystem::remove(f.folder.path() / missing);
    DisplayFiles files(f.folder.path());
    CalendarRollover r = rollCalendarOver(files, "2021");
    EXPECT_FALSE(r.yearChanged) << missing;
    EXPECT_FALSE(r.replacedQVLNUM2 || r.replacedQVLNUM22) << missing;
    EXPECT_EQ(f.folder.read("QVLNUM2.Dte"), before) << missing;
    EXPECT_EQ(f.folder.read("QVLNUM22.Dte"), "second calendar 2019") << missing;
    EXPECT_EQ(files.failures().unreadable, std::vector<std::string>{missing});
    EXPECT_EQ(files.failures().outOfDate, std::vector<std::string>{"QVLNUM2.Dte"});
  }
}

// The hook fails only the rename from QVLNUM3.dte. That failure is reported under the target name
// QVLNUM2.Dte as unwritable, while QVLNUM33.dte is still renamed onto QVLNUM22.Dte.
TEST(CalendarRollover, FailedRenameLeavesThatCalendarAndGoesOn) {
  RolloverFolder f("2020");
  setRenameHookForTesting([](const std::filesystem::path& from, const std::filesystem::path&) {
    return from.filename() != "QVLNUM3.dte";
  });
  DisplayFiles files(f.folder.path());
  CalendarRollover r = rollCalendarOver(files, "2021");
  // The hook is cleared straight after the call, so later tests in the same process rename files
  // for real.
  setRenameHookForTesting(nullptr);
  EXPECT_FALSE(r.replacedQVLNUM2);
  EXPECT_TRUE(r.replacedQVLNUM22);
  EXPECT_EQ(f.folder.read("QVLNUM3.dte"), "next calendar");
  EXPECT_EQ(f.folder.read("QVLNUM22.Dte"), "next second calendar");
  EXPECT_EQ(files.failures().unwritable, std::vector<std::string>{"QVLNUM2.Dte"});
}

// File names are matched without regard to case. The successor replaces the existing "qvlnum2.dte"
// under that spelling, and no upper-case QVLNUM2.Dte is created.
TEST(CalendarRollover, ReplacesTheVariantOfTheNameThatExists) {
  TempFolder folder;
  folder.write("qvlnum2.dte", recordsText({{"1", "01", "01", "2020", "x", "3"}}));
  folder.write("qvlnum3.DTE", "next calendar");
  folder.write("QVLNUM33.dte", "next second calendar");
  DisplayFiles files(folder.path());
  EXPECT_TRUE(rollCalendarOver(files, "2021").replacedQVLNUM2);
  EXPECT_EQ(folder.read("qvlnum2.dte"), "next calendar");
  EXPECT_FALSE(folder.exists("QVLNUM2.Dte"));
}

// ---- Date lists ----------------------------------------------------------------

TEST(DateLists, ResultAndDrawDaysFromTheSecondRecordOn) {
  // The six days from 01-03 have day codes Fri 5, Sat 6, Sun 0, Mon 1, Tue 2 and Wed 3. Skipping
  // the first record leaves result days 01-04 and 01-08 for QVLNUM2.Prv and draw day 01-07 for
  // QVLNUM2.Pr2. Each entry is written quoted and ends with CR LF.
  TempFolder folder;
  // The 3rd (a Friday) is a draw day but also the calendar's first record.
  folder.write("QVLNUM32.Dte", recordsText(calendarRecords(2020, 1, 3, 6)));
  DisplayFiles files(folder.path());
  DateLists lists = writeDateLists(files);
  EXPECT_TRUE(lists.written);
  EXPECT_EQ(folder.read("QVLNUM2.Prv"), "\"01-04-2020\"\r\n\"01-08-2020\"\r\n");
  EXPECT_EQ(folder.read("QVLNUM2.Pr2"), "\"01-07-2020\"\r\n");
  EXPECT_EQ(lists.QVLNUM2Pr2, std::vector<std::string>{"01-07-2020"});
}

// Day codes are compared as whole strings. "02" and " 5" therefore do not match the draw codes "2"
// and "5", and only the fourth record is kept.
TEST(DateLists, ExactDayCodesOnly) {
  TempFolder folder;
  folder.write("QVLNUM32.Dte", recordsText({{"1", "01", "01", "2020", "x", "2"},
                                            {"2", "01", "02", "2020", "x", "02"},
                                            {"3", "01", "03", "2020", "x", " 5"},
                                            {"4", "01", "04", "2020", "x", "5"}}));
  DisplayFiles files(folder.path());
  writeDateLists(files);
  // The first record is passed over; "02" and " 5" are no draw days.
  EXPECT_EQ(folder.read("QVLNUM2.Pr2"), "\"01-04-2020\"\r\n");
}

// Without QVLNUM32.Dte nothing is written: the old QVLNUM2.Pr2 stays, QVLNUM2.Prv is not created,
// and `written` is false.
TEST(DateLists, MissingCalendarLeavesTheOldLists) {
  TempFolder folder;
  folder.write("QVLNUM2.Pr2", "\"01-07-2020\"\r\n");
  DisplayFiles files(folder.path());
  EXPECT_FALSE(writeDateLists(files).written);
  EXPECT_EQ(folder.read("QVLNUM2.Pr2"), "\"01-07-2020\"\r\n");
  EXPECT_FALSE(folder.exists("QVLNUM2.Prv"));
  EXPECT_EQ(files.failures().unreadable, std::vector<std::string>{"QVLNUM32.Dte"});
}

// ---- Next and previous play dates, update offer ------------------------------------

struct CalendarCase {
  const char* today;
  const char* label2;       // next play date
  const char* combo1Text;   // last draw day before the current draw day
};

class PlayDates : public ::testing::TestWithParam<CalendarCase> {};

// Both calendars cover the 40 days from 01-01 to 02-09. `writeDateLists` must run first, because
// the previous date is looked up in the QVLNUM2.Pr2 list that it writes.
TEST_P(PlayDates, FromTheCalendars) {
  const CalendarCase& c = GetParam();
  TempFolder folder;
  folder.write("QVLNUM2.Dte", january2020());
  folder.write("QVLNUM32.Dte", january2020());
  DisplayFiles files(folder.path());
  writeDateLists(files);
  EXPECT_EQ(nextPlayDate(files, c.today).Label2, c.label2);
  EXPECT_EQ(previousPlayDates(files, c.today).Combo1Text, c.combo1Text);
  EXPECT_TRUE(files.failures().empty());
}

// The current draw day is the first draw day on or after today, and Combo1Text is the draw day
// listed just before it in QVLNUM2.Pr2. For 01-15, the current draw day is 01-17 and the day
// before it is 01-14. For 01-03 the text is empty, because the first record never reaches the
// list. 02-09 is the calendar's last day, and 03-01 lies outside it.
INSTANTIATE_TEST_SUITE_P(
    Days, PlayDates,
    ::testing::Values(CalendarCase{"01-14-2020", " 01-17-2020", "  01-10-2020"},  // draw day
                      CalendarCase{"01-15-2020", " 01-17-2020", "  01-14-2020"},  // result day
                      CalendarCase{"01-16-2020", " 01-17-2020", "  01-14-2020"},  // no draw
                      CalendarCase{"01-20-2020", " 01-21-2020", "  01-17-2020"},
                      // The first draw day of the list: no day before it.
                      CalendarCase{"01-03-2020", " 01-07-2020", ""},
                      // Today is not in the calendar; no draw day after today.
                      CalendarCase{"03-01-2020", "", ""},
                      CalendarCase{"02-09-2020", "", ""}));

// The items are the draw days of QVLNUM2.Dte, each with two leading blanks. The text comes from
// QVLNUM2.Pr2 and stays empty when the current draw day is missing from that list.
TEST(PreviousPlayDates, ItemsFromTheCurrentCalendarTextFromTheDateList) {
  TempFolder folder;
  folder.write("QVLNUM2.Dte", recordsText(calendarRecords(2020, 1, 1, 11)));
  folder.write("QVLNUM2.Pr2", recordsText({{"12-31-2019"}, {"01-14-2020"}, {"01-17-2020"}}));
  DisplayFiles files(folder.path());
  PreviousPlayDates dates = previousPlayDates(files, "01-10-2020");
  EXPECT_EQ(dates.Combo1Items,
            (std::vector<std::string>{"  01-03-2020", "  01-07-2020", "  01-10-2020"}));
  // The current draw day 01-10-2020 is not in the list: the text stays empty.
  EXPECT_EQ(dates.Combo1Text, "");

  // QVLNUM2.Pr2 is rewritten after `files` was built, and the next call sees the new contents. For
  // 01-08, the current draw day is 01-10, and the entry before it is 12-31-2019.
  folder.write("QVLNUM2.Pr2", recordsText({{"12-31-2019"}, {"01-10-2020"}}));
  EXPECT_EQ(previousPlayDates(files, "01-08-2020").Combo1Text, "  12-31-2019");
}

// After both calls, exactly these two names are listed once each, and a missing QVLNUM2.Pr2 is not
// among them.
TEST(PreviousPlayDates, MissingFilesGiveEmptyFields) {
  TempFolder folder;
  DisplayFiles files(folder.path());
  PreviousPlayDates dates = previousPlayDates(files, "01-10-2020");
  EXPECT_EQ(dates.Combo1Text, "");
  EXPECT_TRUE(dates.Combo1Items.empty());
  EXPECT_EQ(nextPlayDate(files, "01-10-2020").Label2, "");
  EXPECT_EQ(files.failures().unreadable,
            (std::vector<std::string>{"QVLNUM2.Dte", "QVLNUM32.Dte"}));
}

// Only an exact date match hides the offer, where the newest date in QVLNUM6.Dat equals Combo1Text
// with its blanks trimmed. A newer or older draw, an empty text, or a missing draw file all leave
// the offer shown.
TEST(UpdateOffer, OffOnlyWhenTheNewestDrawIsTheLastDrawDay) {
  struct Case {
    const char* newest;
    const char* combo1Text;
    bool offered;
  };
  for (const Case& c : {Case{"01-14-2020", "  01-14-2020", false},
                        Case{"01-14-2020", "01-14-2020 ", false},
                        Case{"01-17-2020", "  01-14-2020", true},  // newer than that day
                        Case{"01-10-2020", "  01-14-2020", true},
                        Case{"01-14-2020", "", true}}) {
    TempFolder folder;
    folder.write("QVLNUMBERS/QVL6MEG/QVLNUM6.Dat",
                 recordsText({drawItems(c.newest, "01 02 03 04 05", "06")}));
    DisplayFiles files(folder.path());
    UpdateOffer offer = updateOffer(OfferMoment::StartUp, offerFiles(files, c.combo1Text));
    EXPECT_EQ(offer.Command2Visible, c.offered) << c.newest << c.combo1Text;
    EXPECT_EQ(offer.mnuMegaMillions2Enabled, c.offered);
  }
  TempFolder empty;
  DisplayFiles files(empty.path());
  EXPECT_TRUE(
      updateOffer(OfferMoment::StartUp, offerFiles(files, "  01-14-2020")).Command2Visible);
}

// An update command withdraws the offer while it runs and makes it again
// when it fails, whatever the files say.
TEST(UpdateOffer, AnUpdateCommandWithdrawsItAndOffersItAgainWhenItFails) {
  // All four combinations of the two flags are tried, to show that the moment alone decides.
  // `UpdateUnderWay` always hides the offer, while `UpdateFailed` and `RollOverIncomplete` always
  // show it.
  for (const OfferFiles files : {OfferFiles{}, OfferFiles{true, false}, OfferFiles{false, true},
                                 OfferFiles{true, true}}) {
    SCOPED_TRACE(std::to_string(files.newestDrawOnCombo1Date) +
                 std::to_string(files.drawnPlaysWaiting));
    const UpdateOffer underWay = updateOffer(OfferMoment::UpdateUnderWay, files);
    EXPECT_FALSE(underWay.Command2Visible);
    EXPECT_FALSE(underWay.mnuMegaMillions2Enabled);
    for (const OfferMoment failed : {OfferMoment::UpdateFailed, OfferMoment::RollOverIncomplete}) {
      const UpdateOffer again = updateOffer(failed, files);
      EXPECT_TRUE(again.Command2Visible);
      EXPECT_TRUE(again.mnuMegaMillions2Enabled);
    }
  }
}

}  // namespace
}  // namespace marnolt
