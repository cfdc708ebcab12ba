/*
 * Tests searchWinningTickets, which reads the draw history and the previous plays from a folder
 * and fills the winning-tickets tab: notes, winner lines, a drop-down text and its items.
 * AnyWinners compares every play with the first history draw of its date, in file order.
 * LottoWinners looks only at the newest draw's plays and numbers each by its position in the file.
 * None fills nothing. The fixture rewrites both files for each check. A file that cannot be read
 * throws RecordError with the file's name, which winningTicketsFailureMessage puts into the shown
 * text.
 */
#include "mainwindow/winning_tickets.h"

#include <gtest/gtest.h>

#include "files/paths.h"
#include "support/temp_folder.h"
#include "support/line_tables.h"

namespace marnolt {
namespace {

using testing::TempFolder;

using Record = std::vector<std::string>;

// A history record stores month, day and year as three fields, then five white balls, the Mega
// Ball and an eight-character text that these tests never vary.
Record draw(std::string m, std::string d, std::string y, std::string b1, std::string b2,
            std::string b3, std::string b4, std::string b5, std::string mega) {
  return {m, d, y, b1, b2, b3, b4, b5, mega, "21101000"};
}

// A play record keeps its date as one dashed text, so the search must join a draw's three date
// fields to compare them with it.
Record play(std::string date, std::string b1, std::string b2, std::string b3, std::string b4,
            std::string b5, std::string mega) {
  return {date, b1, b2, b3, b4, b5, mega, "12100100"};
}

// The newest draw is 01-15-2020; two older draws.
const std::vector<Record> kHistory = {
    draw("01", "15", "2020", "45", "34", "05", "60", "61", "10"),
    draw("01", "11", "2020", "01", "02", "03", "04", "06", "07"),
    draw("01", "07", "2020", "11", "22", "33", "44", "55", "20"),
};

// Plays against those draws, with the score each gets.
const Record kWins3 = play("01-15-2020", "05", "12", "23", "34", "45", "07");   // 3 whites
// Against the 01-15-2020 draw, a score of 3 or more wins and 2 or less does not. kLoses matches
// only 05 and scores 1.
const Record kLoses = play("01-15-2020", "05", "12", "23", "35", "46", "25");   // 1 white
// kMegaOnly matches only the Mega Ball 10, which is worth 5.
const Record kMegaOnly = play("01-15-2020", "09", "12", "23", "35", "46", "10"); // 5
// kCrossed matches the whites 45 and 34. Its Mega Ball 05 and its white 10 equal balls of the
// other kind and count nothing.
const Record kCrossed = play("01-15-2020", "10", "45", "34", "36", "46", "05");  // 2, mega vs white
const Record kOldWins = play("01-11-2020", "01", "02", "03", "50", "51", "09");  // 3 whites
const Record kNoDraw = play("01-04-2020", "01", "02", "03", "04", "06", "07");   // no draw
// The date "1-11-2020" is not the text "01-11-2020", so no draw is found for it.
const Record kNoZeros = play("1-11-2020", "01", "02", "03", "04", "06", "07");   // no draw

// Every control of the tab left empty.
void expectNothingShown(const WinningTickets& shown) {
  EXPECT_TRUE(shown.notes.empty());
  EXPECT_TRUE(shown.winnerLines.empty());
  EXPECT_EQ(shown.comboText, "");
  EXPECT_TRUE(shown.comboItems.empty());
}

class WinningTicketsTest : public ::testing::Test {
 protected:
  // Each call replaces both files, so a loop can write new ones between searches. The history
  // defaults to kHistory.
  void write(const std::vector<Record>& plays, const std::vector<Record>& history = kHistory) {
    folder.write(files::kDrawHistory, testing::recordsText(history));
    folder.write(files::kPreviousPlays, testing::recordsText(plays));
  }
  WinningTickets search(WinnerSearch which) { return searchWinningTickets(folder.path(), which); }

