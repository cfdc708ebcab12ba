/*
 * Tests the update commands through their public functions, each test building its own inputs. It
 * checks that the update gate opens strictly after seven by the time text, that the server address
 * comes from MARNOLT_FTP_SERVER or else falls back to a placeholder, and that credentials are the
 * first item of PWF.TXT and PWF2.TXT. It also checks that the target folder is the absolute data
 * folder, and what message startDownload shows for each way a download ends. The download test
 * hands a RecordingFtpComponent to Download by unique_ptr and keeps a reference to it, so each
 * case can make it fail.
 */
#include "update/update_commands.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "recording_ftp_component.h"
#include "support/temp_folder.h"
#include "update/download.h"

namespace marnolt::update {
namespace {

using testing::TempFolder;

// The cases bracket seven o'clock: the gate stays shut at exactly 07:00:00 and opens one second
// later, at 07:00:01.
TEST(UpdateGate, OpensOnlyAfterSevenByText) {
  struct Case {
    const char* time;
    bool open;
  } cases[] = {
      {"00:00:00", false}, {"06:59:59", false}, {"07:00:00", false},
      {"07:00:01", true},  {"12:00:00", true},  {"23:59:59", true},
  };
  for (const Case& c : cases) EXPECT_EQ(updateGateOpen(c.time), c.open) << c.time;
}

// An empty value counts as unset. The variable is removed at the end, so later tests see the
// placeholder.
TEST(UpdateServer, FromTheEnvironmentElseThePlaceholder) {
  ::setenv("MARNOLT_FTP_SERVER", "127.0.0.1:2121", 1);
  EXPECT_EQ(serverAddress(), "127.0.0.1:2121");
  ::setenv("MARNOLT_FTP_SERVER", "", 1);
  EXPECT_EQ(serverAddress(), "ftp.lottoquorvel.example");
  ::unsetenv("MARNOLT_FTP_SERVER");
  EXPECT_EQ(serverAddress(), "ftp.lottoquorvel.example");
}

TEST(UpdateCredentials, FirstItemOfEachFile) {
  struct Case {
    const char* password;  // nullptr: no file
    const char* login;
    const char* wantPassword;
    const char* wantLogin;
    const char* failure;  // empty: read
  } cases[] = {
      {"\"secret\"\r\n", "\"player\"\r\n", "secret", "player", ""},
      // Several items: only the first counts; unquoted items lose trailing blanks.
      {"pw1,pw2,\"pw3\"\r\nmore\r\n", "  me  ,you\n", "pw1", "me", ""},
      // An empty first item is kept (the download refuses it).
      {"\"\",\"x\"\r\n", "player\r\n", "", "player", ""},
      {nullptr, "player\r\n", "", "", "The FTP password file PWF.TXT could not be read"},
      {"secret\r\n", nullptr, "", "", "The FTP login file PWF2.TXT could not be read"},
      {"", "player\r\n", "", "", "The FTP password file PWF.TXT is empty"},
      {"secret\r\n", "\r\n\r\n", "", "", "The FTP login file PWF2.TXT is empty"},
  };
  // Each case gets a fresh TempFolder, so no file from one case can be found in the next.
  for (const Case& c : cases) {
    TempFolder install;
    if (c.password) install.write("PWF.TXT", c.password);
    // Found without regard to the letter case of the name.
    if (c.login) install.write("pwf2.txt", c.login);
    CredentialsRead read = readCredentials(install.path());
    // An empty failure text marks a case that must read both files.
    if (*c.failure == '\0') {
      ASSERT_TRUE(read.credentials.has_value()) << read.failure;
      EXPECT_EQ(read.credentials->password, c.wantPassword);
      EXPECT_EQ(read.credentials->login, c.wantLogin);
    } else {
      EXPECT_FALSE(read.credentials.has_value());
      // rfind(prefix, 0) == 0 holds only when the failure starts with the expected words, so the
      // message may add detail after them.
      EXPECT_EQ(read.failure.rfind(c.failure, 0), 0u) << read.failure;
      // The message never shows what the files hold.
      if (c.password && *c.password) {
        EXPECT_EQ(read.failure.find("secret"), std::string::npos);
      }
    }
  }
}

TEST(UpdateSettings, TargetIsTheDataFolderAsAnAbsolutePath) {
  TempFolder install;
  // Creating the draw file makes qvlnumbers/qvl6meg exist under the install folder before the
  // target is asked for.
  install.write("qvlnumbers/qvl6meg/QVLNUM6.Dat", "");
  std::filesystem::path target = targetFolder(install.path());
  EXPECT_TRUE(target.is_absolute());
  EXPECT_EQ(target, install.path() / "qvlnumbers" / "qvl6meg");
}

// What the player is told of each way a download can end. The words of each
// failure are its own (the tables of the component, the plan and the draw
// check own them); here, what the update puts around them.
TEST(UpdateDownload, TellsHowTheDownloadEnded) {
  using testing::RecordingFtpComponent;
  // The leading ".\r\n" ends the failure's own sentence. In the server case the text "550 Gone."
  // is expected as "550 Gone" followed by this, so its period is not doubled.
  const std::string nothingReplaced = ".\r\nNothing was replaced; the update can be tried again.";
  const std::string partly =
      "could not put B.dat in place, in the folder /data. The rest of the update's files are put "
      "in place when the program starts again.";
  struct Case {
    const char* name;
    std::function<void(Download&, RecordingFtpComponent&)> happens;
    std::optional<std::string> told;  // nothing: no message
  };
  // Builds a case step that makes the recording component throw the given FtpError when GetFiles
  // is called.
  const auto getFilesThrows = [](FtpError error) {
    return [error](Download&, RecordingFtpComponent& ftp) { ftp.failOn("GetFiles", error); };
  };
  const std::vector<Case> cases = {
      {"every file in place", [](Download&, RecordingFtpComponent&) {}, std::nullopt},
      {"a property left empty", [](Download& d, RecordingFtpComponent&) { d.setLogin(""); },
       "A Download Login property has not beeen specified."},
      {"refused by the draw check",
       getFilesThrows(FtpError(kArrivalCheckError, kArrivalCheckSource,
                               "The downloaded file QVLNUM6.Dat is cut short" + nothingReplaced)),
       "The downloaded file QVLNUM6.Dat is cut short" + nothingReplaced},
      {"refused by the server",
       getFilesThrows(FtpError(ftp_errors::kServer, kFtpComponentSource,
                               "could not list the folder /in on the server h: 550 Gone.")),
       "The draw data could not be downloaded:\r\ncould not list the folder /in on the server h: "
       "550 Gone" + nothingReplaced},
      {"the connection lost",
       getFilesThrows(FtpError(ftp_errors::kTransfer, kFtpComponentSource,
                               "the connection to the server h was lost")),
       "The draw data could not be downloaded:\r\nthe connection to the server h was lost" +
           nothingReplaced},
      // Every file arrived: no word of a download that failed, nor of
      // nothing replaced.
      {"some files in place",
       getFilesThrows(FtpError(ftp_errors::kPartlyInPlace, kFtpComponentSource, partly)),
       "The update's files arrived, but not all of them could be put in place:\r\n" + partly},
      // The library's own words mean nothing to the player.
      {"an unexpected fault",
       [](Download&, RecordingFtpComponent& ftp) {
         // A standard-library exception stands in for any non-FtpError fault; its text must not
         // reach the player.
         ftp.duringGetFiles = [] { throw std::length_error("basic_string::_M_create"); };
       },
       "The draw data could not be downloaded:\r\nthe download stopped at an unexpected fault" +
           nothingReplaced},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Download takes ownership of the component, and ftp still refers to it as long as download
    // lives.
    auto component = std::make_unique<RecordingFtpComponent>();
    RecordingFtpComponent& ftp = *component;
    Download download(std::move(component));
    download.setServer("h");
    download.setLogin("player");
    download.setPassword("secret");
    download.setSourceFolder("/in");
    download.setTargetFolder("/data");
    // The case step runs after every property is set, so "a property left empty" overrides the
    // login with "".
    c.happens(download, ftp);
    const std::optional<Message> shown = startDownload(download);
    // ASSERT stops the test when presence differs, before *c.told could be read from an empty
    // optional.
    ASSERT_EQ(shown.has_value(), c.told.has_value()) << (shown ? shown->text : "");
    if (!shown) continue;
    EXPECT_EQ(shown->text, *c.told);
    // Every shown message, whatever the case, carries the program title.
    EXPECT_EQ(shown->title, kProgramTitle);
  }
}

}  // namespace
}  // namespace marnolt::update
