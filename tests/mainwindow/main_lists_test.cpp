/*
 * Tests how the main window's lists are loaded from an installation folder, through loadMainLists
 * for the start (given the day's date) and refreshMainLists for the refresh (given no date). Each
 * test writes the files into a TempFolder, runs one load and checks the returned display:
 * captions, list lines, button colours and toggles, and the update offer. Files that a step cannot
 * read do not stop the other steps. They are gathered in failures, which fileFailureMessage turns
 * into the single message the player sees. A parameterized suite runs the start and the refresh
 * over the same files to compare their update offers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "display_fixture.h"
#include "mainwindow/display_steps.h"
#include "support/table_rows.h"
#include "support/temp_folder.h"
#include "support/line_tables.h"

namespace marnolt {
namespace {

using testing::amountItems;
using testing::calendarRecords;
using testing::drawItems;
using testing::playItems;
using testing::recordsText;
using testing::TempFolder;

// An installation on Wednesday 01-15-2020, the day after the draw of the 14th.
void writeInstallation(const TempFolder& folder, std::string_view newestDraw) {
  // Draws and amounts are listed newest first. There is one previous play of the newest draw's
  // date, one next play of 01-17-2020 and two selection lines. Passing 01-14-2020 puts the newest
  // draw on the last draw day before 01-15-2020, and an earlier date leaves that draw missing.
  testing::writeInstallation(
      folder, {.draws = {drawItems(newestDraw, "05 12 23 34 45", "07"),
                         drawItems("01-10-2020", "05 50 51 52 53", "01"),
                         drawItems("01-07-2020", "60 61 62 63 64", "02")},
               .amounts = {amountItems(newestDraw, "20", "1"), amountItems("01-10-2020", "125"),
                           amountItems("01-07-2020", "10")},
               .previousPlays = {playItems(newestDraw, "05 12 23 01 02", "03")},
               .nextPlays = {playItems("01-17-2020", "01 02 03 04 05", "06")},
               .selectionLines = {{"first"}, {"second"}}});
}

TEST(LoadMainDisplay, FillsEveryStepFromACompleteInstallation) {
  TempFolder folder;
  writeInstallation(folder, "01-14-2020");
  // The date comes in with a space on each side, but Label1 below shows it with one leading space
  // and none trailing.
  MainDisplay d = loadMainLists(folder.path(), " 01-15-2020 ");

  // The streamed message shows which files failed if the first check breaks. The next check pins
  // the empty text for no failures.
  EXPECT_TRUE(d.failures.empty()) << fileFailureMessage(d.failures);
  EXPECT_EQ(fileFailureMessage(d.failures), "");
  EXPECT_EQ(d.Label1, " 01-15-2020");
  EXPECT_FALSE(d.rollover.yearChanged);
  EXPECT_TRUE(d.dateLists.written);
  EXPECT_EQ(d.nextPlay.Label2, " 01-17-2020");
  EXPECT_EQ(d.previousDates.Combo1Text, "  01-14-2020");
  // The drop-down's first item and its shown text differ: the items start at 01-03-2020, while the
  // text is the last draw day before 01-15-2020.
  EXPECT_EQ(d.previousDates.Combo1Items.front(), "  01-03-2020");
  // The newest draw is that of the last draw day: nothing to update.
  EXPECT_FALSE(d.offer.Command2Visible);
  EXPECT_FALSE(d.offer.mnuMegaMillions2Enabled);

  const DisplayLists& s = d.display;
  // The newest draw's line carries the amount written for the same date, 20, at its end.
  EXPECT_EQ(s.recent.List1.front(), " 01-14-2020    05 12 23 34 45   07  *  20");
  EXPECT_EQ(s.recent.List1.size(), 3u);
  // The one previous play of the newest draw gives the one winning line. Its trailing eight
  // characters are the same text as the Command23 toggle checked below.
  EXPECT_EQ(s.winning.List2,
            std::vector<std::string>{" 01-14-2020    05 12 23 01 02   03     21111000"});
  EXPECT_EQ(s.amountList.List3.size(), 2u);
  EXPECT_EQ(s.drawList.List4.size(), 2u);
  EXPECT_EQ(s.repeatButtons.Command9to14[0].backColor, kRepeatRed);
  EXPECT_EQ(s.repeatButtons.toggles.Command23, "21111000");
  // Command39to44 is optional. It holds a value only when the previous plays could be read, and
  // its first entry is the play's first ball.
  EXPECT_EQ((*s.previousToggles.Command39to44)[0], "05");
  EXPECT_EQ(s.sources.List6to9.size(), 2u);
  EXPECT_EQ(s.combo8.Combo8Items.size(), 1u);
  EXPECT_EQ(s.combo13.Combo13Text, "    first");
  EXPECT_EQ(s.previousPlays.listLines.front(), " 05 12 23 01 02   03");
  // substr(1, 10) skips the leading character and takes the ten-character date.
  EXPECT_EQ(s.nextPlays.comboText.substr(1, 10), "01-17-2020");
}

// The newest draw here is 01-10-2020, older than the last draw day 01-14-2020, so the start offers
// the update.
TEST(LoadMainDisplay, OfferStaysOnWhenTheLastDrawIsMissing) {
  TempFolder folder;
  writeInstallation(folder, "01-10-2020");
  EXPECT_TRUE(loadMainLists(folder.path(), "01-15-2020").offer.Command2Visible);
}

// Only the two calendar files and a selection file exist. The dates still come from the calendar
// and Combo13 from the selection file, while every other step leaves its list empty or shows a
// placeholder. The missing files are named once each, in the order the steps meet them.
TEST(LoadMainDisplay, EveryStepRunsWhateverFailsAndOneMessageNamesTheFiles) {
  TempFolder folder;
  folder.write("QVLNUM2.Dte", recordsText(calendarRecords(2020, 1, 1, 60)));
  folder.write("QVLNUM32.Dte", recordsText(calendarRecords(2020, 1, 1, 60)));
  folder.write("QVLNUMBERS/QVL6MEG/QVL6MEG9.Sel", recordsText({{"only"}}));
  MainDisplay d = loadMainLists(folder.path(), "01-15-2020");

  EXPECT_EQ(d.nextPlay.Label2, " 01-17-2020");
  EXPECT_EQ(d.previousDates.Combo1Text, "  01-14-2020");
  EXPECT_TRUE(d.offer.Command2Visible);
  EXPECT_TRUE(d.display.recent.List1.empty());
  EXPECT_FALSE(d.display.repeatButtons.newestDrawFound);
  EXPECT_FALSE(d.display.previousToggles.Command39to44.has_value());
  // The asterisks stand in the previous-plays drop-down when its file cannot be read.
  EXPECT_EQ(d.display.previousPlays.comboText, "**************");
  EXPECT_EQ(d.display.combo13.Combo13Text, "    only");

  EXPECT_EQ(d.failures.unreadable,
            (std::vector<std::string>{"QVLNUM6.Dat", "QVL6MEG2.PLY", "QvlMeg.Win",
                                      "QVLNUM62.Dat", "QVL6MEG1.PLY"}));
  // The format is a heading line, then each name indented by four spaces, then a blank line and
  // the closing sentence.
  EXPECT_EQ(fileFailureMessage(d.failures),
            "These files could not be read:\n    QVLNUM6.Dat\n    QVL6MEG2.PLY\n"
            "    QvlMeg.Win\n    QVLNUM62.Dat\n    QVL6MEG1.PLY\n\n"
            "What comes from them is missing or incomplete.");
}

// A file over the size cap is not read at all, not even its first records
// (the rest of it is sparse), and the one message says why it is missing.
TEST(LoadMainDisplay, AFileOverTheCapIsNotReadAndNamedAsTooLarge) {
  TempFolder folder;
  writeInstallation(folder, "01-14-2020");
  // The history starts with two valid records, so only a check of the file's size, made before any
  // record is read, can keep them out of List4.
  const auto history = folder.write("QVLNUMBERS/QVL6MEG/QVLNUM62.Dat",
                                    recordsText({drawItems("01-14-2020", "05 12 23 34 45", "07"),
                                                 drawItems("01-10-2020", "05 50 51 52 53", "01")}));
  // resize_file pads the file with zero bytes up to one byte past kRecordFileSizeCap.
  std::filesystem::resize_file(history, kRecordFileSizeCap + 1);
  // The two quoted fields have no record end after them, so this file fails too and earns the
  // mending note.
  folder.write("QVLNUMBERS/QVL6MEG/QVL6MEG1.PLY", "\"01-17-2020\",\"01\"");
  MainDisplay d = loadMainLists(folder.path(), "01-15-2020");

  EXPECT_TRUE(d.display.drawList.List4.empty());
  EXPECT_EQ(d.display.sources.Combo2to4Text, "");
  // The recent list still has its three lines, because the oversized history does not feed it.
  EXPECT_EQ(d.display.recent.List1.size(), 3u);
  EXPECT_EQ(d.failures.unreadable, (std::vector<std::string>{"QVLNUM62.Dat", "QVL6MEG1.PLY"}));
  // The oversized file gets "(too large)" after its name. The note on how to mend the cut next
  // plays follows after another blank line.
  EXPECT_EQ(fileFailureMessage(d.failures),
            "These files could not be read:\n    QVLNUM62.Dat (too large)\n    QVL6MEG1.PLY\n\n"
            "What comes from them is missing or incomplete.\n\n"
            // The next plays end in the middle of a record: the player is told the way out.
            "To mend QVL6MEG1.PLY, pick the next plays again in the play-selection window "
            "(tab \"Lotto Selection\"): its \"Done\" replaces the file.");
}

// The installation's QVLNUM2.Dte holds the 2019 calendar. The roll-over must replace it with
// QVLNUM3.dte's 2020 calendar before the dates are read, or Combo1 would list the old year.
TEST(LoadMainDisplay, NewYearRollsTheCalendarOverBeforeTheDatesAreRead) {
  TempFolder folder;
  writeInstallation(folder, "01-03-2020");
  folder.write("QVLNUM2.Dte", recordsText(calendarRecords(2019, 12, 1, 20)));
  folder.write("QVLNUM3.dte", recordsText(calendarRecords(2020, 1, 1, 60)));
  folder.write("QVLNUM33.dte", "next");
  MainDisplay d = loadMainLists(folder.path(), "01-15-2020");
  EXPECT_TRUE(d.rollover.replacedQVLNUM2);
  EXPECT_EQ(d.previousDates.Combo1Items.front(), "  01-03-2020");
  EXPECT_EQ(d.previousDates.Combo1Text, "  01-14-2020");
  // After the roll-over, QVLNUM22.Dte holds the text that was written to QVLNUM33.dte.
  EXPECT_EQ(folder.read("QVLNUM22.Dte"), "next");
  EXPECT_TRUE(d.failures.empty());
}

TEST(RefreshMainDisplay, SameStepsWithTheRefreshsOwnCaptions) {
  TempFolder folder;
  writeInstallation(folder, "01-14-2020");
  // With the same files, the refresh must fill the same lists as the start.
  RefreshedDisplay first = refreshMainLists(folder.path());
  MainDisplay loaded = loadMainLists(folder.path(), "01-15-2020");
  EXPECT_EQ(first.display.recent.List1, loaded.display.recent.List1);
  EXPECT_EQ(first.display.sources.Combo2to4Items, loaded.display.sources.Combo2to4Items);

  // An empty previous-plays file gives placeholder toggles and no winning lines. It is not counted
  // as a failure.
  folder.write("QVLNUMBERS/QVL6MEG/QVL6MEG2.PLY", "");
  RefreshedDisplay r = refreshMainLists(folder.path());
  EXPECT_EQ((*r.display.previousToggles.Command39to44)[5], "..");
  EXPECT_TRUE(r.display.winning.List2.empty());
  EXPECT_TRUE(r.failures.empty());
  // Whatever the files say, the refresh withdraws the selections menu and
  // names the selection button (the update offer: StartAndRefreshOffer below).
  EXPECT_EQ(r.Command48Caption, "Mega");
  EXPECT_FALSE(r.mnuMegaMillions3Enabled);
}

// The update offer of the start and of the refresh, on the installation of
// 01-15-2020 with the newest draw below.
struct OfferRow {
  // The row's name is what PrintTo and RowName use to name each instance.
  std::string name;
  // Chooses whether the row runs the start's load or the refresh.
  DisplayRun run;
  const char* newestDraw;  // the draw of the last draw day is that of 01-14-2020
  bool drawnPlayWaiting;   // a next play of the newest draw's date waits to be rolled over
  // The expected value of both the Command2 visibility and the menu's enabled state.
  bool offered;
};

// Lets gtest print a row by its name instead of its bytes.
void PrintTo(const OfferRow& row, std::ostream* out) { *out << row.name; }

class StartAndRefreshOffer : public ::testing::TestWithParam<OfferRow> {};

TEST_P(StartAndRefreshOffer, FromTheFiles) {
  const OfferRow& row = GetParam();
  TempFolder folder;
  writeInstallation(folder, row.newestDraw);
  // This replaces the installation's next plays. The first play carries the newest draw's date and
  // so is already drawn; the second is a later play.
  if (row.drawnPlayWaiting) {
    folder.write("QVLNUMBERS/QVL6MEG/QVL6MEG1.PLY",
                 recordsText({playItems(row.newestDraw, "01 02 03 04 05", "06"),
                              playItems("01-17-2020", "01 02 03 04 05", "06")}));
  }
  // The start needs the day's date, fixed here at 01-15-2020. The refresh takes only the folder.
  const UpdateOffer offer = row.run == DisplayRun::StartUp
                                ? loadMainLists(folder.path(), "01-15-2020").offer
                                : refreshMainLists(folder.path()).offer;
  EXPECT_EQ(offer.Command2Visible, row.offered);
  EXPECT_EQ(offer.mnuMegaMillions2Enabled, row.offered);
}

// The rows differ only when the last draw is missing: the start offers the update and the refresh
// does not. A drawn play waiting is offered by both.
INSTANTIATE_TEST_SUITE_P(
    Rows, StartAndRefreshOffer,
    ::testing::Values(
        OfferRow{"start, the last draw in", DisplayRun::StartUp, "01-14-2020", false, false},
        OfferRow{"start, the last draw missing", DisplayRun::StartUp, "01-10-2020", false, true},
        OfferRow{"start, a drawn play waiting", DisplayRun::StartUp, "01-14-2020", true, true},
        OfferRow{"refresh, the last draw in", DisplayRun::Refresh, "01-14-2020", false, false},
        OfferRow{"refresh, the last draw missing", DisplayRun::Refresh, "01-10-2020", false, false},
        OfferRow{"refresh, a drawn play waiting", DisplayRun::Refresh, "01-14-2020", true, true}),
    testing::RowName{});

}  // namespace
}  // namespace marnolt
