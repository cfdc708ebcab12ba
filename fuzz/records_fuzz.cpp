// Fuzz target: the record reader, the records built from what it reads, and
// the column cuts of the display lines. Any input must read to records or to
// a RecordError, and never touch memory outside the text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/record_error.h"
#include "records/record_file.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the record length (1 to 10 items); the rest is the file.
  const std::size_t k = 1 + data[0] % 10;
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  cutLine(text);

  marnolt::RecordReader reader(text, "fuzz.dat");
  try {
    while (!reader.atEnd()) {
      const marnolt::Items items = reader.readRecord(k);
      if (k == marnolt::DrawRecord::kItems) {
        const marnolt::DrawRecord draw = marnolt::DrawRecord::fromItems(items);
        cutLine(marnolt::drawLine(draw));
      } else if (k == marnolt::PlayRecord::kItems) {
        const marnolt::PlayRecord play = marnolt::PlayRecord::fromItems(items);
        (void)play.month();
        (void)play.day();
        (void)play.year();
        cutLine(marnolt::drawLine(play));
      }
      (void)marnolt::RecordFile::formatRecord(items);
    }
  } catch (const marnolt::RecordError&) {
    // A short last record: what the reader is for.
  }
  return 0;
}
