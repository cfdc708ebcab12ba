#pragma once
// The start-up's read of the installation: what an interrupted run left is
// repaired first, in an order that keeps every file of the player's, then the
// display is loaded. Nothing here touches a control.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "mainwindow/display_steps.h"

namespace marnolt {

// What the start-up shows: the display, and what it tells the player of the
// repairs beside the files the load could not read.
struct StartupRead {
  // An update cut short that could not be completed: what to tell the player.
  std::optional<std::string> unfinishedUpdate;
  std::optional<std::string> damagedUpdateMarker;  // a marker it could not follow, removed
  std::optional<std::string> unfinishedSwitch;  // the play file it could not finish
  MainDisplay display;
};

// The repairs, in their order, then loadMainLists():
//   1. an update cut short while it put its files in place is completed
//      (completeInterruptedSet); its files wait under temporary names, which
//      the clean-up would remove;
//   2. temporary files that interrupted replacements left behind go, in the
//      installation folder and in the data folder; when the update could not
//      be completed, those of the data folder stay for the next try;
//   3. a roll-over's switch cut short is finished (finishRolloverSwitch), so
//      that every play is read from the one file it belongs in;
//   4. the load.
// `today` is the date text "mm-dd-yyyy".
StartupRead readInstallation(const std::filesystem::path& installFolder, std::string_view today);

}  // namespace marnolt
