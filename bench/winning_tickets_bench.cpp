// The winning-tickets search: 100,000 previous plays, each dated on a draw of
// a 100,000-draw history, against the floor: both files read whole with one
// read() each and their lines counted with memchr.
// Each runs five times; after the run, the median time of each search is
// printed as a ratio to that of the read.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench_support.h"
#include "mainwindow/winning_tickets.h"
#include "files/paths.h"
#include "records/record_file.h"
#include "records/records.h"

namespace {

namespace fs = std::filesystem;
using namespace marnolt;

constexpr std::size_t kDraws = 100'000;
constexpr std::size_t kPlays = 100'000;
// The newest draw's plays at the head of the previous-plays file.
constexpr std::size_t kLatestPlays = 10;

std::string twoDigits(unsigned n) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02u", n);
  return buffer;
}

// The two files in the program's format, in a temporary installation.
class Installation {
 public:
  Installation() {
    const std::vector<DrawRecord> draws = bench::writeDrawHistory(folder(), kDraws, 7);

    // Each play is dated on a draw of the history and picked at random, as a
    // player's plays are: about one in twenty wins, mostly by the Mega Ball.
    std::mt19937_64 random(11);
    std::vector<Items> plays;
    plays.reserve(kPlays);
    for (std::size_t i = 0; i < kPlays; ++i) {
      const DrawRecord& d = i < kLatestPlays ? draws.front() : draws[random() % draws.size()];
      PlayRecord p;
      p.date = d.date();
      std::vector<unsigned> pool(70);
      for (unsigned n = 0; n < 70; ++n) pool[n] = n + 1;
      std::shuffle(pool.begin(), pool.end(), random);
      std::sort(pool.begin(), pool.begin() + 5);
      for (std::size_t b = 0; b < 5; ++b) p.balls[b] = twoDigits(pool[b]);
      p.megaBall = twoDigits(static_cast<unsigned>(1 + random() % 25));
      p.groupPlay = computeGroupPlayCode(p.balls, p.megaBall);
      plays.push_back(p.toItems());
    }
    RecordFile::writeFile(folder() / files::kPreviousPlays, plays);
  }

  const fs::path& folder() const { return folder_.path(); }

 private:
  bench::TempFolder folder_;
};

const Installation& installation() {
  static const Installation i;
  return i;
}

// The floor: both files read whole with one read() each and their lines
// counted with memchr.
void PlainRead(benchmark::State& state) {
  const fs::path& folder = installation().folder();
  const std::vector<fs::path> both = {folder / files::kDrawHistory, folder / files::kPreviousPlays};
  for (auto _ : state) benchmark::DoNotOptimize(bench::readAndCountLines(both));
}
BENCHMARK(PlainRead)->Apply(bench::repeated);

void AnyWinners(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(searchWinningTickets(installation().folder(), WinnerSearch::AnyWinners));
  }
}
BENCHMARK(AnyWinners)->Apply(bench::repeated);

void LottoWinners(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        searchWinningTickets(installation().folder(), WinnerSearch::LottoWinners));
  }
}
BENCHMARK(LottoWinners)->Apply(bench::repeated);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithRatiosTo(argc, argv, "PlainRead",
                                "Ratio to one plain read of " + std::to_string(kPlays) +
                                    " plays and a " + std::to_string(kDraws) +
                                    "-draw history (target: at most 3)");
}
