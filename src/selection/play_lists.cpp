#include "selection/play_lists.h"

#include "files/paths.h"
#include "records/play_files.h"
#include "files/record_error.h"
#include "records/record_file.h"

namespace marnolt::selection {

namespace {

// The previous plays' list and summary, built as the plays come in file order.
class PreviousList {
 public:
  explicit PreviousList(std::size_t expected = 0) { list_.items.reserve(expected); }

  void add(const PlayViews& play) {
    if (list_.items.empty()) firstDate_ = play[PlayRecord::kDate];
    list_.items.push_back(formatPlayLine(play));
  }

  ListContents take() {
    if (!list_.items.empty()) list_.text = list_.items.front();
    return std::move(list_);
  }

  std::optional<std::string> summary() const {
    if (list_.items.empty()) return std::nullopt;
    std::string text = " ";
    text.append(firstDate_).append(":    ").append(std::to_string(list_.items.size()));
    return text;
  }

 private:
  ListContents list_;
  std::string firstDate_;
};

// The next plays' list, built as the plays come in file order.
class NextList {
 public:
  void add(const PlayViews& play) {
    if (!started_) {
      started_ = true;
      firstDate_ = play[PlayRecord::kDate];
      list_.text = formatPlayLine(play);
      list_.items.push_back(list_.text);
    } else if (play[PlayRecord::kDate] == firstDate_) {
      list_.items.push_back(formatPlayContinuationLine(play));
    }
  }

  ListContents take() { return std::move(list_); }

 private:
  ListContents list_;
  std::string firstDate_;
  bool started_ = false;
};

// Reads every play of the file into `builder`. Throws RecordError when the
// file ends inside a record.
template <typename Builder>
void readInto(RecordReader& file, Builder& builder) {
  file.forEachRecord(kPlayRecordShape, [&](const PlayViews& play) { builder.add(play); });
}

// Plays in the form the program writes them: about how many a file holds.
std::size_t expectedPlays(const RecordReader& file) {
  return file.size() / kPlayRecordShape.length() + 1;
}

PreviousList readPrevious(const std::filesystem::path& installFolder) {
  RecordReader file = RecordFile::openForReading(resolvePath(installFolder, files::kPreviousPlays));
  PreviousList previous(expectedPlays(file));
  readInto(file, previous);
  return previous;
}

}  // namespace

ListContents readPreviousPlaysList(const std::filesystem::path& installFolder) {
  return readPrevious(installFolder).take();
}

std::vector<std::string> currentSelectionLines(const std::vector<PlayRecord>& current) {
  std::vector<std::string> lines;
  lines.reserve(current.size());
  for (const PlayRecord& play : current) lines.push_back(formatPlayLine(play));
  return lines;
}

WindowLoad loadSelectionWindow(const std::filesystem::path& installFolder) {
  WindowLoad load;
  try {
    // Read first, so that a file that cannot be read leaves everything as it was.
    RecordReader nextFile = RecordFile::openForReading(resolvePath(installFolder, files::kNextPlays));
    NextList next;
    // Next plays cut short inside a record do not close the window: picking
    // the next plays again, with "Done", is how the player replaces them.
    // The whole records before the cut are listed.
    std::optional<Message> cutShort;
    try {
      readInto(nextFile, next);
    } catch (const RecordError& e) {
      if (e.kind() != RecordError::Kind::ReadPastEnd) throw;
      cutShort = fileMessage(e);
      cutShort->text += " " + nextPlaysWayOut(e.fileName());
    }
    PreviousList previous = readPrevious(installFolder);
    writePlayRecords(resolvePath(installFolder, files::kCurrentSelections), {});
    load.nextPlays = next.take();
    load.panel4 = previous.summary();
    load.previousPlays = previous.take();
    load.message = std::move(cutShort);
    load.ok = true;
  } catch (const RecordError& e) {
    load.message = fileMessage(e);
  }
  return load;
}

}  // namespace marnolt::selection
