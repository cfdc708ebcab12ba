// The data side of the main window's whole load (calendar, date lists, play
// dates, update offer and every display step) on a sample installation whose
// two draw files hold 100,000 draws each, with one amount per draw and
// 100,000 previous plays, against the floor: every file of the installation
// read whole with one read() and its lines counted with memchr. Filling the
// window's controls is not part of it: startup_bench measures the whole
// program.
// Both read the files from disk on every iteration. The last line printed is
// "load/plain read time ratio: X".

#include <benchmark/benchmark.h>
#include <filesystem>
#include <iostream>
#include <string>

#include "bench_support.h"
#include "mainwindow/display_steps.h"
#include "files/paths.h"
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
    // What the window fills: the long lists as shared tables.
    const auto display = loadMainLists(g_folder, kToday);
    if (!display.failures.empty()) state.SkipWithError("the sample could not be read");
    benchmark::DoNotOptimize(display.display.sources.Combo2to4Items.size());
  }
}
BENCHMARK(LoadMainDisplay)->Apply(bench::repeated);

// The floor: every file of the installation read whole with one read() and
// its lines counted with memchr.
void PlainRead(benchmark::State& state) {
  const std::vector<fs::path> all = bench::filesUnder(g_folder);
  for (auto _ : state) benchmark::DoNotOptimize(bench::readAndCountLines(all));
}
BENCHMARK(PlainRead)->Apply(bench::repeated);

}  // namespace

int main(int argc, char** argv) {
  if (!bench::initialize(&argc, argv)) return 1;

  bench::TempFolder folder;
  g_folder = folder.path();
  sample::writeInstallation(g_folder, bench::sampleOptions(kDraws, kDraws, kPlays));
  std::cout << "sample: " << kDraws << " draws in each draw file, " << kPlays
            << " previous plays\n";

  bench::RatioReporter reporter;
  bench::run(reporter);
  bench::printRatio("load/plain read time ratio", reporter.ratio("LoadMainDisplay", "PlainRead"));
  return 0;
}
