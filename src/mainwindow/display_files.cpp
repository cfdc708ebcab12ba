// Reading the data files once per start-up or refresh, failures, colours,
// geometry and captions.

#include <algorithm>
#include <array>
#include <cmath>

#include "mainwindow/display_reading.h"
#include "mainwindow/display_colours.h"
#include "mainwindow/display_files.h"
#include "records/paths.h"
#include "records/record_error.h"

namespace marnolt {

namespace {

void addOnce(std::vector<std::string>& names, std::string_view name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
}

// The recent draws as the steps take them: the first kRecentDrawCount
// records, and after them a draw only where its date is not that of the
// record before it, since later draws are only looked up by date and the
// first of a date is the one found. A file of many records that repeat one
// date (a garbage file of zeros or commas, say) so costs no more than its
// text, which is read once and freed. Failures are noted as scanFile()
// notes them; of a file cut short the complete records before the cut stand.
FileRecords<DrawRecord> readRecentDraws(const std::filesystem::path& folder,
                                        FileFailures& failures) {
  const std::string name = detail::fileNameOf(files::kRecentDraws);
  FileRecords<DrawRecord> result;
  try {
    const FileText text = FileText::read(resolvePath(folder, files::kRecentDraws));
    result.opened = true;
    RecordScanner scanner(text.view());
    std::array<std::string_view, DrawRecord::kItems> items;
    std::array<std::string_view, 3> lastDate;
    while (!scanner.atEnd()) {
      if (!scanner.nextRecord(items, kDrawRecordShape)) {
        failures.addUnreadable(name);
        return result;
      }
      const std::array<std::string_view, 3> date{items[0], items[1], items[2]};
      const bool newDate = date != lastDate;
      lastDate = date;
      if (result.records.size() < kRecentDrawCount || newDate) {
        result.records.push_back(DrawRecord::fromItems(Items(items.begin(), items.end())));
      }
    }
    result.complete = true;
  } catch (const std::exception& error) {
    // Unreadable, or no memory for it: the records made so far stand.
    failures.addUnreadable(name, error);
  }
  return result;
}

}  // namespace

// ---- Failures -----------------------------------------------------------------

void FileFailures::addUnreadable(std::string_view name) { addOnce(unreadable, name); }

void FileFailures::addUnreadable(std::string_view name, const std::exception& error) {
  addUnreadable(name);
  const auto* recordError = dynamic_cast<const RecordError*>(&error);
  if (recordError != nullptr && recordError->kind() == RecordError::Kind::TooLarge) {
    addOnce(tooLarge, name);
  }
}
void FileFailures::addUnwritable(std::string_view name) { addOnce(unwritable, name); }
void FileFailures::addOutOfDate(std::string_view name) { addOnce(outOfDate, name); }

void FileFailures::add(const FileFailures& other) {
  for (const std::string& name : other.unreadable) addUnreadable(name);
  for (const std::string& name : other.tooLarge) addOnce(tooLarge, name);
  for (const std::string& name : other.unwritable) addUnwritable(name);
  for (const std::string& name : other.outOfDate) addOutOfDate(name);
}

std::string fileFailureMessage(const FileFailures& failures) {
  std::string text;
  auto section = [&](const char* heading, const std::vector<std::string>& names) {
    if (names.empty()) return;
    if (!text.empty()) text += "\n\n";
    text += heading;
    for (const std::string& name : names) {
      text += "\n    " + name;
      if (&names == &failures.unreadable &&
          std::find(failures.tooLarge.begin(), failures.tooLarge.end(), name) !=
              failures.tooLarge.end()) {
        text += " (too large)";
      }
    }
  };
  section("These files could not be read:", failures.unreadable);
  section("These files could not be written:", failures.unwritable);
  section("These calendar files are out of date or damaged:", failures.outOfDate);
  if (!text.empty()) text += "\n\nWhat comes from them is missing or incomplete.";
  return text;
}

std::optional<Message> fileFailureReport(const FileFailures& failures) {
  if (failures.empty()) return std::nullopt;
  return programMessage(fileFailureMessage(failures));
}

// ---- DisplayFiles ---------------------------------------------------------------

DisplayFiles::DisplayFiles(std::filesystem::path installFolder)
    : folder_(std::move(installFolder)) {}

const FileRecords<DrawRecord>& DisplayFiles::recentDraws() {
  if (!recentDraws_) recentDraws_ = readRecentDraws(folder_, failures_);
  return *recentDraws_;
}

const FileScan& DisplayFiles::drawHistory() {
  if (!drawHistory_) {
    drawHistory_ = detail::scanFile(folder_, files::kDrawHistory, kDrawRecordShape, failures_);
  }
  return *drawHistory_;
}

const FileScan& DisplayFiles::amounts() {
  if (!amounts_) {
    amounts_ = detail::scanFile<AmountRecord::kItems>(folder_, files::kAmounts, nullptr, failures_);
  }
  return *amounts_;
}

const FileScan& DisplayFiles::previousPlays() {
  if (!previousPlays_) {
    previousPlays_ = detail::scanFile(folder_, files::kPreviousPlays, kPlayRecordShape, failures_);
  }
  return *previousPlays_;
}

const FileScan& DisplayFiles::nextPlays() {
  if (!nextPlays_) nextPlays_ = detail::scanFile(folder_, files::kNextPlays, kPlayRecordShape, failures_);
  return *nextPlays_;
}

void DisplayFiles::release(const FileScan& file) {
  for (std::optional<FileScan>* held :
       {&drawHistory_, &amounts_, &previousPlays_, &nextPlays_, &selectionLines_}) {
    if (*held && &**held == &file) held->reset();
  }
}

const FileScan& DisplayFiles::selectionLines() {
  if (!selectionLines_) {
    selectionLines_ =
        detail::scanFile<SelectionLine::kItems>(folder_, files::kSelectionLines, nullptr, failures_);
  }
  return *selectionLines_;
}

// ---- Colours ----------------------------------------------------------------------

Colour repeatColour(std::size_t button, int drawNumber) {
  switch (drawNumber) {
    case 2: return kRepeatRed;
    case 3: return button == 0 ? kRepeatBlue : kRepeatGreen;
    case 4: return button == 0 ? kRepeatGreen : kRepeatBlue;
    case 5: return kRepeatYellow;
    case 6: return kRepeatPale;
    default: return kButtonFace;
  }
}

Colour numberToggleClicked(Colour current) {
  if (current == kButtonFace) return kToggleChosen;
  if (current == kToggleChosen) return kButtonFace;
  return current;
}

// ---- Captions -----------------------------------------------------------

std::string captionShown(std::string_view caption) {
  std::string shown;
  shown.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') {
      shown += caption[i];
    } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
      shown += '&';
      ++i;
    }
  }
  return shown;
}

}  // namespace marnolt
