#include "mainwindow/startup_read.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "display_fixture.h"
#include "files/file_replace.h"
#include "files/paths.h"
#include "support/table_rows.h"
#include "support/temp_folder.h"

namespace marnolt {
namespace {

namespace fs = std::filesystem;
using testing::drawItems;
using testing::playItems;
using testing::recordsText;
using testing::TempFolder;

// What an interrupted run left in an installation of 01-15-2020 whose
// newest draw is that of 01-10-2020.
struct Leftovers {
  std::string name;
  // An update's set under way: QVLNUM6.Dat with the draw of 01-14-2020
  // waits under a temporary name.
  bool setMarker = false;
  // A folder stands where the set's file belongs: the set cannot be completed.
  bool folderAtTarget = false;
  // A roll-over's switch under way: the next plays are switched, the drawn
  // ones stand only in the work file.
  bool rolloverMarker = false;
};

void PrintTo(const Leftovers& row, std::ostream* out) { *out << row.name; }

class StartupRepairs : public ::testing::TestWithParam<Leftovers> {};

constexpr std::string_view kStaged = ".marnolt-new.a1B2c3.tmp";  // the set's file
constexpr std::string_view kStale = ".marnolt-new.zZ9yY8.tmp";   // a replacement cut short

std::string inData(std::string_view name) {
  return std::string(files::kDataFolder).append("/").append(name);
}

TEST_P(StartupRepairs, CompleteTheUpdateThenCleanUpThenFinishTheSwitchThenLoad) {
  const Leftovers& row = GetParam();
  TempFolder folder;
  const auto older = drawItems("01-10-2020", "05 50 51 52 53", "01");
  const auto drawn = playItems("01-10-2020", "01 02 03 04 05", "06");
  testing::writeInstallation(folder, {.draws = {older}});
  folder.write(kStale, "left behind");
  folder.write(inData(kStale), "left behind");
  const std::string newDraws =
      recordsText({drawItems("01-14-2020", "05 12 23 34 45", "07"), older});
  if (row.setMarker) {
    folder.write(inData(kStaged), newDraws);
    folder.write(files::kUpdateMarker, std::string(kStaged) + "\tQVLNUM6.Dat\r\n");
  }
  const fs::path data = folder.path() / files::kDataFolder;
  if (row.folderAtTarget) {
    fs::remove(data / "QVLNUM6.Dat");
    fs::create_directory(data / "QVLNUM6.Dat");
  }
  if (row.rolloverMarker) {
    folder.write(files::kRollOverWork4, recordsText({drawn}));
    folder.write(files::kRollOverMarker, "");
  }

  const StartupRead read = readInstallation(folder.path(), "01-15-2020");

  EXPECT_FALSE(folder.exists(kStale));
  if (row.folderAtTarget) {
    // The set and every temporary file of the data folder wait for the next
    // try, and the player is told what stands in the way.
    EXPECT_EQ(read.unfinishedUpdate,
              "An earlier update could not be completed: a folder named QVLNUM6.Dat stands in " +
                  data.string() +
                  " where the update's file of that name belongs; move that folder away. Once "
                  "that folder is moved away, the rest of the update's files are put in place "
                  "when the program starts again.");
    EXPECT_EQ(folder.read(inData(kStaged)), newDraws);
    EXPECT_TRUE(folder.exists(inData(kStale)));
    EXPECT_TRUE(folder.exists(files::kUpdateMarker));
  } else {
    EXPECT_EQ(read.unfinishedUpdate, std::nullopt);
    EXPECT_FALSE(folder.exists(inData(kStaged)));
    EXPECT_FALSE(folder.exists(inData(kStale)));
    EXPECT_FALSE(folder.exists(files::kUpdateMarker));
    // The load shows the update's draw when there was one.
    const std::string newest = row.setMarker ? " 01-14-2020" : " 01-10-2020";
    ASSERT_FALSE(read.display.display.recent.List1.empty());
    EXPECT_EQ(read.display.display.recent.List1.front().substr(0, 11), newest);
    if (row.setMarker) {
      EXPECT_EQ(folder.read(files::kRecentDraws), newDraws);
    }
  }
  EXPECT_EQ(read.damagedUpdateMarker, std::nullopt);

  // The load reads the plays from the files the switch put them in.
  EXPECT_EQ(read.unfinishedSwitch, std::nullopt);
  EXPECT_FALSE(folder.exists(files::kRollOverMarker));
  const auto& previous = read.display.display.previousPlays.comboItems;
  EXPECT_EQ(previous.size(), row.rolloverMarker ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StartupRepairs,
    ::testing::Values(Leftovers{"a set marker with a stale temporary file", true, false, false},
                      Leftovers{"a roll-over marker", false, false, true},
                      Leftovers{"both markers", true, false, true},
                      Leftovers{"a set that cannot be completed", true, true, false}),
    testing::RowName{});

}  // namespace
}  // namespace marnolt
