// The update button and Option > Update > Mega Millions against a real FTP
// server on 127.0.0.1, on a sample installation one draw behind the server.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <variant>
#include <memory>
#include <sstream>

#include "Form1_update_fixture.h"
#include "records/data_file_check.h"
#include "files/file_replace.h"
#include "files/paths.h"
#include "records/record_scan.h"
#include "records/records.h"
#include "support/ftp_test_server.h"
#include "support/table_rows.h"
#include "tools/ball_pictures.h"
#include "tools/sample_installation.h"
#include "platform/launcher.h"
#include "update/curl_ftp_component.h"
#include "update/download.h"
#include "update/transfer_failure.h"
#include "update/download_plan.h"
#include "update/play_rollover.h"
#include "update/update_commands.h"

namespace marnolt::testing {
namespace {

namespace fs = std::filesystem;

// Every file of a folder tree, by relative path, with its bytes.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files[fs::relative(entry.path(), folder).string()] = readFile(entry.path());
    }
  }
  return files;
}



const QString kGate = QStringLiteral(
    "The Lotto Quorvel Software servers are unavailable,\r\nPlease retry your request after 07:00 AM EST");
const QString kButtonStart = QStringLiteral(
    "The Lotto Quorvel Software is updating,\r\nPlease allow the updates to complete...");
const QString kButtonDone =
    QStringLiteral("The updates for The Lotto Quorvel Software are completed");
const QString kMenuStart = QStringLiteral("Updating The Lotto Quorvel Software Mega Millions game");
const QString kMenuDone = QStringLiteral("The updates for The Lotto Quorvel Software is completed");

TEST_F(Form1UpdateTest, ButtonWaitsUntilAfterSeven) {
  startServer();
  openForm();
  ASSERT_TRUE(offered());
  const auto before = snapshot(folder.path());
  for (const char* time : {"00:00:00", "06:59:59", "07:00:00"}) {
    Clock::setForTesting(std::string(kToday), std::string(time));
    boxes.shown.clear();
    click(form->Command2);
    ASSERT_EQ(boxes.shown.size(), 1u) << time;
    EXPECT_EQ(boxes.shown[0].text, kGate);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Lotto Quorvel Software"));
    EXPECT_EQ(boxes.shown[0].icon, MessageBox::Icon::Exclamation);
    EXPECT_TRUE(offered()) << time;
  }
  EXPECT_EQ(snapshot(folder.path()), before);
  EXPECT_EQ(server->loginCount(), 0);
}

// A time of day at which the update button is pressed.
struct ButtonTime {
  const char* name;
  const char* time;
};
void PrintTo(const ButtonTime& row, std::ostream* out) { *out << row.name; }

class Form1UpdateButtonTimeTest : public Form1UpdateTest,
                                  public ::testing::WithParamInterface<ButtonTime> {};

TEST_P(Form1UpdateButtonTimeTest, ButtonAfterSevenBringsTheNewDrawAndRollsItsPlaysOver) {
  Clock::setForTesting(std::string(kToday), std::string(GetParam().time));
  startServer();
  openForm();
  const std::vector<PlayRecord> nextBefore = readPlayRecords(resolvePath(folder.path(), files::kNextPlays));
  const std::string drawn = written.serverNewestDraw;
  ASSERT_NE(newestDrawShown().find(drawn), 0u);
  ASSERT_TRUE(form->mnuMegaMillions3->isEnabled());

  click(form->Command2);

  ASSERT_EQ(texts(), (QStringList{kButtonStart, kButtonDone}));
  EXPECT_EQ(boxes.shown[0].icon, MessageBox::Icon::None);
  EXPECT_EQ(boxes.shown[1].icon, MessageBox::Icon::Exclamation);
  EXPECT_FALSE(offered());
  EXPECT_FALSE(form->mnuMegaMillions3->isEnabled());
  // The server's files replaced the installation's.
  const fs::path serverData = resolvePath(serverRoot.path(), sample::kServerDataFolder);
  for (const char* name : {"QVLNUM6.Dat", "QVLNUM62.Dat", "QvlMeg.Win"}) {
    EXPECT_EQ(readFile(resolvePath(data(), name)), readFile(serverData / name)) << name;
  }
  EXPECT_EQ(newestDrawShown().find(" " + drawn), 0u) << newestDrawShown();
  // The plays of the new draw moved to the front of the previous plays.
  std::vector<PlayRecord> next = readPlayRecords(resolvePath(folder.path(), files::kNextPlays));
  std::vector<PlayRecord> previous =
      readPlayRecords(resolvePath(folder.path(), files::kPreviousPlays));
  std::size_t moved = 0;
  for (const PlayRecord& play : nextBefore) moved += play.date == drawn;
  ASSERT_GT(moved, 0u);
  EXPECT_EQ(next.size(), nextBefore.size() - moved);
  ASSERT_GE(previous.size(), moved);
  for (std::size_t i = 0; i < moved; ++i) EXPECT_EQ(previous[i], nextBefore[i]);
}

INSTANTIATE_TEST_SUITE_P(Rows, Form1UpdateButtonTimeTest,
                         ::testing::Values(ButtonTime{"a second after seven", "07:00:01"},
                                           ButtonTime{"a second before midnight", "23:59:59"}),
                         RowName());

