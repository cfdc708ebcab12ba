// Download and Upload against the recording component: the property checks,
// the order of the component calls, the patterns, connection reuse and expiry.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "recording_ftp_component.h"
#include "update/download.h"
#include "update/upload.h"

namespace marnolt::update {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::RecordingFtpComponent;
using Log = RecordingFtpComponent::Log;

// The error the fake throws for operations it is told to fail. The failure tests check that its
// number, source and description reach the caller as they are.
const FtpError kServerRefused(0x80047533u, "FtpComponent", "550 No such file or directory.");

// Keeps the call log in a shared_ptr so it outlives the fake once the object under test owns the
// component. `fake` is a raw pointer into that component: it is valid only while the Download or
// Upload built from it lives, and it points to the component made by the latest call.
struct Made {
  std::shared_ptr<Log> log = std::make_shared<Log>();
  RecordingFtpComponent* fake = nullptr;
  std::unique_ptr<FtpComponent> component() {
    auto c = std::make_unique<RecordingFtpComponent>(log);
    fake = c.get();
    return c;
  }
};

// Gives every property a non-empty value so that Start passes the property checks and goes on to
// the component.
template <class T>
void setAll(T& t) {
  t.setServer("ftp://h:21");
  t.setLogin("me");
  t.setPassword("pw");
  t.setSourceFolder("/D:/QVL/Z2-Meg/Qvl6");
  t.setTargetFolder("/data");
}

// Indexes 0 to 4 follow the order of the property checks and of kMessages. Any other index empties
// nothing.
template <class T>
void clearProperty(T& t, int index) {
  switch (index) {
    case 0: t.setServer(""); break;
    case 1: t.setLogin(""); break;
    case 2: t.setPassword(""); break;
    case 3: t.setSourceFolder(""); break;
    case 4: t.setTargetFolder(""); break;
  }
}

// Indexed like clearProperty. The Upload tests compare against the same texts.
const char* const kMessages[] = {
    "A Download Server property has not beeen specified.",
    "A Download Login property has not beeen specified.",
    "A Download Password property has not beeen specified.",
    "A Download SourceFolder property has not beeen specified.",
    "A Download TargetFolder property has not beeen specified.",
};

// Runs `f` and returns the FtpError it throws. Other exception types pass through. If nothing is
// thrown, it records a non-fatal failure and returns an empty error, so the caller's own checks
// fail as well.
template <class F>
FtpError caught(F&& f) {
  try {
    f();
  } catch (const FtpError& e) {
    return e;
  }
  ADD_FAILURE() << "no error raised";
  return FtpError(0, "", "");
}

// --- Download ---------------------------------------------------------------

TEST(DownloadTest, NewObjectHasInitialValuesAndStartRaisesTheServerError) {
  Made m;
  {
    // The closing brace destroys `d`. The log is still empty before that point, and afterwards it
    // holds exactly one CloseConnection, even though no connection was opened.
    Download d(m.component());
    EXPECT_TRUE(d.Passive());
    EXPECT_FALSE(d.ShowTransferWindow());
    EXPECT_EQ(d.Server() + d.Login() + d.Password() + d.SourceFolder() + d.TargetFolder(), "");
    const FtpError e = caught([&] { d.Start(); });
    // Server is check 0. The numbers that follow grow by the check's index, as the next test
    // shows.
    EXPECT_EQ(e.number(), 0x80046D60u);
    EXPECT_EQ(e.source(), "ftp.Download");
    EXPECT_EQ(e.description(), kMessages[0]);
    EXPECT_THAT(*m.log, IsEmpty());
  }
  EXPECT_THAT(*m.log, ElementsAre("CloseConnection()"));
}

TEST(DownloadTest, FirstEmptyPropertyInOrderIsReportedWithoutTouchingTheComponent) {
  // Each row empties some properties; the first in order is the one reported.
  const std::vector<std::pair<std::vector<int>, int>> cases = {
      {{0}, 0}, {{1}, 1}, {{2}, 2}, {{3}, 3}, {{4}, 4}, {{0, 2}, 0}, {{3, 4}, 3}};
  // Example: emptying {3, 4} reports index 3, so the number is 0x80046D63 and the text is
  // kMessages[3].
  for (const auto& [emptied, reported] : cases) {
    Made m;
    Download d(m.component());
    setAll(d);
    for (int i : emptied) clearProperty(d, i);
    const FtpError e = caught([&] { d.Start(); });
    EXPECT_EQ(e.number(), 0x80046D60u + static_cast<std::uint32_t>(reported));
    EXPECT_EQ(e.description(), kMessages[reported]);
    EXPECT_THAT(*m.log, IsEmpty());
  }
}

TEST(DownloadTest, StartSetsUpConnectsAndFetchesInOrderAndReleaseCloses) {
  Made m;
  {
    Download d(m.component());
    setAll(d);
    // Three spaces count as a set value: the check passes and the text reaches UserPassword
    // unchanged.
    d.setPassword("   ");  // blanks are a value
    d.setPassive(false);
    d.Start();
  }
  EXPECT_THAT(*m.log,
              ElementsAre("SettingA(1)", "SettingB(0)", "SettingC(0)", "UserName(me)",
                          "UserPassword(   )", "Host(h:21)", "PassiveMode(false)",
                          "TransferWindowVisible(false)", "OpenConnection(,,)",
                          "GetFiles(/D:/QVL/Z2-Meg/Qvl6/*.*,/data\\*.*,)", "CloseConnection()"));
}

TEST(DownloadTest, ServerPrefixAndFolderPatterns) {
  struct Case {
    std::string server, source, target, host, getFiles;
  };
  const std::vector<Case> cases = {
      {"ftp://h", "/in", "C:\\T", "Host(h)", "GetFiles(/in/*.*,C:\\T\\*.*,)"},
      {"FTP://h", "/in/", "C:\\T\\", "Host(FTP://h)", "GetFiles(/in/*.*,C:\\T\\*.*,)"},
      {"h", "/in\\", "/t/", "Host(h)", "GetFiles(/in\\/*.*,/t/\\*.*,)"},
      {"ftp://ftp://h", "/", "\\", "Host(h)", "GetFiles(/*.*,\\*.*,)"},
  };
  for (const Case& c : cases) {
    Made m;
    Download d(m.component());
    setAll(d);
    d.setServer(c.server);
    d.setSourceFolder(c.source);
    d.setTargetFolder(c.target);
    d.Start();
    // Entries 5 and 6 are Host and PassiveMode, given the call order checked in the test above.
    EXPECT_EQ((*m.log)[5], c.host) << c.server;
    EXPECT_EQ((*m.log)[6], "PassiveMode(true)");
    EXPECT_EQ(m.log->back(), c.getFiles) << c.source << " " << c.target;
  }
}

TEST(DownloadTest, FailedConnectionSkipsTheTransferAndReleaseStillCloses) {
  Made m;
  {
    Download d(m.component());
    setAll(d);
    // The fake logs a call before it throws, so OpenConnection appears in the log while GetFiles
    // never does.
    m.fake->failOn("OpenConnection", kServerRefused);
    const FtpError e = caught([&] { d.Start(); });
    EXPECT_EQ(e.number(), kServerRefused.number());
    EXPECT_EQ(e.description(), kServerRefused.description());
    // Armed only now, so the error comes from the destructor's CloseConnection. The test would end
    // abnormally if that error escaped the destructor.
    m.fake->failOn("CloseConnection", kServerRefused);  // never thrown out of the destructor
  }
  EXPECT_EQ(m.log->back(), "CloseConnection()");
  EXPECT_EQ(std::count(m.log->begin(), m.log->end(), "GetFiles(/D:/QVL/Z2-Meg/Qvl6/*.*,/data\\*.*,)"), 0);
}

// --- Upload -----------------------------------------------------------------

class UploadTest : public ::testing::Test {
 protected:
  using TimePoint = std::chrono::system_clock::time_point;
  // Pins the clock 1000 hours past the epoch so that at() moves time by exact offsets. TearDown
  // restores the real clock so that later tests do not see it.
  void SetUp() override { at(std::chrono::seconds(0)); }
  void TearDown() override { Clock::resetForTesting(); }
  void at(std::chrono::seconds s) { Clock::setNowForTesting(TimePoint(std::chrono::hours(1000)) + s); }
  int openings() const { return static_cast<int>(std::count(m.log->begin(), m.log->end(), "OpenConnection(,,)")); }
  int closings() const { return static_cast<int>(std::count(m.log->begin(), m.log->end(), "CloseConnection()")); }

