// Fuzz target: the record reader, the records built from what it reads, and
// the column cuts of the display lines. Any input must read to records or to
// a RecordError, and never touch memory outside the text. The one-step read
// of records in the written form must give exactly what reading item by
// item gives.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>
#include <string_view>

#include "files/record_error.h"
#include "records/record_file.h"
#include "records/record_scan.h"
#include "records/records.h"

namespace {

void cutLine(std::string_view line) {
  for (std::size_t i = 0; i < 6; ++i) (void)marnolt::drawLineNumber(line, i);
  (void)marnolt::drawLineGroupPlay(line);
  for (std::size_t column : {0u, 1u, 16u, 33u, 40u, 47u, 1000u}) {
    (void)marnolt::columnCut(line, column, 2);
    (void)marnolt::columnCut(line, column, std::string::npos);
  }
}

 // Every record read one step at a time where the shape fits, and item by
// item; both walks must agree on every item and on how the text ends.
template <std::size_t K>
void compareShapedRead(std::string_view text, const marnolt::RecordShape<K>& shape) {
  using Record = std::array<std::string_view, K>;
  std::vector<Record> shaped;
  std::vector<Record> plain;
  const bool shapedWhole = marnolt::RecordScanner(text).forEachRecord(
      shape, [&](const Record& r) { shaped.push_back(r); });
  const bool plainWhole =
      marnolt::RecordScanner(text).forEachRecord<K>([&](const Record& r) { plain.push_back(r); });
  if (shapedWhole != plainWhole || shaped != plain) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the record length (1 to 10 items); the rest is the file.
  const std::size_t k = 1 + data[0] % 10;
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  cutLine(text);

  compareShapedRead(text, marnolt::kDrawRecordShape);
  compareShapedRead(text, marnolt::kPlayRecordShape);

  marnolt::RecordReader reader(text, "fuzz.dat");
  try {
    while (!reader.atEnd()) {
      const marnolt::Items items = reader.readRecord(k);
      if (k == marnolt::DrawRecord::kItems) {
        const marnolt::DrawRecord draw = marnolt::DrawRecord::fromItems(items);
        cutLine(marnolt::drawLine(draw));
      } else if (k == marnolt::PlayRecord::kItems) {
        marnolt::PlayRecord play;
        marnolt::assignItems(play, items);
        std::string line;
        marnolt::appendDrawLine(line, marnolt::viewsOf(play));
        cutLine(line);
      }
      (void)marnolt::RecordFile::formatRecord(items);
    }
  } catch (const marnolt::RecordError&) {
    // A short last record: what the reader is for.
  }
  return 0;
}
