// Fuzz target: the three searches over the draw history and the
// winning-tickets search, over histories and play files of any text (items
// of any width, quotes anywhere, records cut short). Each must never touch
// memory outside what it owns, and must give exactly what a plain model
// gives: the files read record by record as owned texts, every item compared
// as text, as the searches' rules say.
//
// The input is text. Its first line holds the searches' choices, fields
// separated by '|':
//     number|group-play code|caption 1|...|caption 6|highlighted toggles
// the last field naming the highlighted toggles by their places 0 to 5 (as
// "05"); then comes the draw history, and after a form feed the previous
// plays (no form feed: there is no plays file).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mainwindow/winning_tickets.h"
#include "platform/colours.h"
#include "platform/line_table.h"
#include "files/paths.h"
#include "files/record_error.h"
#include "records/record_file.h"
#include "search/searches.h"

namespace {

namespace fs = std::filesystem;
using marnolt::Items;
using marnolt::LineTable;
using marnolt::RecordError;
namespace search = marnolt::search;

fs::path gFolder;  // the installation folder the searches read

[[noreturn]] void disagree(const std::string& what) {
  std::fprintf(stderr, "The search and its model disagree: %s\n", what.c_str());
  std::abort();
}

// ---- The input ------------------------------------------------------------------

struct Input {
  std::string number;
  std::string key;
  search::ToggleRow row;
  std::vector<std::size_t> lit;  // the highlighted toggles, in row order
  std::string history;
  std::optional<std::string> plays;
};

Input parse(std::string_view data) {
  Input in;
  const std::size_t lineEnd = data.find('\n');
  const std::string_view head = data.substr(0, lineEnd);
  const std::string_view rest =
      lineEnd == std::string_view::npos ? std::string_view() : data.substr(lineEnd + 1);

  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t bar = head.find('|', start);
    fields.push_back(head.substr(start, bar == std::string_view::npos ? bar : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  const auto field = [&](std::size_t i) {
    return i < fields.size() ? std::string(fields[i]) : std::string();
  };
  in.number = field(0);
  in.key = field(1);
  for (std::size_t i = 0; i < in.row.size(); ++i) in.row[i].caption = field(2 + i);
  for (char c : field(8)) {
    if (c >= '0' && c <= '5') in.row[static_cast<std::size_t>(c - '0')].backColor = marnolt::kToggleChosen;
  }
  for (std::size_t i = 0; i < in.row.size(); ++i) {
    if (in.row[i].highlighted()) in.lit.push_back(i);
  }

  const std::size_t formFeed = rest.find('\f');
  in.history = std::string(rest.substr(0, formFeed));
  if (formFeed != std::string_view::npos) in.plays = std::string(rest.substr(formFeed + 1));
  return in;
}

void writeFile(std::string_view relative, const std::string& text) {
  std::ofstream out(gFolder / relative, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) disagree("the fuzz target could not write its files");
}

// ---- The model ------------------------------------------------------------------

// Every whole record of k items, read one by one as owned texts.
struct Records {
  std::vector<Items> records;
  bool whole = true;  // false: the text ends inside a record
};

Records readRecords(const std::string& text, std::size_t k) {
  Records read;
  marnolt::RecordReader reader{std::string_view(text)};
  try {
    while (!reader.atEnd()) read.records.push_back(reader.readRecord(k));
  } catch (const RecordError&) {
    read.whole = false;
  }
  return read;
}

// Item places of a draw and of a play.
constexpr std::size_t kDrawBall = 3, kDrawMega = 8, kDrawGroup = 9;
constexpr std::size_t kPlayDate = 0, kPlayBall = 1, kPlayMega = 6;

std::string drawDate(const Items& draw) { return draw[0] + "-" + draw[1] + "-" + draw[2]; }

std::string drawLine(const Items& draw) {
  std::string line = " " + drawDate(draw) + "    ";
  for (std::size_t i = 0; i < 5; ++i) line += (i > 0 ? " " : "") + draw[kDrawBall + i];
  return line + "   " + draw[kDrawMega] + "     " + draw[kDrawGroup];
}

std::string winnerLine(const Items& play) {
  std::string line = " " + play[kPlayDate] + "   ";
  for (std::size_t i = 0; i < 5; ++i) line += (i > 0 ? " " : "") + play[kPlayBall + i];
  return line + "   " + play[kPlayMega];
}

// True when the draw holds `number` among its white balls, or its Mega Ball.
bool holds(const Items& draw, const std::string& number, bool withMegaBall) {
  for (std::size_t i = 0; i < 5; ++i) {
    if (draw[kDrawBall + i] == number) return true;
  }
  return withMegaBall && draw[kDrawMega] == number;
}

int score(const Items& play, const Items& draw) {
  int points = 0;
  for (std::size_t i = 0; i < 5; ++i) {
    for (std::size_t j = 0; j < 5; ++j) {
      if (play[kPlayBall + j] == draw[kDrawBall + i]) {
        ++points;
        break;
      }
    }
  }
  return play[kPlayMega] == draw[kDrawMega] ? points + 5 : points;
}

// ---- Comparing ------------------------------------------------------------------

std::vector<std::string> linesOf(const LineTable& table) {
  return std::vector<std::string>(table.begin(), table.end());
}

void compareLines(const LineTable& got, const std::vector<std::string>& want, const char* what) {
  if (linesOf(got) != want) {
    disagree(std::string(what) + ": " + std::to_string(got.size()) + " lines against " +
             std::to_string(want.size()));
  }
}

void compareText(const std::string& got, const std::string& want, const char* what) {
  if (got != want) disagree(std::string(what) + ": \"" + got + "\" against \"" + want + "\"");
}

// Runs `step`; nothing when it throws a RecordError.
template <typename Step>
auto attempt(Step step) -> std::optional<decltype(step())> {
  try {
    return step();
  } catch (const RecordError&) {
    return std::nullopt;
  }
}

// A search that reads the whole history either fails on a history cut short
// or finds the draws `matches` accepts.
template <typename Matches>
void checkSearch(const std::optional<search::SearchResult>& got, const Records& history,
                 Matches matches, const std::string& summary, const char* what) {
  if (!history.whole) {
    if (got) disagree(std::string(what) + " searched a history cut short");
    return;
  }
  if (!got) disagree(std::string(what) + " failed on a whole history");
  std::vector<std::string> lines;
  for (const Items& draw : history.records) {
    if (matches(draw)) lines.push_back(drawLine(draw));
  }
  compareLines(got->lines, lines, what);
  compareText(got->summary, summary, what);
}

void checkNumberSearch(const Input& in, const Records& history) {
  const auto got = attempt([&] { return search::searchByNumber(gFolder, in.number); });
  std::size_t count = 0;
  for (const Items& draw : history.records) count += holds(draw, in.number, true) ? 1 : 0;
  checkSearch(
      got, history, [&](const Items& draw) { return holds(draw, in.number, true); },
      " " + in.number + "  Have Played:  " + std::to_string(count) + "   Times",
      "the search by number");
}

void checkGroupPlaySearch(const Input& in, const Records& history) {
  const auto got = attempt([&] { return search::searchByGroupPlay(gFolder, in.key); });
  std::size_t count = 0;
  for (const Items& draw : history.records) count += draw[kDrawGroup] == in.key ? 1 : 0;
  checkSearch(
      got, history, [&](const Items& draw) { return draw[kDrawGroup] == in.key; },
      " " + in.key + "  Played:  " + std::to_string(count), "the search by group-play code");
}

void checkCombinationSearch(const Input& in, const Records& history) {
  const auto got = attempt([&] { return search::searchCombination(gFolder, in.row); });
  const std::size_t chosen = in.lit.size();
  if (chosen < 2 || chosen > 3) {
    // Nothing is read past opening the file.
    if (!got) disagree("the combination search read the history without searching");
    const auto outcome =
        chosen < 2 ? search::CombinationOutcome::NotSearched : search::CombinationOutcome::TooMany;
    if (got->outcome != outcome || !got->result.lines.empty() || !got->result.summary.empty()) {
      disagree("the combination search searched " + std::to_string(chosen) + " numbers");
    }
    return;
  }
  if (got && got->outcome != search::CombinationOutcome::Searched) {
    disagree("the combination search did not search two or three numbers");
  }
  std::vector<std::string> numbers;
  for (std::size_t i : in.lit) numbers.push_back(in.row[i].caption);
  const bool whiteOnly = in.lit == std::vector<std::size_t>{0, 1, 2} ||
                         in.lit == std::vector<std::size_t>{0, 1, 3};
  const auto matches = [&](const Items& draw) {
    for (const std::string& number : numbers) {
      if (!holds(draw, number, !whiteOnly)) return false;
    }
    return true;
  };
  std::size_t count = 0;
  for (const Items& draw : history.records) count += matches(draw) ? 1 : 0;
  std::string summary = " ";
  for (std::size_t i = 0; i < numbers.size(); ++i) summary += (i > 0 ? " && " : "") + numbers[i];
  summary += (numbers.size() == 3 ? "     " : "            ") + std::to_string(count) + "  Times.";
  checkSearch(got ? std::optional(got->result) : std::nullopt, history, matches, summary,
              "the combination search");
}

// ---- Winning tickets --------------------------------------------------------------

// What the winning-tickets search shows, as the model finds it: every winner
// as its play and its place in the file.
struct Winner {
  const Items* play;
  std::size_t number;
};

marnolt::WinningTickets ticketsOf(const std::vector<Winner>& winners, bool numbered) {
  marnolt::WinningTickets tickets;
  std::vector<std::string> lines;
  for (const Winner& w : winners) {
    const std::string& date = (*w.play)[kPlayDate];
    tickets.notes.push_back(numbered ? " " + date + "   Winning Ticket... Play Number " +
                                           std::to_string(w.number)
                                     : " " + date + "   Winning Ticket... ");
    tickets.winnerLines.push_back(winnerLine(*w.play));
    lines.push_back(winnerLine(*w.play));
  }
  const bool firstToText = !winners.empty() && winners.front().number == 1;
  if (firstToText) tickets.comboText = lines.front();
  for (std::size_t i = firstToText ? 1 : 0; i < lines.size(); ++i) tickets.comboItems.push_back(lines[i]);
  return tickets;
}

void compareTickets(const std::optional<marnolt::WinningTickets>& got,
                    const std::optional<marnolt::WinningTickets>& want, const char* what) {
  if (got.has_value() != want.has_value()) {
    disagree(std::string(what) + (got ? " found tickets where it must fail" : " failed"));
  }
  if (!got) return;
  compareLines(got->notes, linesOf(want->notes), what);
  compareLines(got->winnerLines, linesOf(want->winnerLines), what);
  compareText(got->comboText, want->comboText, what);
  compareLines(got->comboItems, linesOf(want->comboItems), what);
}

// Every previous play against the first draw of the history of its date.
std::optional<marnolt::WinningTickets> anyWinnersModel(const Records& history,
                                                       const std::optional<std::string>& playsText) {
  if (history.records.empty() || !playsText) return std::nullopt;
  const Records plays = readRecords(*playsText, 8);
  if (!plays.whole) return std::nullopt;
  if (plays.records.empty()) return marnolt::WinningTickets{{}, {}, std::string(marnolt::kNoPlaysToSearch), {}};
  std::vector<Winner> winners;
  for (std::size_t i = 0; i < plays.records.size(); ++i) {
    const Items& play = plays.records[i];
    const Items* draw = nullptr;
    for (const Items& d : history.records) {
      if (drawDate(d) == play[kPlayDate]) {
        draw = &d;
        break;
      }
    }
    // A play whose draw may lie past a cut in the history cannot be judged.
    if (draw == nullptr && !history.whole) return std::nullopt;
    if (draw != nullptr && score(play, *draw) >= 3) winners.push_back({&play, i + 1});
  }
  return ticketsOf(winners, false);
}

// The plays of the newest draw: from the first play of its date up to the
// first of another date after it, which is read but not examined.
std::optional<marnolt::WinningTickets> lottoWinnersModel(const Records& history,
                                                         const std::optional<std::string>& playsText) {
  if (history.records.empty() || !playsText) return std::nullopt;
  const Items& newest = history.records.front();
  const std::string latest = drawDate(newest);
  marnolt::RecordReader plays{std::string_view(*playsText)};
  if (plays.atEnd()) return marnolt::WinningTickets{{}, {}, std::string(marnolt::kNoPlaysToSearch), {}};
  std::vector<Items> won;
  std::vector<std::size_t> numbers;
  try {
    Items play = plays.readRecord(8);
    std::size_t number = 1;
    bool more = true;
    const auto next = [&] {
      if (plays.atEnd()) return false;
      play = plays.readRecord(8);
      ++number;
      return true;
    };
    while (more && play[kPlayDate] != latest) more = next();
    while (more && play[kPlayDate] == latest) {
      if (score(play, newest) >= 3) {
        won.push_back(play);
        numbers.push_back(number);
      }
      more = next();
    }
  } catch (const RecordError&) {
    return std::nullopt;
  }
  std::vector<Winner> list;
  for (std::size_t i = 0; i < won.size(); ++i) list.push_back({&won[i], numbers[i]});
  marnolt::WinningTickets tickets = ticketsOf(list, true);
  if (list.empty()) tickets.comboText = std::string(marnolt::kNoCurrentWinner);
  return tickets;
}

void checkWinningTickets(const Input& in, const Records& history) {
  using marnolt::WinnerSearch;
  const auto run = [&](WinnerSearch which) {
    return attempt([&] { return marnolt::searchWinningTickets(gFolder, which); });
  };
  // No search chosen: only the newest draw is read.
  const auto none = run(WinnerSearch::None);
  if (history.records.empty()) {
    if (none) disagree("the winning tickets found a newest draw in a history without one");
  } else {
    compareTickets(none, marnolt::WinningTickets{}, "the winning tickets of no search");
  }
  compareTickets(run(WinnerSearch::AnyWinners), anyWinnersModel(history, in.plays),
                 "the winning tickets of every play");
  compareTickets(run(WinnerSearch::LottoWinners), lottoWinnersModel(history, in.plays),
                 "the winning tickets of the newest draw");
}

void removeFolder() {
  std::error_code ignored;
  fs::remove_all(gFolder, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string name = (fs::temp_directory_path() / "marnolt-searches-fuzz-XXXXXX").string();
  if (::mkdtemp(name.data()) == nullptr) disagree("no temporary folder for the fuzz target");
  gFolder = name;
  fs::create_directories(gFolder / marnolt::files::kDataFolder);
  std::atexit(removeFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Input in = parse(std::string_view(reinterpret_cast<const char*>(data), size));
  writeFile(marnolt::files::kDrawHistory, in.history);
  if (in.plays) {
    writeFile(marnolt::files::kPreviousPlays, *in.plays);
  } else {
    std::error_code ignored;
    fs::remove(gFolder / marnolt::files::kPreviousPlays, ignored);
  }

  const Records history = readRecords(in.history, 10);
  checkNumberSearch(in, history);
  checkGroupPlaySearch(in, history);
  checkCombinationSearch(in, history);
  checkWinningTickets(in, history);
  return 0;
}
