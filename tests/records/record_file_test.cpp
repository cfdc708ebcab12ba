#include "records/record_file.h"

#include <gtest/gtest.h>

#include "records/record_error.h"
#include "support/temp_folder.h"

namespace marnolt {
namespace {

struct ReadCase {
  const char* name;
  std::string text;
  std::size_t k;
  std::vector<Items> expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class RecordReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(RecordReading, ReadsEveryRecord) {
  RecordReader reader(GetParam().text);
  EXPECT_EQ(reader.readAll(GetParam().k), GetParam().expected);
  EXPECT_TRUE(reader.atEnd());
}

const Items kDraw = {"01", "15", "2020", "05", "12", "23", "34", "45", "07", "21111000"};

INSTANTIATE_TEST_SUITE_P(
    Convention, RecordReading,
    ::testing::Values(
        ReadCase{"Quoted", "\"01\",\"15\",\"2020\",\"05\",\"12\",\"23\",\"34\",\"45\",\"07\",\"21111000\"\r\n", 10, {kDraw}},
        ReadCase{"Unquoted", "01,15,2020,05,12,23,34,45,07,21111000\r\n", 10, {kDraw}},
        ReadCase{"AcrossLines", "\"01\",\"15\",\"2020\"\r\n\"05\",\"12\",\"23\",\"34\"\r\n\"45\",\"07\",\"21111000\"\r\n", 10, {kDraw}},
        ReadCase{"LfOnly", "\"01\",\"15\",\"2020\",\"05\",\"12\",\"23\",\"34\",\"45\",\"07\",\"21111000\"\n", 10, {kDraw}},
        ReadCase{"BlanksBeforeItems", "  \"01\", \"15\",  2020,\"05\",\"12\",\"23\",\"34\",\"45\",\"07\",\"21111000\"\r\n", 10, {kDraw}},
        ReadCase{"NoFinalLineEnd", "\"a\",\"b\"\r\n\"c\",\"d\"", 2, {{"a", "b"}, {"c", "d"}}},
        ReadCase{"QuotedCommasAndBlanks", "\"1,000,000\",\" 20 \"\r\n", 2, {{"1,000,000", " 20 "}}},
        ReadCase{"QuotedLineEnd", "\"two\r\nlines\",\"x\"\r\n", 2, {{"two\r\nlines", "x"}}},
        ReadCase{"TextAfterClosingQuoteSkipped", "\"ab\"cd,\"e\"\r\n", 2, {{"ab", "e"}}},
        ReadCase{"EmptyItems", "\"a\",,\"c\"\r\n", 3, {{"a", "", "c"}}},
        ReadCase{"CommaBeforeLineEndGivesEmptyItem", "a,\r\nb,c\r\n", 2, {{"a", ""}, {"b", "c"}}},
        ReadCase{"EmptyLinesBetweenRecords", "\"a\"\r\n\r\n\"b\"\r\n", 1, {{"a"}, {"b"}}},
        ReadCase{"TrailingBlankLines", "\"a\"\r\n\r\n  \r\n", 1, {{"a"}}},
        ReadCase{"EmptyFile", "", 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordReader, EndIsReachedRightAfterTheLastRecordAndItsLineEnd) {
  RecordReader reader("\"a\",\"b\"\r\n\"c\",\"d\"\r\n");
  EXPECT_FALSE(reader.atEnd());
  reader.readRecord(2);
  EXPECT_FALSE(reader.atEnd());
  reader.readRecord(2);
  EXPECT_TRUE(reader.atEnd());
}

TEST(RecordReader, ReadPastTheEndFails) {
  RecordReader reader("\"a\",\"b\"\r\n", "x.Dat");
  reader.readRecord(2);
  try {
    reader.readRecord(2);
    FAIL() << "read past the end did not fail";
  } catch (const RecordError& e) {
    EXPECT_EQ(e.kind(), RecordError::Kind::ReadPastEnd);
    EXPECT_EQ(e.fileName(), "x.Dat");
  }
}

TEST(RecordReader, ShortLastRecordFailsAtTheEnd) {
  RecordReader reader("\"a\",\"b\",\"c\"\r\n\"d\"\r\n");
  EXPECT_EQ(reader.readRecord(3), (Items{"a", "b", "c"}));
  EXPECT_THROW(reader.readRecord(3), RecordError);
  EXPECT_TRUE(reader.atEnd());
}

TEST(RecordReader, UnterminatedQuoteStopsAtTheEndOfTheFile) {
  RecordReader reader("\"a\",\"open item\r\nmore");
  EXPECT_EQ(reader.readRecord(2), (Items{"a", "open item\r\nmore"}));
  EXPECT_TRUE(reader.atEnd());
  EXPECT_THROW(reader.readRecord(1), RecordError);
}

TEST(RecordFile, WritesQuotedRecordsWithCrLfAndAppends) {
  testing::TempFolder dir;
  auto path = dir.path() / "QVLNUM2.Prv";
  RecordFile::writeFile(path, {{"01-02-2026"}, {"01-06-2026"}});
  EXPECT_EQ(dir.read("QVLNUM2.Prv"), "\"01-02-2026\"\r\n\"01-06-2026\"\r\n");
  RecordFile::appendRecords(path, {{"a", "b,c"}});
  EXPECT_EQ(dir.read("QVLNUM2.Prv"), "\"01-02-2026\"\r\n\"01-06-2026\"\r\n\"a\",\"b,c\"\r\n");
  RecordFile::writeFile(path, {});
  EXPECT_EQ(dir.read("QVLNUM2.Prv"), "");
}

TEST(RecordFile, MissingFileFailsToOpen) {
  testing::TempFolder dir;
  try {
    RecordFile::openForReading(dir.path() / "QVLNUM6.Dat");
    FAIL();
  } catch (const RecordError& e) {
    EXPECT_EQ(e.kind(), RecordError::Kind::Open);
    EXPECT_EQ(e.fileName(), "QVLNUM6.Dat");
  }
}

}  // namespace
}  // namespace marnolt
