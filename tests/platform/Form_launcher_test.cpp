#include "platform/launcher.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace marnolt {
namespace {

TEST(Launcher, RecorderTakesCallsAndAnswersThem) {
  Launcher::Recorder recorder;
  EXPECT_TRUE(Launcher::openWebAddress("https://pages.test/"));
  recorder.succeed = false;
  EXPECT_FALSE(Launcher::openFile("/opt/marnolt/qvlhelp.chm"));
  ASSERT_EQ(recorder.calls.size(), 2u);
  EXPECT_EQ(recorder.calls[0].kind, Launcher::Kind::WebAddress);
  EXPECT_EQ(recorder.calls[0].target, "https://pages.test/");
  EXPECT_EQ(recorder.calls[1].kind, Launcher::Kind::File);
  EXPECT_EQ(recorder.calls[1].target, "/opt/marnolt/qvlhelp.chm");
}

TEST(Launcher, AddressesComeFromTheEnvironmentWhenSet) {
  unsetenv("MARNOLT_HOME_URL");
  setenv("MARNOLT_HELP_URL", "", 1);
  const QString home = Launcher::homePageAddress();
  const QString help = Launcher::helpPageAddress();
  EXPECT_TRUE(home.startsWith("https://")) << home.toStdString();
  EXPECT_TRUE(help.startsWith(home)) << help.toStdString();
  EXPECT_TRUE(help.endsWith("/QVLHelp.php")) << help.toStdString();

  setenv("MARNOLT_HOME_URL", "http://127.0.0.1:8080/", 1);
  setenv("MARNOLT_HELP_URL", "http://127.0.0.1:8080/QVLHelp.php", 1);
  EXPECT_EQ(Launcher::homePageAddress(), "http://127.0.0.1:8080/");
  EXPECT_EQ(Launcher::helpPageAddress(), "http://127.0.0.1:8080/QVLHelp.php");
  unsetenv("MARNOLT_HOME_URL");
  unsetenv("MARNOLT_HELP_URL");
}

}  // namespace
}  // namespace marnolt
