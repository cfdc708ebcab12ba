// Download and Upload over libcurl against the loopback pyftpdlib server.
// After every failure the local data folder must be byte for byte as before,
// with no temporary file left.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <variant>

#include "platform/clock.h"
#include "files/file_replace.h"
#include "files/paths.h"
#include "records/record_scan.h"
#include "support/ftp_test_server.h"
#include "support/table_rows.h"
#include "support/temp_folder.h"
#include "update/curl_ftp_component.h"
#include "update/download.h"
#include "update/download_plan.h"
#include "update/transfer_failure.h"
#include "update/upload.h"

namespace marnolt::update {
namespace {

namespace fs = std::filesystem;
using testing::FtpTestServer;
using testing::TempFolder;

constexpr const char* kServerFolder = "/D:/QVL/Z2-Meg/Qvl6";

std::map<std::string, std::string> snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = testing::readFile(e.path());
  }
  return files;
}

// A component whose server may keep it waiting only briefly.
std::unique_ptr<CurlFtpComponent> quickComponent(
    const CurlFtpComponent::Limits& limits = {std::chrono::milliseconds(2000),
                                              std::chrono::seconds(2)}) {
  return std::make_unique<CurlFtpComponent>(limits);
}

class FtpTransferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    local_ = temp_.path() / "data";
    fs::create_directories(local_);
    served_ = temp_.path() / "root" / "D:" / "QVL" / "Z2-Meg" / "Qvl6";
    fs::create_directories(served_);
  }

  void serve(const std::string& name, const std::string& content) {
    temp_.write("root/D:/QVL/Z2-Meg/Qvl6/" + name, content);
  }
  void start(std::vector<std::string> extra = {}) {
    server_ = std::make_unique<FtpTestServer>(
        FtpTestServer::Options{temp_.path() / "root", "player", "s3cret word", {}, std::move(extra)});
    address_ = server_->address();
  }

  void configure(Download& d, const std::string& password = "s3cret word") {
    d.setServer("ftp://" + address_);
    d.setLogin("player");
    d.setPassword(password);
    d.setSourceFolder(kServerFolder);
    d.setTargetFolder(local_.string());
  }

  // An upload of temp_/out into `target` on the test server.
  std::unique_ptr<Upload> upload(const std::string& target) {
    auto u = std::make_unique<Upload>(quickComponent());
    u->setServer(server_->address());
    u->setLogin("player");
    u->setPassword("s3cret word");
    u->setSourceFolder((temp_.path() / "out").string());
    u->setTargetFolder(target);
    return u;
  }

  // Runs a download that must fail; the local folder must stay as it was.
  FtpError failingDownload(const std::string& password = "s3cret word",
                           std::unique_ptr<CurlFtpComponent> component = quickComponent()) {
    const auto before = snapshot(local_);
    Download d(std::move(component));
    configure(d, password);
    try {
      d.Start();
    } catch (const FtpError& e) {
      EXPECT_EQ(snapshot(local_), before);
      return e;
    }
    ADD_FAILURE() << "the download succeeded";
    return FtpError(0, "", "");
  }

  TempFolder temp_;
  fs::path local_;
  fs::path served_;
  std::unique_ptr<FtpTestServer> server_;
  std::string address_;  // kept after the server stops
};

