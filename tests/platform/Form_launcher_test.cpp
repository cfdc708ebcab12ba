/*
 * Tests how Launcher opens web addresses and files and starts programs, and where its home and
 * help addresses come from. While a Launcher::Recorder exists, each call is logged in its calls
 * with its kind, target and working directory, and answered with the recorder's succeed value.
 * Without one, startProgram runs a real script that reports where it ran, with how many arguments
 * and which descriptors. The address test sets and clears the environment variables itself, so
 * later tests see them unset.
 */
#include "platform/launcher.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QThread>
#include <cstdlib>

#include "support/temp_folder.h"

namespace marnolt {
namespace {

TEST(Launcher, RecorderTakesCallsAndAnswersThem) {
  Launcher::Recorder recorder;
  // The recorder answers true here, before succeed is cleared.
  EXPECT_TRUE(Launcher::openWebAddress("https://pages.test/"));
  recorder.succeed = false;
  EXPECT_FALSE(Launcher::openFile("/opt/marnolt/qvlhelp.chm"));
  ASSERT_EQ(recorder.calls.size(), 2u);
  EXPECT_EQ(recorder.calls[0].kind, Launcher::Kind::WebAddress);
  EXPECT_EQ(recorder.calls[0].target, "https://pages.test/");
  EXPECT_EQ(recorder.calls[1].kind, Launcher::Kind::File);
  EXPECT_EQ(recorder.calls[1].target, "/opt/marnolt/qvlhelp.chm");
  // A program start is recorded too, with its working directory, and gets the same false answer.
  EXPECT_FALSE(Launcher::startProgram("/opt/marnolt/QUIBSOR.EXE", "/"));
  ASSERT_EQ(recorder.calls.size(), 3u);
  EXPECT_EQ(recorder.calls[2].kind, Launcher::Kind::Program);
  EXPECT_EQ(recorder.calls[2].target, "/opt/marnolt/QUIBSOR.EXE");
  EXPECT_EQ(recorder.calls[2].workingDirectory, "/");
}

TEST(Launcher, StartsAProgramInTheFolderGivenWithoutArguments) {
  const testing::TempFolder folder;
  const std::string out = (folder.path() / "started").string();
  // The script writes the folder it runs in and its argument count to a .part file and then
  // renames it, so the file named started only ever appears whole.
  const auto program =
      folder.write("QUIBSOR.EXE", "#!/bin/sh\necho \"$(pwd) $#\" > " + out + ".part && mv " +
                                      out + ".part " + out + "\n");
  const QString path = QFile::decodeName(program.c_str());

  ::chmod(program.c_str(), 0644);
  EXPECT_FALSE(Launcher::startProgram(path, "/"));

  ::chmod(program.c_str(), 0755);
  ASSERT_TRUE(Launcher::startProgram(path, "/"));
  // Not awaited: the program writes its answer when it runs.
  for (int i = 0; i < 1000 && !folder.exists("started"); ++i) QThread::msleep(10);
  // "/ 0" means the script ran in the folder given and received zero arguments.
  EXPECT_EQ(folder.read("started"), "/ 0\n");
}

// The program gets standard input, output and error, and nothing else that
// this process holds open without close-on-exec (as libcurl holds its
// connection to the server and a socket pair during the update).
TEST(Launcher, AProgramStartsWithTheStandardDescriptorsAlone) {
  const testing::TempFolder folder;
  int pair[2];
  // The socket pair, the lone socket and its copy at descriptor 1000 are all opened without
  // close-on-exec, so the program must not see them.
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  const int lone = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(lone, 0);
  const int high = ::dup2(lone, 1000);
  ASSERT_EQ(high, 1000);
  std::string standard;
  // Lists which of descriptors 0 to 2 this process holds open, e.g. "0 1 2", or "0 2" with
  // standard output closed; the program should hold exactly these.
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1) standard += (standard.empty() ? "" : " ") + std::to_string(fd);
  }
  const std::string out = (folder.path() / "descriptors").string();
  // A descriptor the listing itself used is closed again by the time it is
  // looked at.
  const auto program = folder.write(
      "QUIBSOR.EXE",
      "#!/usr/bin/python3\n"
      "import os\n"
      "held = []\n"
      "for name in os.listdir('/proc/self/fd'):\n"
      "    try:\n"
      "        os.fstat(int(name))\n"
      "        held.append(int(name))\n"
      "    except OSError:\n"
      "        pass\n"
      "with open('" + out + ".part', 'w') as f:\n"
      "    f.write(' '.join(str(fd) for fd in sorted(held)))\n"
      "os.rename('" + out + ".part', '" + out + "')\n");
  ::chmod(program.c_str(), 0755);

  ASSERT_TRUE(Launcher::startProgram(QFile::decodeName(program.c_str()), "/"));
  for (int i = 0; i < 1000 && !folder.exists("descriptors"); ++i) QThread::msleep(10);
  EXPECT_EQ(folder.read("descriptors"), standard);
  // Not a child of ours: nothing is left to wait for.
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
  for (int fd : {pair[0], pair[1], lone, high}) ::close(fd);
}

TEST(Launcher, AddressesComeFromTheEnvironmentWhenSet) {
  // An unset home variable and an empty help variable both leave the built-in addresses, which
  // must be https, with the help page under the home page.
  unsetenv("MARNOLT_HOME_URL");
  setenv("MARNOLT_HELP_URL", "", 1);
  const QString home = Launcher::homePageAddress();
  const QString help = Launcher::helpPageAddress();
  EXPECT_TRUE(home.startsWith("https://")) << home.toStdString();
  EXPECT_TRUE(help.startsWith(home)) << help.toStdString();
  EXPECT_TRUE(help.endsWith("/QVLHelp.php")) << help.toStdString();

  // Values that are set are returned exactly as given.
  setenv("MARNOLT_HOME_URL", "http://127.0.0.1:8080/", 1);
  setenv("MARNOLT_HELP_URL", "http://127.0.0.1:8080/QVLHelp.php", 1);
  EXPECT_EQ(Launcher::homePageAddress(), "http://127.0.0.1:8080/");
  EXPECT_EQ(Launcher::helpPageAddress(), "http://127.0.0.1:8080/QVLHelp.php");
  unsetenv("MARNOLT_HOME_URL");
  unsetenv("MARNOLT_HELP_URL");
}

}  // namespace
}  // namespace marnolt
