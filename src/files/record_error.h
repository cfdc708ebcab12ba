#pragma once

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace marnolt {

// The system's reason for the error number `err`, as a clause of our
// messages ("permission denied").
inline std::string systemError(int err) {
  std::string text = std::strerror(err);
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

// Why writing the file `name` failed with `err`, as a clause of our
// messages: a full disk is said so first, since the player can mend it.
inline std::string writeFailureText(std::string_view name, int err) {
  if (err == ENOSPC || err == EDQUOT) {
    return "the disk is full: could not write " + std::string(name);
  }
  return "could not write " + std::string(name) + ": " + systemError(err);
}

// A file of the installation that could not be opened, read or written.
// `file()` is the path as the program named it; what() tells what failed.
class RecordError : public std::runtime_error {
 public:
  // TooLarge: the file is over kRecordFileSizeCap and was not read.
  enum class Kind { Open, ReadPastEnd, TooLarge, Write, Replace };

  RecordError(Kind kind, std::filesystem::path file, const std::string& detail)
      : std::runtime_error(detail), kind_(kind), file_(std::move(file)) {}

  // The file at `path` is over kRecordFileSizeCap and was not read.
  static RecordError tooLarge(const std::filesystem::path& path) {
    return RecordError(Kind::TooLarge, path, path.filename().string() + " is too large to be read");
  }

  Kind kind() const { return kind_; }
  const std::filesystem::path& file() const { return file_; }
  // The file's name without its folders, as messages show it.
  std::string fileName() const { return file_.filename().string(); }

 private:
  Kind kind_;
  std::filesystem::path file_;
};

// The words of a file failure that differ between the steps that report
// one: what comes before the file's name, what a file cut short inside a
// record did, and what follows.
struct FileFailureWords {
  std::string_view subject = "The file";
  std::string_view cutShort = "ends in the middle of a record and could not be read";
  std::string_view outcome = ".";
};

// How the windows tell the player about a failed file, naming it without its
// folders: "The file X could not be read." and the like, or in the words a
// step gives.
inline std::string fileFailureText(const RecordError& error, const FileFailureWords& words = {}) {
  std::string_view failed = "could not be read";
  switch (error.kind()) {
    case RecordError::Kind::Open:
      break;
    case RecordError::Kind::ReadPastEnd:
      failed = words.cutShort;
      break;
    case RecordError::Kind::TooLarge:
      failed = "is too large to be read";
      break;
    case RecordError::Kind::Write:
    case RecordError::Kind::Replace:
      failed = "could not be written";
      break;
  }
  std::string text(words.subject);
  text.append(" ").append(error.fileName()).append(" ").append(failed).append(words.outcome);
  return text;
}

}  // namespace marnolt