TEST_F(FtpTransferTest, DownloadReplacesFilesByteForByteInActiveAndPassiveMode) {
  std::string big(300'000, '\0');
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 % 251);
  serve("QVLNUM6.Dat", "\"01\",\"02\"\r\n");
  serve("QVLNUM62.Dat", big);
  serve("Empty.txt", "");
  fs::create_directories(served_ / "Subfolder");
  temp_.write("root/D:/QVL/Z2-Meg/Qvl6/Subfolder/inner.txt", "not fetched");
  start();
  for (bool passive : {false, true}) {
    temp_.write("data/qvlnum6.dat", "old lower-case variant");
    temp_.write("data/QVLNUM62.Dat", "old");
    temp_.write("data/QVL6MEG1.PLY", "plays stay");
    // A program of the same name does not make what the server sends one.
    fs::permissions(local_ / "QVLNUM62.Dat", fs::perms::owner_all | fs::perms::group_read);
    std::vector<std::int64_t> progress;
    auto component = quickComponent();
    component->onTransferInfo([&](const TransferInfoEvent& e) { progress.push_back(e.overallBytesTransfered); });
    Download d(std::move(component));
    configure(d);
    d.setPassive(passive);
    d.Start();
    const std::map<std::string, std::string> expected = {{"qvlnum6.dat", "\"01\",\"02\"\r\n"},
                                                         {"QVLNUM62.Dat", big},
                                                         {"Empty.txt", ""},
                                                         {"QVL6MEG1.PLY", "plays stay"}};
    EXPECT_EQ(snapshot(local_), expected) << (passive ? "passive" : "active");
    EXPECT_EQ(fs::status(local_ / "QVLNUM62.Dat").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), static_cast<std::int64_t>(big.size() + 11));
  }
  EXPECT_EQ(server_->loginCount(), 2);  // one connection per download
  EXPECT_EQ(server_->log().find("s3cret"), std::string::npos);
}

TEST_F(FtpTransferTest, FailuresNameWhatFailedAndLeaveTheDataFolderAsItWas) {
  temp_.write("data/QVLNUM6.Dat", "kept");
  serve("QVLNUM6.Dat", "new");
  start();
  FtpError e = failingDownload("wrong");
  EXPECT_EQ(e.number(), ftp_errors::kLogin);
  EXPECT_EQ(e.description(), "the server " + address_ + " refused the login: 530 Authentication failed.");
  EXPECT_EQ(e.description().find("wrong"), std::string::npos);

  // A folder where a file goes: refused before anything is replaced.
  serve("ZZZ.Dat", "last in the listing");
  fs::create_directories(local_ / "zzz.dat");
  e = failingDownload();
  EXPECT_EQ(e.number(), ftp_errors::kLocal);
  EXPECT_EQ(e.description(), folderInTheWay("ZZZ.Dat", local_)) << e.description();
  fs::remove(local_ / "zzz.dat");
  fs::remove(served_ / "ZZZ.Dat");

  fs::remove(served_ / "QVLNUM6.Dat");
  e = failingDownload();
  EXPECT_EQ(e.number(), ftp_errors::kNoFiles) << e.description();
  EXPECT_NE(e.description().find(kServerFolder), std::string::npos);

  fs::remove(served_);
  e = failingDownload();
  EXPECT_EQ(e.number(), ftp_errors::kServer);
  EXPECT_EQ(e.description(), "the folder " + std::string(kServerFolder) + " is missing on the server " +
                                 address_ + ": 550 No such file or directory.");

  const std::string address = server_->address();
  server_.reset();
  e = failingDownload();
  EXPECT_EQ(e.number(), ftp_errors::kConnect);
  EXPECT_EQ(e.description(), "could not reach the server " + address + ": connection refused");
}

