// The whole program from its start to its first painted main window
// (offscreen), on a 1,000-draw / 1,000-play and a 100,000-draw /
// 100,000-play installation written by marnolt-sample.
//
// Each start runs in a child process of its own (this program, started again
// with --child FOLDER), so that the two sizes share no heap: the child builds
// the window as the program does, shows it, and says so on its standard output
// once the window has been painted; the parent takes the time from the start
// to that word and the child's peak memory (max RSS) when it has ended.
// The floor is every file of the installation read whole with one read() and
// its lines counted with memchr. Printed after the run: start-up and peak
// memory at 100,000/100,000 over those at 1,000/1,000 (targets: at most 2 and
// at most 1.5), and each start-up over its own floor.
//
// Then, once each, the 1,000-draw start-up with one file replaced by garbage
// of the shapes that cost the most per byte read (a zero-filled or cut draw
// history, files of nothing but separators, empty records of two lengths in
// turn, recent draws whose date changes at every record, calendars of
// nothing but draw days, plays while a roll-over's switch is under way) or
// by a file over the size cap (refused unread): the peak memory it adds over
// the sound start-up, over the garbage file's size (target: at most 4).

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench_support.h"
#include "mainwindow/Form1.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "files/paths.h"
#include "records/record_scan.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace marnolt;

struct Size {
  const char* name;
  std::size_t draws;
  std::size_t plays;
};
constexpr Size kSmall{"1000", 1'000, 1'000};
constexpr Size kLarge{"100000", 100'000, 100'000};

std::string g_self;
std::map<std::string, fs::path> g_folders;
std::map<std::string, long> g_peakKiB;  // the largest max RSS seen per size

