/*
 * Gives the benchmark programs their shared helpers: a temporary folder that removes itself, a
 * generated draw history written through RecordFile, the plain read-and-count-lines floor, a child
 * process whose standard output comes back on a pipe, and a console reporter that records each
 * run's time by name. A program calls initialize first, which adds random interleaving to the
 * command line and hands back the arguments the library left. Then it calls run, which reports to
 * a RatioReporter and shuts the library down. The ratio printers read that reporter's times map
 * afterwards, and runWithRatiosTo chains all three.
 */
#include "bench_support.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "files/paths.h"
#include "records/record_file.h"
#include "tools/sample_installation.h"

extern char** environ;

namespace marnolt::bench {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable buffer;
  // pattern.data() gives one.
  std::string pattern = (fs::temp_directory_path() / "marnolt-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
  }
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing; a folder that cannot be removed is
  // left behind without notice.
  fs::remove_all(path_, ec);
}

std::vector<DrawRecord> writeDrawHistory(const fs::path& folder, std::size_t count,
                                         std::uint64_t seed) {
  fs::create_directories(folder / files::kDataFolder);
  // The newest draw is tied to a fixed date, not to today.
  const sample::Date newest = sample::lastDrawDayBefore(*sample::parseDate("01-15-2025"));
  std::vector<DrawRecord> draws = sample::makeDraws(newest, count, seed);
  std::vector<Items> records;
  records.reserve(draws.size());
  for (const DrawRecord& d : draws) records.push_back(d.toItems());
  RecordFile::writeFile(folder / files::kDrawHistory, records);
  return draws;
}

std::size_t readAndCountLines(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0) {
    // errno is saved first, because close could overwrite it.
    const int err = errno;
    if (fd >= 0) ::close(fd);
    throw std::system_error(err, std::generic_category(), file.string());
  }
  // A fresh buffer each time, as a reader that keeps the text would have.
  std::string text(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t got = 0;
  while (got < text.size()) {
    // A short read keeps looping. End of file or an error stops it, and only the `got` bytes read
    // are scanned.
    const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  std::size_t lines = 0;
  const char* p = text.data();
  const char* end = p + got;
  // Each '\n' counts one line, so a last line without a newline is not counted: "a\nb" gives 1.
  while (const void* hit = std::memchr(p, '\n', static_cast<std::size_t>(end - p))) {
    ++lines;
    p = static_cast<const char*>(hit) + 1;
  }
  benchmark::DoNotOptimize(text.data());
  return lines;
}

std::size_t readAndCountLines(const std::vector<fs::path>& files) {
  std::size_t lines = 0;
  for (const fs::path& file : files) lines += readAndCountLines(file);
  return lines;
}

sample::Options sampleOptions(std::size_t draws, std::size_t recent, std::size_t plays) {
  sample::Options options;
  options.today = "12-12-2026";
  options.draws = draws;
  options.recent = recent;
  options.previousPlays = plays;
  return options;
}

Child startWithOutput(std::vector<std::string> args) {
  int out[2];
  if (::pipe(out) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv;
  // The pointers point into `args`, which lives until this function returns.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn does no PATH search, which is why args[0] must be a full path.
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) {
    ::close(out[0]);
    throw std::runtime_error("could not start " + args[0]);
  }
  return {pid, out[0]};
}

std::vector<fs::path> filesUnder(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) found.push_back(entry.path());
  }
  // Sorting fixes the order, which recursive directory iteration leaves unspecified.
  std::sort(found.begin(), found.end());
  return found;
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.error_occurred) continue;
    // Repetitions come first, their median after them.
    if (run.run_type == Run::RT_Iteration ||
        (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")) {
      // "Name", or "Name/arg" for a benchmark run with an argument.
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
      // A later entry of the same name overwrites an earlier one. Repetitions come before their
      // median, so the median is what stays.
      times[name] = run.GetAdjustedRealTime();
    }
  }
}

std::optional<double> RatioReporter::ratio(const std::string& name,
                                           const std::string& base) const {
  const auto top = times.find(name);
  const auto bottom = times.find(base);
  // A zero base gives no ratio instead of dividing by it.
  if (top == times.end() || bottom == times.end() || bottom->second <= 0) return std::nullopt;
  return top->second / bottom->second;
}

bool initialize(int* argc, char** argv) {
  // Repetitions of all benchmarks run in a shuffled order, so that a machine
  // that runs faster or slower for a while weighs on every benchmark of a
  // ratio alike. The command line can say otherwise.
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  // Both are static, so the pointers given to benchmark::Initialize outlive this call.
  static std::vector<char*> args;
  args.assign(argv, argv + *argc);
  // The flag goes right after the program name: {"prog", "--x"} becomes {"prog", interleave,
  // "--x", nullptr}, with count 3.
  args.insert(args.begin() + (*argc > 0 ? 1 : 0), interleave);
  args.push_back(nullptr);
  int count = static_cast<int>(args.size()) - 1;
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return false;
  // What is left for the caller: the arguments the library did not take.
  *argc = count;
  // The library consumes the added flag, so count never exceeds the original argc and the copy
  // fits in argv.
  std::copy(args.begin(), args.begin() + count, argv);
  argv[count] = nullptr;
  return true;
}

void run(RatioReporter& reporter) {
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}

void repeated(benchmark::internal::Benchmark* b) {
  // With aggregates only, ReportRuns receives the median that RatioReporter keeps.
  b->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}

void printRatio(const std::string& label, std::optional<double> ratio) {
  if (ratio) {
    std::printf("%s: %.3f\n", label.c_str(), *ratio);
  } else {
    std::printf("%s: not measured (run both benchmarks)\n", label.c_str());
  }
}

void printRatiosTo(const RatioReporter& reporter, const std::string& base,
                   const std::string& heading) {
  // ratio(base, base) is empty exactly when base is missing or not positive.
  if (!reporter.ratio(base, base)) return;
  std::printf("\n%s\n", heading.c_str());
  for (const auto& [name, time] : reporter.times) {
    // The dereference holds because base was checked above and `name` comes from the same map.
    if (name != base) std::printf("  %-20s %.2f\n", name.c_str(), *reporter.ratio(name, base));
  }
}

int runWithRatiosTo(int argc, char** argv, const std::string& base, const std::string& heading) {
  if (!initialize(&argc, argv)) return 1;
  RatioReporter reporter;
  run(reporter);
  printRatiosTo(reporter, base, heading);
  return 0;
}

}  // namespace marnolt::bench
