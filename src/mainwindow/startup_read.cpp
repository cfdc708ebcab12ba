/*
 * Repairs what an interrupted run left in the installation, then loads the main display. The notes
 * the player needs about those repairs are gathered in the StartupRead beside the display.
 * Completing the update comes before any clean-up.
 */
#include "mainwindow/startup_read.h"

#include "files/file_replace.h"
#include "files/paths.h"
#include "records/play_files.h"

namespace marnolt {

StartupRead readInstallation(const std::filesystem::path& installFolder, std::string_view today) {
  StartupRead read;
  // The update first: the clean-up below would remove its files.
  const fs::path data = resolvePath(installFolder, files::kDataFolder);
  const SetCompletion update = completeInterruptedSet(data);
  // Only the marker's file name is reported, not its full path; NoneUnderWay and Completed report
  // nothing.
  switch (update.state) {
    case SetCompletion::State::DamagedMarkerRemoved:
      read.damagedUpdateMarker =
          resolvePath(installFolder, files::kUpdateMarker).filename().string();
      break;
    case SetCompletion::State::MarkerUnreadable:
    case SetCompletion::State::NotCompleted:
      read.unfinishedUpdate = "An earlier update could not be completed: " + update.explained();
      break;
    case SetCompletion::State::NoneUnderWay:
    case SetCompletion::State::Completed:
      break;
  }

  removeStaleTemporaryFiles(installFolder);
  // After MarkerUnreadable or NotCompleted, the data folder's temporary files are the update's
  // waiting files, so they are kept.
  if (!read.unfinishedUpdate) removeStaleTemporaryFiles(data);

  if (const auto unfinished = finishRolloverSwitch(installFolder)) {
    read.unfinishedSwitch = unfinished->file;
  }
  read.display = loadMainLists(installFolder, today);
  return read;
}

}  // namespace marnolt
