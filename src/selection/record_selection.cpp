/*
 * Turns an accepted board into a recorded play: sellect runs checkSelection, then recordSelection.
 * recordSelection reads the current selections, dates the play from the draw calendar, appends it
 * and builds Combo1's lines. Every RecordError is caught and turned into a fileMessage, so file
 * failures come back as results, not exceptions. The board is reset only after a successful
 * record.
 */
#include "selection/record_selection.h"

#include "files/paths.h"
#include "files/record_error.h"
#include "selection/play_dating.h"
#include "selection/play_lists.h"

namespace marnolt::selection {

namespace {

// Builds the refusal text for a failed dating; any outcome other than TodayMissing is worded as
// having no later draw day.
Message datingMessage(const Dating& dating, const std::string& calendarName,
                      const std::string& today) {
  std::string text = "This play cannot be dated: ";
  if (dating.outcome == Dating::Outcome::TodayMissing) {
    text += "today, " + today + ", is not in the draw calendar " + calendarName + ".";
  } else {
    text += "the draw calendar " + calendarName + " lists no draw day after " + today + ".";
  }
  text += " Nothing was recorded.";
  return Message{text, kProgramTitle, MessageIcon::Exclamation};
}

}  // namespace

RecordResult recordSelection(const std::filesystem::path& installFolder, std::string_view today,
                             std::string_view timeOfDay, const Picks& picks) {
  RecordResult result;
  try {
    const auto currentPath = resolvePath(installFolder, files::kCurrentSelections);
    // This is read before the append, so the listing is these plays plus the new line with no
    // second read. For example, two stored plays give panel 2 "3".
    const auto current = readPlayRecords(currentPath);

    const auto calendarPath = resolvePath(installFolder, files::kCalendarCurrentSecond);
    const DrawCalendar calendar = DrawCalendar::load(installFolder);
    const Dating dating = datePlay(calendar, today, timeOfDay);
    if (dating.outcome != Dating::Outcome::Dated) {
      result.message = datingMessage(dating, calendarPath.filename().string(), trimBlanks(today));
      return result;
    }

    PlayRecord play;
    play.date = dating.date;
    // picks[0..4] become the white balls and picks[5] the Mega Ball, and the group-play code is
    // computed from all six.
    for (std::size_t i = 0; i < 5; ++i) play.balls[i] = picks[i];
    play.megaBall = picks[5];
    play.groupPlay = computeGroupPlayCode(play.balls, play.megaBall);

    appendPlayRecord(currentPath, play);

    result.lines = currentSelectionLines(current);
    result.text = formatPlayLine(play);
    result.lines.push_back(result.text);
    result.selectionCount = std::to_string(result.lines.size());
    result.play = std::move(play);
    result.recorded = true;
  } catch (const RecordError& e) {
    // A fresh result drops any field set before the throw, so a failure reports only its message.
    result = RecordResult{};
    result.message = fileMessage(e);
  }
  return result;
}

SellectResult sellect(Board& board, const std::filesystem::path& installFolder,
                      std::string_view today, std::string_view timeOfDay) {
  SellectResult result;
  CheckResult check = checkSelection(board);
  if (!check.accepted) {
    result.message = std::move(check.refusal);
    return result;
  }
  RecordResult recorded = recordSelection(installFolder, today, timeOfDay, check.picks);
  if (!recorded.recorded) {
    result.message = std::move(recorded.message);
    return result;
  }
  result.recorded = true;
  result.enableDraw = true;
  result.showPlay = true;
  result.currentLines = std::move(recorded.lines);
  result.currentText = std::move(recorded.text);
  result.panel2 = std::move(recorded.selectionCount);
  // The reset comes last, so a refusal or a failed record returns early with the player's picks
  // still on the board.
  board.reset();
  return result;
}

}  // namespace marnolt::selection
