#include "update/update_commands.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/temp_folder.h"

namespace marnolt::update {
namespace {

using testing::TempFolder;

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
  for (const Case& c : cases) {
    TempFolder install;
    if (c.password) install.write("PWF.TXT", c.password);
    // Found without regard to the letter case of the name.
    if (c.login) install.write("pwf2.txt", c.login);
    CredentialsRead read = readCredentials(install.path());
    if (*c.failure == '\0') {
      ASSERT_TRUE(read.credentials.has_value()) << read.failure;
      EXPECT_EQ(read.credentials->password, c.wantPassword);
      EXPECT_EQ(read.credentials->login, c.wantLogin);
    } else {
      EXPECT_FALSE(read.credentials.has_value());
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
  install.write("qvlnumbers/qvl6meg/QVLNUM6.Dat", "");
  std::filesystem::path target = targetFolder(install.path());
  EXPECT_TRUE(target.is_absolute());
  EXPECT_EQ(target, install.path() / "qvlnumbers" / "qvl6meg");
}

}  // namespace
}  // namespace marnolt::update
