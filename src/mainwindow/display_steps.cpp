// The display steps shared by the start-up and the refresh, and the two runs
// that put them in order.

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <type_traits>
#include <utility>

#include "mainwindow/display_steps.h"
#include "mainwindow/ticket_score.h"

namespace marnolt {

namespace {

constexpr std::size_t kEarlierDrawsCompared = 5;

// The records a list of a whole file shows: all but the file's last one (the
// list is filled one record behind the reading, so the last record read is
// never added).
std::size_t listedCount(const FileScan& file) { return file.records == 0 ? 0 : file.records - 1; }

// A line the steps make of a record takes at most the record's bytes and
// this many of its own (a draw line adds 19 to its items).
constexpr std::size_t kLineBytesOverRecord = 20;

// Room in `lines` for `count` lines made of records of `file`, so that the
// lines never move while they are made, whatever the records hold.
void reserveLines(LineTable& lines, const FileScan& file, std::size_t count) {
  lines.reserve(count, file.text.size() + kLineBytesOverRecord * count);
}

// Calls `each` with the items of the first `limit` records of `file` (every
// one when `limit` is npos), as views into its text.
template <typename Record, typename Each>
void forEachItemsOf(const FileScan& file, std::size_t limit, Each&& each) {
  if constexpr (std::is_same_v<Record, DrawRecord>) {
    file.forEachRecord(kDrawRecordShape, each, limit);
  } else if constexpr (std::is_same_v<Record, PlayRecord>) {
    file.forEachRecord(kPlayRecordShape, each, limit);
  } else {
    file.forEachRecord<Record::kItems>(each, limit);
  }
}

// The first record of `file`, which holds at least one.
template <typename Record>
Record firstRecordOf(const FileScan& file) {
  Record record;
  forEachItemsOf<Record>(file, 1, [&](const auto& items) { assignItems(record, items); });
  return record;
}

// The line `appendLine` appends for each listed record, in file order, each
// made in place in the table from views into the file's text.
template <typename Record, typename AppendLine>
LineTable listedLines(const FileScan& file, AppendLine appendLine) {
  LineTable lines;
  reserveLines(lines, file, listedCount(file));
  forEachItemsOf<Record>(file, listedCount(file), [&](const auto& items) {
    lines.append_line([&](std::string& text) { appendLine(text, items); });
  });
  return lines;
}

bool isMarkedAmount(std::string_view amount) {
  return amount == "05" || amount == "10" || amount == "15" || amount == "20";
}

// `winners` read as a decimal number is 1 or more. A text that is no number
// counts as no winner.
bool hasWinners(std::string_view winners) {
  std::string_view number = blanksTrimmed(winners);
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  if (number.empty() || !(std::isdigit(static_cast<unsigned char>(number.front())) ||
                          number.front() == '.' || number.front() == '-')) {
    return false;
  }
  double value = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) {
    return false;
  }
  return value >= 1;
}

// " " b1 " " b2 " " b3 " " b4 " " b5 "   " mega of a play, appended to `line`.
void appendNumbersLine(std::string& line, const PlayViews& play) {
  for (std::size_t i = 0; i < 5; ++i) line.append(" ").append(play[PlayRecord::kFirstBall + i]);
  line.append("   ").append(play[PlayRecord::kMegaBall]);
}

// The play lists of `file`, each play also given to `eachPlay` in the same
// pass.
template <typename EachPlay>
PlayList playList(const FileScan& file, EachPlay&& eachPlay) {
  PlayList list;
  if (file.records == 0) {
    list.comboText = std::string(kNoPlaysMarker);
    return list;
  }
  // A play whose date, balls and Mega Ball have their usual widths has its
  // numbers line inside its draw line: the list shows that part of the
  // drop-down's lines unless some play is of other widths.
  constexpr std::size_t kNumbersColumn = 14;
  constexpr std::size_t kNumbersLength = 20;
  bool usualWidths = true;
  reserveLines(list.comboItems, file, file.records);
  forEachItemsOf<PlayRecord>(file, std::string::npos, [&](const PlayViews& play) {
    list.comboItems.append_line([&](std::string& text) { appendDrawLine(text, play); });
    usualWidths = usualWidths && play[PlayRecord::kDate].size() == 10 &&
                  std::all_of(play.begin() + PlayRecord::kFirstBall,
                              play.begin() + PlayRecord::kMegaBall + 1,
                              [](std::string_view number) { return number.size() == 2; });
    eachPlay(play);
  });
  if (usualWidths) {
    list.listLines = list.comboItems.columns(kNumbersColumn, kNumbersLength);
  } else {
    reserveLines(list.listLines, file, file.records);
    forEachItemsOf<PlayRecord>(file, std::string::npos, [&](const PlayViews& play) {
      list.listLines.append_line([&](std::string& text) { appendNumbersLine(text, play); });
    });
  }
  list.comboText = std::string(list.comboItems.front());
  return list;
}

PlayList playList(const FileScan& file) {
  return playList(file, [](const PlayViews&) {});
}

}  // namespace