  TempFolder folder;
};

TEST_F(WinningTicketsTest, LinesHaveTheirFixedColumns) {
  // Eleven plays of the newest draw that lose, then the twelfth that wins.
  write({kLoses, kLoses, kLoses, kLoses, kLoses, kLoses, kLoses, kLoses, kLoses, kLoses, kLoses,
         kWins3});
  const WinningTickets lotto = search(WinnerSearch::LottoWinners);
  ASSERT_EQ(lotto.winnerLines.size(), 1u);
  // The line is 33 characters long: 1 space, a 10-character date, 3 spaces, 14 characters of
  // balls, 3 spaces and 2 for the Mega Ball.
  EXPECT_EQ(lotto.winnerLines[0], " 01-15-2020   05 12 23 34 45   07");
  EXPECT_EQ(lotto.winnerLines[0].size(), 33u);
  // The number 12 counts every play before it in the file, including the eleven that lose.
  EXPECT_EQ(lotto.notes[0], " 01-15-2020   Winning Ticket... Play Number 12");
  // AnyWinners writes the same note without a play number.
  EXPECT_EQ(search(WinnerSearch::AnyWinners).notes[0], " 01-15-2020   Winning Ticket... ");
}

TEST_F(WinningTicketsTest, AnyWinnersListsEveryWinningPlayInFileOrder) {
  write({kLoses, kMegaOnly, kCrossed, kNoDraw, kOldWins, kNoZeros});
  const WinningTickets r = search(WinnerSearch::AnyWinners);
  // Only kMegaOnly and kOldWins win. kCrossed scores 2, and kNoDraw and kNoZeros find no draw.
  EXPECT_EQ(r.notes, (std::vector<std::string>{" 01-15-2020   Winning Ticket... ",
                                               " 01-11-2020   Winning Ticket... "}));
  EXPECT_EQ(r.winnerLines, (std::vector<std::string>{" 01-15-2020   09 12 23 35 46   10",
                                                     " 01-11-2020   01 02 03 50 51   09"}));
  // In these tests, a winning first play in the file goes to comboText and later winners go to
  // comboItems. Here the first play loses, so the text stays empty and every winner is an item.
  EXPECT_EQ(r.comboText, "");
  EXPECT_EQ(r.comboItems, r.winnerLines);
}

TEST_F(WinningTicketsTest, FirstPlayThatWinsGoesToTheDropDownText) {
  for (WinnerSearch which : {WinnerSearch::AnyWinners, WinnerSearch::LottoWinners}) {
    write({kWins3});
    const WinningTickets r = search(which);
    ASSERT_EQ(r.winnerLines.size(), 1u);
    EXPECT_EQ(r.comboText, r.winnerLines[0]);
    EXPECT_TRUE(r.comboItems.empty());
    EXPECT_EQ(r.notes[0], which == WinnerSearch::LottoWinners
                              ? " 01-15-2020   Winning Ticket... Play Number 1"
                              : " 01-15-2020   Winning Ticket... ");
  }
}

TEST_F(WinningTicketsTest, AnyWinnersWithoutWinnerShowsNothing) {
  write({kLoses, kCrossed, kNoDraw});
  expectNothingShown(search(WinnerSearch::AnyWinners));
}

// The older first play still counts as play 1, so the newest draw's winners are numbered 3 and 4.
TEST_F(WinningTicketsTest, LottoWinnersExaminesOnlyTheNewestDrawsPlays) {
  // An older play first (counted, passed over), then the newest draw's plays,
  // then an older winner that is never examined.
  write({kOldWins, kLoses, kMegaOnly, kWins3, kOldWins});
  const WinningTickets r = search(WinnerSearch::LottoWinners);
  EXPECT_EQ(r.notes, (std::vector<std::string>{
                         " 01-15-2020   Winning Ticket... Play Number 3",
                         " 01-15-2020   Winning Ticket... Play Number 4"}));
  EXPECT_EQ(r.comboText, "");
  EXPECT_EQ(r.comboItems, r.winnerLines);
  EXPECT_EQ(r.winnerLines.size(), 2u);
}

TEST_F(WinningTicketsTest, LottoWinnersWithoutCurrentWinnerSaysSo) {
  const std::vector<std::vector<Record>> cases = {
      {kLoses, kCrossed, kOldWins},  // an older winner further down is not examined
      {kOldWins, kNoDraw},           // no play of the newest draw at all
  };
  for (const auto& plays : cases) {
    write(plays);
    const WinningTickets r = search(WinnerSearch::LottoWinners);
    EXPECT_TRUE(r.notes.empty());
    EXPECT_TRUE(r.winnerLines.empty());
    // Plays exist, but none of the newest draw's plays wins, so the drop-down text says so.
    EXPECT_EQ(r.comboText, " No Current Play is a Winning Ticket");
  }
}

TEST_F(WinningTicketsTest, EmptyPlayFileAndNoOption) {
  write({});
  for (WinnerSearch which : {WinnerSearch::AnyWinners, WinnerSearch::LottoWinners}) {
    const WinningTickets r = search(which);
    // An empty play file gives this text in both searches, with nothing else shown.
    EXPECT_EQ(r.comboText, " No Plays To Search For");
    EXPECT_TRUE(r.notes.empty() && r.winnerLines.empty() && r.comboItems.empty());
  }
  write({kWins3});
  // With None, nothing is shown even though the play would win.
  expectNothingShown(search(WinnerSearch::None));
}

TEST_F(WinningTicketsTest, PlayFindsTheFirstDrawOfItsDate) {
  // Two history records of the newest date: the first one decides.
  write({kWins3}, {kHistory[0], draw("01", "15", "2020", "05", "12", "23", "34", "45", "07")});
  EXPECT_EQ(search(WinnerSearch::AnyWinners).winnerLines.size(), 1u);
  // kLoses matches the second 01-15-2020 record fully, yet loses because the first record decides.
  write({kLoses}, {kHistory[0], draw("01", "15", "2020", "05", "12", "23", "35", "46", "25")});
  EXPECT_TRUE(search(WinnerSearch::AnyWinners).winnerLines.empty());
}

// The cases show that the joined date and the balls are compared as exact texts, with no parsing
// and no calendar check.
TEST_F(WinningTicketsTest, DatesAndNumbersCompareAsExactTexts) {
  const std::vector<Record> history = {
      kHistory[0],
      draw("1", "5", "2020", "5", "12", "23", "34", "45", "7"),        // short date and numbers
      draw("01", "04", "2020", "5", "012", "23", "34", "45", "07"),   // odd numbers
      draw("01", "03", "2020", "20", "31", "22", "40", "41", "09"),
      draw("01", "02", "2020", "1:", "2;", "22", "40", "41", "09"),   // next to digits
      draw("13", "01", "2020", "20", "31", "22", "40", "41", "09"),   // no such month
      draw("00", "32", "2020", "20", "31", "22", "40", "41", "09"),
      kHistory[2],
  };
  struct Case {
    Record play;
    bool wins;
  };
  const std::vector<Case> cases = {
      {play("1-5-2020", "5", "12", "23", "60", "61", "01"), true},
      {play("1-5-2020", "05", "12", "23", "60", "61", "01"), false},  // "05" is not "5"
      {play("1-5-2020", "60", "61", "62", "63", "64", "7"), true},
      {play("01-05-2020", "5", "12", "23", "34", "45", "7"), false},   // no draw of that text
      {play("01-04-2020", "5", "012", "23", "60", "61", "01"), true},
      {play("01-04-2020", "5", "12", "23", "60", "61", "01"), false},  // "12" is not "012"
      // Characters next to the digits are no digits: "1:" is not "20".
      {play("01-03-2020", "1:", "2;", "22", "60", "61", "01"), false},
      {play("01-02-2020", "20", "31", "22", "60", "61", "01"), false},
      {play("01-02-2020", "1:", "2;", "22", "60", "61", "01"), true},
      {play("01-03-2020", "/0", "0/", "22", "60", "61", "09"), true},   // the Mega Ball
      // Dates that are no calendar days still compare as texts.
      {play("13-01-2020", "20", "31", "60", "61", "62", "09"), true},
      {play("00-32-2020", "20", "31", "22", "60", "61", "01"), true},
      {play("01/03/2020", "20", "31", "22", "60", "61", "09"), false},
      {play("01-03/2020", "20", "31", "22", "60", "61", "09"), false},
      {play("01-0:-2020", "20", "31", "22", "60", "61", "09"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.play[0] + " " + c.play[1] + " " + c.play[2]);
    // The play alone, and among plays that lose.
    write({c.play}, history);
    // Each play is searched alone and then between two losing plays, so its result must not depend
    // on its position.
    EXPECT_EQ(search(WinnerSearch::AnyWinners).winnerLines.size(), c.wins ? 1u : 0u);
    write({kLoses, c.play, kLoses}, history);
    EXPECT_EQ(search(WinnerSearch::AnyWinners).winnerLines.size(), c.wins ? 1u : 0u);
  }
}

TEST_F(WinningTicketsTest, TwoSearchesGiveTheSameResult) {
  write({kWins3, kMegaOnly});
  // Repeating the search over unchanged files must give the same result, so nothing may carry over
  // from the first search.
  const WinningTickets first = search(WinnerSearch::LottoWinners);
  const WinningTickets second = search(WinnerSearch::LottoWinners);
  EXPECT_EQ(first.notes, second.notes);
  EXPECT_EQ(first.winnerLines, second.winnerLines);
  EXPECT_EQ(first.comboText, second.comboText);
  EXPECT_EQ(first.comboItems, second.comboItems);
}

TEST_F(WinningTicketsTest, UnreadableFilesThrowAndNameTheFile) {
  struct Case {
    const char* what;
    std::string history;  // empty text: file left out
    std::string plays;
    // False leaves the file out entirely. True with an empty text writes an empty file.
    bool writeHistory, writePlays;
    WinnerSearch which;
    std::string file;
  };
  const std::string goodHistory = testing::recordsText(kHistory);
  const std::string goodPlays = testing::recordsText({kWins3});
  // A missing or empty history is named before the plays, even with None or with bad plays.
  // Otherwise the first cut record reached, reading play by play, is the one named.
  const std::vector<Case> cases = {
      {"history missing", "", goodPlays, false, true, WinnerSearch::AnyWinners, "QVLNUM62.Dat"},
      {"history missing, no option", "", goodPlays, false, true, WinnerSearch::None,
       "QVLNUM62.Dat"},
      {"history empty", "", goodPlays, true, true, WinnerSearch::LottoWinners, "QVLNUM62.Dat"},
      {"history cut short before a play's draw", goodHistory + "\"01\",\"02\"\r\n",
       testing::recordsText({kWins3, kNoDraw}), true, true, WinnerSearch::AnyWinners,
       "QVLNUM62.Dat"},
      {"plays missing", goodHistory, "", true, false, WinnerSearch::AnyWinners, "QVL6MEG2.PLY"},
      {"both missing", "", "", false, false, WinnerSearch::AnyWinners, "QVLNUM62.Dat"},
      {"history empty, plays cut short", "", "\"01-15-2020\",\"05\"\r\n", true, true,
       WinnerSearch::AnyWinners, "QVLNUM62.Dat"},
      {"plays cut short", goodHistory, goodPlays + "\"01-15-2020\",\"05\"\r\n", true, true,
       WinnerSearch::LottoWinners, "QVL6MEG2.PLY"},
      {"plays cut inside the first", goodHistory, "\"01-15-2020\",\"05\"\r\n", true, true,
       WinnerSearch::AnyWinners, "QVL6MEG2.PLY"},
      // Both cut short: read play by play, the first failure met names the file.
      {"both cut short, an early play needs the history past its cut",
       testing::recordsText({kHistory[0]}) + "\"01\",\"11\",\"2020\",\"05\"\r\n",
       testing::recordsText({play("01-08-2020", "05", "12", "23", "34", "45", "07")}) +
           "\"01-15-2020\",\"05\"\r\n",
       true, true, WinnerSearch::AnyWinners, "QVLNUM62.Dat"},
      {"both cut short, the plays end before the history's cut is needed",
       testing::recordsText({kHistory[0]}) + "\"01\",\"11\",\"2020\",\"05\"\r\n",
       testing::recordsText({kWins3}) + "\"01-08-2020\",\"05\"\r\n", true, true,
       WinnerSearch::AnyWinners, "QVL6MEG2.PLY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder f;
    if (c.writeHistory) f.write(files::kDrawHistory, c.history);
    if (c.writePlays) f.write(files::kPreviousPlays, c.plays);
    // Any return counts as a failure of the case. An exception of another type would escape the
    // test.
    try {
      searchWinningTickets(f.path(), c.which);
      ADD_FAILURE() << "no error";
    } catch (const RecordError& e) {
      EXPECT_EQ(e.fileName(), c.file);
      // The text shown to the player must contain the file's name.
      EXPECT_NE(winningTicketsFailureMessage(e).find(c.file), std::string::npos);
    }
  }
}

TEST_F(WinningTicketsTest, FilesAreReadOnlyAsFarAsTheSearchNeeds) {
  // A history cut short after the draws the plays need, and plays cut short
  // after the newest draw's plays: the lotto-winners search never reaches
  // either end.
  const std::string cut = "\"01\",\"02\"\r\n";
  folder.write(files::kDrawHistory, testing::recordsText(kHistory) + cut);
  folder.write(files::kPreviousPlays, testing::recordsText({kOldWins, kWins3, kOldWins}) + cut);
  // The older first play counts as 1. kWins3 finds its draw in the first history record, and the
  // search stops before the trailing kOldWins and the cut.
  EXPECT_EQ(search(WinnerSearch::LottoWinners).notes,
            (std::vector<std::string>{" 01-15-2020   Winning Ticket... Play Number 2"}));
  // AnyWinners examines every play, reaches the cut and throws.
  EXPECT_THROW(search(WinnerSearch::AnyWinners), RecordError);
}

TEST_F(WinningTicketsTest, ManyPlaysKeepTheirOrderAndNumbers) {
  // Winners spread among many plays.
  std::vector<Record> plays(70, kLoses);
  // The indices 0, 31, 32, 33 and 69 become play numbers 1, 32, 33, 34 and 70.
  for (std::size_t i : {0u, 31u, 32u, 33u, 69u}) plays[i] = kMegaOnly;
  write(plays);
  const WinningTickets any = search(WinnerSearch::AnyWinners);
  EXPECT_EQ(any.winnerLines.size(), 5u);
  EXPECT_EQ(any.comboText, " 01-15-2020   09 12 23 35 46   10");
  // The first play wins, so its line is the text and the four other winners are the items.
  EXPECT_EQ(any.comboItems.size(), 4u);
  const WinningTickets lotto = search(WinnerSearch::LottoWinners);
  ASSERT_EQ(lotto.notes.size(), 5u);
  EXPECT_EQ(lotto.notes[1], " 01-15-2020   Winning Ticket... Play Number 32");
  EXPECT_EQ(lotto.notes[4], " 01-15-2020   Winning Ticket... Play Number 70");
}

TEST_F(WinningTicketsTest, PlaysOfOtherFormsKeepTheirPlaceAmongMany) {
  // Plays of other forms among many plays of the usual form: each keeps its
  // number and its texts.
  const std::vector<Record> history = {
      kHistory[0], draw("1", "5", "2020", "5", "12", "23", "34", "45", "7")};
  const Record odd = play("1-5-2020", "5", "12", "23", "60", "61", "01");
  // oddLoses has "05" where the draw has "5". It matches only 12 and 23, and its "01" is not the
  // Mega Ball "7".
  const Record oddLoses = play("1-5-2020", "05", "12", "23", "60", "61", "01");
  std::vector<Record> plays(70, kLoses);
  for (std::size_t i : {1u, 40u}) plays[i] = kMegaOnly;
  for (std::size_t i : {31u, 33u, 69u}) plays[i] = odd;
  for (std::size_t i : {5u, 34u}) plays[i] = oddLoses;
  write(plays, history);
  const WinningTickets any = search(WinnerSearch::AnyWinners);
  const std::string mega = " 01-15-2020   09 12 23 35 46   10";
  // The texts stay as stored, unpadded, so this line is shorter than the usual 33 characters.
  const std::string other = " 1-5-2020   5 12 23 60 61   01";
  EXPECT_EQ(linesOf(any.winnerLines), (std::vector<std::string>{mega, other, other, mega, other}));
  // The note uses the play's own date text.
  EXPECT_EQ(any.notes[1], " 1-5-2020   Winning Ticket... ");
}

TEST_F(WinningTicketsTest, FileNamesMatchWithoutRegardToCase) {
  // The files are written in lower case and still found by the search.
  folder.write("qvlnumbers/qvl6meg/qvlnum62.dat", testing::recordsText(kHistory));
  folder.write("qvlnumbers/qvl6meg/qvl6meg2.ply", testing::recordsText({kWins3}));
  EXPECT_EQ(search(WinnerSearch::AnyWinners).winnerLines.size(), 1u);
}

}  // namespace
}  // namespace marnolt
