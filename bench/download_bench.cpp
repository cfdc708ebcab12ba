// A download of a folder holding one 30 MB file (under the cap of any one
// file) and 200 small files from the loopback FTP server, against the curl
// command line fetching the same files (one connection, passive mode) in the
// same run. Prints the ratio. Ours
// also flushes every file to disk before it replaces the old one; curl does
// not.

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench_support.h"
#include "support/ftp_test_server.h"
#include "update/download.h"

namespace {

namespace fs = std::filesystem;
using namespace marnolt;

constexpr const char* kPassword = "bench-word";

struct Served {
  Served() {
    const fs::path folder = temp.path() / "root" / "D:" / "QVL" / "Z2-Meg" / "Qvl6";
    fs::create_directories(folder);
    std::string big(30u * 1024 * 1024, 'x');
    for (std::size_t i = 0; i < big.size(); i += 4096) big[i] = static_cast<char>(i / 4096);
    std::ofstream(folder / "QVLNUM62.Dat", std::ios::binary) << big;
    for (int i = 0; i < 200; ++i) {
      std::ofstream(folder / ("small" + std::to_string(i) + ".dat"), std::ios::binary)
          << std::string(2000 + i, 'a' + i % 26);
    }
    std::ofstream(temp.path() / "password") << kPassword;
    names = "{QVLNUM62.Dat";
    for (int i = 0; i < 200; ++i) names += ",small" + std::to_string(i) + ".dat";
    names += "}";
    server = std::make_unique<testing::FtpTestServer>(testing::FtpTestServer::Options{
        temp.path() / "root", "player", kPassword, temp.path() / "server.log", {}});
    fs::create_directories(temp.path() / "ours");
    fs::create_directories(temp.path() / "curl");
  }
  bench::TempFolder temp;
  std::string names;
  std::unique_ptr<testing::FtpTestServer> server;
};

Served& served() {
  static Served s;
  return s;
}

// Each run starts with nothing waiting to be written to disk, outside the
// timing: our download flushes its files before renaming them, and would
// otherwise also wait for what the run before it left unwritten.
void settle(benchmark::State& state) {
  state.PauseTiming();
  ::sync();
  state.ResumeTiming();
}

void Repeated(benchmark::internal::Benchmark* b) {
  b->Repetitions(3)->ReportAggregatesOnly(true)->Iterations(1)->Unit(benchmark::kMillisecond);
}

void CurlCommandLine(benchmark::State& state) {
  Served& s = served();
  // The credentials come from a netrc file, never from the command line.
  const fs::path netrc = s.temp.path() / "netrc";
  std::ofstream(netrc) << "machine 127.0.0.1 login player password " << kPassword << "\n";
  const std::string command = "cd '" + (s.temp.path() / "curl").string() +
                              "' && curl -sS --netrc-file '" + netrc.string() +
                              "' --ftp-method singlecwd -o '#1' 'ftp://" + s.server->address() +
                              "/%2FD%3A/QVL/Z2-Meg/Qvl6/" + s.names + "'";
  for (auto _ : state) {
    settle(state);
    if (std::system(command.c_str()) != 0) state.SkipWithError("curl failed");
  }
}
BENCHMARK(CurlCommandLine)->Apply(Repeated);

void OurDownload(benchmark::State& state) {
  Served& s = served();
  for (auto _ : state) {
    settle(state);
    update::Download d;
    d.setServer(s.server->address());
    d.setLogin("player");
    d.setPassword(kPassword);
    d.setSourceFolder("/D:/QVL/Z2-Meg/Qvl6");
    d.setTargetFolder((s.temp.path() / "ours").string());
    d.Start();
  }
}
BENCHMARK(OurDownload)->Apply(Repeated);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithRatiosTo(argc, argv, "CurlCommandLine",
                                "Download over the curl command line (target: at most 1.2)");
}