// ---- Captions -------------------------------------------------------------------------

ListCaptions listCaptions() {
  ListCaptions c;
  c.Label15 = captionShown("Last 15 Mega Millions Draws and Winning Amts:");
  c.Label16 = captionShown("Your Play && Winning Lotto Ticket(s):");
  c.Label17 = captionShown("Previous Amount Draws:");
  c.Label18 = captionShown("     Dates:        Amounts:");
  c.Label19 = captionShown("Previous Mega Millions Draw");
  c.Label20 = captionShown("    Date:         Number Played   MM    Group-Play:");
  c.Label21 = captionShown("Frequently played numbers,");
  c.Label22 = captionShown("for the last fifteen Mega Millions Draws");
  return c;
}

// ---- Draws and amounts --------------------------------------------------------------------

std::string recentDrawLine(const DrawRecord& draw, std::string_view amount) {
  std::string line = drawLine(draw);
  // The draw line up to the Mega Ball: without "     " and the group-play code.
  line.resize(line.size() - draw.groupPlay.size() - 5);
  line.append(" ").append(isMarkedAmount(amount) ? " * " : "   ").append(" ").append(amount);
  return line;
}

namespace {
// " " month "-" day "-" year "    " amount "  " and the winners' marker, of
// an amount record's items.
void appendAmountLine(std::string& line,
                      const std::array<std::string_view, AmountRecord::kItems>& items) {
  using A = AmountRecord;
  line.append(" ").append(items[A::kMonth]).append("-").append(items[A::kDay]).append("-");
  line.append(items[A::kYear]).append("    ").append(blanksTrimmed(items[A::kAmount])).append("  ");
  line.append(hasWinners(items[A::kWinners]) ? "   * " : "     ");
}

}  // namespace

RecentDraws recentDraws(DisplayFiles& files, std::optional<AmountHistory>& amounts) {
  RecentDraws result;
  const RecentDrawList& draws = files.recentDraws().records;
  const std::size_t count = std::min(draws.size(), kRecentDrawCount);
  if (count == 0) return result;

  // One pass over the amounts for the listed draws; a later record of the
  // same date wins. The file's last record is never looked at.
  struct Listed {
    std::string key;
    std::string amount;
  };
  std::vector<Listed> listed;
  std::vector<DrawRecord> shown;
  for (std::size_t i = 0; i < count; ++i) {
    shown.push_back(draws[i]);
    listed.push_back({shown.back().key(), {}});
  }
  const FileScan& amountFile = files.amounts();
  LineTable& lines = amounts.emplace().List3;
  reserveLines(lines, amountFile, listedCount(amountFile));
  std::string key;
  forEachItemsOf<AmountRecord>(amountFile, listedCount(amountFile), [&](const auto& items) {
    using A = AmountRecord;
    key.assign(items[A::kMonth]).append(items[A::kDay]).append(items[A::kYear]);
    for (Listed& draw : listed) {
      if (draw.key == key) draw.amount = blanksTrimmed(items[A::kAmount]);
    }
    lines.append_line([&](std::string& line) { appendAmountLine(line, items); });
  });

  result.List1.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    result.List1.push_back(recentDrawLine(shown[i], listed[i].amount));
  }
  return result;
}

AmountHistory amountHistory(DisplayFiles& files) {
  return {listedLines<AmountRecord>(files.amounts(), appendAmountLine)};
}

DrawHistory drawHistory(DisplayFiles& files) {
  return {listedLines<DrawRecord>(
      files.drawHistory(),
      [](std::string& line, const std::array<std::string_view, DrawRecord::kItems>& items) {
        appendDrawLine(line, items);
      })};
}

// ---- Winning plays ---------------------------------------------------------------------------

namespace {
// Tells the plays that score 3 or more against the draw of their date among
// `recent`.
class WinningCheck {
 public:
  explicit WinningCheck(const RecentDrawList& recent) : draws_(recent) {}

  bool wins(const PlayViews& play) {
    // The play's key: characters 1-2, 4-5 and 7 on of its date.
    const DateParts date = dateParts(play[PlayRecord::kDate]);
    key_.assign(date.month).append(date.day).append(date.year);
    const std::optional<DrawViews> draw = draws_.find(key_);
    return draw && ticketScore(ticketNumbers(play), ticketNumbers(*draw)) >= kWinningScore;
  }

 private:
  const RecentDrawList& draws_;
  std::string key_;
};
}  // namespace

// ---- Repeats and toggles ------------------------------------------------------------------------

