// Pictures of the play-selection window for a person to look at: written only
// when MARNOLT_SCREENSHOTS names a folder.

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdlib>

#include "Form5_window_fixture.h"

namespace marnolt::form5_test {
namespace {

// Adds a save step that grabs the shown window into a PNG named `name` in the folder
// MARNOLT_SCREENSHOTS gives; each test skips before calling it when that variable is unset.
class Form5Screenshot : public Form5Window {
 protected:
  void save(const char* name) {
    const QString dir = QString::fromLocal8Bit(std::getenv("MARNOLT_SCREENSHOTS"));
    // Lets events queued by the clicks be handled before the picture is taken.
    QApplication::processEvents();
    // Fails the test when the picture cannot be written; QPixmap picks the format from the ".png"
    // ending.
    ASSERT_TRUE(window->grab().save(QDir(dir).filePath(QString::fromLatin1(name))));
  }
};

TEST_F(Form5Screenshot, SelectionInProgressAndAfterDone) {
  if (!std::getenv("MARNOLT_SCREENSHOTS")) GTEST_SKIP() << "MARNOLT_SCREENSHOTS not set";
  open();
  save("form5-loaded.png");
  clickNumbers({3, 17, 28, 41, 66, 12, 12});
  click(window->Command59);
  // This second play is picked but not yet recorded, so the in-progress picture shows it on the
  // board beside the first play already listed.
  clickNumbers({5, 12, 23, 34, 45, 7, 7});
  click(window->Command1);
  // Two presses after "##Draw" take the draw count from "    " to "   3".
  click(window->Command4);
  click(window->Command4);
  save("form5-in-progress.png");
  click(window->Command59);
  click(window->Command5);
  save("form5-after-done.png");
}

// The same on a generated sample installation (MARNOLT_SAMPLE names it,
// MARNOLT_SAMPLE_TODAY gives its day).
TEST_F(Form5Screenshot, SampleInstallation) {
  const char* sample = std::getenv("MARNOLT_SAMPLE");
  if (!std::getenv("MARNOLT_SCREENSHOTS") || !sample) GTEST_SKIP() << "MARNOLT_SAMPLE not set";
  // Lays the sample over the fixture's installation, replacing the calendar and plays files SetUp
  // wrote.
  std::filesystem::copy(sample, folder.path(),
                        std::filesystem::copy_options::recursive |
                            std::filesystem::copy_options::overwrite_existing);
  const char* today = std::getenv("MARNOLT_SAMPLE_TODAY");
  Clock::setForTesting(today ? today : "12-12-2026", "20:15:00");
  open();
  clickNumbers({9, 19, 29, 39, 49, 21, 21});
  click(window->Command59);
  clickNumbers({1, 22, 44, 66, 70, 3, 3});
  click(window->Command1);
  save("form5-sample-in-progress.png");
  click(window->Command59);
  click(window->Command4);
  click(window->Command5);
  save("form5-sample-after-done.png");
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace marnolt::form5_test
