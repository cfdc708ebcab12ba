#pragma once
// Reading one file of the installation as its text and records, noting a
// failure instead of throwing. Used by the display steps only.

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

// The text of the file and how many complete records of K items it holds,
// read in one pass (in one step where a record stands as `shape` says). A
// file that cannot be read (missing, over the size cap, no memory for it), or
// that ends in a short record, is noted in `failures` under its name; of a
// file that ends in a short record the complete records before it are kept.
// Nothing throws.
template <std::size_t K>
FileScan scanFile(const std::filesystem::path& folder, std::string_view relative,
                  const RecordShape<K>* shape, FileFailures& failures) {
  FileScan result;
  try {
    result.text = FileText::read(resolvePath(folder, relative));
  } catch (const std::exception& error) {
    failures.addUnreadable(fileNameOf(relative), error);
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
