#include "records/data_file_check.h"

#include <array>
#include <new>
#include <optional>

#include "records/paths.h"
#include "records/record_error.h"
#include "records/record_file.h"
#include "records/records.h"

namespace marnolt {

namespace {

enum class Holds { Draws, Amounts, SelectionLines, Plays };

struct DataFile {
  std::string_view relative;
  Holds holds;
  const char* what;  // what a sound copy is, after "is not"
};

// Every file of the data folder that the program reads as records.
constexpr std::array kDataFiles{
    DataFile{files::kDrawHistory, Holds::Draws, "a draw history"},
    DataFile{files::kRecentDraws, Holds::Draws, "a list of recent draws"},
    DataFile{files::kAmounts, Holds::Amounts, "a list of winning amounts"},
    DataFile{files::kSelectionLines, Holds::SelectionLines, "a list of selections"},
    DataFile{files::kNextPlays, Holds::Plays, "a play file"},
    DataFile{files::kPreviousPlays, Holds::Plays, "a play file"},
    DataFile{files::kRollOverWork3, Holds::Plays, "a play file"},
    DataFile{files::kRollOverWork4, Holds::Plays, "a play file"},
    DataFile{files::kMultiDrawWork, Holds::Plays, "a play file"},
    DataFile{files::kCurrentSelections, Holds::Plays, "a play file"},
    DataFile{files::kNextPlaysBackup, Holds::Plays, "a play file"},
    DataFile{files::kPreviousPlaysBackup, Holds::Plays, "a play file"},
};

std::string_view bareName(std::string_view relative) {
  const std::size_t slash = relative.find_last_of('/');
  return slash == std::string_view::npos ? relative : relative.substr(slash + 1);
}

// Whole records of K items in `text`, read as the program reads them; nothing
// when the text ends inside a record, `count` then holding those before it.
template <std::size_t K>
bool countRecords(std::string_view text, const RecordShape<K>* shape, std::size_t& count) {
  RecordScanner scanner(text);
  std::array<std::string_view, K> items;
  count = 0;
  while (!scanner.atEnd()) {
    if (!(shape ? scanner.nextRecord(items, *shape) : scanner.nextRecord(items))) return false;
    ++count;
  }
  return true;
}

}  // namespace

std::string dataFileProblem(std::string_view name, const std::filesystem::path& path) {
  const DataFile* file = nullptr;
  for (const DataFile& known : kDataFiles) {
    if (equalsIgnoringCase(bareName(known.relative), name)) {
      file = &known;
      break;
    }
  }
  if (file == nullptr) return {};

  FileText text;
  try {
    text = FileText::read(path);
  } catch (const RecordError& error) {
    return error.kind() == RecordError::Kind::TooLarge ? "is too large to be read"
                                                       : "could not be read";
  } catch (const std::bad_alloc&) {
    return "could not be read";
  }
  std::size_t count = 0;
  bool whole = false;
  switch (file->holds) {
    case Holds::Draws:
      whole = countRecords(text.view(), &kDrawRecordShape, count);
      break;
    case Holds::Amounts:
      whole = countRecords<AmountRecord::kItems>(text.view(), nullptr, count);
      break;
    case Holds::SelectionLines:
      whole = countRecords<SelectionLine::kItems>(text.view(), nullptr, count);
      break;
    case Holds::Plays:
      whole = countRecords(text.view(), &kPlayRecordShape, count);
      break;
  }
  const std::string what = std::string("is not ") + file->what + ": ";
  if (!whole) return what + "it ends in the middle of record " + std::to_string(count + 1);
  // An empty history would wipe out the player's.
  if (file->relative == files::kDrawHistory && count == 0) return what + "it holds no draw";
  if (file->relative == files::kRecentDraws && count < kRecentDrawCount) {
    return what + "it holds " + std::to_string(count) + (count == 1 ? " draw" : " draws") +
           " where at least " + std::to_string(kRecentDrawCount) + " are needed";
  }
  return {};
}

}  // namespace marnolt