namespace {
ToggleCaptions toggleCaptions(const DrawRecord& newest) {
  ToggleCaptions t;
  for (std::size_t i = 0; i < 5; ++i) {
    t.Command15to20[i] = newest.balls[i];
    t.Command31to36[i] = newest.balls[i];
  }
  t.Command15to20[5] = newest.megaBall;
  t.Command31to36[5] = newest.megaBall;
  t.Command23 = newest.groupPlay;
  return t;
}
}  // namespace

Repeats repeats(DisplayFiles& files) {
  Repeats result;
  const RecentDrawList& draws = files.recentDraws().records;
  if (draws.empty()) return result;

  const DrawRecord newest = draws.front();
  result.newestDrawFound = true;
  for (std::size_t i = 0; i < 5; ++i) result.Command9to14[i].Caption = newest.balls[i];
  result.Command9to14[5].Caption = newest.megaBall;
  result.toggles = toggleCaptions(newest);

  const std::string newestLine = drawLine(newest);
  const std::size_t earlier = std::min(draws.size() - 1, kEarlierDrawsCompared);
  for (std::size_t button = 0; button < 5; ++button) {
    const std::string& number = newest.balls[button];
    for (std::size_t d = 1; d <= earlier; ++d) {
      const DrawRecord draw = draws[d];
      bool repeats = number == draw.megaBall || number == draw.groupPlay ||
                     std::find(draw.balls.begin(), draw.balls.end(), number) != draw.balls.end();
      if (!repeats) continue;
      result.Command9to14[button].backColor = repeatColour(button, static_cast<int>(d) + 1);
      result.List5.push_back(newestLine);
      result.List5.push_back(drawLine(draw));
      result.List5.push_back(" ");
    }
  }
  return result;
}

PreviousPlayToggles previousPlayToggles(DisplayFiles& files, DisplayRun run) {
  PreviousPlayToggles result;
  const FileScan& plays = files.previousPlays();
  if (plays.records > 0) {
    const PlayRecord first = firstRecordOf<PlayRecord>(plays);
    std::array<std::string, 6> captions;
    for (std::size_t i = 0; i < 5; ++i) captions[i] = first.balls[i];
    captions[5] = first.megaBall;
    result.Command39to44 = captions;
  } else if (run == DisplayRun::Refresh) {
    result.Command39to44 = std::array<std::string, 6>{"..", "..", "..", "..", "..", ".."};
  }
  return result;
}

std::array<ButtonState, 6> displayedToggles(std::string_view drawLineText) {
  std::array<ButtonState, 6> toggles;
  for (std::size_t i = 0; i < 6; ++i) {
    toggles[i].Caption = drawLineNumber(drawLineText, i);
    toggles[i].backColor = kButtonFace;
  }
  return toggles;
}

std::string displayedGroupPlayKey(std::string_view drawLineText) {
  return drawLineGroupPlay(drawLineText);
}

// ---- Search-tab sources ---------------------------------------------------------------------------

bool sortedListLess(std::string_view a, std::string_view b) {
  auto fold = [](char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A')
                                   : static_cast<unsigned char>(c);
  };
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] == b[i]) continue;
    const unsigned char x = fold(a[i]);
    const unsigned char y = fold(b[i]);
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

namespace {

// A draw line's first sixteen bytes as one number, in their order: " mm-dd-yyyy"
// and four blanks, then the first ball's first digit, all digits where digits
// stand. Nothing for any other line.
std::optional<std::uint32_t> drawLineHead(std::string_view line) {
  static constexpr std::string_view kForm = " 00-00-0000    0";
  if (line.size() < kForm.size()) return std::nullopt;
  std::uint32_t value = 0;
  for (std::size_t k = 0; k < kForm.size(); ++k) {
    const char c = line[k];
    if (kForm[k] != '0') {
      if (c != kForm[k]) return std::nullopt;
    } else {
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
  }
  return value;
}

// The rows of `lines` in the order of a sorted drop-down (sortedListLess(),
// equal lines in their order). Draw lines are first ordered by the number
// their heads make, and only lines of equal heads are compared whole:
// comparing every pair of lines whole, the load at 100,000 draws and plays
// (mainwindow_load_bench) took 57-59 ms, against 48-54 ms.
std::vector<std::uint32_t> sortedOrder(const LineTable& lines) {
  std::vector<std::uint32_t> order(lines.size());
  std::iota(order.begin(), order.end(), std::uint32_t{0});
  std::vector<std::uint32_t> heads(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto head = drawLineHead(lines[i]);
    if (!head) {
      heads = std::vector<std::uint32_t>();  // freed: every line is compared whole
      break;
    }
    heads[i] = *head;
  }
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    if (!heads.empty() && heads[a] != heads[b]) return heads[a] < heads[b];
    return sortedListLess(lines[a], lines[b]);
  });
  return order;
}

// The lines in the order of a sorted drop-down, sharing their text.
LineTable sortedLines(const LineTable& lines) { return lines.reordered(sortedOrder(lines)); }

}  // namespace

