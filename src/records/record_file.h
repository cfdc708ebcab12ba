#pragma once
// The program's text-record files.
//
// A file is a sequence of text items separated by commas and line ends. A
// record is the next k items, whatever lines they stand on. Items are kept as
// text exactly as read: nothing is converted or trimmed but what the rules
// below say.
//
// Reading an item: blanks before it are skipped. A quoted item runs to the
// next double quote (commas, blanks and line ends inside belong to it); after
// the closing quote everything up to and including the next comma or line end
// is passed over. An unquoted item runs up to the next comma or line end,
// which is consumed; blanks at its end are dropped. A comma right after a
// separator gives an empty item. A line end is CR LF, a lone LF or a lone CR;
// empty lines between records are passed over.
//
// Writing: each item between double quotes, items joined by one comma, the
// record ended by CR LF.

#include <array>
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/file_io.h"
#include "records/record_scan.h"

namespace marnolt {

using Items = std::vector<std::string>;

// Reads records from text already in memory. Never reads outside the text:
// an unterminated quote ends at the end of the text.
class RecordReader {
 public:
  explicit RecordReader(std::string_view text, std::filesystem::path name = {});
  RecordReader(FileText text, std::filesystem::path name);

  // True when nothing but blanks and line ends is left to read.
  bool atEnd() const { return scanner_.atEnd(); }

  // The next k items. Throws RecordError(ReadPastEnd) when the text holds
  // fewer than k further items; the reader is then at its end.
  Items readRecord(std::size_t k);

  // The next K items as views into text(), valid while the reader lives.
  // Throws as readRecord() does.
  template <std::size_t K>
  void readRecord(std::array<std::string_view, K>& items) {
    if (!scanner_.nextRecord(items)) throwPastEnd();
  }
  template <std::size_t K>
  void readRecord(std::array<std::string_view, K>& items, const RecordShape<K>& shape) {
    if (!scanner_.nextRecord(items, shape)) throwPastEnd();
  }

  // Calls `each` with every remaining record of K items as views, reading a
  // record of `shape` in one step where it stands so. Throws as readRecord()
  // does when the text ends inside a record, after passing on those before.
  template <std::size_t K, typename Each>
  void forEachRecord(const RecordShape<K>& shape, Each&& each) {
    if (!scanner_.forEachRecord(shape, std::forward<Each>(each))) throwPastEnd();
  }
  // The same, calling `shaped` with the first byte of each record that stands
  // in the form of `shape`, and `each` with the items of any other.
  template <std::size_t K, typename Shaped, typename Each>
  void forEachRecord(const RecordShape<K>& shape, Shaped&& shaped, Each&& each) {
    if (!scanner_.forEachRecord(shape, std::forward<Shaped>(shaped), std::forward<Each>(each))) {
      throwPastEnd();
    }
  }

  // Reads the next item into `out` (reusing its storage). Throws as
  // readRecord() does when no item is left.
  void readItem(std::string& out);

  const std::filesystem::path& name() const { return name_; }
  // Bytes of the text read so far.
  std::size_t position() const { return scanner_.position(); }
  // Bytes of text in all.
  std::size_t size() const { return text_.size(); }
  // The text read from, which outlives the reader's moves.
  std::string_view text() const { return text_.view(); }

 private:
  [[noreturn]] void throwPastEnd() const;

  FileText text_;  // its bytes stay in place when the reader moves
  std::filesystem::path name_;
  RecordScanner scanner_;
};

// File access with the record rules above. Paths are used as given; callers
// resolve them with resolvePath() first.
class RecordFile {
 public:
  // Opens `path` for reading: the whole file is read at once, or its first
  // `limit` bytes. Throws RecordError(Open) when the file is missing or
  // cannot be read, RecordError(TooLarge) when it is over kRecordFileSizeCap.
  static RecordReader openForReading(const std::filesystem::path& path,
                                     std::size_t limit = static_cast<std::size_t>(-1));

  // Formats one record as written to disk, CR LF included.
  static std::string formatRecord(const Items& items);
  // The same record added at the end of `text`.
  static void appendRecord(std::string& text, std::span<const std::string_view> items);

  // Replaces the file with these records (see replaceFile()); an empty list
  // leaves an empty file. Throws RecordError on failure.
  static void writeFile(const std::filesystem::path& path, const std::vector<Items>& records);

  // Appends records at the end of the file, creating it when absent; a last
  // record without its line end gets one first. The data is flushed to disk
  // before returning. Throws RecordError(Write) on failure, and the file is
  // then cut back to what it held; RecordError(TooLarge), with the file
  // unchanged, when it is over kRecordFileSizeCap.
  static void appendRecords(const std::filesystem::path& path, const std::vector<Items>& records);
};

}  // namespace marnolt
