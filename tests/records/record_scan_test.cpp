#include "records/record_scan.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/record_file.h"
#include "records/records.h"

namespace marnolt {
namespace {

// The items every draw record of `text` gives, read item by item.
std::vector<Items> itemByItem(const std::string& text) {
  RecordReader reader(text);
  std::vector<Items> records;
  try {
    while (!reader.atEnd()) records.push_back(reader.readRecord(DrawRecord::kItems));
  } catch (const std::exception&) {
    records.push_back({"<short>"});
  }
  return records;
}

// The same through the scanner's one-step path for the written form.
std::vector<Items> inOneStep(const std::string& text) {
  RecordScanner scanner(text);
  std::vector<Items> records;
  const bool whole = scanner.forEachRecord(kDrawRecordShape, [&](const auto& items) {
    records.emplace_back(items.begin(), items.end());
  });
  if (!whole) records.push_back({"<short>"});
  return records;
}

// The same through the path that hands over the place of each record of the
// written form, counting those.
struct ByPlace {
  std::vector<Items> records;
  std::size_t placed = 0;
};
ByPlace byPlace(const std::string& text) {
  RecordScanner scanner(text);
  ByPlace out;
  const bool whole = scanner.forEachRecord(
      kDrawRecordShape,
      [&](const char* at) {
        const auto items = kDrawRecordShape.itemsAt(at);
        out.records.emplace_back(items.begin(), items.end());
        ++out.placed;
      },
      [&](const auto& items) { out.records.emplace_back(items.begin(), items.end()); });
  if (!whole) out.records.push_back({"<short>"});
  return out;
}

const std::string kWritten = R"("01","15","2020","05","12","23","34","45","07","21111000")" "\r\n";

// Records that are, or are nearly, of the written form: the one-step path
// must give exactly what reading item by item gives, whatever the bytes.
TEST(RecordScanner, OneStepReadingGivesWhatItemByItemGives) {
  const std::vector<std::string> texts = {
      kWritten + kWritten + kWritten,
      kWritten + kWritten,  // the last record too short for a step of whole blocks
      R"("01","15","2020","05","1"","23","34","45","07","21111000")" "\r\n" + kWritten + kWritten,
      R"("01","15","2020","05","12";"23","34","45","07","21111000")" "\r\n" + kWritten + kWritten,
      R"("01","15","2020","05","12","23","34","45","07","2111100"")" "\r\n" + kWritten + kWritten,
      R"("01","15","2020","05","12","23","34","45","07","2111100")" "\r\n\r\n" + kWritten + kWritten,
      R"("01","15","2020","05","12","23","34","45","07","21111000")" "\n" + kWritten + kWritten,
      R"("01","15","2020","05","12","23","34","45","07","21111000")" "\r" + kWritten + kWritten,
      R"("01","15","2020","05","12","23","34","45","07","21111000")" "\rx" + kWritten + kWritten,
      R"("0,","15","2020","05","12","23","3\r","45","07","2111\n000")" "\r\n" + kWritten + kWritten,
      R"( "01","15","2020","05","12","23","34","45","07","21111000")" "\r\n" + kWritten + kWritten,
      kWritten + R"("01","15","2020","05","12","23","34","45","07")" "\r\n" + kWritten,
      kWritten + R"("01","15","2020")" "\r\n",
  };
  for (const std::string& text : texts) {
    EXPECT_EQ(inOneStep(text), itemByItem(text)) << text;
    EXPECT_EQ(byPlace(text).records, itemByItem(text)) << text;
  }
  // Records of the written form go by their place, the others by their items;
  // so does the last one, as the text ends too soon after it for one step.
  EXPECT_EQ(byPlace(kWritten + kWritten + kWritten).placed, 2u);
  EXPECT_EQ(byPlace(texts[2]).placed, 1u);
}

// A record read again from the place it started at gives the same items and
// ends at the same byte, wherever it starts: after a line end, after blanks
// and empty lines, or after a comma (then a line end closes an empty item).
TEST(RecordScanner, ARecordReadAgainFromItsPlaceIsTheSame) {
  const std::vector<std::string> texts = {
      kWritten + kWritten,
      "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t\n",
      "a,b,c,d,e,f,g,h,i,j,\nl,m,n,o,p,q,r,s,t\r\n",
      "\r\n  \n a,\"b,\nc\",,,,,,,,\r\r\n\n,,,,,,,,,x\n",
  };
  for (const std::string& text : texts) {
    RecordScanner scanner(text);
    std::array<std::string_view, DrawRecord::kItems> items, again;
    while (!scanner.atEnd()) {
      const std::uint32_t place = scanner.place();
      ASSERT_TRUE(scanner.nextRecord(items)) << text;
      RecordScanner from = RecordScanner::at(text, place);
      ASSERT_TRUE(from.nextRecord(again, kDrawRecordShape)) << text;
      EXPECT_EQ(again, items) << text;
      EXPECT_EQ(from.position(), scanner.position()) << text;
    }
  }
}

// Counting gives the whole records, with a shape or item by item alike, and
// whether the text ends inside a record; a count stopped by its caller
// counts the records up to the one it stopped at.
TEST(RecordScanner, CountsTheWholeRecords) {
  struct Case {
    std::string text;
    std::size_t records;
    bool whole;
  };
  const Case cases[] = {
      {"", 0, true},
      {"\r\n \r\n", 0, true},
      {kWritten + kWritten + kWritten, 3, true},
      {kWritten + "a,b,c,d,e,f,g,h,i,j\n" + kWritten, 3, true},
      {kWritten + R"("01","15","2020")" "\r\n", 1, false},
  };
  for (const Case& c : cases) {
    using Shape = const RecordShape<DrawRecord::kItems>*;
    for (const Shape shape : {Shape{&kDrawRecordShape}, Shape{nullptr}}) {
      const RecordCount count = countRecords(c.text, shape);
      EXPECT_EQ(count.records, c.records) << c.text;
      EXPECT_EQ(count.whole, c.whole) << c.text;
    }
  }
  std::size_t seen = 0;
  const RecordCount stopped = countRecords(kWritten + kWritten + kWritten, &kDrawRecordShape,
                                           [&](const auto&) { return ++seen < 2; });
  EXPECT_EQ(stopped.records, 2u);
  EXPECT_TRUE(stopped.whole);
}

}  // namespace
}  // namespace marnolt
