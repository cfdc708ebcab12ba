// The three searches over a 100,000-draw history, each against one plain
// read of the same file (every record's items read, nothing compared, kept
// or listed).
// After the run, each search's time is printed as a ratio to that read.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "records/paths.h"
#include "records/record_file.h"
#include "records/records.h"
#include "search/searches.h"
#include "tools/sample_installation.h"

namespace {

namespace fs = std::filesystem;
using namespace marnolt;

constexpr std::size_t kDraws = 100'000;

// A history of kDraws generated draws, newest first, in the program's format.
class History {
 public:
  History() {
    folder_ = fs::temp_directory_path() / ("marnolt-search-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder_ / files::kDataFolder);
    const sample::Date newest = sample::lastDrawDayBefore(*sample::parseDate("01-15-2025"));
    const std::vector<DrawRecord> draws = sample::makeDraws(newest, kDraws, 42);
    std::vector<Items> records;
    records.reserve(draws.size());
    for (const DrawRecord& d : draws) records.push_back(d.toItems());
    RecordFile::writeFile(file(), records);
    newest_ = draws.front();
  }
  ~History() {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  const fs::path& folder() const { return folder_; }
  fs::path file() const { return folder_ / files::kDrawHistory; }
  const DrawRecord& newest() const { return newest_; }

 private:
  fs::path folder_;
  DrawRecord newest_;
};

const History& history() {
  static const History h;
  return h;
}

search::ToggleRow newestRow(std::initializer_list<std::size_t> lit) {
  search::ToggleRow row;
  for (std::size_t i = 0; i < 5; ++i) row[i].caption = history().newest().balls[i];
  row[5].caption = history().newest().megaBall;
  for (std::size_t i : lit) row[i].backColor = search::kHighlighted;
  return row;
}

// Opens the file and reads every record's ten items, keeping none.
// Each benchmark runs five times; the ratios use the medians.
void Repeated(benchmark::internal::Benchmark* b) { b->Repetitions(5)->ReportAggregatesOnly(true); }

void PlainRead(benchmark::State& state) {
  for (auto _ : state) {
    RecordReader reader = RecordFile::openForReading(history().file());
    std::size_t records = 0;
    while (!reader.atEnd()) {
      benchmark::DoNotOptimize(reader.readRecord(DrawRecord::kItems));
      ++records;
    }
    benchmark::DoNotOptimize(records);
  }
}
BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond)->Apply(Repeated);

void SearchByNumber(benchmark::State& state) {
  const std::string number = history().newest().balls[0];
  for (auto _ : state) benchmark::DoNotOptimize(search::searchByNumber(history().folder(), number));
}
BENCHMARK(SearchByNumber)->Unit(benchmark::kMillisecond)->Apply(Repeated);

void SearchByGroupPlay(benchmark::State& state) {
  const std::string key = history().newest().groupPlay;
  for (auto _ : state) benchmark::DoNotOptimize(search::searchByGroupPlay(history().folder(), key));
}
BENCHMARK(SearchByGroupPlay)->Unit(benchmark::kMillisecond)->Apply(Repeated);

void SearchTwoNumbers(benchmark::State& state) {
  const search::ToggleRow row = newestRow({0, 5});
  for (auto _ : state) benchmark::DoNotOptimize(search::searchCombination(history().folder(), row));
}
BENCHMARK(SearchTwoNumbers)->Unit(benchmark::kMillisecond)->Apply(Repeated);

void SearchThreeNumbers(benchmark::State& state) {
  const search::ToggleRow row = newestRow({1, 3, 4});
  for (auto _ : state) benchmark::DoNotOptimize(search::searchCombination(history().folder(), row));
}
BENCHMARK(SearchThreeNumbers)->Unit(benchmark::kMillisecond)->Apply(Repeated);

// Prints as usual and keeps each benchmark's time for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
          !run.error_occurred) {
        times[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const auto base = reporter.times.find("PlainRead");
  if (base == reporter.times.end() || base->second <= 0) return 0;
  std::printf("\nRatio to one plain read of a %zu-draw history (target: below 1.5)\n", kDraws);
  for (const auto& [name, time] : reporter.times) {
    if (name == "PlainRead") continue;
    std::printf("  %-20s %.2f\n", name.c_str(), time / base->second);
  }
  return 0;
}