SearchSources searchSources(DisplayFiles& files, const LineTable& history) {
  SearchSources result;
  const FileScan& file = files.drawHistory();
  const bool any = file.records > 0;
  if (any) {
    result.Combo2to4Text = drawLine(firstRecordOf<DrawRecord>(file));
  }
  // The sort needs the lines only: the text goes before it.
  files.release(file);
  if (!any) return result;
  result.List6to9 = history;
  if (!history.empty()) result.Combo2to4Items = sortedLines(history);
  return result;
}

// ---- Play lists -------------------------------------------------------------------------------------

PreviousPlaysCombo8 previousPlaysCombo8(const PlayList& previous) {
  if (previous.comboItems.empty()) return {};
  return {previous.comboText, previous.comboItems};
}

SelectionCombo13 selectionCombo13(DisplayFiles& files) {
  SelectionCombo13 result;
  const FileScan& file = files.selectionLines();
  if (file.records == 0) {
    result.Combo13Text = "**";
    result.widestLine = result.Combo13Text.size();
    return result;
  }
  reserveLines(result.Combo13Items, file, file.records - 1);
  bool first = true;
  file.forEachRecord<SelectionLine::kItems>([&](const auto& items) {
    const std::string_view line = items[SelectionLine::kText];
    result.widestLine = std::max(result.widestLine, kSelectionIndent.size() + line.size());
    if (first) {
      result.Combo13Text.append(kSelectionIndent).append(line);
      first = false;
      return;
    }
    result.Combo13Items.push_back(line);
  });
  return result;
}

// The winning plays are the drop-down's lines of the plays that win,
// sharing their text.
PlayList previousPlayList(DisplayFiles& files, WinningPlays& winning) {
  const FileScan& plays = files.previousPlays();
  if (plays.records == 0) {
    winning = {};
    return playList(plays);
  }
  WinningCheck check(files.recentDraws().records);
  std::vector<std::uint32_t> rows;
  std::uint32_t row = 0;
  PlayList list = playList(plays, [&](const PlayViews& play) {
    if (check.wins(play)) rows.push_back(row);
    ++row;
  });
  winning.List2 = list.comboItems.reordered(std::move(rows));
  return list;
}

PlayList nextPlayList(DisplayFiles& files) {
  return playList(files.nextPlays());
}

// ---- The runs ---------------------------------------------------------------------------------------

DisplayLists displayLists(DisplayFiles& files, DisplayRun run) {
  DisplayLists s;
  s.captions = listCaptions();
  // The amounts' lines are made in the pass that finds the recent draws'
  // amounts, when it reads them.
  std::optional<AmountHistory> amounts;
  s.recent = recentDraws(files, amounts);
  // The previous plays are read here; the winning plays are found in the
  // pass that makes their lists, below.
  files.previousPlays();
  s.amountList = amounts ? std::move(*amounts) : amountHistory(files);
  files.release(files.amounts());
  s.drawList = drawHistory(files);
  s.repeatButtons = repeats(files);
  if (run == DisplayRun::StartUp) {
    s.previousToggles = previousPlayToggles(files, run);
    s.sources = searchSources(files, s.drawList.List4);
  } else {
    s.sources = searchSources(files, s.drawList.List4);
    s.previousToggles = previousPlayToggles(files, run);
  }
  s.previousPlays = previousPlayList(files, s.winning);
  files.release(files.previousPlays());
  s.combo8 = previousPlaysCombo8(s.previousPlays);
  s.combo13 = selectionCombo13(files);
  files.release(files.selectionLines());
  s.nextPlays = nextPlayList(files);
  return s;
}

MainDisplay loadMainLists(const std::filesystem::path& installFolder, std::string_view today) {
  MainDisplay d;
  DisplayFiles files(installFolder);
  const std::string date = trimBlanks(today);
  d.Label1 = currentDateLabel(date);
  d.rollover = rollCalendarOver(files, todayYear(date));
  d.dateLists = writeDateLists(files);
  d.nextPlay = nextPlayDate(files, date);
  d.previousDates = previousPlayDates(files, date);
  d.display = displayLists(files, DisplayRun::StartUp);
  // Asked after the lists, which have read the draws and the next plays
  // already.
  d.offer = updateOffer(OfferMoment::StartUp, offerFiles(files, d.previousDates.Combo1Text));
  d.failures = files.failures();
  return d;
}

RefreshedDisplay refreshMainLists(const std::filesystem::path& installFolder) {
  RefreshedDisplay r;
  DisplayFiles files(installFolder);
  r.display = displayLists(files, DisplayRun::Refresh);
  r.offer = updateOffer(OfferMoment::Refresh, offerFiles(files));
  r.failures = files.failures();
  return r;
}

}  // namespace marnolt
