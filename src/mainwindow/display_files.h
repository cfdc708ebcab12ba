#pragma once
// Reading the data files once per start-up or refresh, the files that could
// not be read or written, and the caption rule of the display steps.
//
// Failures: no step throws because a file is missing, short or malformed.
// Every step reads its files through a DisplayFiles, which remembers each
// file that could not be read (or written); the step then shows what it
// could, as stated per step, and the caller tells the player once, with
// fileFailureMessage(), which files these were.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/message.h"
#include "files/paths.h"
#include "records/record_scan.h"
#include "records/records.h"

namespace marnolt {

// ---- Captions ---------------------------------------------------------------

// What a caption shows: "&&" becomes "&", a single "&" (an access-key mark)
// is dropped.
std::string captionShown(std::string_view caption);

// ---- Failures and file access ----------------------------------------------

// Files that one start-up or refresh could not read or write, by the name the
// program gives them ("QVLNUM6.Dat"), each once, in the order first met.
struct FileFailures {
  std::vector<std::string> unreadable;
  std::vector<std::string> tooLarge;   // of those unreadable, the ones over the size cap
  std::vector<std::string> unwritable;
  std::vector<std::string> outOfDate;  // calendars left as they were
  // Whole sentences about a failure that is no one file's, said after the
  // files.
  std::vector<std::string> notes;

  bool empty() const {
    return unreadable.empty() && unwritable.empty() && outOfDate.empty() && notes.empty();
  }
  void addUnreadable(std::string_view name);
  // The file could not be read for `error`; a file over the size cap is
  // noted as too large as well.
  void addUnreadable(std::string_view name, const std::exception& error);
  void addUnwritable(std::string_view name);
  void addOutOfDate(std::string_view name);
  void addNote(std::string_view sentence);
  // Every file of `other` not yet named here.
  void add(const FileFailures& other);
};

// The one message that names the files (a file over the size cap with
// " (too large)" after its name), then the notes; empty when there are none.
std::string fileFailureMessage(const FileFailures& failures);
// That message as the window shows it (the program's exclamation); nothing
// when there are no such files.
std::optional<Message> fileFailureReport(const FileFailures& failures);

// The draws of QVLNUM6.Dat that the steps use: the first kRecentDrawCount
// (listed), and of the later ones the first of each date (looked up by
// date; a search from the top of the file finds the first). They are kept
// as the file's text and where each draw stands in it, 4 bytes a draw, so
// that no file, whatever its records hold, costs much more than its text.
class RecentDrawList {
 public:
  // Keeps the draws of `text` as above. False when the text ends inside a
  // record; the draws before it are kept.
  bool read(FileText text);

  std::size_t size() const { return places_.size(); }
  bool empty() const { return places_.empty(); }
  // Draw i's items, as views into the file's text.
  DrawViews items(std::size_t i) const;
  // Draw i as a record of its own.
  DrawRecord operator[](std::size_t i) const;
  DrawRecord front() const { return (*this)[0]; }

  // The items of the first draw whose month, day and year run together are
  // `key` (DrawRecord::key()); nothing when no draw has it.
  std::optional<DrawViews> find(std::string_view key) const;

 private:
  // Where `key` stands in slots_, or the free slot where it would go.
  std::size_t slotOf(std::string_view key) const;
  // Puts draw `draw` (a position in places_) at the free slot `slot` of its
  // key, and makes the table larger when it is half full.
  void index(std::size_t slot, std::size_t draw);

