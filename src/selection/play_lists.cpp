#include "selection/play_lists.h"

#include "records/paths.h"
#include "records/record_error.h"

namespace marnolt::selection {

ListContents previousPlaysList(const std::vector<PlayRecord>& previous) {
  ListContents list;
  list.items = currentSelectionLines(previous);
  if (!list.items.empty()) list.text = list.items.front();
  return list;
}

ListContents nextPlaysList(const std::vector<PlayRecord>& next) {
  ListContents list;
  if (next.empty()) return list;
  const std::string& firstDate = next.front().date;
  list.text = formatPlayLine(next.front());
  list.items.push_back(list.text);
  for (std::size_t i = 1; i < next.size(); ++i) {
    if (next[i].date == firstDate) list.items.push_back(formatPlayContinuationLine(next[i]));
  }
  return list;
}

std::optional<std::string> previousPlaysSummary(const std::vector<PlayRecord>& previous) {
  if (previous.empty()) return std::nullopt;
  return " " + previous.front().date + ":    " + std::to_string(previous.size());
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
    const auto next = readPlayRecords(resolvePath(installFolder, files::kNextPlays));
    const auto previous = readPlayRecords(resolvePath(installFolder, files::kPreviousPlays));
    writePlayRecords(resolvePath(installFolder, files::kCurrentSelections), {});
    load.nextPlays = nextPlaysList(next);
    load.previousPlays = previousPlaysList(previous);
    load.panel4 = previousPlaysSummary(previous);
    load.ok = true;
  } catch (const RecordError& e) {
    load.message = fileMessage(e);
  }
  return load;
}

}  // namespace marnolt::selection
