// The data side against a plain Python script doing the same work
// (reference_searches.py, run with /usr/bin/python3): on a 100,000-draw /
// 100,000-play installation, the search by number, the search by group-play
// code and the winning-tickets check of every previous play. The script
// times its own work (not the interpreter's start) and prints the seconds;
// that is this benchmark's manual time. Printed after the run: the script's
// time over ours (target: at least 20) and both results' counts.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_support.h"
#include "mainwindow/winning_tickets.h"
#include "files/paths.h"
#include "records/record_file.h"
#include "records/records.h"
#include "search/searches.h"
#include "tools/sample_installation.h"

namespace {

namespace fs = std::filesystem;
using namespace marnolt;

constexpr std::size_t kDraws = 100'000;
constexpr std::size_t kPlays = 100'000;

fs::path g_folder;
std::string g_number, g_key;
std::string g_ours, g_theirs;  // the counts each side found

// Runs the script; gives the seconds it reports and keeps its counts.
double runScript() {
  const bench::Child child = bench::startWithOutput(
      {"/usr/bin/python3", MARNOLT_REFERENCE_SCRIPT, g_folder.string(), g_number, g_key});
  std::string text;
  char buffer[256];
  ssize_t n = 0;
  while ((n = ::read(child.output, buffer, sizeof buffer)) > 0) text.append(buffer, n);
  ::close(child.output);
  int status = 0;
  if (::waitpid(child.pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      text.size() < 2) {
    throw std::runtime_error("the reference script failed");
  }
  const std::size_t lastLine = text.find_last_of('\n', text.size() - 2);
  g_theirs = text.substr(0, lastLine);
  return std::stod(text.substr(lastLine + 1));
}

void DataSide(benchmark::State& state) {
  for (auto _ : state) {
    const search::SearchResult byNumber = search::searchByNumber(g_folder, g_number);
    const search::SearchResult byGroup = search::searchByGroupPlay(g_folder, g_key);
    const WinningTickets winners = searchWinningTickets(g_folder, WinnerSearch::AnyWinners);
    g_ours = std::to_string(byNumber.lines.size()) + " " + std::to_string(byGroup.lines.size()) +
             " " + std::to_string(winners.winnerLines.size());
  }
}
BENCHMARK(DataSide)->Unit(benchmark::kMillisecond);

void Python(benchmark::State& state) {
  for (auto _ : state) {
    try {
      state.SetIterationTime(runScript());
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      break;
    }
  }
}
BENCHMARK(Python)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (!bench::initialize(&argc, argv)) return 1;
  bench::TempFolder folder;
  g_folder = folder.path();
  sample::writeInstallation(g_folder, bench::sampleOptions(kDraws, 20, kPlays));
  DrawViews items;
  RecordReader history = RecordFile::openForReading(resolvePath(g_folder, files::kDrawHistory));
  history.readRecord(items, kDrawRecordShape);
  const DrawRecord newest = DrawRecord::fromItems(items);
  g_number = newest.balls[0];
  g_key = newest.groupPlay;

  bench::RatioReporter reporter;
  bench::run(reporter);
  std::printf("counts (by number, by group-play code, winning plays): ours %s, script %s\n",
              g_ours.c_str(), g_theirs.c_str());
  bench::printRatio("python/data side time ratio (target: at least 20)",
                    reporter.ratio("Python", "DataSide"));
  return 0;
}
