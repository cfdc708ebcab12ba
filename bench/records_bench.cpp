// Reading the draw history.
//
// Writes a sample installation whose QVLNUM62.Dat holds 100,000 draws into a
// temporary folder, then measures on that file:
//   - ScanDrawRecords: the reader proper, the file read once and every record's
//     ten items given as views into its text;
//   - ReadDrawRecords: the reader with every record copied into a DrawRecord
//     of ten strings;
//   - CountLinesMemchr: the baseline, the file read whole into memory and its
//     lines counted with memchr.
// Both read the file from disk into memory on every iteration. The last line
// printed are "reader/memchr throughput ratio: X", the reader's speed over the
// baseline's (same bytes, so the baseline's time over the reader's; the aim
// is at least 0.33), and the same for the copies into DrawRecords.

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "bench_support.h"
#include "files/paths.h"
#include "records/record_scan.h"
#include "records/records.h"
#include "tools/sample_installation.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kDraws = 100000;

fs::path g_history;
std::uintmax_t g_bytes = 0;

void ReadDrawRecords(benchmark::State& state) {
  for (auto _ : state) {
    marnolt::RecordReader reader = marnolt::RecordFile::openForReading(g_history);
    std::vector<marnolt::DrawRecord> draws;
    reader.forEachRecord(marnolt::kDrawRecordShape, [&](const marnolt::DrawViews& items) {
      draws.push_back(marnolt::DrawRecord::fromItems(items));
    });
    if (draws.size() != kDraws + 1) state.SkipWithError("unexpected record count");
    benchmark::DoNotOptimize(draws.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_bytes));
}
BENCHMARK(ReadDrawRecords)->Unit(benchmark::kMillisecond);

void ScanDrawRecords(benchmark::State& state) {
  for (auto _ : state) {
    const marnolt::FileText text = marnolt::FileText::read(g_history);
    marnolt::RecordScanner scanner(text.view());
    std::size_t records = 0;
    const bool whole = scanner.forEachRecord(marnolt::kDrawRecordShape, [&](const auto& items) {
      benchmark::DoNotOptimize(items.data());
      ++records;
    });
    if (!whole || records != kDraws + 1) state.SkipWithError("unexpected record count");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_bytes));
}
BENCHMARK(ScanDrawRecords)->Unit(benchmark::kMillisecond);

void CountLinesMemchr(benchmark::State& state) {
  for (auto _ : state) {
    const std::size_t lines = marnolt::bench::readAndCountLines(g_history);
    if (lines != kDraws + 1) state.SkipWithError("unexpected line count");
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_bytes));
}
BENCHMARK(CountLinesMemchr)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!marnolt::bench::initialize(&argc, argv)) return 1;

  marnolt::bench::TempFolder folder;
  marnolt::sample::Options options;
  options.today = "12-12-2026";
  options.draws = kDraws;
  options.previousPlays = 0;
  options.nextPlays = 0;
  marnolt::sample::writeInstallation(folder.path(), options);
  g_history = marnolt::resolvePath(folder.path(), marnolt::files::kDrawHistory);
  g_bytes = fs::file_size(g_history);
  std::cout << "draw history: " << kDraws + 1 << " records, " << g_bytes << " bytes\n";

  marnolt::bench::RatioReporter reporter;
  marnolt::bench::run(reporter);
  // The same bytes: the baseline's time over the reader's is the reader's
  // speed over the baseline's.
  marnolt::bench::printRatio("reader/memchr throughput ratio",
                             reporter.ratio("CountLinesMemchr", "ScanDrawRecords"));
  marnolt::bench::printRatio("DrawRecord copies/memchr throughput ratio",
                             reporter.ratio("CountLinesMemchr", "ReadDrawRecords"));
  return 0;
}
