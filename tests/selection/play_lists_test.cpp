/*
 * Tests loadSelectionWindow against a temporary folder holding the next, previous and current play
 * files, written with fixture::playText. A successful load lists the next and previous plays for
 * display, builds the panel-4 summary and empties the current file. A failed read leaves the
 * current file as it was and returns a message naming the file that could not be read.
 */
#include "selection/play_lists.h"

#include <gtest/gtest.h>

#include "selection_fixture.h"

namespace marnolt::selection {
namespace {

using fixture::playText;
using fixture::kCurrent;
using fixture::kNext;
using fixture::kPrevious;

TEST(WindowLoad, ListsAndEmptiesTheCurrentSelections) {
  testing::TempFolder folder;
  // The second and third records differ in date from the first (03-18-2024, and 3-15-2024 without
  // its leading zero); the expected items below hold only the first and fourth records.
  folder.write(kNext, playText("03-15-2024", "05 12 23 34 45", "07", "21111000") +
                          playText("03-18-2024", "01 02 03 04 05", "06", "60000000") +
                          playText("3-15-2024", "01 02 03 04 05", "06", "60000000") +
                          playText("03-15-2024", "11 22 33 44 55", "10", "02111100"));
  std::string previous;
  // Twelve identical previous plays, so the panel-4 summary expected below reads their shared date
  // and the count 12.
  for (int i = 0; i < 12; ++i) previous += playText("03-15-2024", "02 03 04 05 06", "01", "60000000");
  folder.write(kPrevious, previous);
  // The current file starts non-empty so the test can see the load empty it.
  folder.write(kCurrent, playText("03-15-2024", "05 12 23 34 45", "07", "21111000"));

  const WindowLoad load = loadSelectionWindow(folder.path());
  ASSERT_TRUE(load.ok);
  EXPECT_EQ(folder.read(kCurrent), "");
  EXPECT_EQ(load.nextPlays.text, "  03-15-2024      05  12  23  34  45  07      21111000");
  // A later play with the same date as the one above it is expected with blanks in place of the
  // date.
  EXPECT_EQ(load.nextPlays.items,
            (std::vector<std::string>{
                load.nextPlays.text,
                "                          11  22  33  44  55  10      02111100"}));
  EXPECT_EQ(load.previousPlays.items.size(), 12u);
  EXPECT_EQ(load.previousPlays.text, load.previousPlays.items.front());
  EXPECT_EQ(load.panel4, " 03-15-2024:    12");
}

TEST(WindowLoad, EmptyFilesAndAMissingFile) {
  testing::TempFolder folder;
  folder.write(kNext, "");
  folder.write(kPrevious, "");
  WindowLoad load = loadSelectionWindow(folder.path());
  ASSERT_TRUE(load.ok);
  EXPECT_TRUE(folder.exists(kCurrent));  // created
  EXPECT_TRUE(load.nextPlays.empty());
  EXPECT_EQ(load.nextPlays.text, "");
  EXPECT_TRUE(load.previousPlays.empty());
  EXPECT_FALSE(load.panel4);

  // With the next plays missing the load fails, and the current file, now holding "kept", must
  // stay untouched.
  std::filesystem::remove(folder.path() / kNext);
  folder.write(kCurrent, "kept");
  load = loadSelectionWindow(folder.path());
  EXPECT_FALSE(load.ok);
  ASSERT_TRUE(load.message);
  EXPECT_EQ(load.message->text, "The file QVL6MEG1.PLY could not be read.");
  EXPECT_EQ(folder.read(kCurrent), "kept");
}

// Next plays that end in the middle of a record do not keep the player from
// picking new ones, whose "Done" replaces the file: the whole plays are
// listed, and the message says what to do.
TEST(WindowLoad, NextPlaysCutShortAreListedAsFarAsTheyAreWhole) {
  testing::TempFolder folder;
  folder.write(kNext, playText("03-15-2024", "05 12 23 34 45", "07", "21111000") +
                          "\"03-15-2024\",\"01\",\"02\"\r\n");
  folder.write(kPrevious, "");
  folder.write(kCurrent, playText("03-15-2024", "05 12 23 34 45", "07", "21111000"));

  const WindowLoad load = loadSelectionWindow(folder.path());
  ASSERT_TRUE(load.ok);
  EXPECT_EQ(folder.read(kCurrent), "");
  EXPECT_EQ(load.nextPlays.items,
            std::vector<std::string>{"  03-15-2024      05  12  23  34  45  07      21111000"});
  ASSERT_TRUE(load.message);
  EXPECT_EQ(*load.message,
            (Message{"The file QVL6MEG1.PLY ends in the middle of a record and could not be read. "
                     "To mend QVL6MEG1.PLY, pick the next plays again in the play-selection "
                     "window (tab \"Lotto Selection\"): its \"Done\" replaces the file.",
                     kProgramTitle, MessageIcon::Exclamation}));
}

}  // namespace
}  // namespace marnolt::selection
