#include "selection/commit.h"

#include <system_error>

#include "records/file_replace.h"
#include "records/paths.h"
#include "records/play_files.h"
#include "records/record_error.h"
#include "records/record_file.h"
#include "selection/draw_count.h"
#include "selection/play_dating.h"

namespace marnolt::selection {

namespace {

namespace fs = std::filesystem;

// A file's bytes before the commit touches it; nothing when it is absent.
// Read as every file is, at most kRecordFileSizeCap bytes: a larger one
// fails the commit, and what was replaced before it is put back.
std::optional<FileText> readBytes(const fs::path& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return std::nullopt;
  return FileText::read(path);
}

// Replaces files one after another; when one fails, the files replaced before
// it get their former content back (or are removed when they did not exist).
class FileSwap {
 public:
  void replace(const fs::path& path, std::string_view content) {
    std::optional<FileText> before = readBytes(path);
    replaceFile(path, content);
    done_.push_back({path, std::move(before)});
  }

  void undo() noexcept {
    for (auto it = done_.rbegin(); it != done_.rend(); ++it) {
      try {
        if (it->before) {
          replaceFile(it->path, it->before->view());
        } else {
          std::error_code ec;
          fs::remove(it->path, ec);
        }
      } catch (...) {
        // Nothing more can be done for this file; the others are still put back.
      }
    }
    done_.clear();
  }

 private:
  struct Done {
    fs::path path;
    std::optional<FileText> before;
  };
  std::vector<Done> done_;
};

std::string recordsText(const std::vector<PlayRecord>& plays) {
  std::string text;
  for (const PlayRecord& p : plays) text += RecordFile::formatRecord(p.toItems());
  return text;
}

Message refusal(std::string text) {
  return Message{std::move(text), kProgramTitle, MessageIcon::Exclamation};
}

}  // namespace

std::vector<PlayRecord> runPlays(const std::vector<PlayRecord>& current,
                                 const std::vector<std::string>& dates) {
  std::vector<PlayRecord> plays;
  plays.reserve(current.size() * dates.size());
  for (const std::string& date : dates) {
    for (PlayRecord play : current) {
      play.date = date;
      plays.push_back(std::move(play));
    }
  }
  return plays;
}

CommitResult commitPlays(const std::filesystem::path& installFolder, std::string_view caption) {
  CommitResult result;
  const fs::path currentPath = resolvePath(installFolder, files::kCurrentSelections);
  const fs::path nextPath = resolvePath(installFolder, files::kNextPlays);
  const fs::path backupPath = resolvePath(installFolder, files::kNextPlaysBackup);
  const int draws = drawCountOf(caption);
  const bool run = draws >= 2;

  // A roll-over cut short still has to put its work files in place; were it
  // finished after this commit, it would replace the plays committed now.
  if (const auto pending = finishRolloverSwitch(installFolder)) {
    result.message = refusal("An earlier roll-over of the plays is not finished: " +
                             pending->text + " The selections were not committed.");
    return result;
  }

  std::vector<PlayRecord> next;
  ListContents previous;
  try {
    const std::vector<PlayRecord> current = readPlayRecords(currentPath);
    if (current.empty()) {
      result.message = refusal("There are no current selections to commit. No file was changed.");
      return result;
    }
    if (run) {
      const fs::path calendarPath = resolvePath(installFolder, files::kCalendarCurrentSecond);
      const DrawCalendar calendar = DrawCalendar::load(installFolder);
      const std::string firstDate = trimBlanks(current.front().date);
      const auto dates = runDates(calendar, firstDate, draws);
      if (!dates) {
        result.message = refusal("These plays cannot be committed for " + std::to_string(draws) +
                                 " draws: the draw calendar " +
                                 calendarPath.filename().string() + " does not hold " +
                                 firstDate + " and the " +
                                 (draws == 2 ? std::string("draw day")
                                             : std::to_string(draws - 1) + " draw days") +
                                 " after it. No file was changed.");
        return result;
      }
      next = runPlays(current, *dates);
    } else {
      next = current;
    }
    // Read anew: an update may have rolled plays over since the window loaded.
    previous = readPreviousPlaysList(installFolder);
  } catch (const RecordError& e) {
    result.message = fileMessage(e);
    return result;
  }

  const std::string content = recordsText(next);
  FileSwap swap;
  try {
    swap.replace(nextPath, content);
    swap.replace(currentPath, "");
    swap.replace(backupPath, content);
  } catch (const RecordError& e) {
    swap.undo();
    result.message = fileMessage(e);
    return result;
  }
  if (run) {
    // A work file left over from an earlier program has no place any more.
    std::error_code ec;
    fs::remove(resolvePath(installFolder, files::kMultiDrawWork), ec);
  }

  result.committed = true;
  result.previousPlays = std::move(previous);
  if (next.empty()) {
    result.panel4 = "Lotto Plays: 0";
  } else {
    const std::string& firstDate = next.front().date;
    std::size_t count = 0;
    for (const PlayRecord& p : next) count += p.date == firstDate ? 1 : 0;
    result.panel3 = "Lotto Plays: " + std::to_string(next.size());
    result.panel4 = firstDate + "  for  " + std::to_string(count) + "  Plays.";
  }
  result.nextPlays = std::move(next);
  return result;
}

}  // namespace marnolt::selection