TEST_F(Form1UpdateTest, MenuWorksAtAnyTimeAndMovesTheProgressBar) {
  Clock::setForTesting(std::string(kToday), std::string("03:00:00"));
  startServer();
  openForm();
  std::vector<int> values;
  QObject::connect(form->ProgressBar1, &QProgressBar::valueChanged,
                   [&values](int value) { values.push_back(value); });
  std::vector<bool> barShownAtBox;
  boxes.onShow = [&](const MessageBox::Shown&) {
    barShownAtBox.push_back(form->ProgressBar1->isVisibleTo(form.get()));
  };

  form->mnuMegaMillions2->trigger();

  ASSERT_EQ(texts(), (QStringList{kMenuStart, kMenuDone}));
  EXPECT_EQ(boxes.shown[0].icon, MessageBox::Icon::None);
  EXPECT_EQ(boxes.shown[1].icon, MessageBox::Icon::Information);
  EXPECT_EQ(barShownAtBox, (std::vector<bool>{false, true}));
  std::vector<int> expected;
  for (int v = 1; v <= 25; v += 2) expected.push_back(v);
  for (int v = 26; v <= 100; v += 2) expected.push_back(v);
  EXPECT_EQ(values, expected);
  EXPECT_FALSE(form->ProgressBar1->isVisibleTo(form.get()));
  EXPECT_FALSE(offered());
  EXPECT_EQ(newestDrawShown().find(" " + written.serverNewestDraw), 0u);
}

// The files of one failure case: the server's data folder and the
// installation's, to change before the window opens.
struct CaseFolders {
  fs::path server;
  fs::path installation;  // the installation folder

  // Writes `bytes` as the server's file `name`.
  void serve(const std::string& name, const std::string& bytes) const {
    std::ofstream(server / name, std::ios::binary | std::ios::trunc) << bytes;
  }
  // Serves the draw file `name` changed by `change`.
  void changeDraws(const std::string& name,
                   const std::function<void(std::vector<DrawRecord>&)>& change) const {
    std::vector<DrawRecord> draws = readDrawRecords(server / name);
    change(draws);
    std::string bytes;
    for (const DrawRecord& draw : draws) bytes += RecordFile::formatRecord(draw.toItems());
    serve(name, bytes);
  }
  // Serves the amounts with their lines changed by `change`.
  void changeAmountLines(const std::function<void(std::vector<std::string>&)>& change) const {
    std::vector<std::string> lines;
    std::istringstream in(readFile(server / "QvlMeg.Win"));
    for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
    change(lines);
    std::string bytes;
    for (const std::string& line : lines) bytes += line;
    serve("QvlMeg.Win", bytes);
  }
  // Dates the server's newest draw `date` ("mm-dd-yyyy") in both draw files
  // and in the amounts.
  void redateNewest(const std::string& date) const {
    std::string was;
    for (const char* name : {"QVLNUM6.Dat", "QVLNUM62.Dat"}) {
      changeDraws(name, [&](auto& draws) {
        was = draws.at(0).date();
        draws.at(0).month = date.substr(0, 2);
        draws.at(0).day = date.substr(3, 2);
        draws.at(0).year = date.substr(6, 4);
      });
    }
    changeAmountLines([&](auto& lines) {
      const std::string from = "\"" + was.substr(0, 2) + "\",\"" + was.substr(3, 2) + "\",\"" +
                               was.substr(6, 4) + "\"";
      const std::string to = "\"" + date.substr(0, 2) + "\",\"" + date.substr(3, 2) + "\",\"" +
                             date.substr(6, 4) + "\"";
      for (std::string& line : lines) {
        if (line.starts_with(from)) line.replace(0, from.size(), to);
      }
    });
  }
};

// Each failure, the server's misbehaviour included: one message naming what
// failed, the data folder as it was, the program still up and the update
// offered again. Each row is a test of its own, so that ctest runs them side
// by side; the limits are small so that the slow servers end quickly.
//
// A row does not spell its message: the unit tables own the words. It says
// which function of the program makes them for its case (the failure of a
// transfer, the download's plan, the credentials, the draw check), and the
// box must show exactly that, or hold it where the server adds words of its
// own.
struct UpdateFailure {
  enum class Serve { Normally, WithAnotherPassword, Not };
  // The words a failure of the download is told in, given the case's
  // folders and the server's address.
  using Words = std::function<std::string(const CaseFolders&, const std::string& host)>;
  std::string name;
  // Empty for a refusal of the files that arrived: its message is exactly
  // what the draw check says of the server's files, and it must be about
  // `file` (and `record`, unless 0), so that the row fails for its reason.
  Words says = {};
  std::vector<std::string> serverArguments = {};
  std::function<void(const CaseFolders&)> prepare = {};
  Serve serve = Serve::Normally;
  bool whole = true;  // false: the box holds the words, the server's reply besides
  std::string file = {};
  int record = 0;
};

// How GoogleTest names a row in its output.
void PrintTo(const UpdateFailure& row, std::ostream* out) { *out << row.name; }

// The box of a download that failed with `description`.
std::string downloadFailed(const std::string& description) {
  return "The draw data could not be downloaded:\r\n" + description + ".\r\n" +
         std::string(kNothingReplaced);
}

// What a request that ended so is told as (see transferFailure()): the
// whole box, or (`whole` false) the words before the server's own reply.
UpdateFailure::Words transferEnded(std::function<void(update::TransferFacts&)> happened,
                                   bool whole = true) {
  return [happened, whole](const CaseFolders&, const std::string& host) {
    update::TransferFacts facts;
    facts.host = host;
    happened(facts);
    const std::string description = update::transferFailure(facts)->description;
    return whole ? downloadFailed(description) : description;
  };
}

// What the download's plan refuses a listing of these names for.
UpdateFailure::Words planRefuses(std::vector<std::string> names) {
  return [names](const CaseFolders&, const std::string& host) {
    update::DownloadListing listing{host, std::string(update::kServerFolder), "*.*", {}, {}, {}};
    for (const std::string& name : names) listing.files.push_back({{name, false}, 10});
    const auto planned = update::planDownload(listing, update::TransferLimits{});
    return downloadFailed(std::get<update::TransferFailure>(planned).description);
  };
}

