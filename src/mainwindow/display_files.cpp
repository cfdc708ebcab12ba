// Reading the data files once per start-up or refresh, the files that could
// not be read, and captions as shown.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>

#include "mainwindow/display_files.h"
#include "files/paths.h"
#include "records/play_files.h"
#include "files/record_error.h"

namespace marnolt {

namespace {

// Sets `key` to a draw's month, day and year run together, as
// DrawRecord::key() makes it, reusing its storage.
void assignKey(std::string& key, const DrawViews& draw) {
  // Used for every draw scanned and every rehash, so one string's storage is reused rather than a
  // new key being made per draw.
  key.assign(draw[DrawRecord::kMonth])
      .append(draw[DrawRecord::kDay])
      .append(draw[DrawRecord::kYear]);
}

// A linear search keeps each name once, in the order first met; a repeat is dropped.
void addOnce(std::vector<std::string>& names, std::string_view name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
}

// QVLNUM6.Dat as the steps take it. Failures are noted as scanFile() notes
// them; of a file cut short the draws before the cut stand.
RecentDrawFile readRecentDraws(const std::filesystem::path& folder, FileFailures& failures) {
  const std::string_view name = bareName(files::kRecentDraws);
  RecentDrawFile result;
  try {
    FileText text = FileText::read(resolvePath(folder, files::kRecentDraws));
    // Set before parsing, so a text that was read but could not be parsed for lack of memory
    // counts as opened yet not complete.
    result.opened = true;
    result.complete = result.records.read(std::move(text));
    if (!result.complete) failures.addUnreadable(name);
  } catch (const std::exception& error) {
    // Unreadable, or no memory for it: the draws kept so far stand.
    failures.addUnreadable(name, error);
  }
  return result;
}

}  // namespace

// ---- Failures -----------------------------------------------------------------

void FileFailures::addUnreadable(std::string_view name) { addOnce(unreadable, name); }

void FileFailures::addUnreadable(std::string_view name, const std::exception& error) {
  addUnreadable(name);
  // Only a RecordError of kind TooLarge also lands in tooLarge; any other exception is just
  // unreadable.
  const auto* recordError = dynamic_cast<const RecordError*>(&error);
  if (recordError != nullptr && recordError->kind() == RecordError::Kind::TooLarge) {
    addOnce(tooLarge, name);
  }
}
void FileFailures::addUnwritable(std::string_view name) { addOnce(unwritable, name); }
void FileFailures::addOutOfDate(std::string_view name) { addOnce(outOfDate, name); }
void FileFailures::addNote(std::string_view sentence) { addOnce(notes, sentence); }

void FileFailures::add(const FileFailures& other) {
  for (const std::string& name : other.unreadable) addUnreadable(name);
  for (const std::string& name : other.tooLarge) addOnce(tooLarge, name);
  for (const std::string& name : other.unwritable) addUnwritable(name);
  for (const std::string& name : other.outOfDate) addOutOfDate(name);
  for (const std::string& sentence : other.notes) addNote(sentence);
}

std::string fileFailureMessage(const FileFailures& failures) {
  std::string text;
  // Adds a heading and its indented names, separated from earlier text by a blank line; an empty
  // list adds nothing.
  auto section = [&](const char* heading, const std::vector<std::string>& names) {
    if (names.empty()) return;
    if (!text.empty()) text += "\n\n";
    text += heading;
    for (const std::string& name : names) {
      text += "\n    " + name;
      // Comparing addresses limits the " (too large)" mark to the unreadable section.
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
  // The closing sentence follows only file sections; notes alone get none. For one too-large
  // unreadable QVLNUM6.Dat the text is the heading, "    QVLNUM6.Dat (too large)", then this
  // sentence.
  if (!text.empty()) text += "\n\nWhat comes from them is missing or incomplete.";
  for (const std::string& sentence : failures.notes) {
    if (!text.empty()) text += "\n\n";
    text += sentence;
  }
  return text;
}

std::optional<Message> fileFailureReport(const FileFailures& failures) {
  // tooLarge is left out of the test; only the four other lists decide whether a message is made.
  if (failures.empty()) return std::nullopt;
  return programMessage(fileFailureMessage(failures));
}

// ---- Recent draws ----------------------------------------------------------------

bool RecentDrawList::read(FileText text) {
  // Takes the text over so the stored places and views stay valid; the earlier draws and index are
  // dropped.
  text_ = std::move(text);
  places_.clear();
  // Sixteen slots to start: slotOf masks with size minus one, so the size must stay a power of
  // two.
  slots_.assign(16, 0);
  indexed_ = 0;
  RecordScanner scanner(text_.view());
  DrawViews items;
  std::string key;
  while (!scanner.atEnd()) {
    // Taken before the record is read, so it marks where the record starts for items() to scan
    // again.
    const std::uint32_t place = scanner.place();
    // A short record ends the read; the draws kept before it stay.
    if (!scanner.nextRecord(items, kDrawRecordShape)) return false;
    assignKey(key, items);
    const std::size_t slot = slotOf(key);
    // A non-zero slot means an earlier draw already holds this date.
    const bool known = slots_[slot] != 0;
    // A later draw of a date already found would never be found.
    if (places_.size() >= kRecentDrawCount && known) continue;
    places_.push_back(place);
    // Only the first draw of a date is indexed, so find() returns the earliest in the file.
    if (!known) index(slot, places_.size() - 1);
  }
  return true;
}

DrawViews RecentDrawList::items(std::size_t i) const {
  // Each access scans the record again from its stored start rather than keeping parsed items.
  RecordScanner scanner = RecordScanner::at(text_.view(), places_[i]);
  DrawViews items;
  // Read whole once already: it reads again the same.
  static_cast<void>(scanner.nextRecord(items, kDrawRecordShape));
  return items;
}

DrawRecord RecentDrawList::operator[](std::size_t i) const {
  return DrawRecord::fromItems(items(i));
}

std::optional<DrawViews> RecentDrawList::find(std::string_view key) const {
  // Before any read() the table has no slots to probe.
  if (slots_.empty()) return std::nullopt;
  const std::uint32_t draw = slots_[slotOf(key)];
  if (draw == 0) return std::nullopt;
  return items(draw - 1);
}

std::size_t RecentDrawList::slotOf(std::string_view key) const {
  const std::size_t mask = slots_.size() - 1;
  // Linear probing from the hash: a free slot ends the search, and the table never passes half
  // full, so one always exists.
  for (std::size_t at = std::hash<std::string_view>{}(key) & mask;; at = (at + 1) & mask) {
    const std::uint32_t draw = slots_[at];
    if (draw == 0) return at;
    const DrawViews d = items(draw - 1);
    const std::string_view month = d[DrawRecord::kMonth];
    const std::string_view day = d[DrawRecord::kDay];
    const std::string_view year = d[DrawRecord::kYear];
    // The key is compared piece by piece with the stored draw's month, day and year, so no key
    // string is built per probe.
    if (month.size() + day.size() + year.size() == key.size() &&
        key.substr(0, month.size()) == month && key.substr(month.size(), day.size()) == day &&
        key.substr(month.size() + day.size()) == year) {
      return at;
    }
  }
}

void RecentDrawList::index(std::size_t slot, std::size_t draw) {
  // One more than the position, so 0 can mark a free slot.
  slots_[slot] = static_cast<std::uint32_t>(draw + 1);
  // At most half full, so that a look-up mostly ends at its first slot.
  if (2 * ++indexed_ <= slots_.size()) return;
  std::vector<std::uint32_t> former(slots_.size() * 2, 0);
  former.swap(slots_);  // slots_ is now the larger table, empty
  std::string key;
  for (const std::uint32_t kept : former) {
    if (kept == 0) continue;
    // Keys are read from the text again, since slots hold only positions; each old entry is placed
    // by probing the larger table.
    assignKey(key, items(kept - 1));
    slots_[slotOf(key)] = kept;
  }
}

// ---- DisplayFiles ---------------------------------------------------------------

DisplayFiles::DisplayFiles(std::filesystem::path installFolder)
    : folder_(std::move(installFolder)) {}

const RecentDrawFile& DisplayFiles::recentDraws() {
  // Read on first request only; its failures are noted in failures_ at that moment.
  if (!recentDraws_) recentDraws_ = readRecentDraws(folder_, failures_);
  return *recentDraws_;
}

namespace {
// `held`, the file at `relative` scanned the first time it is asked for.
template <std::size_t K>
const FileScan& scannedOnce(std::optional<FileScan>& held, const std::filesystem::path& folder,
                            std::string_view relative, const RecordShape<K>* shape,
                            FileFailures& failures) {
  if (!held) held = detail::scanFile(folder, relative, shape, failures);
  return *held;
}
}  // namespace

const FileScan& DisplayFiles::drawHistory() {
  return scannedOnce(drawHistory_, folder_, files::kDrawHistory, &kDrawRecordShape, failures_);
}

const FileScan& DisplayFiles::amounts() {
  // The size is named because nullptr gives no shape to deduce it from; the records are then
  // counted without a shape.
  return scannedOnce<AmountRecord::kItems>(amounts_, folder_, files::kAmounts, nullptr, failures_);
}

const FileScan& DisplayFiles::previousPlays() {
  return scannedOnce(previousPlays_, folder_, files::kPreviousPlays, &kPlayRecordShape, failures_);
}

const FileScan& DisplayFiles::nextPlays() {
  const FileScan& scan =
      scannedOnce(nextPlays_, folder_, files::kNextPlays, &kPlayRecordShape, failures_);
  // Next plays cut short inside a record stay so until the player replaces
  // them: the message says how.
  if (scan.opened && !scan.complete) {
    // nextPlays() may be called by several steps; addNote keeps the sentence once.
    failures_.addNote(nextPlaysWayOut(bareName(files::kNextPlays)));
  }
  return scan;
}

void DisplayFiles::release(const FileScan& file) {
  for (std::optional<FileScan>* held :
       {&drawHistory_, &amounts_, &previousPlays_, &nextPlays_, &selectionLines_}) {
    // Matched by address, so only the scan actually held is reset; references to it no longer
    // stand afterwards.
    if (*held && &**held == &file) held->reset();
  }
}

const FileScan& DisplayFiles::selectionLines() {
  return scannedOnce<SelectionLine::kItems>(selectionLines_, folder_, files::kSelectionLines,
                                            nullptr, failures_);
}

// ---- Captions -----------------------------------------------------------

std::string captionShown(std::string_view caption) {
  // Example: "Save && &Exit" shows as "Save & Exit"; a lone '&' at the end is dropped as well.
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
