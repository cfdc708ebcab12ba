#pragma once
// Reading one file of the installation as its text and records, noting a
// failure instead of throwing. Used by the display steps only.

#include <cstddef>
#include <exception>
#include <filesystem>
#include <string_view>

#include "mainwindow/display_files.h"
#include "records/paths.h"
#include "records/record_scan.h"

namespace marnolt::detail {

// The text of the file and how many complete records of K items it holds,
// read in one pass (in one step where a record stands as `shape` says). A
// file that cannot be read (missing, over the size cap, no memory for it), or
// that ends in a short record, is noted in `failures` under its bare name; of
// a file that ends in a short record the complete records before it are
// kept. Nothing throws.
template <std::size_t K>
FileScan scanFile(const std::filesystem::path& folder, std::string_view relative,
                  const RecordShape<K>* shape, FileFailures& failures) {
  FileScan result;
  try {
    result.text = FileText::read(resolvePath(folder, relative));
  } catch (const std::exception& error) {
    failures.addUnreadable(bareName(relative), error);
    return result;
  }
  result.opened = true;
  const RecordCount count = countRecords(result.text.view(), shape);
  result.records = count.records;
  result.complete = count.whole;
  if (!count.whole) failures.addUnreadable(bareName(relative));
  return result;
}

}  // namespace marnolt::detail
