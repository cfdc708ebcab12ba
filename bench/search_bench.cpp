// The three searches over a 100,000-draw history, each against the floor:
// the same file read whole with one read() and its lines counted with memchr.
// After the run, each search's time is printed as a ratio to that read.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.h"
#include "files/paths.h"
#include "records/record_file.h"
#include "records/records.h"
#include "search/searches.h"

namespace {

namespace fs = std::filesystem;
using namespace marnolt;

constexpr std::size_t kDraws = 100'000;

// A history of kDraws generated draws, newest first, in the program's format.
class History {
 public:
  History() : newest_(bench::writeDrawHistory(folder_.path(), kDraws, 42).front()) {}

  const fs::path& folder() const { return folder_.path(); }
  fs::path file() const { return folder_.path() / files::kDrawHistory; }
  const DrawRecord& newest() const { return newest_; }

 private:
  bench::TempFolder folder_;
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
  for (std::size_t i : lit) row[i].backColor = kToggleChosen;
  return row;
}

// Each benchmark runs five times; the ratios use the medians.

// The floor: the file read whole with one read() and its lines counted.
void PlainRead(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(bench::readAndCountLines(history().file()));
}
BENCHMARK(PlainRead)->Apply(bench::repeated);

void SearchByNumber(benchmark::State& state) {
  const std::string number = history().newest().balls[0];
  for (auto _ : state) benchmark::DoNotOptimize(search::searchByNumber(history().folder(), number));
}
BENCHMARK(SearchByNumber)->Apply(bench::repeated);

void SearchByGroupPlay(benchmark::State& state) {
  const std::string key = history().newest().groupPlay;
  for (auto _ : state) benchmark::DoNotOptimize(search::searchByGroupPlay(history().folder(), key));
}
BENCHMARK(SearchByGroupPlay)->Apply(bench::repeated);

void SearchTwoNumbers(benchmark::State& state) {
  const search::ToggleRow row = newestRow({0, 5});
  for (auto _ : state) benchmark::DoNotOptimize(search::searchCombination(history().folder(), row));
}
BENCHMARK(SearchTwoNumbers)->Apply(bench::repeated);

void SearchThreeNumbers(benchmark::State& state) {
  const search::ToggleRow row = newestRow({1, 3, 4});
  for (auto _ : state) benchmark::DoNotOptimize(search::searchCombination(history().folder(), row));
}
BENCHMARK(SearchThreeNumbers)->Apply(bench::repeated);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithRatiosTo(argc, argv, "PlainRead",
                                "Ratio to one plain read of a " + std::to_string(kDraws) +
                                    "-draw history (target: at most 2)");
}