  FileText text_;
  std::vector<std::uint32_t> places_;  // where each draw kept starts in text_
  // An open table of the draws by key: 1 + the draw's position in places_
  // (0 for a free slot). Flat rather than a std::unordered_map by key: with
  // the map, the whole load at 100,000 recent draws and 100,000 plays
  // (mainwindow_load_bench) took 58-62 ms, against 48-51 ms. The key is
  // read from the text at each look-up rather than kept: 4 bytes a slot, so
  // that a file of a new date at every record costs at most 16 bytes a draw
  // here (24 while the table grows). Reading the draws again from the text
  // costs less than the strings of a record kept per draw did: the same load
  // took 54 ms, 66 ms with the records.
  std::vector<std::uint32_t> slots_;
  std::size_t indexed_ = 0;
};

// QVLNUM6.Dat as far as it could be read.
struct RecentDrawFile {
  RecentDrawList records;  // the draws kept, in file order
  bool opened = false;     // false: missing or unreadable; no draws
  bool complete = false;   // true: opened and read to its end without a short record
};

// A long file kept as its text: the steps read its records as views, each
// in one pass, and keep only the lines they make of them.
struct FileScan {
  FileText text;
  std::size_t records = 0;  // every complete record
  bool opened = false;      // false: missing or unreadable; no records
  bool complete = false;    // true: opened and read to its end without a short record

  // Calls `each` with the items of every complete record, in file order, or
  // of the first `limit` of them.
  template <std::size_t K, typename Each>
  void forEachRecord(Each&& each, std::size_t limit = std::string_view::npos) const {
    RecordScanner scanner(text.view());
    std::array<std::string_view, K> items;
    const std::size_t count = std::min(records, limit);
    for (std::size_t i = 0; i < count && scanner.nextRecord(items); ++i) each(items);
  }
  template <std::size_t K, typename Each>
  void forEachRecord(const RecordShape<K>& shape, Each&& each,
                     std::size_t limit = std::string_view::npos) const {
    RecordScanner scanner(text.view());
    std::array<std::string_view, K> items;
    const std::size_t count = std::min(records, limit);
    for (std::size_t i = 0; i < count && scanner.nextRecord(items, shape); ++i) each(items);
  }
};

namespace detail {

// The text of the file and how many complete records of K items it holds,
// read in one pass (in one step where a record stands as `shape` says). A
// file that cannot be read (missing, over the size cap, no memory for it), or
// that ends in a short record, is noted in `failures` under its bare name; of
// a file that ends in a short record the complete records before it are
// kept. Nothing throws.
template <std::size_t K>
FileScan scanFile(const std::filesystem::path& folder, std::string_view relative,
                  const RecordShape<K>* shape, FileFailures& failures) {
  FileScan result;
  try {
    result.text = FileText::read(resolvePath(folder, relative));
  } catch (const std::exception& error) {
    failures.addUnreadable(bareName(relative), error);
    return result;
  }
  result.opened = true;
  const RecordCount count = countRecords(result.text.view(), shape);
  result.records = count.records;
  result.complete = count.whole;
  if (!count.whole) failures.addUnreadable(bareName(relative));
  return result;
}

}  // namespace detail

// The data files of one start-up or one refresh. Each file is read at most
// once, the first time a step asks for it; later steps get the same records
// (the files do not change while the steps run). A file that cannot be opened
// or ends in a short record is noted in failures(). The calendar files are not
// cached: the calendar steps rename and write them, and read them themselves.
class DisplayFiles {
 public:
  explicit DisplayFiles(std::filesystem::path installFolder);

  const std::filesystem::path& folder() const { return folder_; }

  // QVLNUM6.Dat: the draws the steps list and look up (RecentDrawList).
  const RecentDrawFile& recentDraws();
  // The long files, as their text.
  const FileScan& drawHistory();    // QVLNUM62.Dat
  const FileScan& amounts();        // QvlMeg.Win
  const FileScan& previousPlays();  // QVL6MEG2.PLY
  const FileScan& nextPlays();      // QVL6MEG1.PLY
  // Frees the text of a long file once the steps are done with it; a later
  // step that asks for the file reads it again.
  void release(const FileScan& file);
  const FileScan& selectionLines();  // QVL6MEG9.Sel

  FileFailures& failures() { return failures_; }
  const FileFailures& failures() const { return failures_; }

 private:
  std::filesystem::path folder_;
  FileFailures failures_;
  std::optional<RecentDrawFile> recentDraws_;
  std::optional<FileScan> drawHistory_, amounts_, previousPlays_, nextPlays_, selectionLines_;
};

// Start-up and refresh differ in a few steps (stated where they do).
enum class DisplayRun { StartUp, Refresh };

}  // namespace marnolt
