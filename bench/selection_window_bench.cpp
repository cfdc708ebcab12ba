// The play-selection window on installations of 1,000 and 100,000 previous
// plays (offscreen): opening it (its load reads the play files and empties the
// current selections), opening its list of previous plays, and "Done" (one
// current selection committed).
//
// The floor of each size is the play files the load reads, read whole with one
// read() each and their lines counted with memchr. Printed after the run: each
// step over the floor of its size, and each step at 100,000 over the same step
// at 1,000 (the lists fill lazily, so the aim is that opening the list costs
// the same at both sizes, "Done" little more at 100,000 although it reads the
// previous plays again, beside its three synced file writes, and opening the
// window no more than reading the files).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "platform/message_box.h"
#include "files/paths.h"
#include "records/records.h"
#include "selection/Form5.h"
#include "selection/Form5_controls.h"
#include "tools/sample_installation.h"

namespace {

namespace fs = std::filesystem;
using namespace marnolt;

constexpr std::size_t kSmall = 1'000;
constexpr std::size_t kLarge = 100'000;

std::map<std::size_t, fs::path> g_folders;

const fs::path& folderOf(std::size_t plays) { return g_folders.at(plays); }

std::vector<fs::path> filesTheLoadReads(const fs::path& folder) {
  return {resolvePath(folder, files::kNextPlays), resolvePath(folder, files::kPreviousPlays)};
}

// One selection waiting to be committed.
void writeOneSelection(const fs::path& folder) {
  const std::vector<PlayRecord> next = readPlayRecords(resolvePath(folder, files::kNextPlays));
  writePlayRecords(resolvePath(folder, files::kCurrentSelections), {next.front()});
}

void PlainRead(benchmark::State& state) {
  const auto files = filesTheLoadReads(folderOf(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(bench::readAndCountLines(files));
}
BENCHMARK(PlainRead)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);

void OpenWindow(benchmark::State& state) {
  Form5 window(nullptr, folderOf(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) {
    window.show();
    state.PauseTiming();
    window.unload();
    state.ResumeTiming();
  }
}
BENCHMARK(OpenWindow)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);

// The previous plays' drop-down opened and closed again.
void OpenPreviousPlays(benchmark::State& state) {
  Form5 window(nullptr, folderOf(static_cast<std::size_t>(state.range(0))));
  window.show();
  for (auto _ : state) {
    window.Combo7->showPopup();
    QCoreApplication::processEvents();
    window.Combo7->hidePopup();
  }
  window.unload();
}
BENCHMARK(OpenPreviousPlays)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);

void Done(benchmark::State& state) {
  const fs::path& folder = folderOf(static_cast<std::size_t>(state.range(0)));
  Form5 window(nullptr, folder);
  window.show();
  for (auto _ : state) {
    state.PauseTiming();
    writeOneSelection(folder);
    state.ResumeTiming();
    window.Command5_Click();
  }
  window.unload();
}
BENCHMARK(Done)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);

std::string name(const std::string& step, std::size_t plays) {
  return step + "/" + std::to_string(plays);
}

}  // namespace

int main(int argc, char** argv) {
  if (!bench::initialize(&argc, argv)) return 1;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  MessageBox::Recorder boxes;  // a box would wait for a click no one gives

  bench::TempFolder root;
  for (std::size_t plays : {kSmall, kLarge}) {
    sample::Options options = bench::sampleOptions(1'000, 20, plays);
    options.nextPlays = 6;
    const fs::path folder = root.path() / std::to_string(plays);
    sample::writeInstallation(folder, options);
    g_folders[plays] = folder;
  }

  bench::RatioReporter reporter;
  bench::run(reporter);
  for (const char* step : {"OpenWindow", "OpenPreviousPlays", "Done"}) {
    for (std::size_t plays : {kSmall, kLarge}) {
      bench::printRatio(name(step, plays) + " over the plain read",
                        reporter.ratio(name(step, plays), name("PlainRead", plays)));
    }
    bench::printRatio(std::string(step) + " at 100,000 over 1,000",
                      reporter.ratio(name(step, kLarge), name(step, kSmall)));
  }
  for (const auto& box : boxes.shown) {
    std::fprintf(stderr, "the window said: %s\n", box.text.toLocal8Bit().constData());
  }
  return 0;
}
