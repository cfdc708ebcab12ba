/*
 * Tests how the balls of the newest draw are matched to picture files. `ballPictureName` turns a
 * two-digit value and a Mega flag into a file name. `newestDrawPictures` reads the first record of
 * QVLNUMBERS/QVL6MEG/QVLNUM6.Dat and gives six entries in box order, each with paths under
 * QVLNUMBERS/plynumbers. `readBallPicture` then loads one entry's bytes. Read failures are
 * collected in a `FileFailures` that the caller passes in.
 */
#include "mainwindow/ball_pictures.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace marnolt {
namespace {

using testing::TempFolder;

// Only exactly two digits from 01 to 99 get a name: a white ball gets a "#" prefix and the Mega
// Ball a "%" prefix. A missing leading zero, a blank on either side, "00", three digits, letters
// and the empty string all give "".
TEST(BallPictures, NamesOnlyTheNinetyNineTwoDigitValues) {
  struct Case {
    const char* value;
    bool mega;
    const char* name;
  };
  const std::vector<Case> cases = {
      {"05", false, "#05.bmp"}, {"07", true, "%07.bmp"}, {"01", false, "#01.bmp"},
      {"99", false, "#99.bmp"}, {"60", true, "%60.bmp"}, {"99", true, "%99.bmp"},
      {"5", false, ""},         {" 5", false, ""},       {"05 ", false, ""},
      {"00", true, ""},         {"100", false, ""},      {"ab", false, ""},
      {"", true, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ballPictureName(c.value, c.mega), c.name) << c.value;
}

// The record's items are month, day and year, then the white balls 05 12 1 34 45, then the Mega
// Ball 07, then the group code "x". Entries 0 to 4 are therefore white balls and entry 5 is the
// Mega Ball.
TEST(BallPictures, PicturesOfTheNewestDrawInBoxOrder) {
  TempFolder folder;
  folder.write("QVLNUMBERS/QVL6MEG/QVLNUM6.Dat",
               testing::recordsText({{"01", "15", "2020", "05", "12", "1", "34", "45", "07", "x"}}));
  folder.write("QVLNUMBERS/plynumbers/#05.BMP", "bmp");
  folder.write("QVLNUMBERS/plynumbers/%07.bmp", "bmp");
  FileFailures failures;
  // The installation root is passed, not the draw file, so the lookup builds both the QVL6MEG and
  // plynumbers paths itself.
  const auto found = newestDrawPictures(folder.path(), failures);
  ASSERT_TRUE(found);
  EXPECT_TRUE(failures.empty());
  const auto& pictures = *found;
  const std::filesystem::path dir = folder.path() / "QVLNUMBERS/plynumbers";
  EXPECT_EQ(pictures[0].value, "05");
  EXPECT_EQ(pictures[0].path, dir / "#05.BMP");  // found whatever its case
  EXPECT_EQ(pictures[1].path, dir / "#12.bmp");  // named even when absent
  EXPECT_TRUE(pictures[2].path.empty());         // "1" has no picture
  EXPECT_EQ(pictures[2].value, "1");
  EXPECT_EQ(pictures[4].path, dir / "#45.bmp");
  EXPECT_EQ(pictures[5].path, dir / "%07.bmp");
}

// A missing draw file and a first record of only four items both give no result, and each names
// the bare file name once under `unreadable`.
TEST(BallPictures, MissingOrShortDrawFileIsNoted) {
  TempFolder folder;
  FileFailures missing;
  EXPECT_FALSE(newestDrawPictures(folder.path(), missing));
  EXPECT_EQ(missing.unreadable, std::vector<std::string>{"QVLNUM6.Dat"});
  folder.write("QVLNUMBERS/QVL6MEG/QVLNUM6.Dat", "\"01\",\"15\",\"2020\",\"05\"\r\n");
  FileFailures shortRecord;
  EXPECT_FALSE(newestDrawPictures(folder.path(), shortRecord));
  EXPECT_EQ(shortRecord.unreadable, std::vector<std::string>{"QVLNUM6.Dat"});
}

// Each picture's bytes as its file holds them, or nothing where a value has
// no picture or its file cannot be read.
TEST(BallPictures, BytesOfEachPictureOrNothing) {
  TempFolder folder;
  folder.write("QVLNUMBERS/QVL6MEG/QVLNUM6.Dat",
               testing::recordsText({{"01", "15", "2020", "05", "12", "1", "34", "45", "07", "x"}}));
  folder.write("QVLNUMBERS/plynumbers/#05.BMP", "BM five");
  folder.write("QVLNUMBERS/plynumbers/#34.bmp", "");
  // A folder at this path means a picture path exists but cannot be read as a file.
  std::filesystem::create_directories(folder.path() / "QVLNUMBERS/plynumbers/#45.bmp");
  const auto over = folder.write("QVLNUMBERS/plynumbers/%07.bmp", "BM");
  // The file is one byte over `kRecordFileSizeCap`, which shows that the record-file size cap also
  // applies to pictures.
  std::filesystem::resize_file(over, kRecordFileSizeCap + 1);
  FileFailures failures;
  const auto pictures = newestDrawPictures(folder.path(), failures);
  ASSERT_TRUE(pictures);
  const std::array<std::optional<std::string>, 6> expected = {
      "BM five",     // found whatever its case
      std::nullopt,  // #12.bmp is missing
      std::nullopt,  // "1" has no picture
      "",            // an empty file is read as it is
      std::nullopt,  // a folder stands at #45.bmp
      std::nullopt,  // over the cap
  };
  for (std::size_t i = 0; i < 6; ++i) {
    const std::optional<FileText> bytes = readBallPicture((*pictures)[i]);
    // Both sides are turned into `optional<string>` so that "no bytes" and "empty bytes" compare
    // as different values.
    EXPECT_EQ(bytes ? std::optional<std::string>(bytes->view()) : std::nullopt, expected[i])
        << (*pictures)[i].name;
  }
}

}  // namespace
}  // namespace marnolt
