#pragma once
// Small installations for the roll-over tests: the draw file, the play files,
// their work files and backups, and file steps that fail or stop at a chosen
// step. Used by the tests of the play files' work and by those of the
// update's roll-over.

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "records/play_files.h"
#include "files/record_error.h"
#include "records/record_file.h"
#include "support/temp_folder.h"

namespace marnolt::testing {

inline const std::string kData = "QVLNUMBERS/QVL6MEG/";
inline const std::string kJunk = "left over from an earlier run\r\n";
inline const std::string kStaleNextBackup = "\"stale next plays\"\r\n";
inline const std::string kStalePreviousBackup = "\"stale previous plays\"\r\n";

// A play whose first ball tells it apart from the others.
inline Items play(const std::string& date, int n) {
  const std::string ball = (n < 10 ? "0" : "") + std::to_string(n);
  return {date, ball, "20", "30", "40", "50", "06", "01011100"};
}

inline Items draw(const std::string& date) {
  return {date.substr(0, 2), date.substr(3, 2), date.substr(6, 4), "01", "02", "03", "04", "05",
          "06", "51000000"};
}

inline std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The names of the data folder's files.
inline std::set<std::string> dataFiles(const TempFolder& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path() / kData)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// An installation with the play files under the names given (upper case as
// the program names them, or lower case), the work files holding junk.
struct Installation {
  explicit Installation(bool lowerCase = false)
      : next(name("QVL6MEG1.PLY", lowerCase)),
        previous(name("QVL6MEG2.PLY", lowerCase)),
        comingWork(name("QVL6MEG3.PLY", lowerCase)),
        drawnWork(name("QVL6MEG4.PLY", lowerCase)),
        nextBackup(name("QVL6MEG1.Sav", lowerCase)),
        previousBackup(name("QVL6MEG2.SAV", lowerCase)) {}

  static std::string name(const std::string& upper, bool lowerCase) {
    return kData + (lowerCase ? lower(upper) : upper);
  }

  void write(const std::string& newestDraw, const std::string& nextText,
             const std::vector<Items>& previousPlays, bool withNextBackup = true,
             bool withPreviousBackup = true, bool withPrevious = true) const {
    folder.write(kData + "QVLNUM6.Dat", recordsText({draw(newestDraw), draw("01-03-2020")}));
    folder.write(next, nextText);
    if (withPrevious) folder.write(previous, recordsText(previousPlays));
    folder.write(comingWork, kJunk);
    folder.write(drawnWork, kJunk);
    if (withNextBackup) folder.write(nextBackup, kStaleNextBackup);
    if (withPreviousBackup) folder.write(previousBackup, kStalePreviousBackup);
  }

  std::map<std::string, std::string> snapshot() const {
    std::map<std::string, std::string> bytes;
    for (const std::string& file : dataFiles(folder)) bytes[file] = folder.read(kData + file);
    return bytes;
  }

  // The companion program the update starts after a roll-over, with `mode`.
  void makeCompanion(mode_t mode) const {
    const auto path = folder.write(kData + "QUIBSOR.EXE", "#!/bin/sh\nexit 0\n");
    ::chmod(path.c_str(), mode);
  }

  TempFolder folder;
  std::string next, previous, comingWork, drawnWork, nextBackup, previousBackup;
};

// File steps that fail at step `at` (counting from 1) as the system fails a
// write with `error`, or after which nothing more happens, as when the
// program is killed there.
class FaultyFiles : public FileSteps {
 public:
  enum class Fault { Fail, Die };
  FaultyFiles(int at, Fault fault, int error = EIO) : at_(at), fault_(fault), error_(error) {}

  void replace(const std::filesystem::path& target, std::string_view content) override {
    if (proceed(target)) FileSteps::replace(target, content);
  }
  void rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (proceed(to)) FileSteps::rename(from, to);
  }
  void remove(const std::filesystem::path& path) override {
    if (proceed(path)) FileSteps::remove(path);
  }

  int steps = 0;

 private:
  bool proceed(const std::filesystem::path& file) {
    if (dead_) return false;
    if (++steps != at_) return true;
    if (fault_ == Fault::Die) {
      dead_ = true;
      return false;
    }
    throw RecordError(RecordError::Kind::Replace, file,
                      writeFailureText(file.filename().string(), error_));
  }

  int at_;
  Fault fault_;
  int error_;
  bool dead_ = false;
};

}  // namespace marnolt::testing
