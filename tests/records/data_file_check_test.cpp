// Whether a new copy of a data file reads as the program reads that file.

#include "records/data_file_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "records/record_file.h"
#include "support/temp_folder.h"

namespace marnolt {
namespace {

std::string draws(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    text += "\"03\",\"15\",\"2024\",\"05\",\"12\",\"23\",\"34\",\"45\",\"07\",\"21111000\"\r\n";
  }
  return text;
}

const std::string kPlay = "\"03-15-2024\",\"05\",\"12\",\"23\",\"34\",\"45\",\"07\",\"21111000\"\r\n";

TEST(DataFileProblem, TellsWhatIsWrongWithEachKindOfFile) {
  struct Case {
    const char* name;
    std::string content;
    const char* problem;
  } cases[] = {
      {"QVLNUM62.Dat", draws(2), ""},
      {"QVLNUM62.Dat", "", "is not a draw history: it holds no draw"},
      {"QVLNUM62.Dat", draws(2) + "\"03\",\"15\"\r\n",
       "is not a draw history: it ends in the middle of record 3"},
      {"qvlnum62.dat", std::string(100, '\0'),
       "is not a draw history: it ends in the middle of record 1"},
      {"QVLNUM6.Dat", draws(15), ""},
      {"QVLNUM6.Dat", draws(14),
       "is not a list of recent draws: it holds 14 draws where at least 15 are needed"},
      {"QVLNUM6.Dat", draws(1),
       "is not a list of recent draws: it holds 1 draw where at least 15 are needed"},
      {"QvlMeg.Win", "\"03\",\"15\",\"2024\",\"$20 Million\",\"0\"\r\n", ""},
      {"QVLMEG.WIN", "\"03\",\"15\",\"2024\"\r\n",
       "is not a list of winning amounts: it ends in the middle of record 1"},
      {"QVL6MEG9.Sel", std::string("any text\r\n,\0\r\n", 14), ""},
      {"QVL6MEG2.PLY", kPlay + kPlay, ""},
      {"QVL6MEG1.Sav", kPlay + "\"03-15-2024\",\"05\"",
       "is not a play file: it ends in the middle of record 2"},
      // Files the program does not read as records are not looked at.
      {"QUIBSOR.EXE", std::string(100, '\0'), ""},
      {"README.TXT", "\"", ""},
  };
  testing::TempFolder dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = dir.write("arrived.tmp", c.content);
    EXPECT_EQ(dataFileProblem(c.name, path), c.problem);
  }
}

// Over the size cap (a sparse file: nothing is written to make it) or not
// readable at all: said so without reading it.
TEST(DataFileProblem, AFileOverTheCapOrUnreadableIsRefused) {
  testing::TempFolder dir;
  const auto path = dir.write("arrived.tmp", "");
  std::filesystem::resize_file(path, kRecordFileSizeCap + 1);
  EXPECT_EQ(dataFileProblem("QVLNUM62.Dat", path), "is too large to be read");
  EXPECT_EQ(dataFileProblem("QVLNUM62.Dat", dir.path() / "missing.tmp"), "could not be read");
}

}  // namespace
}  // namespace marnolt