std::vector<UpdateFailure> updateFailures() {
  using Serve = UpdateFailure::Serve;
  using Draws = std::vector<DrawRecord>;
  using Facts = update::TransferFacts;
  const std::string folder(update::kServerFolder);
  const auto tooLarge = [](std::string name) -> UpdateFailure::Words {
    return [name](const CaseFolders&, const std::string& host) {
      return downloadFailed(update::fileTooLarge(host, name, kRecordFileSizeCap));
    };
  };
  return {
      {"wrong password", transferEnded([](Facts& f) { f.code = CURLE_LOGIN_DENIED; }, false), {},
       {}, Serve::WithAnotherPassword, false},
      {"no server",
       transferEnded([](Facts& f) {
         f.code = CURLE_COULDNT_CONNECT;
         f.osError = ECONNREFUSED;
       }),
       {}, {}, Serve::Not},
      {"missing PWF.TXT",
       [](const CaseFolders& f, const std::string&) { return update::readCredentials(f.installation).failure; },
       {}, [](const CaseFolders& f) { fs::remove(resolvePath(f.installation, "PWF.TXT")); }},
      // The download's own words for an empty login.
      {"empty login",
       [](const CaseFolders&, const std::string& host) {
         update::Download download;
         download.setServer(host);
         try {
           download.Start();
         } catch (const update::FtpError& error) {
           return error.description();
         }
         return std::string("the download started");
       },
       {}, [](const CaseFolders& f) { std::ofstream(f.installation / "PWF2.TXT") << "\"\",\"x\"\r\n"; }},
      {"trickle in the listing",
       transferEnded([](Facts& f) {
         f.code = CURLE_ABORTED_BY_CALLBACK;
         f.ended = update::TransferEnd::BelowRate;
       }),
       {"--test-trickle-list", "50"}},
      {"trickle in the data",
       transferEnded([](Facts& f) {
         f.code = CURLE_ABORTED_BY_CALLBACK;
         f.ended = update::TransferEnd::BelowRate;
       }),
       {"--test-trickle-data", "100"}},
      {"silent after greeting",
       transferEnded([](Facts& f) {
         f.code = CURLE_OPERATION_TIMEDOUT;
         f.connected = true;
       }),
       {"--test-mute-after", "0"}},
      // Which file was on its way when the server died is the server's.
      {"dies mid-file",
       transferEnded(
           [](Facts& f) {
             f.code = CURLE_PARTIAL_FILE;
             f.request.during = " while receiving ";
           },
           false),
       {"--test-die-after", "1000"}, {}, Serve::Normally, false},
      {"too many files",
       [folder](const CaseFolders&, const std::string& host) {
         return downloadFailed(update::tooManyFiles(host, folder, 300));
       },
       {"--test-extra-files", "301"}},
      {"a file over the cap", tooLarge("QVLNUM9.Dat"), {"--test-big-file", "QVLNUM9.Dat:300000000"}},
      // A sound history of 40 MiB would be about 700,000 draws.
      {"a 40 MiB history", tooLarge("QVLNUM62.Dat"), {"--test-big-file", "QVLNUM62.Dat:41943040"},
       [](const CaseFolders& f) { fs::remove(f.server / "QVLNUM62.Dat"); }},
      // Streamed from nothing: no big file is written for it.
      {"over 64 MiB together",
       [folder](const CaseFolders&, const std::string& host) {
         return downloadFailed(update::totalTooLarge(host, folder, std::int64_t{64} << 20));
       },
       {"--test-big-file", "BIG1.DAT:31457280", "--test-big-file", "BIG2.DAT:31457280",
        "--test-big-file", "BIG3.DAT:31457280"}},
      // Both would go to one file: the one listed last would win.
      {"case twins", planRefuses({"QVLNUM62.Dat", "qvlnum62.DAT"}), {},
       [](const CaseFolders& f) { f.serve("qvlnum62.DAT", "garbage"); }},
      // No file can have that name here: refused before anything is fetched.
      {"a listed name of 300 bytes", planRefuses({std::string(296, 'N') + ".Dat"}),
       {"--test-extra-name", std::string(296, 'N') + ".Dat"}},

      // Files that arrived whole but do not read as what they stand for.
      {"zero-filled history", {}, {},
       [](const CaseFolders& f) { f.serve("QVLNUM62.Dat", std::string(64 * 1024, '\0')); },
       Serve::Normally, true, "QVLNUM62.Dat", 1},
      {"cut history", {}, {},
       [](const CaseFolders& f) {
         const std::string history = readFile(f.server / "QVLNUM62.Dat");
         f.serve("QVLNUM62.Dat", history.substr(0, history.size() - 12));
       },
       Serve::Normally, true, "QVLNUM62.Dat", 42},
      {"3 recent draws", {}, {},
       [](const CaseFolders& f) { f.changeDraws("QVLNUM6.Dat", [](Draws& d) { d.resize(3); }); },
       Serve::Normally, true, "QVLNUM6.Dat"},
      // Matched without regard to case; named as the server lists it.
      {"cut amounts", {}, {},
       [](const CaseFolders& f) {
         const std::string amounts = readFile(f.server / "QvlMeg.Win");
         fs::remove(f.server / "QvlMeg.Win");
         f.serve("QVLMEG.WIN", amounts + "\"01\",\"02\"\r\n");
       },
       Serve::Normally, true, "QVLMEG.WIN", 43},
      // Files that read whole but hold no real draws, or draws that do not
      // hold together.
      {"3-draw history", {}, {},
       [](const CaseFolders& f) { f.changeDraws("QVLNUM62.Dat", [](Draws& d) { d.resize(3); }); },
       Serve::Normally, true, "QVLNUM62.Dat"},
      {"impossible date", {}, {},
       [](const CaseFolders& f) {
         f.changeDraws("QVLNUM62.Dat", [](Draws& d) { d.at(4).month = "13"; });
       },
       Serve::Normally, true, "QVLNUM62.Dat", 5},
      {"ball of the wrong width", {}, {},
       [](const CaseFolders& f) {
         f.changeDraws("QVLNUM6.Dat", [](Draws& d) { d.at(0).balls[0] = std::string(200, '1'); });
       },
       Serve::Normally, true, "QVLNUM6.Dat", 1},
      // The history would never get the new draw.
      {"history behind the recent draws", {}, {},
       [](const CaseFolders& f) {
         f.changeDraws("QVLNUM62.Dat", [](Draws& d) { d.erase(d.begin()); });
       },
       Serve::Normally, true, "QVLNUM6.Dat", 1},
      {"a date twice", {}, {},
       [](const CaseFolders& f) {
         f.changeDraws("QVLNUM62.Dat", [](Draws& d) {
           d.at(5).month = d.at(4).month;
           d.at(5).day = d.at(4).day;
           d.at(5).year = d.at(4).year;
         });
       },
       Serve::Normally, true, "QVLNUM62.Dat", 6},
      {"out of order", {}, {},
       [](const CaseFolders& f) {
         f.changeDraws("QVLNUM62.Dat", [](Draws& d) { std::swap(d.at(5), d.at(6)); });
       },
       Serve::Normally, true, "QVLNUM62.Dat", 7},
      // The installed history's oldest draws would be gone for good.
      {"a shorter history", {}, {},
       [](const CaseFolders& f) { f.changeDraws("QVLNUM62.Dat", [](Draws& d) { d.resize(20); }); },
       Serve::Normally, true, "QVLNUM62.Dat", 20},
      // Installed, it would move the plays of a draw still to come: the
      // next plays stay as they are (the folder's snapshot holds them).
      {"tomorrow's draw", {}, {},
       [](const CaseFolders& f) {
         f.redateNewest("01-16-2020");
         appendPlayRecord(resolvePath(f.installation, files::kNextPlays),
                          PlayRecord{"01-16-2020", {"01", "02", "03", "04", "05"}, "06", "51000000"});
       },
       Serve::Normally, true, "QVLNUM62.Dat", 1},
      {"the newest balls out of range", {}, {},
       [](const CaseFolders& f) {
         for (const char* name : {"QVLNUM6.Dat", "QVLNUM62.Dat"}) {
           f.changeDraws(name, [](Draws& d) {
             d.at(0).balls = {"99", "98", "97", "96", "95"};
             d.at(0).megaBall = "99";
           });
         }
       },
       Serve::Normally, true, "QVLNUM62.Dat", 1},
      // No draw falls on a Saturday (01-11-2020) or a Wednesday (today, at
      // noon): the calendar says so. A server a day late installed, it would
      // move plays of a draw that never takes place.
      {"a draw on a Saturday", {}, {}, [](const CaseFolders& f) { f.redateNewest("01-11-2020"); },
       Serve::Normally, true, "QVLNUM62.Dat", 1},
      {"a draw today, a day without a draw", {}, {},
       [](const CaseFolders& f) { f.redateNewest("01-15-2020"); }, Serve::Normally, true,
       "QVLNUM62.Dat", 1},
      {"letters as a ball of an older draw", {}, {},
       [](const CaseFolders& f) {
         f.changeDraws("QVLNUM6.Dat", [](Draws& d) { d.at(4).balls[4] = "AB"; });
       },
       Serve::Normally, true, "QVLNUM6.Dat", 5},
      // The amounts of every older draw would be gone from the amounts list.
      {"amounts of the newest draw alone", {}, {},
       [](const CaseFolders& f) { f.changeAmountLines([](auto& lines) { lines.resize(1); }); },
       Serve::Normally, true, "QvlMeg.Win", 1},
      {"amounts empty", {}, {}, [](const CaseFolders& f) { f.serve("QvlMeg.Win", ""); },
       Serve::Normally, true, "QvlMeg.Win"},
      {"amounts of garbage", {}, {},
       [](const CaseFolders& f) {
         f.serve("QvlMeg.Win", "\"ZZ\",\"QQ\",\"YYYY\",\"$-1\",\"NaN\"\r\n");
       },
       Serve::Normally, true, "QvlMeg.Win", 1},
      {"amounts misaligned", {}, {},
       [](const CaseFolders& f) {
         f.changeAmountLines([](auto& lines) {
           for (std::string& line : lines) line = line.substr(0, line.find(",\"", 14)) + "\r\n";
         });
       },
       Serve::Normally, true, "QvlMeg.Win", 1},
      {"amounts without the newest draw", {}, {},
       [](const CaseFolders& f) {
         f.changeAmountLines([](auto& lines) { lines.erase(lines.begin()); });
       },
       Serve::Normally, true, "QvlMeg.Win"},
      // The server is right and the computer's clock two days slow: the
      // message says to look at the clock.
      {"a slow clock", {}, {},
       [](const CaseFolders&) { Clock::setForTesting("01-13-2020", "12:00:00"); },
       Serve::Normally, true, "QVLNUM62.Dat", 1},
  };
}

