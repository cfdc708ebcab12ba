/*
 * Tests for the steps that build the main window's texts and buttons from its record files. Each
 * test writes the files it needs into a TempFolder, makes a DisplayFiles on that folder, and calls
 * one step: recent draws, amount or draw history, winning plays, repeats, search sources, or the
 * play lists. It then checks the exact lines or captions, and which file names failures() reports
 * as unreadable. The files are written before the DisplayFiles is made. After a rewrite, or to run
 * displayLists for the whole display, a fresh DisplayFiles reads the files again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "display_fixture.h"
#include "mainwindow/display_steps.h"
#include "support/temp_folder.h"
#include "support/line_tables.h"

namespace marnolt {
namespace {

using testing::amountItems;
using testing::kAmounts;
using testing::kHistory;
using testing::kNext;
using testing::kPrevious;
using testing::kRecent;
using testing::kSelection;
using testing::drawItems;
using testing::playItems;
using testing::recordsText;
using testing::TempFolder;

// Draws on consecutive days of January 2020 counting back from the 28th,
// newest first, whose numbers repeat nowhere.
std::vector<Items> distinctDraws(int count) {  // count <= 27
  std::vector<Items> draws;
  for (int i = 0; i < count; ++i) {
    // Day 28 - i names each draw, so i = 0 gives "01-28-2020" and i = 26 gives "01-02-2020". That
    // is why count stays at 27 or less.
    const std::string date = "01-" + testing::twoDigits(static_cast<unsigned>(28 - i)) + "-2020";
    Items d = drawItems(date, "01 02 03 04 05", "06", "00000000");
    // Items 3 to 7 hold the five balls. Draw i gets 10 + 5i up to 14 + 5i, so i = 1 gives 15 16 17
    // 18 19.
    for (int b = 0; b < 5; ++b) d[3 + b] = std::to_string(10 + i * 5 + b);
    d[8] = std::to_string(100 + i);  // never equal to a white ball
    draws.push_back(d);
  }
  return draws;
}

// List1 of the recent draws, their amounts made in the same pass.
std::vector<std::string> recentLines(DisplayFiles& files) {
  // The optional goes in empty, and only List1 is returned.
  std::optional<AmountHistory> amounts;
  return recentDraws(files, amounts).List1;
}

// List2: the previous plays that win.
LineTable winningLines(DisplayFiles& files) {
  WinningPlays winning;
  // previousPlayList fills winning as an output. The play list it returns is not needed here.
  previousPlayList(files, winning);
  return winning.List2;
}

// The search tabs' sources from the draw history.
SearchSources searchSourcesOf(DisplayFiles& files) {
  // The search sources are built from the draw history's List4, so drawHistory runs first.
  return searchSources(files, drawHistory(files).List4);
}

// ---- Captions and toggles ---------------------------------------------------

TEST(ListCaptions, AsShown) {
  ListCaptions c = listCaptions();
  EXPECT_EQ(c.Label15, "Last 15 Mega Millions Draws and Winning Amts:");
  EXPECT_EQ(c.Label16, "Your Play & Winning Lotto Ticket(s):");
  EXPECT_EQ(c.Label18, "     Dates:        Amounts:");
  EXPECT_EQ(c.Label20, "    Date:         Number Played   MM    Group-Play:");
  EXPECT_EQ(c.Label22, "for the last fifteen Mega Millions Draws");
  // A doubled "&" shows as one "&", and a single "&" is dropped. So "a && b &c&" gives "a & b c".
  EXPECT_EQ(captionShown("a && b &c&"), "a & b c");
}

TEST(NumberToggle, SwitchesBetweenFaceAndCyanOnly) {
  // Only these two colours switch. Any other colour, such as 0x000000FFu, comes back unchanged.
  EXPECT_EQ(numberToggleClicked(kButtonFace), kToggleChosen);
  EXPECT_EQ(numberToggleClicked(0x00FFFF00u), kButtonFace);
  EXPECT_EQ(numberToggleClicked(0x000000FFu), 0x000000FFu);
}

TEST(DisplayButtons, CutTheDrawLineByColumn) {
  // The line is 47 characters. The date is at 1 to 10, the balls at 15, 18, 21, 24 and 27 (two
  // characters each), the Mega Ball at 32, and the group-play key at 39.
  const std::string line = " 01-15-2020    05 12 23 34 45   07     21111000";
  std::array<ButtonState, 6> t = displayedToggles(line);
  const std::array<std::string, 6> want = {"05", "12", "23", "34", "45", "07"};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(t[i].Caption, want[i]);
    EXPECT_EQ(t[i].backColor, kButtonFace);
  }
  EXPECT_EQ(displayedGroupPlayKey(line), "21111000");
  // The text ends at index 18, so the second caption is the one character there and the rest are
  // empty.
  EXPECT_EQ(displayedToggles(" 01-15-2020    05 1")[1].Caption, "1");
  EXPECT_EQ(displayedToggles("")[5].Caption, "");
}

const std::string kLine1 = " 03-15-2024    05 12 23 34 45   07     21111000";

TEST(DisplayButtons, CaptionsAreCutByColumnAndNeverReadPastTheText) {
  // Takes only the captions, so whole rows can be compared.
  const auto captionsOf = [](const std::array<ButtonState, 6>& row) {
    std::array<std::string, 6> captions;
    for (std::size_t i = 0; i < row.size(); ++i) captions[i] = row[i].Caption;
    return captions;
  };
  using Six = std::array<std::string, 6>;
  struct Case {
    std::string text;
    Six captions;
  };
  const Case cases[] = {
      {kLine1, {"05", "12", "23", "34", "45", "07"}},
      {kLine1.substr(0, 33), {"05", "12", "23", "34", "45", "0"}},
      {kLine1.substr(0, 30), {"05", "12", "23", "34", "45", ""}},
      {kLine1.substr(0, 16), {"0", "", "", "", "", ""}},
      {kLine1.substr(0, 15), {"", "", "", "", "", ""}},
      {"", {"", "", "", "", "", ""}},
  };
  // Each cut stops at the text's end. Cutting at 33 leaves the Mega Ball "0", at 16 only the first
  // ball's "0", and at 15 every caption is empty.
  for (const Case& c : cases) EXPECT_EQ(captionsOf(displayedToggles(c.text)), c.captions) << c.text;
}

TEST(DisplayButtons, GroupPlayKeyIsUpToEightCharactersFromColumn40) {
  EXPECT_EQ(displayedGroupPlayKey(kLine1), "21111000");
  // Characters past column 47 are ignored, so the key stays eight characters.
  EXPECT_EQ(displayedGroupPlayKey(kLine1 + "99"), "21111000");
  // A text of 43 characters leaves indices 39 to 42, which is "2111".
  EXPECT_EQ(displayedGroupPlayKey(kLine1.substr(0, 43)), "2111");
  EXPECT_EQ(displayedGroupPlayKey(kLine1.substr(0, 40)), "2");
  EXPECT_EQ(displayedGroupPlayKey(kLine1.substr(0, 39)), "");
  EXPECT_EQ(displayedGroupPlayKey(""), "");
}

// ---- Recent draws and amounts --------------------------------------------------------

TEST(RecentDraws, LineLayoutAndMarker) {
  struct Case {
    const char* amount;
    const char* line;
  };
  // The 34-character draw part. A space and then the amount part follow it.
  const char* draw = " 01-15-2020    05 12 23 34 45   07";
  // The marker " *  " comes only for the exact texts "20", "05", "10" and "15". "5", "25", "15.0"
  // and the rest get four spaces, and the amount follows as given.
  for (const Case& c : {Case{"20", " *  20"}, Case{"05", " *  05"}, Case{"10", " *  10"},
                        Case{"15", " *  15"}, Case{"125", "    125"}, Case{"5", "    5"},
                        Case{"25", "    25"}, Case{"100", "    100"},
                        Case{"15.0", "    15.0"}, Case{"", "    "}}) {
    const std::string line = recentDrawLine(
        DrawRecord::fromItems(drawItems("01-15-2020", "05 12 23 34 45", "07")), c.amount);
    EXPECT_EQ(line, std::string(draw) + " " + c.line) << c.amount;
  }
  // For "20" the line is 34 + 1 + 4 + 2 = 41 characters.
  EXPECT_EQ(recentDrawLine(DrawRecord::fromItems(drawItems("01-15-2020", "05 12 23 34 45", "07")),
                           "20")
                .size(),
            41u);
}

TEST(RecentDraws, FifteenNewestWithTheirAmounts) {
  TempFolder folder;
  // Twenty-seven draws are written, but only the newest fifteen are listed.
  folder.write(kRecent, recordsText(distinctDraws(27)));
  // The amount " 20 " shows trimmed as "20". The last record of the amounts file is not used, so
  // 01-26-2020 shows no amount.
  folder.write(kAmounts, recordsText({amountItems("01-28-2020", " 20 "),
                                      amountItems("01-27-2020", "10"),
                                      amountItems("01-27-2020", "125"),  // the later one wins
                                      amountItems("01-26-2020", "15")}));  // never looked at
  DisplayFiles files(folder.path());
  const std::vector<std::string> list = recentLines(files);
  ASSERT_EQ(list.size(), 15u);
  EXPECT_EQ(list[0], " 01-28-2020    10 11 12 13 14   100  *  20");
  EXPECT_EQ(list[1], " 01-27-2020    15 16 17 18 19   101     125");
  // No amount record of the draw: no amount and no marker.
  EXPECT_EQ(list[2], " 01-26-2020    20 21 22 23 24   102     ");
  EXPECT_EQ(list[14].substr(0, 11), " 01-14-2020");
  // Both files were read, so no failure is recorded.
  EXPECT_TRUE(files.failures().empty());
  // The whole display lists the amounts in the same pass.
  DisplayFiles again(folder.path());
  // A fresh DisplayFiles, so displayLists reads the files itself rather than reusing what the
  // first pass read.
  const DisplayLists steps = displayLists(again, DisplayRun::StartUp);
  EXPECT_EQ(steps.recent.List1, list);
  EXPECT_EQ(steps.amountList.List3, amountHistory(files).List3);
  // Four amount records give three lines: the last record is not listed, and both 01-27-2020
  // records are.
  EXPECT_EQ(steps.amountList.List3.size(), 3u);
}

TEST(RecentDraws, FewerThanFifteenDrawsListsWhatIsThere) {
  TempFolder folder;
  // No amounts file is written, so only the amounts file is named as unreadable.
  folder.write(kRecent, recordsText(distinctDraws(3)));
  DisplayFiles files(folder.path());
  const std::vector<std::string> list = recentLines(files);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[2].substr(0, 11), " 01-26-2020");
  // The amounts file is missing: the draws still show, without amounts.
  EXPECT_EQ(list[0], " 01-28-2020    10 11 12 13 14   100     ");
  EXPECT_EQ(files.failures().unreadable, std::vector<std::string>{"QvlMeg.Win"});
}

TEST(RecentDraws, ShortLastRecordKeepsTheCompleteOnes) {
  TempFolder folder;
  // Two complete draws plus a record of only two items.
  folder.write(kRecent, recordsText(distinctDraws(2)) + "\"01\",\"15\"\r\n");
  folder.write(kAmounts, "");
  DisplayFiles files(folder.path());
  // The complete records still list. Only the recent-draws file is named, and the empty amounts
  // file is not.
  EXPECT_EQ(recentLines(files).size(), 2u);
  EXPECT_EQ(files.failures().unreadable, std::vector<std::string>{"QVLNUM6.Dat"});
}

// A file over the size cap (sparse: nothing is written to make it) is named
// with the missing ones and never read; nothing throws.
TEST(FileReading, AFileTooLargeOrMissingIsNamedAndNothingThrows) {
  TempFolder folder;
  const auto recent = folder.write(kRecent, "");
  // Grows the file past the cap without writing data.
  std::filesystem::resize_file(recent, kRecordFileSizeCap + 1);
  DisplayFiles files(folder.path());
  EXPECT_NO_THROW(displayLists(files, DisplayRun::StartUp));
  EXPECT_FALSE(files.recentDraws().opened);
  const std::vector<std::string>& unreadable = files.failures().unreadable;
  // The oversized file comes first. The three files that were never written are named as well.
  EXPECT_EQ(unreadable.front(), "QVLNUM6.Dat");
  for (const char* name : {"QVLNUM62.Dat", "QvlMeg.Win", "QVL6MEG2.PLY"}) {
    EXPECT_NE(std::find(unreadable.begin(), unreadable.end(), name), unreadable.end()) << name;
  }
}

TEST(AmountHistory, LinesAndWinnersMarker) {
  TempFolder folder;
  folder.write(kAmounts, recordsText({amountItems("01-15-2020", "1,000,000", "1"),
                                      amountItems("01-14-2020", "20"),
                                      amountItems("01-10-2020", "last")}));
  DisplayFiles files(folder.path());
  // The record "last" is the file's last record and is never listed. The amount is followed by
  // five spaces and then "* " or two spaces.
  EXPECT_EQ(amountHistory(files).List3,
            (std::vector<std::string>{" 01-15-2020    1,000,000     * ",
                                      " 01-14-2020    20       "}));

  // The marker for the winners' texts, one record each.
  struct Case {
    const char* winners;
    bool marked;
  };
  // Marked: "1", "3", " 2 ", "1.0", "0010", "+2" and a thirty-digit number. Unmarked: "0", "0.5",
  // "-4", "", "many", "1x", "000", "+" and "1e400".
  const Case cases[] = {{"0", false},    {"1", true},     {"3", true},     {" 2 ", true},
                        {"0.5", false},  {"1.0", true},   {"-4", false},   {"", false},
                        {"many", false}, {"1x", false},   {"000", false},  {"0010", true},
                        {"+2", true},    {"+", false},    {"1e400", false},
                        {"123456789012345678901234567890", true}};
  std::vector<Items> records;
  for (const Case& c : cases) records.push_back(amountItems("01-15-2020", " 20 ", c.winners));
  // A final record so that every case's record is listed, since the file's last record never is.
  records.push_back(amountItems("01-10-2020", "last"));
  folder.write(kAmounts, recordsText(records));
  DisplayFiles again(folder.path());
  const LineTable lines = amountHistory(again).List3;
  ASSERT_EQ(lines.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // "20" plus two spaces, then "   * " or five spaces. That puts the marker five spaces after
    // the amount, as in the lines above.
    EXPECT_EQ(lines[i], std::string(" 01-15-2020    20  ") + (cases[i].marked ? "   * " : "     "))
        << cases[i].winners;
  }
}

TEST(DrawHistory, EveryDrawButTheLastRecord) {
  TempFolder folder;
  folder.write(kHistory, recordsText(distinctDraws(3)));
  DisplayFiles files(folder.path());
  // Three draws give two lines. The key column shows the "00000000" written by distinctDraws.
  EXPECT_EQ(drawHistory(files).List4,
            (std::vector<std::string>{" 01-28-2020    10 11 12 13 14   100     00000000",
                                      " 01-27-2020    15 16 17 18 19   101     00000000"}));
}

// ---- Winning plays ---------------------------------------------------------------------

TEST(WinningPlays, EachPlayAgainstTheDrawOfItsDate) {
  TempFolder folder;
  // The recent file holds two draws of 01-15-2020. A play of that date is scored against the first
  // of them.
  folder.write(kRecent, recordsText({drawItems("01-17-2020", "01 02 03 04 05", "06"),
                                     drawItems("01-15-2020", "45 34 05 60 61", "10"),
                                     drawItems("01-15-2020", "05 12 23 34 45", "07"),  // not the first
                                     drawItems("01-14-2020", "11 12 13 14 15", "16")}));
  // Three matching balls, or one ball plus the Mega Ball, puts a play on the list. One ball alone
  // does not. A date written as "1-15-2020" finds no draw.
  folder.write(kPrevious,
               recordsText({playItems("01-15-2020", "05 12 23 34 45", "07"),   // 3
                            playItems("01-15-2020", "05 12 50 51 52", "10"),   // 1 + 5
                            playItems("01-15-2020", "05 12 50 51 52", "11"),   // 2
                            playItems("1-15-2020", "05 12 23 34 45", "07"),    // no draw
                            playItems("01-10-2020", "01 02 03 04 05", "06"),   // no draw
                            playItems("01-14-2020", "11 12 13 20 21", "22")}));  // 3 against the file's last draw
  DisplayFiles files(folder.path());
  const LineTable list = winningLines(files);
  // The first play matches only 05, 34 and 45 of the first 01-15-2020 draw, yet it is listed. The
  // later draw it matches fully is never used.
  EXPECT_EQ(list, (std::vector<std::string>{" 01-15-2020    05 12 23 34 45   07     21111000",
                                            " 01-15-2020    05 12 50 51 52   10     21111000",
                                            " 01-14-2020    11 12 13 20 21   22     21111000"}));
  // The same 47-character layout as the draw lines.
  EXPECT_EQ(list[0].size(), 47u);
  // The whole display finds them in the pass that lists the plays.
  DisplayFiles again(folder.path());
  EXPECT_EQ(displayLists(again, DisplayRun::StartUp).winning.List2, list);
}

// Past the fifteen listed draws a record that repeats the date of the one
// before it is not kept (a look-up finds the first of a date), so a million
// records of one date (garbage) cost no more than the file's text.
TEST(WinningPlays, PastTheListedDrawsOnlyTheFirstOfADateIsKept) {
  // Draw i = 15 is dated 28 - 15 = 13, with balls 85 to 89.
  std::vector<Items> draws = distinctDraws(16);  // the 16th is of 01-13-2020
  Items later = draws[15];
  // A second 01-13-2020 draw, whose balls the second play would match.
  for (std::size_t b = 0; b < 5; ++b) later[3 + b] = std::to_string(60 + b);
  draws.push_back(later);
  std::string text = recordsText(draws);
  // A million records with ten empty items each. The empty date repeats after the first of them.
  for (int i = 0; i < 1'000'000; ++i) text += ",,,,,,,,,\r\n";
  TempFolder folder;
  folder.write(kRecent, text);
  folder.write(kPrevious, recordsText({playItems("01-13-2020", "85 86 87 01 02", "07"),
                                       playItems("01-13-2020", "60 61 62 01 02", "07")}));
  DisplayFiles files(folder.path());
  // The 17 records are the fifteen listed draws, the first 01-13-2020 draw, and the first empty
  // record.
  EXPECT_EQ(files.recentDraws().records.size(), 17u);
  // The empty records do not mark the file as incomplete.
  EXPECT_TRUE(files.recentDraws().complete);
  const LineTable list = winningLines(files);
  ASSERT_EQ(list.size(), 1u);
  // Only the play matching 85 86 87 of the first 01-13-2020 draw wins. The play meant for the
  // dropped draw matches nothing.
  EXPECT_EQ(list[0].substr(0, 25), " 01-13-2020    85 86 87 0");
}

// Dates that take turns: every draw's date differs from the one before it,
// yet past the fifteen listed only the first draw of each date is kept, and
// that is the one a play of the date is scored against.
TEST(WinningPlays, DatesThatTakeTurnsFindTheFirstDrawOfEach) {
  std::vector<Items> draws = distinctDraws(15);
  // The first two draws, dated 12-31 and 12-27, have balls 60 to 64 and Mega Ball 07. Every later
  // draw has 70 to 74 and Mega Ball 08.
  for (int i = 0; i < 1000; ++i) {
    draws.push_back(drawItems(i % 2 == 0 ? "12-31-2019" : "12-27-2019",
                              i < 2 ? "60 61 62 63 64" : "70 71 72 73 74", i < 2 ? "07" : "08"));
  }
  TempFolder folder;
  folder.write(kRecent, recordsText(draws));
  folder.write(kPrevious,
               recordsText({playItems("12-31-2019", "60 61 62 01 02", "01"),    // 3
                            playItems("12-27-2019", "63 64 01 02 03", "07"),    // 2 + 5
                            playItems("12-31-2019", "70 71 72 01 02", "08")}));  // 0: a later draw's
  DisplayFiles files(folder.path());
  // The fifteen listed draws plus the first draw of each of the two dates.
  EXPECT_EQ(files.recentDraws().records.size(), 17u);
  const std::vector<std::string> listed = recentLines(files);
  ASSERT_EQ(listed.size(), 15u);
  // The fifteenth distinct draw is i = 14, which is day 28 - 14 = 14.
  EXPECT_EQ(listed[14].substr(0, 11), " 01-14-2020");
  // The third play matches only the dropped draws, so it scores 0 against the first 12-31-2019
  // draw.
  EXPECT_EQ(winningLines(files),
            (std::vector<std::string>{" 12-31-2019    60 61 62 01 02   01     21111000",
                                      " 12-27-2019    63 64 01 02 03   07     21111000"}));
}

TEST(WinningPlays, ManyDrawsEachFoundByItsDate) {
  // Enough draws that look-ups pass over others of the same place.
  const auto two = [](unsigned n) {
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
  };
  std::vector<Items> draws;
  std::vector<Items> plays;
  for (unsigned year = 1900; year < 1912; ++year) {
    for (unsigned month = 1; month <= 12; ++month) {
      for (unsigned day = 1; day <= 28; ++day) {
        const std::string date = two(month) + "-" + two(day) + "-" + std::to_string(year);
        // The Mega Ball is from 01 to 25. The play's Mega Ball is always set to another value, so
        // no play wins by it.
        const std::string mega = two(1 + (day + month) % 25);
        draws.push_back(drawItems(date, "01 02 03 04 05", mega));
        // Every seventh date has a winning play; the others a play that loses.
        const std::string balls = day % 7 == 0 ? "01 02 03 60 61" : "01 60 61 62 63";
        plays.push_back(playItems(date, balls, mega == "01" ? "02" : "01"));
      }
    }
  }
  TempFolder folder;
  folder.write(kRecent, recordsText(draws));
  folder.write(kPrevious, recordsText(plays));
  DisplayFiles files(folder.path());
  // Days 7, 14, 21 and 28 win in each of 12 months of 12 years, giving 576 of 4032 plays.
  EXPECT_EQ(winningLines(files).size(), 12u * 12u * 4u);
}

TEST(WinningPlays, MissingFilesGiveAnEmptyList) {
  TempFolder folder;
  folder.write(kPrevious, recordsText({playItems("01-15-2020", "05 12 23 34 45", "07")}));
  DisplayFiles files(folder.path());
  EXPECT_TRUE(winningLines(files).empty());
  // Only the missing recent-draws file is named. The previous-plays file was written.
  EXPECT_EQ(files.failures().unreadable, std::vector<std::string>{"QVLNUM6.Dat"});
}

// ---- Repeats --------------------------------------------------------------------------------

TEST(Repeats, ColoursAndLinesOfTheOldestRepeat) {
  // The newest draw is compared with draws 2 to 6 only.
  std::vector<Items> draws = {
      drawItems("01-28-2020", "03 18 27 44 61", "09", "11111000"),
      drawItems("01-24-2020", "18 50 51 52 53", "20"),   // 18
      drawItems("01-21-2020", "03 50 51 52 53", "20"),   // 03
      drawItems("01-17-2020", "50 51 52 53 54", "03"),   // 03 as its Mega Ball
      drawItems("01-14-2020", "50 51 52 53 18", "09"),   // 18; the Mega Ball 09 counts for nothing
      drawItems("01-10-2020", "50 51 52 53 54", "20"),
      drawItems("01-07-2020", "27 44 61 52 53", "20"),   // draw 7: too old
  };
  TempFolder folder;
  folder.write(kRecent, recordsText(draws));
  DisplayFiles files(folder.path());
  // Each of the newest draw's five balls is coloured by the oldest earlier draw that repeats it,
  // with its Mega Ball counted too. The newest draw's own Mega Ball button keeps kButtonFace.
  Repeats r = repeats(files);
  ASSERT_TRUE(r.newestDrawFound);
  const std::array<std::string, 6> captions = {"03", "18", "27", "44", "61", "09"};
  // 03 repeats in draws 3 and 4, so it takes draw 4's colour. 18 repeats in draws 2 and 5, so it
  // takes draw 5's colour.
  const std::array<Colour, 6> colours = {0x00FF00u, 0x00FFFFu, kButtonFace,
                                         kButtonFace, kButtonFace, kButtonFace};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(r.Command9to14[i].Caption, captions[i]);
    EXPECT_EQ(r.Command9to14[i].backColor, colours[i]) << i;
  }
  auto line = [&](std::size_t d) { return drawLine(DrawRecord::fromItems(draws[d])); };
  // For each repeated ball in button order, and each draw that repeats it from newest to oldest,
  // there is a group of three lines: the newest draw's line, the repeating draw's line, and " ".
  EXPECT_EQ(r.List5, (std::vector<std::string>{line(0), line(2), " ", line(0), line(3), " ",
                                               line(0), line(1), " ", line(0), line(4), " "}));
  // The newest draw's six captions are copied to both toggle rows, and its group-play key to
  // Command23.
  EXPECT_EQ(r.toggles.Command15to20, captions);
  EXPECT_EQ(r.toggles.Command31to36, captions);
  EXPECT_EQ(r.toggles.Command23, "11111000");
}

TEST(Repeats, ColourOfEachEarlierDrawPerButton) {
  // Command9 swaps the colours of draws 3 and 4.
  const std::array<Colour, 5> first = {0xFFu, 0xFF8080u, 0xFF00u, 0xFFFFu, 0xFFFFC0u};
  // Colours for the other four ball buttons, by the repeating draw 2 to 6.
  const std::array<Colour, 5> others = {0xFFu, 0xFF00u, 0xFF8080u, 0xFFFFu, 0xFFFFC0u};
  for (int d = 2; d <= 6; ++d) {
    std::vector<Items> draws = distinctDraws(6);
    draws[0] = drawItems("01-28-2020", "01 02 03 04 05", "06");
    // Copies the newest draw's five balls into draw d (index d - 1).
    for (int b = 0; b < 5; ++b) draws[d - 1][3 + b] = draws[0][3 + b];
    TempFolder folder;
    folder.write(kRecent, recordsText(draws));
    DisplayFiles files(folder.path());
    Repeats r = repeats(files);
    EXPECT_EQ(r.Command9to14[0].backColor, first[d - 2]) << d;
    // The newest draw's Mega Ball "06" is never repeated here, so button 5 stays face.
    for (std::size_t b = 1; b < 5; ++b) EXPECT_EQ(r.Command9to14[b].backColor, others[d - 2]);
    // Five balls each repeated in one draw make five groups of three lines.
    EXPECT_EQ(r.Command9to14[5].backColor, kButtonFace);
    EXPECT_EQ(r.List5.size(), 15u);
  }
}

TEST(Repeats, ExactTextsOneGroupPerEarlierDraw) {
  std::vector<Items> draws = distinctDraws(6);
  draws[0] = drawItems("01-28-2020", "08 60 61 62 63", "06");
  // 60 is here both as a ball and as the Mega Ball, yet it makes one group, not two.
  draws[1] = drawItems("01-27-2020", "8 60 40 41 42", "60");  // 60 as ball and Mega Ball
  TempFolder folder;
  folder.write(kRecent, recordsText(draws));
  DisplayFiles files(folder.path());
  Repeats r = repeats(files);
  // Ball texts are compared exactly, with no reading as numbers.
  EXPECT_EQ(r.Command9to14[0].backColor, kButtonFace);  // "8" is not "08"
  EXPECT_EQ(r.Command9to14[1].backColor, kRepeatRed);
  EXPECT_EQ(r.List5.size(), 3u);
}

TEST(Repeats, FewDrawsOrNone) {
  TempFolder folder;
  std::vector<Items> draws = distinctDraws(2);
  // The newest draw's first ball is copied into draw 2.
  draws[1][3] = draws[0][3];
  folder.write(kRecent, recordsText(draws));
  DisplayFiles files(folder.path());
  Repeats r = repeats(files);
  EXPECT_EQ(r.Command9to14[0].backColor, kRepeatRed);
  EXPECT_EQ(r.List5.size(), 3u);

  TempFolder empty;
  DisplayFiles none(empty.path());
  // No recent file, so there is no newest draw, no lines, and empty captions.
  Repeats nothing = repeats(none);
  EXPECT_FALSE(nothing.newestDrawFound);
  EXPECT_TRUE(nothing.List5.empty());
  EXPECT_EQ(nothing.Command9to14[0].Caption, "");
}

TEST(PreviousPlayToggles, FirstPlayOrNothing) {
  TempFolder folder;
  folder.write(kPrevious, recordsText({playItems("01-15-2020", "03 14 25 36 47", "09"),
                                       playItems("01-14-2020", "01 02 03 04 05", "06")}));
  DisplayFiles files(folder.path());
  // The six captions come from the first play in the file.
  auto captions = previousPlayToggles(files, DisplayRun::StartUp).Command39to44;
  ASSERT_TRUE(captions.has_value());
  EXPECT_EQ(*captions, (std::array<std::string, 6>{"03", "14", "25", "36", "47", "09"}));

  folder.write(kPrevious, "");
  DisplayFiles emptyFile(folder.path());
  // An empty file at start-up leaves the captions unset.
  EXPECT_FALSE(previousPlayToggles(emptyFile, DisplayRun::StartUp).Command39to44.has_value());
  // On a refresh it shows ".." on every button instead. An empty file is not a failure.
  EXPECT_EQ(*previousPlayToggles(emptyFile, DisplayRun::Refresh).Command39to44,
            (std::array<std::string, 6>{"..", "..", "..", "..", "..", ".."}));
  EXPECT_TRUE(emptyFile.failures().empty());
}

// ---- Search sources -------------------------------------------------------------------------

TEST(SearchSources, TextFirstDrawItemsSortedListsInFileOrder) {
  TempFolder folder;
  // Five records. The last one is not listed.
  folder.write(kHistory, recordsText({drawItems("01-15-2020", "05 12 23 34 45", "07"),
                                      drawItems("12-31-2019", "01 02 03 04 05", "06"),
                                      drawItems("01-14-2019", "11 12 13 14 15", "16"),
                                      drawItems("01-16-2018", "21 22 23 24 25", "01"),
                                      drawItems("01-10-2018", "31 32 33 34 35", "02")}));
  DisplayFiles files(folder.path());
  SearchSources s = searchSourcesOf(files);
  // The text is the first record's line.
  EXPECT_EQ(s.Combo2to4Text, " 01-15-2020    05 12 23 34 45   07     21111000");
  // List6to9 keeps file order.
  ASSERT_EQ(s.List6to9.size(), 4u);
  EXPECT_EQ(s.List6to9[1].substr(1, 10), "12-31-2019");
  std::vector<std::string> dates;
  // Indices 1 to 10 of each line are its date.
  for (std::string_view item : s.Combo2to4Items) dates.emplace_back(item.substr(1, 10));
  // Month, then day, then year: earlier January days of every year first.
  EXPECT_EQ(dates, (std::vector<std::string>{"01-14-2019", "01-15-2020", "01-16-2018",
                                             "12-31-2019"}));
}

// The drop-downs' order is that of a stable sort by sortedListLess(), for
// histories of draw lines only (ordered by their heads first) and for any
// other: equal heads, equal lines, lines equal but for letter case, and a
// record not in the program's widths.
TEST(SearchSources, DropDownOrderIsAStableSortOfTheLines) {
  std::vector<Items> draws;
  // A fixed seed makes the same 400 draws on every run.
  unsigned seed = 7;
  auto next = [&seed](unsigned range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % range;
  };
  for (int i = 0; i < 400; ++i) {
    const std::string date = testing::twoDigits(1 + next(12)) + "-" + testing::twoDigits(1 + next(3)) + "-" +
                             std::to_string(2000 + next(3));
    const std::string balls =
        testing::twoDigits(next(20)) + " 12 23 34 " + testing::twoDigits(next(3));
    // Keys that differ only in letter case make lines that compare equal, whose file order the
    // stable sort must keep.
    draws.push_back(drawItems(date, balls, "07", next(2) ? "2111100a" : "2111100A"));
  }
  for (const bool otherWidths : {false, true}) {
    SCOPED_TRACE(otherWidths ? "a record of other widths" : "draw lines only");
    // Only the second pass changes record 17's first item, so it is not in the usual widths.
    if (otherWidths) draws[17][0] = "1";
    TempFolder folder;
    folder.write(kHistory, recordsText(draws));
    DisplayFiles files(folder.path());
    const SearchSources s = searchSourcesOf(files);
    std::vector<std::string> expected = linesOf(s.List6to9);
    std::stable_sort(expected.begin(), expected.end(),
                     [](const std::string& a, const std::string& b) { return sortedListLess(a, b); });
    // 400 records, less the unlisted last one.
    ASSERT_EQ(s.Combo2to4Items.size(), 399u);
    EXPECT_EQ(s.Combo2to4Items, expected);
  }
}

TEST(SearchSources, SortIgnoresLetterCaseAndKeepsEqualTexts) {
  EXPECT_TRUE(sortedListLess("abc", "ABD"));
  // Texts equal but for case are not less in either order, so a stable sort keeps them as they
  // came.
  EXPECT_FALSE(sortedListLess("ABC", "abc"));
  EXPECT_FALSE(sortedListLess("abc", "ABC"));
  EXPECT_TRUE(sortedListLess("ab", "abc"));
  // The space comes before "0", so " 1" sorts first.
  EXPECT_TRUE(sortedListLess(" 1", "01"));
}

TEST(SearchSources, EmptyOrMissingHistory) {
  TempFolder folder;
  folder.write(kHistory, recordsText({drawItems("01-15-2020", "05 12 23 34 45", "07")}));
  DisplayFiles files(folder.path());
  SearchSources one = searchSourcesOf(files);
  // The single record still gives the text.
  EXPECT_EQ(one.Combo2to4Text.substr(1, 10), "01-15-2020");
  // With one record, there is no line that is not the last.
  EXPECT_TRUE(one.List6to9.empty());

  TempFolder empty;
  DisplayFiles none(empty.path());
  SearchSources s = searchSourcesOf(none);
  EXPECT_EQ(s.Combo2to4Text, "");
  EXPECT_TRUE(s.Combo2to4Items.empty());
  // Only the missing history file is named.
  EXPECT_EQ(none.failures().unreadable, std::vector<std::string>{"QVLNUM62.Dat"});
}

// ---- Play lists ---------------------------------------------------------------------------------

TEST(PlayLists, PreviousAndNextPlays) {
  TempFolder folder;
  folder.write(kPrevious, recordsText({playItems("01-15-2020", "05 12 23 34 45", "07"),
                                       playItems("01-14-2020", "01 02 03 04 05", "06")}));
  // The next-plays file is empty, which is not a failure.
  folder.write(kNext, "");
  // Without this file, the failures would name it.
  folder.write(kRecent, "");  // the winning plays are looked up there
  DisplayFiles files(folder.path());

  const std::string first = " 01-15-2020    05 12 23 34 45   07     21111000";
  const std::string second = " 01-14-2020    01 02 03 04 05   06     21111000";
  WinningPlays winning;
  PlayList previous = previousPlayList(files, winning);
  // Combo8 copies the previous plays' text and items.
  PreviousPlaysCombo8 combo8 = previousPlaysCombo8(previous);
  EXPECT_EQ(combo8.Combo8Text, first);
  EXPECT_EQ(combo8.Combo8Items, (std::vector<std::string>{first, second}));

  EXPECT_EQ(previous.comboText, first);
  EXPECT_EQ(previous.comboItems, (std::vector<std::string>{first, second}));
  // Each list line is the 20-character numbers part, from index 14 of the combo line.
  EXPECT_EQ(previous.listLines,
            (std::vector<std::string>{" 05 12 23 34 45   07", " 01 02 03 04 05   06"}));
  EXPECT_EQ(previous.listLines[0].size(), 20u);

  PlayList next = nextPlayList(files);
  // An empty file gives fourteen asterisks and no items.
  EXPECT_EQ(next.comboText, "**************");
  EXPECT_TRUE(next.comboItems.empty());
  EXPECT_TRUE(next.listLines.empty());
  EXPECT_TRUE(files.failures().empty());
}

TEST(PlayLists, PlaysOfOtherWidthsKeepTheirNumbersLines) {
  TempFolder folder;
  folder.write(kPrevious, recordsText({playItems("01-15-2020", "05 12 23 34 45", "07"),
                                       playItems("1-15-2020", "05 12 23 34 45", "07"),
                                       playItems("01-14-2020", "5 12 23 34 145", "7")}));
  DisplayFiles files(folder.path());
  WinningPlays winning;
  const PlayList previous = previousPlayList(files, winning);
  // The numbers part keeps widths other than two, as written.
  EXPECT_EQ(previous.listLines,
            (std::vector<std::string>{" 05 12 23 34 45   07", " 05 12 23 34 45   07",
                                      " 5 12 23 34 145   7"}));
  // The date's width is kept too, so this line is one character shorter.
  EXPECT_EQ(previous.comboItems[1], " 1-15-2020    05 12 23 34 45   07     21111000");
}

TEST(PlayLists, EmptyPreviousPlaysLeaveCombo8Empty) {
  TempFolder folder;
  folder.write(kPrevious, "");
  DisplayFiles files(folder.path());
  WinningPlays winning;
  const PlayList previous = previousPlayList(files, winning);
  // Combo8 stays empty here, although the play list shows its asterisks.
  EXPECT_EQ(previousPlaysCombo8(previous).Combo8Text, "");
  EXPECT_EQ(previous.comboText, "**************");
}

TEST(PlayLists, SelectionLines) {
  struct Case {
    const char* file;
    const char* text;
    std::vector<std::string> items;
  };
  // Each selection is shown with a four-space indent. The first line is the text and the rest are
  // the items; an empty file gives "**".
  for (const Case& c : {Case{"", "**", {}},
                        Case{"\"one\"\r\n", "    one", {}},
                        Case{"\"one\"\r\n\"two\"\r\n\"three\"\r\n", "    one", {"    two", "    three"}}}) {
    TempFolder folder;
    folder.write(kSelection, c.file);
    DisplayFiles files(folder.path());
    SelectionCombo13 combo = selectionCombo13(files);
    EXPECT_EQ(combo.Combo13Text, c.text);
    EXPECT_EQ(testing::indentedSelections(combo.Combo13Items), c.items);
  }
  TempFolder missing;
  DisplayFiles files(missing.path());
  // A missing file gives the same "**" and is named.
  EXPECT_EQ(selectionCombo13(files).Combo13Text, "**");
  EXPECT_EQ(files.failures().unreadable, std::vector<std::string>{"QVL6MEG9.Sel"});
}

}  // namespace
}  // namespace marnolt
