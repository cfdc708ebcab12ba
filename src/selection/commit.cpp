#include "selection/commit.h"

#include <optional>
#include <system_error>
#include <utility>

#include "files/paths.h"
#include "records/play_files.h"
#include "files/record_error.h"
#include "records/record_file.h"
#include "records/record_scan.h"
#include "selection/draw_count.h"
#include "selection/play_dating.h"

namespace marnolt::selection {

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

namespace {

constexpr std::string_view kNotCommitted = "The selections were not committed";

// What became of the files when a replacement failed: put back, all of them
// or as many as could be.
std::string afterFailedReplacement(const TurnFailure& failure) {
  if (failure.notPutBack().empty()) return std::string(kNotCommitted) + "; no file was changed.";
  std::string text = std::string(kNotCommitted) +
                     ", and these files could not be put back as they were: ";
  for (std::size_t i = 0; i < failure.notPutBack().size(); ++i) {
    text.append(i == 0 ? "" : ", ").append(failure.notPutBack()[i]);
  }
  return text + ".";
}

// The earliest date of `plays` (not empty): the first draw they are for.
std::string_view firstDrawDate(const std::vector<PlayRecord>& plays) {
  std::string_view first = plays.front().date;
  for (const PlayRecord& play : plays) {
    if (playDatedBefore(play.date, first)) first = play.date;
  }
  return first;
}

// The next plays dated before `date`, in file order: those of a draw held,
// or held before `date`, that wait for the roll-over. An absent file holds
// none. Of a file that ends inside a record, the records before the cut
// count, up to the first that does not stand on a line of its own: from the
// damage on, the items are read out of place, and kept they would be written
// back as plays no one made. "Done" is how the player replaces such a file.
// Throws RecordError when the file cannot be read.
std::vector<PlayRecord> playsDatedBefore(const fs::path& nextPath, std::string_view date) {
  std::vector<PlayRecord> kept;
  std::error_code ec;
  if (!fs::exists(nextPath, ec)) return kept;
  const FileText text = FileText::read(nextPath);
  RecordScanner scanner(text.view());
  PlayViews play;
  // How many plays were kept before the first record that does not stand on
  // a line of its own; what follows it is cut when the file proves damaged.
  std::optional<std::size_t> keptBeforeOutOfLine;
  while (!scanner.atEnd()) {
    const std::size_t start = scanner.position();
    if (!scanner.nextRecord(play, kPlayRecordShape)) {
      if (keptBeforeOutOfLine) kept.resize(*keptBeforeOutOfLine);
      break;
    }
    if (!keptBeforeOutOfLine &&
        !standsOnItsOwnLine(text.view().substr(start, scanner.position() - start))) {
      keptBeforeOutOfLine = kept.size();
    }
    if (playDatedBefore(play[PlayRecord::kDate], date)) assignItems(kept.emplace_back(), play);
  }
  return kept;
}

}  // namespace

CommitResult commitPlays(const std::filesystem::path& installFolder, std::string_view caption) {
  FileSteps steps;
  return commitPlays(installFolder, caption, steps);
}

CommitResult commitPlays(const std::filesystem::path& installFolder, std::string_view caption,
                         FileSteps& steps) {
  CommitResult result;
  const fs::path currentPath = resolvePath(installFolder, files::kCurrentSelections);
  const fs::path nextPath = resolvePath(installFolder, files::kNextPlays);
  const fs::path backupPath = resolvePath(installFolder, files::kNextPlaysBackup);
  const int draws = drawCountOf(caption);
  const bool run = draws >= 2;

  // A roll-over cut short still has to put its work files in place; were it
  // finished after this commit, it would replace the plays committed now.
  if (const auto pending = finishRolloverSwitch(installFolder, steps)) {
    result.message =
        programMessage("An earlier roll-over of the plays is not finished: " + pending->text +
                       " The selections were not committed.");
    return result;
  }

  std::vector<PlayRecord> next;       // the plays committed now
  std::vector<PlayRecord> nextPlays;  // what the next-plays file is to hold
  ListContents previous;
  try {
    const std::vector<PlayRecord> current = readPlayRecords(currentPath);
    if (current.empty()) {
      result.message =
          programMessage("There are no current selections to commit. No file was changed.");
      return result;
    }
    if (run) {
      const fs::path calendarPath = resolvePath(installFolder, files::kCalendarCurrentSecond);
      const DrawCalendar calendar = DrawCalendar::load(installFolder);
      const std::string firstDate = trimBlanks(current.front().date);
      const auto dates = runDates(calendar, firstDate, draws);
      if (!dates) {
        result.message = programMessage(
            "These plays cannot be committed for " + std::to_string(draws) +
            " draws: the draw calendar " + calendarPath.filename().string() + " does not hold " +
            firstDate + " and the " +
            (draws == 2 ? std::string("draw day") : std::to_string(draws - 1) + " draw days") +
            " after it. No file was changed.");
        return result;
      }
      next = runPlays(current, *dates);
    } else {
      next = current;
    }
    // Read anew: an update may have rolled plays over since the window loaded.
    previous = readPreviousPlaysList(installFolder);

    // The new plays replace the next plays of their draws and of later ones.
    // Those of earlier draws are tickets played already: they stay, ahead
    // of the new ones, for the roll-over to move once their draw is in.
    nextPlays = playsDatedBefore(nextPath, firstDrawDate(next));
    nextPlays.insert(nextPlays.end(), next.begin(), next.end());

    // The next plays are in place before the current selections are emptied:
    // stopped between the two, the program has lost no play.
    const std::string content = playsText(nextPlays);
    replaceInTurn({{nextPath, content}, {currentPath, ""}, {backupPath, content}}, steps);
  } catch (const TurnFailure& e) {
    result.message = programMessage(playFileFailureText(e, afterFailedReplacement(e)));
    return result;
  } catch (const RecordError& e) {
    result.message = fileMessage(e);
    return result;
  }
  if (run) {
    // A run leaves no work file beside the play files: it stands whole in
    // QVL6MEG1.PLY and its backup, so a QVL6MEG5.PLY found there is stale.
    std::error_code ec;
    fs::remove(resolvePath(installFolder, files::kMultiDrawWork), ec);
  }

  result.committed = true;
  result.previousPlays = std::move(previous);
  // The panels tell of the plays committed now, not of those kept.
  if (next.empty()) {
    result.panel4 = "Lotto Plays: 0";
  } else {
    const std::string& firstDate = next.front().date;
    std::size_t count = 0;
    for (const PlayRecord& p : next) count += p.date == firstDate ? 1 : 0;
    result.panel3 = "Lotto Plays: " + std::to_string(next.size());
    result.panel4 = firstDate + "  for  " + std::to_string(count) + "  Plays.";
  }
  result.nextPlays = std::move(nextPlays);
  return result;
}

}  // namespace marnolt::selection