// ---- The child: the program up to its first paint ---------------------------

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // Once this paint and the children's, queued behind it, are done.
      QTimer::singleShot(0, [] {
        std::fputs("painted\n", stdout);
        std::fflush(stdout);
        std::_Exit(0);  // the window is not torn down: that is not start-up
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

int runChild(int argc, char** argv, const fs::path& folder) {
  fs::current_path(folder);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  app.setApplicationName("Marnolt");
  MessageBox::Recorder boxes;  // a box would wait for a click no one gives
  Form1 window;
  for (const auto& box : boxes.shown) {
    std::fprintf(stderr, "start-up said: %s\n", box.text.toLocal8Bit().constData());
  }
  FirstPaint paint;
  window.installEventFilter(&paint);
  window.show();
  return app.exec();
}

// ---- The parent ---------------------------------------------------------------

void runOrThrow(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    throw std::runtime_error("could not start " + args[0]);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(args[0] + " failed");
}

fs::path writeInstallation(const fs::path& root, const Size& size) {
  const fs::path folder = root / size.name;
  runOrThrow({MARNOLT_SAMPLE_TOOL, "--out", folder.string(), "--today", Clock::today(),
              "--draws", std::to_string(size.draws), "--recent", "20", "--previous-plays",
              std::to_string(size.plays), "--next-plays", "6"});
  return folder;
}

// One start: seconds to the first paint, and the child's max RSS in KiB.
std::pair<double, long> startOnce(const fs::path& folder) {
  const auto start = std::chrono::steady_clock::now();
  const bench::Child child = bench::startWithOutput({g_self, "--child", folder.string()});
  const int output = child.output;
  const pid_t pid = child.pid;
  char word[16] = {};
  std::size_t got = 0;
  while (got < sizeof word - 1) {
    const ssize_t n = ::read(output, word + got, sizeof word - 1 - got);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
    if (std::strchr(word, '\n')) break;
  }
  const auto painted = std::chrono::steady_clock::now();
  ::close(output);
  int status = 0;
  struct rusage usage {};
  ::wait4(pid, &status, 0, &usage);
  if (std::strncmp(word, "painted", 7) != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("the child did not paint its window");
  }
  return {std::chrono::duration<double>(painted - start).count(), usage.ru_maxrss};
}

void StartUp(benchmark::State& state, const Size& size) {
  const fs::path& folder = g_folders.at(size.name);
  for (auto _ : state) {
    try {
      const auto [seconds, peakKiB] = startOnce(folder);
      state.SetIterationTime(seconds);
      long& peak = g_peakKiB[size.name];
      if (peakKiB > peak) peak = peakKiB;
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      break;
    }
  }
  state.counters["peak_MiB"] = static_cast<double>(g_peakKiB[size.name]) / 1024.0;
}

void Floor(benchmark::State& state, const Size& size) {
  const std::vector<fs::path> all = bench::filesUnder(g_folders.at(size.name));
  for (auto _ : state) benchmark::DoNotOptimize(bench::readAndCountLines(all));
}

// ---- Garbage files ------------------------------------------------------------

// The garbage is written in pieces, never held whole: a child's peak memory
// counts from the parent's peak at the spawn.
struct Garbage {
  const char* label;
  const char* relative;  // the file replaced, under the installation
  void (*write)(const fs::path& folder, const fs::path& target);
};

// Just under the size cap, so that the file is read; and a smaller size for
// the shapes that cost the most per byte.
constexpr std::uintmax_t kGarbageBytes = std::uintmax_t{30} << 20;
constexpr std::uintmax_t kShapeBytes = std::uintmax_t{16} << 20;
static_assert(kGarbageBytes < kRecordFileSizeCap);

// `records` one after another, over and over, up to about `bytes`.
void writeRepeated(const fs::path& target, std::uintmax_t bytes,
                   std::initializer_list<std::string_view> records) {
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  std::string piece;
  while (piece.size() < (std::size_t{1} << 16)) {
    for (std::string_view record : records) piece += record;
  }
  for (std::uintmax_t n = 0; n < bytes; n += piece.size()) out << piece;
}

void writeZeros(const fs::path&, const fs::path& target) {
  std::ofstream(target, std::ios::binary | std::ios::trunc).close();
  fs::resize_file(target, kGarbageBytes);
}
// Sparse: one byte over the cap, refused before a byte of it is read.
void writeOverTheCap(const fs::path&, const fs::path& target) {
  std::ofstream(target, std::ios::binary | std::ios::trunc).close();
  fs::resize_file(target, kRecordFileSizeCap + 1);
}
void writeSeparators(const fs::path&, const fs::path& target) {
  writeRepeated(target, kShapeBytes, {",,,,,,,,,\n"});
}
// Empty records of two lengths in turn: the lines made of them differ in
// length too.
void writeDrawsOfTwoLengths(const fs::path&, const fs::path& target) {
  writeRepeated(target, kShapeBytes, {",,,,,,,,,\n", "1,,,,,,,,,\n"});
}
void writeAmountsOfTwoLengths(const fs::path&, const fs::path& target) {
  writeRepeated(target, kShapeBytes, {",,,,\n", "1,,,,\n"});
}
void writePlaysOfTwoLengths(const fs::path&, const fs::path& target) {
  writeRepeated(target, kShapeBytes, {",,,,,,,\n", "1,,,,,,,\n"});
}
// One-item records, empty and of one byte in turn.
void writeSelectionsOfTwoLengths(const fs::path&, const fs::path& target) {
  writeRepeated(target, kShapeBytes, {"1,,"});
}
// Draws of no numbers whose date changes at every record.
void writeAlternatingDates(const fs::path&, const fs::path& target) {
  writeRepeated(target, kShapeBytes,
                {"\"01\",\"02\",\"2020\",,,,,,,\r\n", "\"01\",\"03\",\"2020\",,,,,,,\r\n"});
}
// Draws of no numbers, each of a date of its own.
void writeDistinctDates(const fs::path&, const fs::path& target) {
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  std::string piece;
  std::uintmax_t written = 0;
  for (unsigned n = 0; written < kShapeBytes; ++n) {
    piece += std::to_string(n) + ",,,,,,,,,\n";
    if (piece.size() >= (std::size_t{1} << 16)) {
      out << piece;
      written += piece.size();
      piece.clear();
    }
  }
}
// The same in the previous plays while a roll-over's switch is under way:
// the start-up finishes it, writing the backup from the plays.
void writePlaysUnderSwitch(const fs::path& folder, const fs::path& target) {
  writePlaysOfTwoLengths(folder, target);
  std::ofstream(resolvePath(folder, files::kRollOverMarker), std::ios::binary)
      << "QVL6MEG3.PLY and QVL6MEG4.PLY are being put in place of QVL6MEG1.PLY and "
         "QVL6MEG2.PLY.\r\n";
}
// A calendar of nothing but draw days without dates.
void writeDrawDays(const fs::path&, const fs::path& target) {
  writeRepeated(target, kShapeBytes, {",,,,,2\n"});
}
// The sound history repeated, then cut inside a record.
void writeCutHistory(const fs::path& folder, const fs::path& target) {
  std::ifstream in(resolvePath(folder, files::kDrawHistory), std::ios::binary);
  const std::string history(std::istreambuf_iterator<char>(in), {});
  std::uintmax_t size = 0;
  {
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    for (; size + history.size() < kGarbageBytes; size += history.size()) out << history;
  }
  fs::resize_file(target, size - 7);
}
// One play that wins against the newest draw, over and over, as short as a
// record of it can be.
void writeWinningPlays(const fs::path& folder, const fs::path& target) {
  std::ifstream in(resolvePath(folder, files::kRecentDraws), std::ios::binary);
  std::string first;
  std::getline(in, first);
  std::string play;
  std::size_t item = 0;
  for (std::size_t at = 0; at < first.size() && item < 6; ++at) {
    const char c = first[at];
    if (c == '"' || c == '\r') continue;
    if (c == ',') {
      ++item;
      // The date's three items make the play's one date.
      play += item < 3 ? '-' : ',';
      continue;
    }
    play += c;
  }
  play += ",,,\n";
  writeRepeated(target, kShapeBytes, {play});
}

const Garbage kGarbage[] = {
    {"zero-filled QVLNUM62.Dat", "QVLNUMBERS/QVL6MEG/QVLNUM62.Dat", writeZeros},
    {"cut QVLNUM62.Dat", "QVLNUMBERS/QVL6MEG/QVLNUM62.Dat", writeCutHistory},
    {"QVLNUM62.Dat over the size cap", "QVLNUMBERS/QVL6MEG/QVLNUM62.Dat", writeOverTheCap},
    {"QVL6ROLL.PND over the size cap", "QVLNUMBERS/QVL6MEG/QVL6ROLL.PND", writeOverTheCap},
    {"empty draws of two lengths in QVLNUM62.Dat", "QVLNUMBERS/QVL6MEG/QVLNUM62.Dat",
     writeDrawsOfTwoLengths},
    {"separators in QVLNUM6.Dat", "QVLNUMBERS/QVL6MEG/QVLNUM6.Dat", writeSeparators},
    {"alternating dates in QVLNUM6.Dat", "QVLNUMBERS/QVL6MEG/QVLNUM6.Dat", writeAlternatingDates},
    {"a date per record in QVLNUM6.Dat", "QVLNUMBERS/QVL6MEG/QVLNUM6.Dat", writeDistinctDates},
    {"empty amounts of two lengths in QvlMeg.Win", "QVLNUMBERS/QVL6MEG/QvlMeg.Win",
     writeAmountsOfTwoLengths},
    {"separators in QVL6MEG9.Sel", "QVLNUMBERS/QVL6MEG/QVL6MEG9.Sel", writeSeparators},
    {"selections of two lengths in QVL6MEG9.Sel", "QVLNUMBERS/QVL6MEG/QVL6MEG9.Sel",
     writeSelectionsOfTwoLengths},
    {"empty plays of two lengths in QVL6MEG2.PLY", "QVLNUMBERS/QVL6MEG/QVL6MEG2.PLY",
     writePlaysOfTwoLengths},
    {"the same with a roll-over's switch under way", "QVLNUMBERS/QVL6MEG/QVL6MEG2.PLY",
     writePlaysUnderSwitch},
    {"one winning play over and over in QVL6MEG2.PLY", "QVLNUMBERS/QVL6MEG/QVL6MEG2.PLY",
     writeWinningPlays},
    {"empty plays of two lengths in QVL6MEG1.PLY", "QVLNUMBERS/QVL6MEG/QVL6MEG1.PLY",
     writePlaysOfTwoLengths},
    {"separators in QVLNUM32.Dte", "QVLNUM32.Dte", writeSeparators},
    {"draw days in QVLNUM32.Dte", "QVLNUM32.Dte", writeDrawDays},
    {"draw days in QVLNUM2.Dte", "QVLNUM2.Dte", writeDrawDays},
};

void reportGarbage(const fs::path& root, long soundKiB) {
  for (const Garbage& g : kGarbage) {
    const fs::path folder = root / "garbage";
    fs::remove_all(folder);
    fs::copy(g_folders.at(kSmall.name), folder, fs::copy_options::recursive);
    const fs::path target = resolvePath(folder, g.relative);
    g.write(folder, target);
    const auto size = static_cast<double>(fs::file_size(target));
    try {
      const auto [seconds, peakKiB] = startOnce(folder);
      std::printf("%s (%.0f MiB): start-up %.2f s, peak %.1f MiB\n", g.label, size / (1 << 20),
                  seconds, peakKiB / 1024.0);
      bench::printRatio("  added peak over its size (target: at most 4)",
                        static_cast<double>(peakKiB - soundKiB) * 1024.0 / size);
    } catch (const std::exception& e) {
      std::printf("%s: %s\n", g.label, e.what());
    }
    fs::remove_all(folder);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return runChild(1, argv, argv[2]);
  if (!bench::initialize(&argc, argv)) return 1;
  g_self = fs::canonical("/proc/self/exe").string();

  bench::TempFolder root;
  for (const Size& size : {kSmall, kLarge}) g_folders[size.name] = writeInstallation(root.path(), size);
  std::printf("installations: %s and %s draws/plays, written by marnolt-sample\n", kSmall.name,
              kLarge.name);

  for (const Size* size : {&kSmall, &kLarge}) {
    const std::string suffix = size->name;
    benchmark::RegisterBenchmark(("StartUp" + suffix).c_str(),
                                 [size](benchmark::State& s) { StartUp(s, *size); })
        ->UseManualTime()
        ->Iterations(1)
        ->Apply(bench::repeated);
    benchmark::RegisterBenchmark(("Floor" + suffix).c_str(),
                                 [size](benchmark::State& s) { Floor(s, *size); })
        ->Apply(bench::repeated);
  }

  bench::RatioReporter reporter;
  bench::run(reporter);
  bench::printRatio("start-up 100000/1000 time ratio (target: at most 2)",
                    reporter.ratio("StartUp100000", "StartUp1000"));
  const long small = g_peakKiB[kSmall.name], large = g_peakKiB[kLarge.name];
  if (small > 0 && large > 0) {
    std::printf("peak memory: %.1f MiB at 1000, %.1f MiB at 100000\n", small / 1024.0,
                large / 1024.0);
    bench::printRatio("peak memory 100000/1000 ratio (target: at most 1.5)",
                      static_cast<double>(large) / static_cast<double>(small));
  } else {
    bench::printRatio("peak memory 100000/1000 ratio", std::nullopt);
  }
  bench::printRatio("start-up 1000 over its floor", reporter.ratio("StartUp1000", "Floor1000"));
  bench::printRatio("start-up 100000 over its floor",
                    reporter.ratio("StartUp100000", "Floor100000"));
  if (small > 0) reportGarbage(root.path(), small);
  return 0;
}
