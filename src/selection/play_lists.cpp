#include "selection/play_lists.h"

#include "records/paths.h"
#include "records/record_error.h"
#include "records/record_file.h"

namespace marnolt::selection {

namespace {

std::string_view dateOf(const PlayRecord& play) { return play.date; }
std::string_view dateOf(const PlayViews& play) { return play[0]; }

// The lists and the summary from plays kept as records or as views.
template <typename Play>
std::vector<std::string> playLines(const std::vector<Play>& plays) {
  std::vector<std::string> lines;
  lines.reserve(plays.size());
  for (const Play& play : plays) lines.push_back(formatPlayLine(play));
  return lines;
}

template <typename Play>
ListContents previousList(const std::vector<Play>& previous) {
  ListContents list;
  list.items = playLines(previous);
  if (!list.items.empty()) list.text = list.items.front();
  return list;
}

template <typename Play>
ListContents nextList(const std::vector<Play>& next) {
  ListContents list;
  if (next.empty()) return list;
  const std::string_view firstDate = dateOf(next.front());
  list.text = formatPlayLine(next.front());
  list.items.push_back(list.text);
  for (std::size_t i = 1; i < next.size(); ++i) {
    if (dateOf(next[i]) == firstDate) list.items.push_back(formatPlayContinuationLine(next[i]));
  }
  return list;
}

template <typename Play>
std::optional<std::string> summaryOf(const std::vector<Play>& previous) {
  if (previous.empty()) return std::nullopt;
  std::string text = " ";
  text.append(dateOf(previous.front())).append(":    ").append(std::to_string(previous.size()));
  return text;
}

// Every play of a file, as views into the reader's text. Throws RecordError
// when the file ends inside a record.
std::vector<PlayViews> playViews(RecordReader& file) {
  std::vector<PlayViews> plays;
  file.forEachRecord(kPlayRecordShape, [&](const PlayViews& play) { plays.push_back(play); });
  return plays;
}

}  // namespace

ListContents previousPlaysList(const std::vector<PlayRecord>& previous) {
  return previousList(previous);
}

ListContents nextPlaysList(const std::vector<PlayRecord>& next) { return nextList(next); }

std::optional<std::string> previousPlaysSummary(const std::vector<PlayRecord>& previous) {
  return summaryOf(previous);
}

std::vector<std::string> currentSelectionLines(const std::vector<PlayRecord>& current) {
  return playLines(current);
}

WindowLoad loadSelectionWindow(const std::filesystem::path& installFolder) {
  WindowLoad load;
  try {
    // Read first, so that a file that cannot be read leaves everything as it was.
    RecordReader nextFile = RecordFile::openForReading(resolvePath(installFolder, files::kNextPlays));
    const std::vector<PlayViews> next = playViews(nextFile);
    RecordReader previousFile =
        RecordFile::openForReading(resolvePath(installFolder, files::kPreviousPlays));
    const std::vector<PlayViews> previous = playViews(previousFile);
    writePlayRecords(resolvePath(installFolder, files::kCurrentSelections), {});
    load.nextPlays = nextList(next);
    load.previousPlays = previousList(previous);
    load.panel4 = summaryOf(previous);
    load.ok = true;
  } catch (const RecordError& e) {
    load.message = fileMessage(e);
  }
  return load;
}

}  // namespace marnolt::selection
