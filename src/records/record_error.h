#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace marnolt {

// A file of the installation that could not be opened, read or written.
// `file()` is the path as the program named it; what() tells what failed.
class RecordError : public std::runtime_error {
 public:
  enum class Kind { Open, ReadPastEnd, Write, Replace };

  RecordError(Kind kind, std::filesystem::path file, const std::string& detail)
      : std::runtime_error(detail), kind_(kind), file_(std::move(file)) {}

  Kind kind() const { return kind_; }
  const std::filesystem::path& file() const { return file_; }
  // The file's name without its folders, as messages show it.
  std::string fileName() const { return file_.filename().string(); }

 private:
  Kind kind_;
  std::filesystem::path file_;
};

}  // namespace marnolt
