#pragma once
// What the benchmarks share: a temporary folder for their sample files, a
// generated draw history, and a console reporter that keeps each benchmark's
// time for the ratios printed after the run.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/records.h"
#include "tools/sample_installation.h"

namespace marnolt::bench {

// A new folder under the system's temporary folder, removed with all it holds
// when the object ends. Throws std::system_error when it cannot be made.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Writes `count` generated draws, newest first (the newest on the last draw
// day before 01-15-2025), as the draw history of the installation in
// `folder`, and gives them.
std::vector<DrawRecord> writeDrawHistory(const std::filesystem::path& folder, std::size_t count,
                                         std::uint64_t seed);

// The independent floor every ratio is measured against: each file read
// whole with one read() into a buffer and its lines counted with memchr.
// Gives the number of lines; throws std::system_error when a file cannot be
// read.
std::size_t readAndCountLines(const std::filesystem::path& file);
std::size_t readAndCountLines(const std::vector<std::filesystem::path>& files);

// A sample installation's options for 12-12-2026: `draws` in the history,
// `recent` in the recent-draws file, `plays` previous plays.
sample::Options sampleOptions(std::size_t draws, std::size_t recent, std::size_t plays);

// Starts `args` (args[0] a full path) with its standard output on a pipe.
// Throws std::runtime_error when it cannot be started.
struct Child {
  int pid = -1;
  int output = -1;  // the pipe's reading end; the caller closes it
};
Child startWithOutput(std::vector<std::string> args);

// Every regular file under `folder`, in a fixed order.
std::vector<std::filesystem::path> filesUnder(const std::filesystem::path& folder);

// Prints the usual console output and keeps each benchmark's real time per
// iteration by its name ("Name/arg" when run with an argument): the median of
// its repetitions when it repeats.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;

  // The time of `name` over the time of `base`; empty when either was not
  // measured.
  std::optional<double> ratio(const std::string& name, const std::string& base) const;

  std::map<std::string, double> times;
};

// Reads the benchmark options from the command line; false (after saying
// which) when some are not understood.
bool initialize(int* argc, char** argv);

// Runs the chosen benchmarks, reporting to `reporter`.
void run(RatioReporter& reporter);

// Runs a benchmark five times and reports the median (with the mean and the
// spread) in milliseconds: what the ratios are taken from.
void repeated(benchmark::internal::Benchmark* b);

// Prints "label: X.XXX", or that the ratio was not measured.
void printRatio(const std::string& label, std::optional<double> ratio);

// Prints `heading`, then every other benchmark's time over the time of `base`,
// one a line; nothing when `base` was not measured.
void printRatiosTo(const RatioReporter& reporter, const std::string& base,
                   const std::string& heading);

// A whole main(): runs the benchmarks chosen on the command line, then prints
// their ratios to `base` under `heading`. Gives main()'s exit code.
int runWithRatiosTo(int argc, char** argv, const std::string& base, const std::string& heading);

}  // namespace marnolt::bench
