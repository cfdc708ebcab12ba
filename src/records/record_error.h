#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace marnolt {

// A file of the installation that could not be opened, read or written.
// `file()` is the path as the program named it; what() tells what failed.
class RecordError : public std::runtime_error {
 public:
  // TooLarge: the file is over kRecordFileSizeCap and was not read.
  enum class Kind { Open, ReadPastEnd, TooLarge, Write, Replace };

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

// How the windows tell the player about a failed file: "The file X could not
// be read." and the like, naming the file without its folders.
inline std::string fileFailureText(const RecordError& error) {
  const std::string name = error.fileName();
  switch (error.kind()) {
    case RecordError::Kind::Open:
      return "The file " + name + " could not be read.";
    case RecordError::Kind::ReadPastEnd:
      return "The file " + name + " ends in the middle of a record and could not be read.";
    case RecordError::Kind::TooLarge:
      return "The file " + name + " is too large to be read.";
    case RecordError::Kind::Write:
    case RecordError::Kind::Replace:
      break;
  }
  return "The file " + name + " could not be written.";
}

}  // namespace marnolt
