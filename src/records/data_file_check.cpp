#include "records/data_file_check.h"

#include <array>
#include <chrono>
#include <new>
#include <optional>

#include "records/paths.h"
#include "records/record_error.h"
#include "records/record_file.h"
#include "records/records.h"

namespace marnolt {

namespace {

enum class Holds { Draws, Amounts, SelectionLines };

struct DataFile {
  std::string_view relative;
  Holds holds;
  const char* what;  // what a sound copy is, after "is not"
};

// Every file of the data folder that the program reads as records and that an
// update may bring (the play files are the player's: none ever arrives).
constexpr std::array kDataFiles{
    DataFile{files::kDrawHistory, Holds::Draws, "a draw history"},
    DataFile{files::kRecentDraws, Holds::Draws, "a list of recent draws"},
    DataFile{files::kAmounts, Holds::Amounts, "a list of winning amounts"},
    DataFile{files::kSelectionLines, Holds::SelectionLines, "a list of selections"},
};

bool allDigits(std::string_view text, std::size_t width) {
  if (text.size() != width) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

int number(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// An item as a message shows it: quoted, cut short, control characters as '?'.
std::string shown(std::string_view item) {
  constexpr std::size_t kLongest = 12;
  std::string text = "\"";
  for (char c : item.substr(0, kLongest)) {
    const auto u = static_cast<unsigned char>(c);
    text += u < 0x20 || u == 0x7f ? '?' : c;
  }
  if (item.size() > kLongest) text += "...";
  return text + "\"";
}

// The day a draw's month, day and year items name; nothing unless they are
// two, two and four digits and make a real day.
std::optional<std::chrono::year_month_day> dayOf(std::string_view month, std::string_view day,
                                                 std::string_view year) {
  if (!allDigits(month, 2) || !allDigits(day, 2) || !allDigits(year, 4)) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(number(year)),
                                         std::chrono::month(static_cast<unsigned>(number(month))),
                                         std::chrono::day(static_cast<unsigned>(number(day)))};
  if (!date.ok()) return std::nullopt;
  return date;
}

// The latest day a draw may carry: the day after `today` ("mm-dd-yyyy").
// Without a readable today nothing is too late.
std::chrono::year_month_day latestDrawDay(std::string_view today) {
  const auto day = today.size() == 10 ? dayOf(today.substr(0, 2), today.substr(3, 2),
                                               today.substr(6, 4))
                                       : std::nullopt;
  if (!day) return std::chrono::year_month_day{std::chrono::year::max(), std::chrono::December,
                                               std::chrono::day(31)};
  return std::chrono::sys_days(*day) + std::chrono::days(1);
}

// What is wrong with one draw (record `record`, counted from 1); empty when
// nothing is.
std::string drawProblem(const std::array<std::string_view, DrawRecord::kItems>& items,
                        std::size_t record, const std::chrono::year_month_day& latest) {
  const std::string which = "record " + std::to_string(record);
  const auto day = dayOf(items[0], items[1], items[2]);
  if (!day) {
    return which + " is dated " + shown(dateText(items[0], items[1], items[2])) +
           ", which is no day of the calendar";
  }
  if (*day > latest) {
    return which + " is dated " + dateText(items[0], items[1], items[2]) +
           ", a day that has not come yet";
  }
  for (std::size_t ball = 0; ball < 6; ++ball) {
    const std::string_view item = items[3 + ball];
    if (allDigits(item, 2) && item != "00") continue;
    const std::string what = ball < 5 ? "ball " + std::to_string(ball + 1) : "the Mega Ball";
    return which + " has " + shown(item) + " as " + what + " where a number from 01 to 99 belongs";
  }
  if (!allDigits(items[9], 8)) {
    return which + " has " + shown(items[9]) +
           " as its group-play code where eight digits belong";
  }
  return {};
}

}  // namespace

std::string dataFileProblem(std::string_view name, const std::filesystem::path& path,
                            std::string_view today) {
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
  RecordCount counted;
  std::string drawFault;
  switch (file->holds) {
    case Holds::Draws: {
      const auto latest = latestDrawDay(today);
      std::size_t record = 0;
      counted = countRecords(text.view(), &kDrawRecordShape, [&](const auto& items) {
        drawFault = drawProblem(items, ++record, latest);
        return drawFault.empty();
      });
      break;
    }
    case Holds::Amounts:
      counted = countRecords<AmountRecord::kItems>(text.view(), nullptr);
      break;
    case Holds::SelectionLines:
      counted = countRecords<SelectionLine::kItems>(text.view(), nullptr);
      break;
  }
  const std::size_t count = counted.records;
  const std::string what = std::string("is not ") + file->what + ": ";
  if (!counted.whole) return what + "it ends in the middle of record " + std::to_string(count + 1);
  if (!drawFault.empty()) return what + drawFault;
  // A history short of the draws the window lists would wipe out the
  // player's; so would recent draws of fewer.
  if (file->holds == Holds::Draws && count < kRecentDrawCount) {
    return what + "it holds " + std::to_string(count) + (count == 1 ? " draw" : " draws") +
           " where at least " + std::to_string(kRecentDrawCount) + " are needed";
  }
  return {};
}

}  // namespace marnolt
