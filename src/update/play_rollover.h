#pragma once
// The play roll-over that follows an update: the drawn plays move to the
// previous plays (records/play_files.h does the files' work), and the
// companion program is named for the window to start.

#include <filesystem>
#include <optional>

#include "records/play_files.h"

namespace marnolt::update {

namespace fs = std::filesystem;

struct RolloverResult : RolloverOutcome {
  // The companion program to start: only when the roll-over completed and
  // the program exists and may be run.
  std::optional<fs::path> companion;
};

// Runs the roll-over on the installation under `installFolder` (see
// moveDrawnPlays()).
[[nodiscard]] RolloverResult rollOverPlays(const fs::path& installFolder, FileSteps& steps);
[[nodiscard]] RolloverResult rollOverPlays(const fs::path& installFolder);

// The companion program's path, when it is a file that may be run.
std::optional<fs::path> companionProgram(const fs::path& installFolder);

}  // namespace marnolt::update
