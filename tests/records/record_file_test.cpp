#include "records/record_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "files/record_error.h"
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

// Every remaining record of k items, as the program reads them one by one.
std::vector<Items> readAll(RecordReader& reader, std::size_t k) {
  std::vector<Items> records;
  while (!reader.atEnd()) records.push_back(reader.readRecord(k));
  return records;
}


class RecordReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(RecordReading, ReadsEveryRecord) {
  RecordReader reader(GetParam().text);
  EXPECT_EQ(readAll(reader, GetParam().k), GetParam().expected);
  EXPECT_TRUE(reader.atEnd());
}

const Items kDraw = {"01", "15", "2020", "05", "12", "23", "34", "45", "07", "21111000"};

INSTANTIATE_TEST_SUITE_P(
    Convention, RecordReading,
    ::testing::Values(
        ReadCase{"Quoted", "\"01\",\"15\",\"2020\",\"05\",\"12\",\"23\",\"34\",\"45\",\"07\",\"21111000\"\r\n", 10, {kDraw}},
        ReadCase{"Unquoted", "01,15,2020,05,12,23,34,45,07,21111000\r\n", 10, {kDraw}},
        ReadCase{"AcrossLines", "\"01\",\"15\",\"2020\"\r\n\"05\",\"12\",\"23\",\"34\"\r\n\"45\",\"07\",\"21111000\"\r\n", 10, {kDraw}},
        ReadCase{"LoneCr", "\"a\",\"b\"\r\"c\"\r\"d\"\r", 2, {{"a", "b"}, {"c", "d"}}},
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
    [](const auto& row) { return std::string(row.param.name); });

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

TEST(RecordFile, AppendStartsOnANewLineAfterAnUnendedLastRecord) {
  testing::TempFolder dir;
  // Without the line end the new record's first item would be passed over as
  // text after the closing quote.
  const auto path = dir.write("QVL6MEG7.PLY", "\"a\",\"b\"");
  RecordFile::appendRecords(path, {{"c", "d"}});
  EXPECT_EQ(dir.read("QVL6MEG7.PLY"), "\"a\",\"b\"\r\n\"c\",\"d\"\r\n");
  EXPECT_EQ(testing::readRecords(path, 2),
            (std::vector<Items>{{"a", "b"}, {"c", "d"}}));
}

TEST(RecordFile, AppendAfterAMalformedEndIsRefusedAndChangesNothing) {
  // Each file reads as two records of two items; appending after it would
  // swallow or shift the new record.
  for (const char* before : {
           "\"a\",\"b\"\r\n\"c\",\"d",          // the last quote never closes
           "\"a\",\"b\"\r\n\"c\",\"d,e\r\n",     // ... even with a comma and a line end in it
           "\"a\",\"b\"\r\n\"c\",\"d\",\r\n",    // a comma before the last line end
           "\"a\",\"b\"\r\n\"c\",\"d\",  \n\n",  // ... with blanks and empty lines after it
           "\"a\",\"b\"\r\n\"c\",\"d\",",        // ... at the very end
       }) {
    testing::TempFolder dir;
    const auto path = dir.write("QVL6MEG7.PLY", before);
    ASSERT_EQ(testing::readRecords(path, 2).size(), 2u) << before;
    try {
      RecordFile::appendRecords(path, {{"x", "y"}});
      ADD_FAILURE() << "appended after " << before;
    } catch (const RecordError& e) {
      EXPECT_EQ(e.kind(), RecordError::Kind::Write);
      EXPECT_EQ(e.fileName(), "QVL6MEG7.PLY");
    }
    EXPECT_EQ(dir.read("QVL6MEG7.PLY"), before);
  }
  // Ends that look alike but are sound: the append reads back after them.
  for (const char* before : {
           "\"a\",\"b\"\r\n\"c\",\"d,\"\r\n",     // the comma is inside a closed quote
           "\"a\",\"b\"\r\n\"c\",\"d\"x\"y\r\n",  // text after a closing quote is passed over
           "\"a\",\"b\"\r\nc,d  \r\n\r\n",
       }) {
    testing::TempFolder dir;
    const auto path = dir.write("QVL6MEG7.PLY", before);
    const auto old = testing::readRecords(path, 2);
    RecordFile::appendRecords(path, {{"x", "y"}});
    auto expected = old;
    expected.push_back({"x", "y"});
    EXPECT_EQ(testing::readRecords(path, 2), expected) << before;
  }
}

TEST(RecordFile, AFailedAppendLeavesNoPartOfARecord) {
  testing::TempFolder dir;
  const std::string before = "\"a\",\"b\"\r\n";
  const auto path = dir.write("QVL6MEG7.PLY", before);
  // The file may grow by 10 bytes only: the write stops inside the record.
  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit small = old;
  small.rlim_cur = before.size() + 10;
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  bool threw = false;
  try {
    RecordFile::appendRecords(path,
                              {{"03-15-2024", "05", "12", "23", "34", "45", "07", "21111000"}});
  } catch (const RecordError& e) {
    threw = true;
    EXPECT_EQ(e.kind(), RecordError::Kind::Write);
    EXPECT_EQ(e.fileName(), "QVL6MEG7.PLY");
  }
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_TRUE(threw);
  EXPECT_EQ(dir.read("QVL6MEG7.PLY"), before);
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

// A file over the cap (sparse: nothing is written to make it) is refused
// before a byte of it is read, whole or in part; one at the cap is read.
TEST(RecordFile, AFileOverTheSizeCapIsRefusedUnread) {
  testing::TempFolder dir;
  const auto path = dir.write("QVLNUM62.Dat", "");
  std::filesystem::resize_file(path, kRecordFileSizeCap + 1);
  struct rusage before {};
  ::getrusage(RUSAGE_SELF, &before);
  for (std::size_t limit : {static_cast<std::size_t>(-1), std::size_t{16 * 1024}}) {
    try {
      RecordFile::openForReading(path, limit);
      FAIL() << limit;
    } catch (const RecordError& e) {
      EXPECT_EQ(e.kind(), RecordError::Kind::TooLarge);
      EXPECT_EQ(fileFailureText(e), "The file QVLNUM62.Dat is too large to be read.");
    }
  }
  struct rusage after {};
  ::getrusage(RUSAGE_SELF, &after);
  // Read, it would have added the cap's size at the peak.
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, static_cast<long>(kRecordFileSizeCap / 2 / 1024))
      << "KiB more at the peak";

  std::filesystem::resize_file(path, 1024);
  EXPECT_EQ(RecordFile::openForReading(path).size(), 1024u);
}

// Appending reads the file's end to tell how its last record ends: a file
// over the cap is refused as a read is, and left as it was.
TEST(RecordFile, AppendingToAFileOverTheSizeCapChangesNothing) {
  testing::TempFolder dir;
  const auto path = dir.write("QVL6MEG7.PLY", "");
  std::filesystem::resize_file(path, kRecordFileSizeCap + 1);
  try {
    RecordFile::appendRecords(path, {{"03-15-2024", "05"}});
    FAIL();
  } catch (const RecordError& e) {
    EXPECT_EQ(fileFailureText(e), "The file QVL6MEG7.PLY is too large to be read.");
  }
  EXPECT_EQ(std::filesystem::file_size(path), kRecordFileSizeCap + 1);
}

}  // namespace
}  // namespace marnolt
