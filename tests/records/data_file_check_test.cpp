// Whether a new copy of a data file reads as the program reads that file.

#include "records/data_file_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "records/record_file.h"
#include "support/temp_folder.h"

namespace marnolt {
namespace {

const std::string kDraw =
    "\"03\",\"15\",\"2024\",\"05\",\"12\",\"23\",\"34\",\"45\",\"07\",\"21111000\"\r\n";

std::string draws(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += kDraw;
  return text;
}

// 14 sound draws after `first`: a file of 15 whose first draw is `first`.
std::string after(const std::string& first) { return first + "\r\n" + draws(14); }

constexpr std::string_view kToday = "12-13-2026";

TEST(DataFileProblem, TellsWhatIsWrongWithEachKindOfFile) {
  struct Case {
    const char* name;
    std::string content;
    const char* problem;
  } cases[] = {
      {"QVLNUM62.Dat", draws(15), ""},
      {"QVLNUM62.Dat", "", "is not a draw history: it holds 0 draws where at least 15 are needed"},
      {"QVLNUM62.Dat", draws(3),
       "is not a draw history: it holds 3 draws where at least 15 are needed"},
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
      // Files the program does not read as records are not looked at.
      {"QUIBSOR.EXE", std::string(100, '\0'), ""},
      {"README.TXT", "\"", ""},
  };
  testing::TempFolder dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = dir.write("arrived.tmp", c.content);
    EXPECT_EQ(dataFileProblem(c.name, path, kToday), c.problem);
  }
}

// The draw files hold real draws: real days no later than tomorrow, balls of
// two digits (not pinned to today's game: older histories go higher) and
// eight-digit group-play codes. The first fault met is named with its record.
TEST(DataFileProblem, DrawFilesMustHoldRealDraws) {
  struct Case {
    std::string first;  // the first draw of the file, followed by 14 sound ones
    const char* problem;
    std::string_view today = kToday;
  } cases[] = {
      {R"("12","14","2026","05","12","23","34","45","07","21111000")", ""},  // tomorrow
      {R"("02","29","2024","75","88","91","99","10","30","00011011")", ""},  // leap day, high balls
      {R"("01","01","2027","05","12","23","34","45","07","21111000")", "", "12-31-2026"},
      {R"("12","15","2026","05","12","23","34","45","07","21111000")",
       "record 1 is dated 12-15-2026, a day that has not come yet"},
      {R"("05","20","2074","05","12","23","34","45","07","21111000")",
       "record 1 is dated 05-20-2074, a day that has not come yet"},
      {R"("13","45","2026","05","12","23","34","45","07","21111000")",
       "record 1 is dated \"13-45-2026\", which is no day of the calendar"},
      {R"("02","29","2023","05","12","23","34","45","07","21111000")",
       "record 1 is dated \"02-29-2023\", which is no day of the calendar"},
      {R"("3","15","2024","05","12","23","34","45","07","21111000")",
       "record 1 is dated \"3-15-2024\", which is no day of the calendar"},
      {R"("03","15","2024","05","12","23","7","45","07","21111000")",
       "record 1 has \"7\" as ball 4 where a number from 01 to 99 belongs"},
      {R"("03","15","2024","00","12","23","34","45","07","21111000")",
       "record 1 has \"00\" as ball 1 where a number from 01 to 99 belongs"},
      {R"("03","15","2024","05","12","23","34","45",")" + std::string(200, '1') +
           R"(","21111000")",
       "record 1 has \"111111111111...\" as the Mega Ball where a number from 01 to 99 belongs"},
      {R"("03","15","2024","05","12","23","34","45","07","2111100")",
       "record 1 has \"2111100\" as its group-play code where eight digits belong"},
  };
  testing::TempFolder dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    for (const char* name : {"QVLNUM6.Dat", "QVLNUM62.Dat"}) {
      const auto path = dir.write("arrived.tmp", after(c.first));
      const std::string what = name == std::string_view("QVLNUM6.Dat")
                                   ? "is not a list of recent draws: "
                                   : "is not a draw history: ";
      EXPECT_EQ(dataFileProblem(name, path, c.today), *c.problem ? what + c.problem : "") << name;
    }
  }
  // A fault further down is named with its record.
  const auto path = dir.write(
      "arrived.tmp", draws(20) + R"("03","15","2024","05","12","23","34","45","07","x")" + "\r\n");
  EXPECT_EQ(dataFileProblem("QVLNUM62.Dat", path, kToday),
            "is not a draw history: record 21 has \"x\" as its group-play code where eight "
            "digits belong");
}

// Over the size cap (a sparse file: nothing is written to make it) or not
// readable at all: said so without reading it.
TEST(DataFileProblem, AFileOverTheCapOrUnreadableIsRefused) {
  testing::TempFolder dir;
  const auto path = dir.write("arrived.tmp", "");
  std::filesystem::resize_file(path, kRecordFileSizeCap + 1);
  EXPECT_EQ(dataFileProblem("QVLNUM62.Dat", path, kToday), "is too large to be read");
  EXPECT_EQ(dataFileProblem("QVLNUM62.Dat", dir.path() / "missing.tmp", kToday),
            "could not be read");
}

}  // namespace
}  // namespace marnolt
