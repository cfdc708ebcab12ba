#pragma once
// A temporary folder for one test, removed when the test ends, with helpers
// to write and read files in it byte for byte.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "records/records.h"

namespace marnolt::testing {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes `content` to `relative` (folders are created), exactly as given.
  std::filesystem::path write(std::string_view relative, std::string_view content) const;
  // The bytes of `relative`; empty when it does not exist.
  std::string read(std::string_view relative) const;
  bool exists(std::string_view relative) const;

 private:
  std::filesystem::path path_;
};

// Records formatted as the program writes them: quoted items, CR LF.
std::string recordsText(const std::vector<std::vector<std::string>>& records);

// Every record of k items the file at `path` holds, read one by one as the
// program reads them (RecordError as it throws).
std::vector<std::vector<std::string>> readRecords(const std::filesystem::path& path, std::size_t k);

// Every draw of a draw file, the last included (RecordError as the program
// throws).
std::vector<DrawRecord> readDrawRecords(const std::filesystem::path& path);

// Reads a whole file; empty when it does not exist.
std::string readFile(const std::filesystem::path& path);

}  // namespace marnolt::testing
