#pragma once
// Reading one file of the installation into records, noting a failure
// instead of throwing. Used by the display steps only.

#include <array>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mainwindow/display_files.h"
#include "records/paths.h"
#include "records/record_error.h"
#include "records/record_file.h"
#include "records/record_scan.h"
#include "records/records.h"

namespace marnolt::detail {

// The bare file name of a relative name: "QVLNUMBERS/QVL6MEG/QVLNUM6.Dat"
// gives "QVLNUM6.Dat".
inline std::string fileNameOf(std::string_view relative) {
  std::size_t slash = relative.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? relative : relative.substr(slash + 1));
}

// How each record type is made from items, and read whole through the
// records layer where it offers a reader.
template <typename Record>
struct RecordTraits {
  static constexpr std::size_t kItems = Record::kItems;
  static Record make(Items& items) { return Record::fromItems(items); }
  static std::vector<Record> readAll(const std::filesystem::path& path) {
    RecordReader reader = RecordFile::openForReading(path);
    std::vector<Record> records;
    while (!reader.atEnd()) {
      Items items = reader.readRecord(kItems);
      records.push_back(make(items));
    }
    return records;
  }
};

template <>
struct RecordTraits<DrawRecord> {
  static constexpr std::size_t kItems = DrawRecord::kItems;
  static DrawRecord make(Items& items) { return DrawRecord::fromItems(items); }
  static std::vector<DrawRecord> readAll(const std::filesystem::path& path) {
    return readDrawRecords(path);
  }
};

template <>
struct RecordTraits<std::string> {
  static constexpr std::size_t kItems = 1;
  static std::string make(Items& items) { return std::move(items.front()); }
  static std::vector<std::string> readAll(const std::filesystem::path& path) {
    return readSelectionLines(path);
  }
};

// Every complete record of the file in order. A file that cannot be opened,
// or that ends in a short record, is noted in `failures` under its name; of
// a file that ends in a short record the complete records before it are kept.
// Nothing throws: any other failure while reading (no memory for the file,
// say) also notes the file and gives no records.
template <typename Record>
FileRecords<Record> readFileRecords(const std::filesystem::path& folder,
                                    std::string_view relative, FileFailures& failures) {
  using Traits = RecordTraits<Record>;
  const std::filesystem::path path = resolvePath(folder, relative);
  FileRecords<Record> result;
  try {
    result.records = Traits::readAll(path);
    result.opened = true;
    result.complete = true;
    return result;
  } catch (const RecordError& error) {
    failures.addUnreadable(fileNameOf(relative));
    if (error.kind() != RecordError::Kind::ReadPastEnd) return result;
  } catch (const std::exception&) {
    failures.addUnreadable(fileNameOf(relative));
    return result;
  }
  // A short record: read again, record by record, up to it.
  try {
    RecordReader reader = RecordFile::openForReading(path);
    result.opened = true;
    while (!reader.atEnd()) {
      Items items = reader.readRecord(Traits::kItems);
      result.records.push_back(Traits::make(items));
    }
  } catch (const std::exception&) {
    // Up to the short record, as far as it could be read.
  }
  return result;
}

// The text of the file and how many complete records of K items it holds,
// read in one pass (in one step where a record stands as `shape` says). A
// file that cannot be read, or that ends in a short record, is noted in
// `failures` as readFileRecords() notes it; of a file that ends in a short
// record the complete records before it are kept. Nothing throws.
template <std::size_t K>
FileScan scanFile(const std::filesystem::path& folder, std::string_view relative,
                  const RecordShape<K>* shape, FileFailures& failures) {
  FileScan result;
  try {
    result.text = FileText::read(resolvePath(folder, relative));
  } catch (const std::exception&) {
    failures.addUnreadable(fileNameOf(relative));
    return result;
  }
  result.opened = true;
  RecordScanner scanner(result.text.view());
  std::array<std::string_view, K> items;
  while (!scanner.atEnd()) {
    if (!(shape ? scanner.nextRecord(items, *shape) : scanner.nextRecord(items))) {
      failures.addUnreadable(fileNameOf(relative));
      return result;
    }
    ++result.records;
  }
  result.complete = true;
  return result;
}
template <std::size_t K>
FileScan scanFile(const std::filesystem::path& folder, std::string_view relative,
                  const RecordShape<K>& shape, FileFailures& failures) {
  return scanFile<K>(folder, relative, &shape, failures);
}

}  // namespace marnolt::detail
