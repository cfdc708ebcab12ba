/*
 * Runs the play roll-over on an installation and, only when that roll-over completed, looks for
 * the companion program to start. The overload without steps supplies a fresh FileSteps of its
 * own.
 */
#include "update/play_rollover.h"

#include <unistd.h>

#include <system_error>
#include <utility>

#include "files/paths.h"

namespace marnolt::update {

RolloverResult rollOverPlays(const fs::path& installFolder, FileSteps& steps) {
  RolloverOutcome outcome = moveDrawnPlays(installFolder, steps);
  std::optional<fs::path> companion;
  if (outcome.completed()) companion = companionProgram(installFolder);
  return {std::move(outcome), std::move(companion)};
}

RolloverResult rollOverPlays(const fs::path& installFolder) {
  FileSteps steps;
  return rollOverPlays(installFolder, steps);
}

std::optional<fs::path> companionProgram(const fs::path& installFolder) {
  const fs::path path = resolvePath(installFolder, files::kCompanionProgram);
  std::error_code ec;
  // The error_code overload keeps is_regular_file from throwing. A missing path, something that is
  // not a regular file, or a file this process may not execute (access with X_OK) gives nullopt.
  if (!fs::is_regular_file(path, ec) || ::access(path.c_str(), X_OK) != 0) return std::nullopt;
  return path;
}

}  // namespace marnolt::update
