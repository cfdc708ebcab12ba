// The data side of the main window's whole load (calendar, date lists, play
// dates, update offer and every display step) on a sample installation whose
// two draw files hold 100,000 draws each, with one amount per draw and
// 100,000 previous plays, against one plain read of the same files: each
// file parsed once into its records, nothing compared, kept or listed.
// Both read the files from disk on every iteration. The last line printed is
// "load/plain read time ratio: X"; the aim is below 3.

#include <benchmark/benchmark.h>
#include <filesystem>
#include <iostream>
#include <string>

#include "bench_support.h"
#include "mainwindow/main_display.h"
#include "records/paths.h"
#include "records/record_file.h"
#include "records/records.h"
#include "tools/sample_installation.h"

namespace {

namespace fs = std::filesystem;
using namespace marnolt;

constexpr std::size_t kDraws = 100'000;
constexpr std::size_t kPlays = 100'000;
constexpr const char* kToday = "12-12-2026";

fs::path g_folder;

void LoadMainDisplay(benchmark::State& state) {
  for (auto _ : state) {
    MainDisplay display = loadMainDisplay(g_folder, kToday);
    if (!display.failures.empty()) state.SkipWithError("the sample could not be read");
    benchmark::DoNotOptimize(display.display.sources.Combo2to4Items.data());
  }
}
BENCHMARK(LoadMainDisplay)->Unit(benchmark::kMillisecond);

void PlainRead(benchmark::State& state) {
  for (auto _ : state) {
    std::size_t records = 0;
    for (std::string_view calendar : {files::kCalendarCurrent, files::kCalendarDates}) {
      records += RecordFile::openForReading(resolvePath(g_folder, calendar)).readAll(6).size();
    }
    records += readDrawRecords(resolvePath(g_folder, files::kRecentDraws)).size();
    records += readDrawRecords(resolvePath(g_folder, files::kDrawHistory)).size();
    records += readAmountRecords(resolvePath(g_folder, files::kAmounts)).size();
    records += readPlayRecords(resolvePath(g_folder, files::kPreviousPlays)).size();
    records += readPlayRecords(resolvePath(g_folder, files::kNextPlays)).size();
    records += readSelectionLines(resolvePath(g_folder, files::kSelectionLines)).size();
    benchmark::DoNotOptimize(records);
  }
}
BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!bench::initialize(&argc, argv)) return 1;

  bench::TempFolder folder;
  g_folder = folder.path();
  sample::Options options;
  options.today = kToday;
  options.draws = kDraws;
  options.recent = kDraws;
  options.previousPlays = kPlays;
  sample::writeInstallation(g_folder, options);
  std::cout << "sample: " << kDraws << " draws in each draw file, " << kPlays
            << " previous plays\n";

  bench::RatioReporter reporter;
  bench::run(reporter);
  bench::printRatio("load/plain read time ratio", reporter.ratio("LoadMainDisplay", "PlainRead"));
  return 0;
}