class Form1UpdateFailureTest : public Form1UpdateTest,
                               public ::testing::WithParamInterface<UpdateFailure> {};

TEST_P(Form1UpdateFailureTest, LeavesTheDataAloneAndOffersTheUpdateAgain) {
  const UpdateFailure& c = GetParam();
  update::CurlFtpComponent::Limits limits;
  limits.connectTimeout = std::chrono::seconds(2);
  limits.stallLimit = std::chrono::seconds(2);
  limits.rateWindow = std::chrono::seconds(1);
  limits.overallLimit = std::chrono::seconds(20);
  update::CurlFtpComponent::setDefaultLimitsForTesting(limits);
  const CaseFolders folders{resolvePath(serverRoot.path(), sample::kServerDataFolder), folder.path()};
  if (c.prepare) c.prepare(folders);
  std::string refusal;
  if (!c.says) {
    // What the draw check says of the server's files, as they arrive.
    std::vector<ArrivedDataFile> served;
    for (const auto& entry : fs::directory_iterator(folders.server)) {
      served.emplace_back(entry.path().filename().string(), entry.path());
    }
    refusal = drawDataProblem(data(), served, Clock::today(), CalendarDays::read(folder.path()));
    ASSERT_TRUE(refusal.starts_with("The downloaded file " + c.file + " ")) << refusal;
    if (c.record > 0) {
      EXPECT_NE(refusal.find("record " + std::to_string(c.record)), std::string::npos) << refusal;
    }
  }
  openForm();
  const auto before = snapshot(folder.path());

  for (bool menu : {false, true}) {
    SCOPED_TRACE(menu ? "menu" : "button");
    // Anew each time: one server ends itself.
    std::string host;
    switch (c.serve) {
      case UpdateFailure::Serve::Normally:
        startServer(std::string(sample::kDemoPassword), c.serverArguments);
        host = server->address();
        break;
      case UpdateFailure::Serve::WithAnotherPassword:
        startServer("another password");
        host = server->address();
        break;
      case UpdateFailure::Serve::Not:
        host = "127.0.0.1:" + std::to_string(unusedLoopbackPort());
        ::setenv("MARNOLT_FTP_SERVER", host.c_str(), 1);
        break;
    }
    const std::string expected = c.says ? c.says(folders, host) : refusal;
    boxes.shown.clear();
    if (menu) {
      form->mnuMegaMillions2->trigger();
    } else {
      click(form->Command2);
    }
    ASSERT_EQ(boxes.shown.size(), 2u) << texts().join(" | ").toStdString();
    const MessageBox::Shown& failure = boxes.shown[1];
    if (c.whole) {
      EXPECT_EQ(failure.text.toStdString(), expected);
    } else {
      EXPECT_TRUE(failure.text.contains(QString::fromStdString(expected)))
          << failure.text.toStdString() << "\n does not hold: " << expected;
    }
    EXPECT_FALSE(failure.text.contains(QString::fromLatin1(sample::kDemoPassword)));
    EXPECT_EQ(failure.title, QStringLiteral("Lotto Quorvel Software"));
    EXPECT_EQ(snapshot(folder.path()), before);
    EXPECT_TRUE(offered());
    EXPECT_FALSE(form->ProgressBar1->isVisibleTo(form.get()));
    EXPECT_TRUE(launches.calls.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, Form1UpdateFailureTest, ::testing::ValuesIn(updateFailures()),
                         RowName());

// What only looks odd in an older draw (a group-play code of another length,
// a ball of an earlier range) is met only by a search: it blocks nothing,
// and the history installs as the server has it.
TEST_F(Form1UpdateTest, AnOlderDrawsOddNumbersAreInstalled) {
  const CaseFolders folders{resolvePath(serverRoot.path(), sample::kServerDataFolder), folder.path()};
  folders.changeDraws("QVLNUM62.Dat", [](std::vector<DrawRecord>& draws) {
    draws.at(30).groupPlay = "1234567";
    draws.at(31).balls[0] = "75";
  });
  startServer();
  openForm();
  click(form->Command2);
  EXPECT_EQ(texts(), (QStringList{kButtonStart, kButtonDone}));
  EXPECT_EQ(readFile(data() / "QVLNUM62.Dat"), readFile(folders.server / "QVLNUM62.Dat"));
}

// Which of the two update commands a row runs.
struct UpdateCommand {
  const char* name;
  bool menu;
};
void PrintTo(const UpdateCommand& row, std::ostream* out) { *out << row.name; }

class Form1UpdateCommandTest : public Form1UpdateTest,
                               public ::testing::WithParamInterface<UpdateCommand> {};

// A server that dated its newest draw a day late, on a day without a draw,
// was installed before the calendar was asked. No later server holds that
// draw: the next good one installs over it, by the button and by the menu
// before seven, and the new draw's plays roll over.
TEST_P(Form1UpdateCommandTest, AnInstalledDrawOnADayWithoutADrawHoldsNoLaterUpdateBack) {
  const bool menu = GetParam().menu;
  const DrawRecord saturday{"01", "11", "2020", {"03", "14", "25", "36", "47"}, "08", "11111110"};
  const std::string amount = RecordFile::formatRecord({"01", "11", "2020", "$40 Million", "0"});
  const CaseFolders folders{resolvePath(serverRoot.path(), sample::kServerDataFolder), folder.path()};
  for (const char* name : {"QVLNUM6.Dat", "QVLNUM62.Dat"}) {
    const fs::path file = resolvePath(data(), name);
    std::string bytes = RecordFile::formatRecord(saturday.toItems()) + readFile(file);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  }
  const fs::path amounts = resolvePath(data(), "QvlMeg.Win");
  const std::string installedAmounts = amount + readFile(amounts);
  std::ofstream(amounts, std::ios::binary | std::ios::trunc) << installedAmounts;
  Clock::setForTesting(std::string(kToday), menu ? "06:30:00" : "12:00:00");
  startServer();
  openForm();
  ASSERT_EQ(newestDrawShown().find(" 01-11-2020"), 0u) << newestDrawShown();

  if (menu) {
    form->mnuMegaMillions2->trigger();
    EXPECT_EQ(texts(), (QStringList{kMenuStart, kMenuDone}));
  } else {
    click(form->Command2);
    EXPECT_EQ(texts(), (QStringList{kButtonStart, kButtonDone}));
  }
  for (const char* name : {"QVLNUM6.Dat", "QVLNUM62.Dat", "QvlMeg.Win"}) {
    EXPECT_EQ(readFile(resolvePath(data(), name)), readFile(folders.server / name)) << name;
  }
  EXPECT_EQ(newestDrawShown().find(" " + written.serverNewestDraw), 0u) << newestDrawShown();
  for (const PlayRecord& play : readPlayRecords(resolvePath(folder.path(), files::kNextPlays))) {
    EXPECT_NE(play.date, written.serverNewestDraw);
  }
  EXPECT_FALSE(offered());
}

// Rows that end where the update button ends on a second sample
// installation beside the fixture's, written as the fixture writes its own,
// with a server folder of its own.
class Form1UpdateBesideTest : public Form1UpdateTest {
 protected:
  void SetUp() override {
    Form1UpdateTest::SetUp();
    writeUpdateSample(beside.path(), besideServerRoot.path());
  }

  // Serves `root` (with `serverArguments`) and presses the update button of
  // a window on the installation `install`; the fixture's recorders take
  // the boxes and program starts.
  void clickUpdate(const fs::path& install, const fs::path& root,
                   std::vector<std::string> serverArguments = {}) {
    FtpTestServer::Options options;
    options.root = root;
    options.user = std::string(sample::kDemoLogin);
    options.password = std::string(sample::kDemoPassword);
    options.extraArguments = std::move(serverArguments);
    server = std::make_unique<FtpTestServer>(options);
    ::setenv("MARNOLT_FTP_SERVER", server->address().c_str(), 1);
    form = std::make_unique<Form1>(install);
    ASSERT_TRUE(boxes.shown.empty()) << boxes.shown.front().text.toStdString();
    click(form->Command2);
  }

  TempFolder beside;
  TempFolder besideServerRoot;
};

// What a server holds beside the draw data, and how it answers.
struct ServerFiles {
  std::string name;
  std::map<std::string, std::string> serverFiles;  // beside the draw data
  std::vector<std::string> serverArguments = {};
};
void PrintTo(const ServerFiles& row, std::ostream* out) { *out << row.name; }

std::vector<ServerFiles> serverFiles() {
  const std::string play = R"("01-01-2020","01","02","03","04","05","06","11111100")" "\r\n";
  return {
      {"the draw data alone", {}},
      {"play files and backups",
       {{"QVL6MEG1.PLY", play}, {"qvl6meg2.ply", ""}, {"QVL6MEG1.Sav", ""}, {"QVL6MEG2.SAV", play},
        {"QVL6MEG7.PLY", ""}}},
      // A roll-over marker would have the next start put the server's work
      // files in place of the player's plays.
      {"the roll-over marker and its work files",
       {{"QVL6ROLL.PND", "QVL6MEG3.PLY and QVL6MEG4.PLY are being put in place of QVL6MEG1.PLY "
                         "and QVL6MEG2.PLY.\r\n"},
        {"QVL6MEG3.PLY", ""},
        {"QVL6MEG4.PLY", play},
        {"qvl6updt.pnd", ".marnolt-new.a1B2c3.tmp\tQVLNUM6.Dat\r\n"}}},
      {"the companion program", {{"quibsor.exe", "not a program"}}},
      {"a name of 240 bytes", {{std::string(236, 'L') + ".TXT", "installed"}}},
      // Answered within the 30 s of silence that every answer may take.
      {"a login answered late", {}, {"--test-slow-login", "2.5"}},
      // A server without MLSD lists its folder with LIST, in either style.
      {"no MLSD, a Unix listing", {}, withoutMlsd(ListStyle::Unix)},
      {"no MLSD, a DOS listing", {}, withoutMlsd(ListStyle::Dos)},
  };
}

class Form1UpdateServerFilesTest : public Form1UpdateBesideTest,
                                   public ::testing::WithParamInterface<ServerFiles> {};

// Servers that hold more than the draw data, answer slowly within the
// limits, or list their folder without MLSD: the update completes and
// leaves the data folder as an update from a server of the draw data alone
// leaves it (drawn plays rolled over, the backups refreshed, the companion
// started), with the server's other files beside it. The player's own files
// are never taken from the server.
TEST_P(Form1UpdateServerFilesTest, WhatTheServerMayNotReplaceStaysThePlayers) {
  const ServerFiles& c = GetParam();
  update::CurlFtpComponent::Limits limits;
  limits.connectTimeout = std::chrono::milliseconds(1500);
  limits.stallLimit = std::chrono::seconds(5);
  update::CurlFtpComponent::setDefaultLimitsForTesting(limits);
  const auto writeCompanion = [](const TempFolder& install) {
    const fs::path companion = install.write(files::kCompanionProgram, "#!/bin/sh\nexit 0\n");
    fs::permissions(companion, fs::perms::owner_all);
    return companion;
  };

  // What every row must come to: the installation beside, updated from a
  // server of the draw data alone.
  const fs::path besideCompanion = writeCompanion(beside);
  const fs::path besideData = resolvePath(beside.path(), files::kDataFolder);
  const std::string previousBefore = readFile(besideData / "QVL6MEG2.PLY");
  clickUpdate(beside.path(), besideServerRoot.path());
  ASSERT_EQ(texts(), (QStringList{kButtonStart, kButtonDone}));
  ASSERT_EQ(launches.calls.size(), 1u);
  EXPECT_EQ(launches.calls[0].target.toStdString(), besideCompanion.string());
  std::map<std::string, std::string> expected = snapshot(besideData);
  EXPECT_EQ(expected.at("QVLNUM6.Dat"),
            readFile(resolvePath(besideServerRoot.path(), sample::kServerDataFolder) / "QVLNUM6.Dat"));
  EXPECT_NE(expected.at("QVL6MEG2.PLY"), previousBefore);  // plays moved

  // The row's server.
  boxes.shown.clear();
  launches.calls.clear();
  const fs::path serverData = resolvePath(serverRoot.path(), sample::kServerDataFolder);
  for (const auto& [name, bytes] : c.serverFiles) {
    std::ofstream(serverData / name, std::ios::binary) << bytes;
  }
  const fs::path companion = writeCompanion(folder);
  clickUpdate(folder.path(), serverRoot.path(), c.serverArguments);

  ASSERT_EQ(texts(), (QStringList{kButtonStart, kButtonDone}));
  ASSERT_EQ(launches.calls.size(), 1u);
  EXPECT_EQ(launches.calls[0].target.toStdString(), companion.string());
  for (const auto& [name, bytes] : c.serverFiles) {
    if (!isPlayersOwnFile(name)) expected[name] = bytes;
  }
  EXPECT_EQ(snapshot(data()), expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, Form1UpdateServerFilesTest, ::testing::ValuesIn(serverFiles()),
                         RowName());

// Closing the main window while the files arrive stops the transfer and ends
// the program as File > Exit does, with the data folder as it was.
TEST_P(Form1UpdateCommandTest, ClosingTheWindowDuringTheTransferEndsTheProgram) {
  const bool menu = GetParam().menu;
  startServer(std::string(sample::kDemoPassword), {"--test-trickle-data", "100"});
  openForm();
  form->show();
  const auto before = snapshot(folder.path());
  QTimer::singleShot(0, form.get(), [&] {
    if (menu) {
      form->mnuMegaMillions2->trigger();
    } else {
      click(form->Command2);
    }
  });
  QTimer::singleShot(500, form.get(), [&] { form->close(); });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
  guard.start(10000);  // the trickle alone would take minutes

  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(texts(), QStringList{menu ? kMenuStart : kButtonStart});
  EXPECT_TRUE(snapshot(folder.path()) == before);
}

INSTANTIATE_TEST_SUITE_P(Rows, Form1UpdateCommandTest,
                         ::testing::Values(UpdateCommand{"the button", false},
                                           UpdateCommand{"the menu", true}),
                         RowName());

// The download arrived but the plays could not be rolled over: the new draw
// shows, the update stays offered, and once the file is mended the update
// rolls the plays over.
TEST_F(Form1UpdateTest, AFailedRollOverOffersTheUpdateAgain) {
  startServer();
  const fs::path previous = resolvePath(folder.path(), files::kPreviousPlays);
  const std::string previousBytes = readFile(previous);
  openForm();
  folder.write("QVLNUMBERS/QVL6MEG/QVL6MEG2.PLY", previousBytes + "\"01-10-2020\",\"01\"\r\n");
  const std::string nextBefore = readFile(resolvePath(folder.path(), files::kNextPlays));

  click(form->Command2);

  ASSERT_GE(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[0].text, kButtonStart);
  EXPECT_TRUE(boxes.shown[1].text.contains(QStringLiteral("QVL6MEG2.PLY"))) << boxes.shown[1].text.toStdString();
  EXPECT_FALSE(texts().contains(kButtonDone));
  EXPECT_EQ(newestDrawShown().find(" " + written.serverNewestDraw), 0u);
  EXPECT_EQ(readFile(resolvePath(folder.path(), files::kNextPlays)), nextBefore);
  EXPECT_TRUE(offered());

  folder.write("QVLNUMBERS/QVL6MEG/QVL6MEG2.PLY", previousBytes);
  boxes.shown.clear();
  form->mnuMegaMillions2->trigger();
  EXPECT_EQ(texts(), (QStringList{kMenuStart, kMenuDone}));
  EXPECT_NE(readFile(resolvePath(folder.path(), files::kNextPlays)), nextBefore);
  EXPECT_FALSE(offered());
}

// Thrown by a rename hook in place of a kill: nothing of ours catches it.
struct Killed {};

// A download killed while it put its files in place: the next start
// completes it, shows the new draw and offers the update, which rolls the
// plays of that draw over.
TEST_F(Form1UpdateTest, AnUpdateKilledWhileItsFilesArePutInPlaceIsCompletedAtTheNextStart) {
  startServer();
  const fs::path nextPlays = resolvePath(folder.path(), files::kNextPlays);
  const std::vector<PlayRecord> nextBefore = readPlayRecords(nextPlays);
  {
    // The download as the window makes it.
    update::DrawDataDownload made = update::drawDataDownload(folder.path(), demoCredentials());
    update::Download& download = *made.download;
    int renames = 0;
    setRenameHookForTesting([&renames](const fs::path&, const fs::path& to) {
      if (!isSetMarker(to.filename().string()) && ++renames == 2) throw Killed{};
      return true;
    });
    EXPECT_THROW(download.Start(), Killed);
    setRenameHookForTesting(nullptr);
  }
  ASSERT_TRUE(fileExists(folder.path(), files::kUpdateMarker));

  openForm();

  EXPECT_EQ(newestDrawShown().find(" " + written.serverNewestDraw), 0u) << newestDrawShown();
  const fs::path serverData = resolvePath(serverRoot.path(), sample::kServerDataFolder);
  for (const auto& [name, bytes] : snapshot(serverData)) {
    EXPECT_EQ(readFile(resolvePath(data(), name)), bytes) << name;
  }
  for (const auto& [name, bytes] : snapshot(data())) {
    EXPECT_FALSE(isOurTemporaryFile(name) || isSetMarker(name)) << name;
  }
  EXPECT_EQ(readPlayRecords(nextPlays), nextBefore);
  EXPECT_TRUE(offered());

  click(form->Command2);

  EXPECT_EQ(texts(), (QStringList{kButtonStart, kButtonDone}));
  EXPECT_LT(readPlayRecords(nextPlays).size(), nextBefore.size());
  EXPECT_FALSE(offered());
}

// Where a row kills the roll-over: at its rename number `kill`, or before it
// began (0).
struct RolloverKill {
  std::string name;
  int kill;
};
void PrintTo(const RolloverKill& row, std::ostream* out) { *out << row.name; }

// The renames of a whole roll-over of the sample installation's plays.
constexpr int kRolloverRenames = 9;

// A row before the roll-over, one at each of its renames, and one past the
// last, where the roll-over runs whole: a roll-over of more or fewer renames
// fails the last rows until the table follows it.
std::vector<RolloverKill> rolloverKills() {
  std::vector<RolloverKill> rows = {{"before the roll-over", 0}};
  for (int kill = 1; kill <= kRolloverRenames; ++kill) {
    rows.push_back({"at rename " + std::to_string(kill), kill});
  }
  rows.push_back({"past the last rename", kRolloverRenames + 1});
  return rows;
}

class Form1UpdateKillTest : public Form1UpdateBesideTest,
                            public ::testing::WithParamInterface<RolloverKill> {};

// A kill after the download's files are all in place, before or during the
// roll-over: the next start finds the drawn plays still among the next plays
// (or finishes the roll-over's own switch) and offers the update until they
// have moved. No play is lost, and the update then ends where an update
// that was never killed ends.
TEST_P(Form1UpdateKillTest, AKillBetweenTheNewFilesAndTheRollOverLeavesTheUpdateOffered) {
  const int kill = GetParam().kill;
  const auto plays = [this] {
    std::multiset<std::string> all;
    for (std::string_view file : {files::kNextPlays, files::kPreviousPlays}) {
      for (const PlayRecord& play : readPlayRecords(resolvePath(folder.path(), file))) {
        all.insert(RecordFile::formatRecord(play.toItems()));
      }
    }
    return all;
  };
  // The data folder after an update that ran whole: the installation beside.
  clickUpdate(beside.path(), besideServerRoot.path());
  ASSERT_EQ(texts(), (QStringList{kButtonStart, kButtonDone}));
  const auto updated = snapshot(resolvePath(beside.path(), files::kDataFolder));
  form.reset();
  boxes.shown.clear();

  // The fixture's installation, killed at the roll-over's rename `kill`.
  const auto playsBefore = plays();
  startServer();
  update::drawDataDownload(folder.path(), demoCredentials()).download->Start();
  int renames = 0;
  bool killed = kill == 0;
  if (!killed) {
    setRenameHookForTesting([&](const fs::path&, const fs::path&) {
      if (++renames == kill) throw Killed{};
      return true;
    });
    try {
      static_cast<void>(update::rollOverPlays(folder.path()));  // the kill is what counts
    } catch (const Killed&) {
      killed = true;
    }
    setRenameHookForTesting(nullptr);
  }
  if (kill > kRolloverRenames) {
    EXPECT_FALSE(killed) << "the roll-over renames more than " << kRolloverRenames << " times";
    return;
  }
  ASSERT_TRUE(killed) << "the roll-over renames " << renames << " times, not " << kRolloverRenames;

  openForm();
  EXPECT_EQ(plays(), playsBefore);
  // Killed before the roll-over began, its plays wait: the update must be
  // offered. Later, the start may have finished the roll-over's switch.
  if (kill == 0) {
    EXPECT_TRUE(offered());
  }
  if (offered()) {
    click(form->Command2);
    EXPECT_EQ(texts(), (QStringList{kButtonStart, kButtonDone}));
  }
  EXPECT_FALSE(offered());
  EXPECT_EQ(snapshot(data()), updated);
  EXPECT_EQ(plays(), playsBefore);
}

INSTANTIATE_TEST_SUITE_P(Rows, Form1UpdateKillTest, ::testing::ValuesIn(rolloverKills()),
                         RowName());

// A damaged update marker is not followed: the start names it once among
// the files it could not read, and it goes with the files it named.
TEST_F(Form1UpdateTest, ADamagedUpdateMarkerIsNamedOnceAndGoes) {
  const std::string staged = "QVLNUMBERS/QVL6MEG/.marnolt-new.a1B2c3.tmp";
  folder.write(staged, "staged");
  folder.write(files::kUpdateMarker, "not a list of files\r\n");

  form = std::make_unique<Form1>(folder.path());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.startsWith("These files could not be read:\n    QVL6UPDT.PND"))
      << boxes.shown[0].text.toStdString();
  EXPECT_FALSE(folder.exists(files::kUpdateMarker));
  EXPECT_FALSE(folder.exists(staged));

  boxes.shown.clear();
  form = std::make_unique<Form1>(folder.path());
  EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text.toStdString();
}

// A set that a folder keeps from its place: the start and the update both
// say which name in which folder to move away, nothing is lost meanwhile,
// and once the folder is gone the next start completes the set.
TEST_F(Form1UpdateTest, AnUpdateAFolderKeepsFromItsPlaceSaysWhatToMove) {
  const std::string staged = ".marnolt-new.a1B2c3.tmp";
  folder.write("QVLNUMBERS/QVL6MEG/" + staged, "new history");
  folder.write(files::kUpdateMarker, staged + "\tQVLNUM62.Dat\r\n");
  fs::remove(data() / "QVLNUM62.Dat");
  fs::create_directory(data() / "QVLNUM62.Dat");
  const std::string problem = "An earlier update could not be completed: a folder named QVLNUM62.Dat "
                              "stands in " + data().string() +
                              " where the update's file of that name belongs; move that folder away.";

  form = std::make_unique<Form1>(folder.path());
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.endsWith(QString::fromStdString(
      problem + " Once that folder is moved away, the rest of the update's files are put in place "
                "when the program starts again.")))
      << boxes.shown[0].text.toStdString();
  EXPECT_EQ(folder.read("QVLNUMBERS/QVL6MEG/" + staged), "new history");

  startServer();
  boxes.shown.clear();
  click(form->Command2);
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].text.toStdString(),
            "The draw data could not be downloaded:\r\nan earlier update could not be completed: " +
                problem.substr(problem.find(": ") + 2) + "\r\n" + std::string(kNothingReplaced));
  EXPECT_TRUE(offered());

  fs::remove(data() / "QVLNUM62.Dat");
  boxes.shown.clear();
  form = std::make_unique<Form1>(folder.path());
  EXPECT_EQ(folder.read("QVLNUMBERS/QVL6MEG/QVLNUM62.Dat"), "new history");
  EXPECT_FALSE(folder.exists(files::kUpdateMarker));
}

}  // namespace
}  // namespace marnolt::testing