TEST_F(FtpTransferTest, ACutTransferLeavesNoTraceOfAnyFile) {
  temp_.write("data/A.dat", "old a");
  temp_.write("data/B.dat", "old b");
  serve("A.dat", "small");
  serve("B.dat", std::string(200'000, 'b'));
  start({"--test-cut-after", "100000"});
  const FtpError e = failingDownload();
  EXPECT_EQ(e.number(), ftp_errors::kTransfer);
  EXPECT_NE(e.description().find("B.dat"), std::string::npos) << e.description();
}

// A slow, silent, dying or overfull server: one plain description each,
// within small limits, and the local folder as it was. Each row is a test of
// its own, so that ctest runs them side by side.
struct MisbehavingServer {
  std::string name;
  std::vector<std::string> serverArguments;
  std::function<void(CurlFtpComponent::Limits&)> limits;
  std::uint32_t number;
  // "HOST" stands for the server's address; "..." ends a prefix. The words
  // come from the functions of the program's that make them (the tables
  // without a server own them): here, the row says how the request ended.
  std::string description;
};

void PrintTo(const MisbehavingServer& row, std::ostream* out) { *out << row.name; }

// How a request to "HOST" that ended so is described (transferFailure()).
std::string told(const std::function<void(TransferFacts&)>& happened) {
  TransferFacts facts;
  facts.host = "HOST";
  happened(facts);
  return transferFailure(facts)->description;
}

std::vector<MisbehavingServer> misbehavingServers() {
  using std::chrono::milliseconds;
  const std::string noAnswer = told([](TransferFacts& f) {
    f.code = CURLE_OPERATION_TIMEDOUT;
    f.connected = true;
  });
  const std::string tooSlow = told([](TransferFacts& f) {
    f.code = CURLE_ABORTED_BY_CALLBACK;
    f.ended = TransferEnd::BelowRate;
  });
  const std::string replyTooLong = told([](TransferFacts& f) {
    f.code = CURLE_RECV_ERROR;
    f.replyBytes = 1 << 20;
  });
  DownloadListing twins{"HOST", kServerFolder, "*.*", {}, "", {}};
  for (const char* name : {"A.dat", "B.dat", "a.DAT"}) twins.files.push_back({{name, false}, 5});
  return {
      {"never greets", {"--test-silent"}, {}, ftp_errors::kNoAnswer, noAnswer},
      {"falls silent after the greeting", {"--test-mute-after", "0"}, {}, ftp_errors::kNoAnswer,
       noAnswer},
      {"falls silent after the log-in", {"--test-mute-after", "4"}, {}, ftp_errors::kNoAnswer,
       noAnswer},
      {"trickles the listing", {"--test-trickle-list", "50"}, {}, ftp_errors::kTooSlow, tooSlow},
      {"trickles the data", {"--test-trickle-data", "100"}, {}, ftp_errors::kTooSlow, tooSlow},
      {"takes too long overall",
       {"--test-trickle-data", "2000"},
       [](CurlFtpComponent::Limits& l) {
         l.minimumRate = 10;
         l.overallLimit = milliseconds(1500);
       },
       ftp_errors::kTooSlow,
       told([](TransferFacts& f) {
         f.code = CURLE_ABORTED_BY_CALLBACK;
         f.ended = TransferEnd::OverTime;
         f.limits.overallLimit = milliseconds(1500);
       })},
      {"dies in the middle of a file", {"--test-die-after", "1000"}, {}, ftp_errors::kTransfer,
       told([](TransferFacts& f) {
         f.code = CURLE_PARTIAL_FILE;
         f.request.during = " while receiving B.dat";
       }) + "..."},
      {"lists too many files", {"--test-extra-files", "2"},
       [](CurlFtpComponent::Limits& l) { l.maxFiles = 3; }, ftp_errors::kTooMuch,
       tooManyFiles("HOST", kServerFolder, 3)},
      {"lists far too many files", {"--test-extra-files", "3000"}, {}, ftp_errors::kTooMuch,
       tooManyFiles("HOST", kServerFolder, 300)},
      {"lists a huge file", {"--test-big-file", "BIG.DAT:5000000000"}, {}, ftp_errors::kTooMuch,
       fileTooLarge("HOST", "BIG.DAT", kRecordFileSizeCap)},
      {"sends a huge file without listing its size",
       {"--test-big-file", "BIG.DAT:5000000000", "--test-no-sizes"},
       [](CurlFtpComponent::Limits& l) { l.maxFileSize = 1 << 20; }, ftp_errors::kTooMuch,
       fileTooLarge("HOST", "BIG.DAT", 1 << 20)},
      {"lists files that come to more than the whole may",
       {"--test-big-file", "BIG1.DAT:31457280", "--test-big-file", "BIG2.DAT:31457280",
        "--test-big-file", "BIG3.DAT:31457280"},
       {}, ftp_errors::kTooMuch,
       totalTooLarge("HOST", kServerFolder, std::int64_t{64} << 20)},
      {"sends files that come to more than the whole may without listing their sizes",
       {"--test-big-file", "BIG.DAT:20000", "--test-no-sizes"},
       [](CurlFtpComponent::Limits& l) { l.maxTotalSize = 30000; }, ftp_errors::kTooMuch,
       totalTooLarge("HOST", kServerFolder, 30000)},
      {"lists two names equal but for case", {"--test-extra-name", "a.DAT"}, {}, ftp_errors::kBadName,
       std::get<TransferFailure>(planDownload(twins, {})).description},
      {"sends more than its listing announced", {"--test-send-more", "10"}, {}, ftp_errors::kTransfer,
       sentOtherThanListed("HOST", "more", "") + "..."},
      {"sends less than its listing announced", {"--test-send-less", "10"}, {}, ftp_errors::kTransfer,
       sentOtherThanListed("HOST", "less", "") + "..."},
      {"greets with one line too long", {"--test-long-greeting", "10000000"}, {},
       ftp_errors::kTooMuch, replyTooLong},
      {"greets with too many lines", {"--test-long-greeting-lines", "10000000"}, {},
       ftp_errors::kTooMuch, replyTooLong},
      {"never takes the connection", {"--test-no-accept"},
       [](CurlFtpComponent::Limits& l) { l.connectTimeout = milliseconds(1000); },
       ftp_errors::kTimeout, told([](TransferFacts& f) {
         f.code = CURLE_ABORTED_BY_CALLBACK;
         f.ended = TransferEnd::NotConnected;
       })},
  };
}

class FtpMisbehavingServerTest : public FtpTransferTest,
                                 public ::testing::WithParamInterface<MisbehavingServer> {};

TEST_P(FtpMisbehavingServerTest, EndsTheDownloadWithOnePlainDescription) {
  using std::chrono::milliseconds;
  using std::chrono::seconds;
  const MisbehavingServer& c = GetParam();
  temp_.write("data/A.dat", "old a");
  serve("A.dat", "new a");
  serve("B.dat", std::string(20'000, 'b'));
  start(c.serverArguments);
  CurlFtpComponent::Limits limits{milliseconds(2000), seconds(2)};
  limits.rateWindow = seconds(1);
  limits.overallLimit = seconds(20);
  if (c.limits) c.limits(limits);
  const FtpError e = failingDownload("s3cret word", quickComponent(limits));
  EXPECT_EQ(e.number(), c.number) << e.description();
  std::string expected = c.description;
  expected.replace(expected.find("HOST"), 4, address_);
  if (expected.ends_with("...")) {
    expected.resize(expected.size() - 3);
    EXPECT_EQ(e.description().substr(0, expected.size()), expected);
  } else {
    EXPECT_EQ(e.description(), expected);
  }
  EXPECT_EQ(e.description().find("s3cret"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Rows, FtpMisbehavingServerTest, ::testing::ValuesIn(misbehavingServers()),
                         testing::RowName());

// Servers that are odd in ways the download copes with: it installs their
// files as any other server's.
TEST_F(FtpTransferTest, AnOddButSoundServerIsUsedAllTheSame) {
  struct Case {
    const char* name;
    std::vector<std::string> serverArguments;
  } cases[] = {
      // Longer than the connect time-out, shorter than the stall limit.
      {"answers the log-in slowly", {"--test-slow-login", "2"}},
      {"refuses SIZE", {"--test-refuse-size"}},
      // Without MLSD: LIST, in either style servers write it.
      {"lists in the Unix style", testing::withoutMlsd(testing::ListStyle::Unix)},
      {"lists in the DOS style", testing::withoutMlsd(testing::ListStyle::Dos)},
  };
  serve("A.dat", "new a");
  serve("B.dat", std::string(20'000, 'b'));
  serve("Draw notes.txt", "notes");
  fs::create_directories(served_ / "Old draws");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    temp_.write("data/A.dat", "old a");
    start(c.serverArguments);
    // A connect on the loopback interface may wait a second for a lost SYN
    // to be sent again: the connect time-out leaves room for that.
    Download d(quickComponent({std::chrono::milliseconds(1500), std::chrono::seconds(3)}));
    configure(d);
    d.Start();
    EXPECT_EQ(snapshot(local_), (std::map<std::string, std::string>{
                                    {"A.dat", "new a"},
                                    {"B.dat", std::string(20'000, 'b')},
                                    {"Draw notes.txt", "notes"}}));
    server_.reset();
  }
}

// The player's own files and the download's own bookkeeping are never taken
// from the server, however they are spelled there and whatever they hold,
// without the caller asking; the other files install as ever.
TEST_F(FtpTransferTest, ThePlayersOwnFilesAreLeftAlone) {
  const std::string plays = "\"03-15-2024\",\"05\",\"12\",\"23\",\"34\",\"45\",\"07\",\"21111000\"\r\n";
  for (const char* name : {"QVL6MEG1.PLY", "QVL6MEG3.PLY", "QVL6ROLL.PND", "QUIBSOR.EXE", "qvl6updt.pnd",
                           ".marnolt-new.a1B2c3.tmp"}) {
    serve(name, plays);
  }
  serve("qvl6meg2.sav", "");
  temp_.write("data/QVL6MEG1.PLY", "the player's plays");
  temp_.write("data/QVL6MEG2.SAV", "the player's backup");
  start();
  const auto download = [this] {
    Download d(quickComponent());
    configure(d);
    d.Start();
  };
  // Only the player's files: nothing to fetch.
  try {
    download();
    ADD_FAILURE() << "the download succeeded";
  } catch (const FtpError& e) {
    EXPECT_EQ(e.number(), ftp_errors::kNoFiles) << e.description();
  }

  serve("QVLNUM6.Dat", "new draws");
  download();
  EXPECT_EQ(snapshot(local_), (std::map<std::string, std::string>{
                                  {"QVL6MEG1.PLY", "the player's plays"},
                                  {"QVL6MEG2.SAV", "the player's backup"},
                                  {"QVLNUM6.Dat", "new draws"}}));
}

// A temporary name stays short whatever the file's name: the longest names
// a server lists are fetched too.
TEST_F(FtpTransferTest, ALongNameIsFetched) {
  const std::string name = std::string(236, 'N') + ".Dat";
  serve(name, "long");
  start();
  Download d(quickComponent());
  configure(d);
  d.Start();
  EXPECT_EQ(snapshot(local_), (std::map<std::string, std::string>{{name, "long"}}));
}

// Thrown by a rename hook in place of a kill: nothing of ours catches it.
struct Killed {};

// The files are put in place as one set: a kill between two renames leaves
// a marker from which the set is completed; a rename that fails leaves the
// same, and the next download completes it before it fetches anything.
TEST_F(FtpTransferTest, ADownloadCutShortWhileItsFilesArePutInPlaceIsCompletedLater) {
  const std::vector<std::string> names = {"A.dat", "B.dat", "C.dat"};
  const auto folderHolds = [this](const std::string& content) {
    std::map<std::string, std::string> expected;
    for (const char* name : {"A.dat", "B.dat", "C.dat"}) expected[name] = content + " " + name;
    return expected;
  };
  // Every data file's rename after the first fails by `failure`.
  const auto failSecondRename = [](std::function<bool()> failure) {
    auto renames = std::make_shared<int>(0);
    setRenameHookForTesting([renames, failure](const fs::path&, const fs::path& to) {
      if (isSetMarker(to.filename().string()) || ++*renames < 2) return true;
      return failure();
    });
  };
  for (const std::string& name : names) {
    temp_.write("data/" + name, "old " + name);
    serve(name, "new " + name);
  }
  start();

  failSecondRename([]() -> bool { throw Killed{}; });
  {
    Download d(quickComponent());
    configure(d);
    EXPECT_THROW(d.Start(), Killed);
  }
  setRenameHookForTesting(nullptr);
  std::map<std::string, int> kinds;
  for (const auto& [name, content] : snapshot(local_)) {
    ++kinds[isSetMarker(name) ? "marker" : isOurTemporaryFile(name) ? "temporary" : content.substr(0, 3)];
  }
  EXPECT_EQ(kinds, (std::map<std::string, int>{{"marker", 1}, {"temporary", 2}, {"new", 1}, {"old", 2}}));
  EXPECT_EQ(completeInterruptedSet(local_).state, SetCompletion::State::Completed);
  EXPECT_EQ(snapshot(local_), folderHolds("new"));

  const auto download = [this]() -> std::string {
    Download d(quickComponent());
    configure(d);
    try {
      d.Start();
    } catch (const FtpError& e) {
      return e.description();
    }
    return "done";
  };
  for (const std::string& name : names) serve(name, "newer " + name);
  failSecondRename([] { return false; });
  std::string failure = download();
  EXPECT_TRUE(failure.starts_with("could not put ") &&
              failure.ends_with(" in place, in the folder " + local_.string() +
                                ". The rest of the update's files are put in place when the "
                                "program starts again."))
      << failure;
  failure = download();
  EXPECT_TRUE(failure.starts_with("an earlier update could not be completed: could not put ")) << failure;
  setRenameHookForTesting(nullptr);
  EXPECT_EQ(download(), "done");
  EXPECT_EQ(snapshot(local_), folderHolds("newer"));

  // A marker that cannot be followed goes, and the download goes on.
  for (const std::string& name : names) serve(name, "newest " + name);
  temp_.write("data/QVL6UPDT.PND", "not a list of files\r\n");
  EXPECT_EQ(download(), "done");
  EXPECT_EQ(snapshot(local_), folderHolds("newest"));
}

// A stop asked for from another thread ends the download at once, while
// the data arrive or while the arrived files are looked over.
TEST_F(FtpTransferTest, AStopRequestEndsTheDownloadAndLeavesTheFolderAsItWas) {
  temp_.write("data/A.dat", "old a");
  serve("A.dat", std::string(20'000, 'a'));
  for (const bool whileChecking : {false, true}) {
    SCOPED_TRACE(whileChecking ? "while checking" : "while receiving");
    start(whileChecking ? std::vector<std::string>{} : std::vector<std::string>{"--test-trickle-data", "2000"});
    auto component = quickComponent();
    CurlFtpComponent& ftp = *component;
    if (whileChecking) {
      ftp.onArrival([&ftp](const std::vector<ArrivedFile>&) { ftp.requestStop(); });
    } else {
      ftp.onTransferInfo([&ftp](const TransferInfoEvent&) { ftp.requestStop(); });
    }
    const FtpError e = failingDownload("s3cret word", std::move(component));
    EXPECT_EQ(e.number(), ftp_errors::kStopped) << e.description();
    server_.reset();
  }
}

// Runs `body` in a child process whose own view of `folder` is a small
// empty file system; its text comes back. Nothing when the system does not
// let the test make one.
std::optional<std::string> onASmallDisk(const fs::path& folder, const std::function<std::string()>& body) {
  int out[2];
  if (::pipe(out) != 0) return std::nullopt;
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    const auto put = [](const char* file, const std::string& text) {
      std::ofstream(file) << text;
    };
    const int flags = uid == 0 ? CLONE_NEWNS : CLONE_NEWNS | CLONE_NEWUSER;
    if (::unshare(flags) != 0) ::_exit(3);
    if (uid != 0) {
      put("/proc/self/setgroups", "deny");
      put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
      put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
      ::_exit(3);
    }
    const std::string text = body();
    if (::write(out[1], text.data(), text.size()) != static_cast<ssize_t>(text.size())) ::_exit(1);
    ::_exit(0);
  }
  ::close(out[1]);
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) == 3) return std::nullopt;
  return text;
}

TEST_F(FtpTransferTest, AFullDiskIsNamedAndLeavesTheDataFolderAsItWas) {
  serve("A.dat", std::string(200'000, 'a'));
  start();
  const std::optional<std::string> result = onASmallDisk(local_, [this] {
    temp_.write("data/A.dat", "old a");
    const auto before = snapshot(local_);
    Download d(quickComponent());
    configure(d);
    try {
      d.Start();
    } catch (const FtpError& e) {
      return e.description() + (snapshot(local_) == before ? "|same" : "|changed");
    }
    return std::string("the download succeeded");
  });
  if (!result) GTEST_SKIP() << "no small file system can be made here";
  EXPECT_EQ(*result, "the disk is full: could not write A.dat|same");
}

TEST_F(FtpTransferTest, AHostileListedNameIsRefusedBeforeAnythingIsWritten) {
  temp_.write("data/A.dat", "old a");
  serve("A.dat", "new a");
  // A name too long for a file here is refused as one that leaves the folder.
  for (const std::string& hostile : {std::string("../evil"), std::string("a\\b"), std::string(".."),
                                     std::string(300, 'N') + ".Dat"}) {
    start({"--test-extra-name", hostile});
    const FtpError e = failingDownload();
    EXPECT_EQ(e.number(), ftp_errors::kBadName) << e.description();
    EXPECT_NE(e.description().find("refused the name"), std::string::npos);
    server_.reset();
  }
  EXPECT_FALSE(fs::exists(temp_.path() / "evil"));
}

TEST_F(FtpTransferTest, UploadReusesItsConnectionUntilItExpires) {
  Clock::setNowForTesting(std::chrono::system_clock::time_point(std::chrono::hours(1000)));
  temp_.write("out/Plays.txt", "one\r\n");
  temp_.write("out/second.dat", std::string(5000, 'x'));
  start();
  {
    const std::unique_ptr<Upload> uploading = upload("/D:/QVL/New");
    Upload& u = *uploading;
    EXPECT_TRUE(u.DirectoryExists("/D:/QVL/"));
    EXPECT_FALSE(u.DirectoryExists("/D:/QVL/New"));
    EXPECT_FALSE(u.DirectoryExists("/D:/qvl"));  // exact case only
    u.CreateDirectory(" /D:/QVL/New/ ");
    EXPECT_TRUE(u.DirectoryExists("/D:/QVL/New"));
    EXPECT_THROW(u.CreateDirectory("/D:/QVL/New"), FtpError);  // exists already
    u.Start();
    EXPECT_EQ(server_->loginCount(), 2);  // a new connection after the failure
    Clock::setNowForTesting(std::chrono::system_clock::time_point(std::chrono::hours(1000) +
                                                                  std::chrono::minutes(2)));
    u.Start();
    EXPECT_EQ(server_->loginCount(), 3);  // expired: connected anew
  }
  EXPECT_EQ(testing::readFile(temp_.path() / "root/D:/QVL/New/Plays.txt"), "one\r\n");
  EXPECT_EQ(testing::readFile(temp_.path() / "root/D:/QVL/New/second.dat"), std::string(5000, 'x'));
  std::size_t entries = 0;
  for (const auto& e : fs::directory_iterator(temp_.path() / "root/D:/QVL/New")) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 2u);  // no temporary name left on the server
  Clock::resetForTesting();
}

// A server folder named relative to the log-in folder works as an absolute
// one does, and a failed send leaves no temporary file there.
TEST_F(FtpTransferTest, UploadIntoARelativeFolder) {
  temp_.write("out/Plays.txt", "one\r\n");
  temp_.write("root/in/keep.txt", "kept");
  start();
  const std::unique_ptr<Upload> uploading = upload("in");
  Upload& u = *uploading;
  u.Start();
  EXPECT_EQ(testing::readFile(temp_.path() / "root/in/Plays.txt"), "one\r\n");
  EXPECT_TRUE(u.DirectoryExists("in/Plays.txt"));

  // The file's name is taken by a folder, so the rename after the transfer
  // fails: the temporary file does not stay behind.
  fs::remove(temp_.path() / "root/in/Plays.txt");
  fs::create_directory(temp_.path() / "root/in/Plays.txt");
  EXPECT_THROW(u.Start(), FtpError);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(temp_.path() / "root/in")) {
    names.push_back(e.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Plays.txt", "keep.txt"}));
}

}  // namespace
}  // namespace marnolt::update