  Made m;
};

TEST_F(UploadTest, InitialValues) {
  Upload u(m.component());
  EXPECT_TRUE(u.Passive());
  EXPECT_TRUE(u.ShowTransferWindow());
  // The timing tests treat the lifetime as minutes: the default of 1 expires 60 seconds after the
  // last activity.
  EXPECT_EQ(u.InactivityLifetime(), 1);
}

TEST_F(UploadTest, MissingPropertiesRaiseTheirErrorFromEveryOperation) {
  Upload u(m.component());
  u.setServer("h");
  for (const auto& call : std::vector<std::function<void()>>{
           [&] { u.Start(); }, [&] { u.DirectoryExists("/a"); }, [&] { u.CreateDirectory("/a"); }}) {
    const FtpError e = caught(call);
    // Upload numbers its checks from 0x80047148 plus the index: Login (1) gives 0x80047149 and
    // TargetFolder (4) gives 0x8004714C. With only the server set, Login is the first check that
    // fails.
    EXPECT_EQ(e.number(), 0x80047149u);
    EXPECT_EQ(e.source(), "UP_FTP.Upload");
    EXPECT_EQ(e.description(), kMessages[1]);
  }
  setAll(u);
  u.setTargetFolder("");
  EXPECT_EQ(caught([&] { u.DirectoryExists("/a"); }).number(), 0x8004714Cu);
  EXPECT_EQ(caught([&] { u.DirectoryExists("/a"); }).description(), kMessages[4]);
  EXPECT_THAT(*m.log, IsEmpty());
}

TEST_F(UploadTest, ConnectionIsReusedUntilTheLifetimeAfterTheLastActivity) {
  Upload u(m.component());
  setAll(u);
  u.setSourceFolder("C:\\Out\\");
  u.setTargetFolder("/in");
  u.Start();
  EXPECT_THAT(*m.log,
              ElementsAre("SettingA(1)", "SettingB(0)", "SettingC(0)", "UserName(me)",
                          "UserPassword(pw)", "Host(h:21)", "PassiveMode(true)",
                          "TransferWindowVisible(true)", "OpenConnection(,,)",
                          "PutFiles(C:\\Out\\*.*,/in/*.*,)"));
  // New values wait for the next connection; an emptied folder raises nothing.
  u.setServer("other");
  u.setSourceFolder("");
  // Trace: the connection opens at 0 and expires at 60. A Start at exactly 60 reuses it and moves
  // the expiry to 120, so the Start at 121 reconnects.
  at(std::chrono::seconds(60));  // exactly at the expiry
  u.Start();
  // While the connection is reused, no property check runs: an empty source yields "\*.*" and
  // raises no error.
  EXPECT_EQ(m.log->back(), "PutFiles(\\*.*,/in/*.*,)");
  EXPECT_EQ(openings(), 1);
  at(std::chrono::seconds(121));  // one second past the moved expiry
  u.setSourceFolder("C:\\Out");
  u.Start();
  EXPECT_EQ(openings(), 2);
  // The expired connection is reopened without any CloseConnection call.
  EXPECT_EQ(closings(), 0);
  // After a reconnection the last five entries are Host, PassiveMode, TransferWindowVisible,
  // OpenConnection and PutFiles. This shows the changed server is applied only now.
  EXPECT_EQ((*m.log)[m.log->size() - 5], "Host(other)");
}

// Trace with a 90-minute lifetime: activity at 80 minutes gives an expiry at 170, and the Start at
// 170 moves it to 260. The Status event at 230 moves it to 320, so a Start one second later
// reconnects.
TEST_F(UploadTest, EventsMoveTheExpiry) {
  Upload u(m.component());
  setAll(u);
  u.setInactivityLifetime(90);
  m.fake->duringPutFiles = [&] {
    at(std::chrono::minutes(80));
    m.fake->fireTransferInfo();
  };
  u.Start();  // activity at 0 (connect) and at 80 min (event)
  m.fake->duringPutFiles = nullptr;
  at(std::chrono::minutes(170));
  u.Start();
  EXPECT_EQ(openings(), 1);
  at(std::chrono::minutes(170 + 60));
  m.fake->fireStatus();  // a Status event counts too
  at(std::chrono::minutes(170 + 60 + 90) + std::chrono::seconds(1));
  u.Start();
  EXPECT_EQ(openings(), 2);
}

// The path is trimmed of spaces and of one final slash. Its parent is listed, and the last part is
// compared exactly, case included. "a" lists an empty parent, while "/" lists "/" and looks for an
// empty name.
TEST_F(UploadTest, DirectoryExistsSplitsThePathAndMatchesTheExactName) {
  struct Case {
    std::string path, listed, name;
    bool found;
  };
  const std::vector<Case> cases = {
      {"  /a/b/  ", "ListFolder(/a)", "b", true}, {"/a", "ListFolder(/)", "a", true},
      {"a", "ListFolder()", "a", true},           {"/", "ListFolder(/)", "", true},
      {"/x/Data", "ListFolder(/x)", "data", false},
  };
  for (const Case& c : cases) {
    Made fresh;
    Upload u(fresh.component());
    setAll(u);
    fresh.fake->entries = {{"other", true}, {c.name, false}};
    EXPECT_EQ(u.DirectoryExists(c.path), c.found) << c.path;
    EXPECT_EQ(fresh.log->back(), c.listed) << c.path;
  }
}

// Spaces and one final slash are removed, but a lone "/" is kept as it is.
TEST_F(UploadTest, CreateDirectoryTrimsOneFinalSlash) {
  Upload u(m.component());
  setAll(u);
  u.CreateDirectory("  /a/b/ ");
  EXPECT_EQ(m.log->back(), "MakeFolder(/a/b)");
  u.CreateDirectory("/");
  EXPECT_EQ(m.log->back(), "MakeFolder(/)");
}

TEST_F(UploadTest, AFailureReachesTheCallerUnchangedAndTheNextCallReconnects) {
  // A fresh component for each operation keeps the connection count per operation.
  // CreateDirectory("/x") makes the first connection, and after the failure CreateDirectory("/z")
  // must make the second.
  for (const std::string op : {"PutFiles", "ListFolder", "MakeFolder"}) {
    Made fresh;
    Upload u(fresh.component());
    setAll(u);
    u.CreateDirectory("/x");
    fresh.fake->failOn(op, kServerRefused);
    const FtpError e = caught([&] {
      if (op == "PutFiles") u.Start();
      else if (op == "ListFolder") u.DirectoryExists("/x");
      else u.CreateDirectory("/y");
    });
    EXPECT_EQ(e.number(), kServerRefused.number());
    EXPECT_EQ(e.source(), kServerRefused.source());
    EXPECT_EQ(e.description(), kServerRefused.description());
    fresh.fake->clearFailures();
    u.CreateDirectory("/z");
    EXPECT_EQ(std::count(fresh.log->begin(), fresh.log->end(), "OpenConnection(,,)"), 2) << op;
  }
}

// One CloseConnection is logged even though nothing ever connected.
TEST_F(UploadTest, DestroyingAnObjectThatNeverConnectedClosesOnce) {
  { Upload u(m.component()); }
  EXPECT_THAT(*m.log, ElementsAre("CloseConnection()"));
}

}  // namespace
}  // namespace marnolt::update
