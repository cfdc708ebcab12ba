// The play roll-over from the main window: drawn plays move, the companion
// program is started through the launcher only when it may be run, a failure
// is told once, and a roll-over cut short is finished at the next start.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QComboBox>
#include <QPushButton>

#include "Form1_fixture.h"
#include "platform/launcher.h"
#include "files/file_replace.h"
#include "files/paths.h"

namespace marnolt {
namespace {

using testing::drawItems;
using testing::playItems;
using testing::recordsText;

const Items kDrawn = playItems("01-14-2020", "05 12 23 60 61", "07");
const Items kComing = playItems("01-17-2020", "03 14 25 36 47", "09");
const Items kOlder = playItems("01-10-2020", "07 12 30 50 51", "01");

class Form1RolloverTest : public testing::Form1WindowFixture {
 protected:
  testing::InstallationFiles installation() const {
    return {.draws = {drawItems("01-14-2020", "05 12 23 34 45", "07", "21111000"),
                      drawItems("01-10-2020", "07 12 30 41 66", "05", "11011010")},
            .previousPlays = {kOlder},
            .nextPlays = {kDrawn, kComing}};
  }

  std::filesystem::path writeCompanion(mode_t mode) const {
    const auto path = folder.write(files::kCompanionProgram, "#!/bin/sh\nexit 0\n");
    ::chmod(path.c_str(), mode);
    return path;
  }

  Launcher::Recorder launches;
};

TEST_F(Form1RolloverTest, MovesDrawnPlaysAndStartsTheCompanion) {
  openForm(installation());
  const auto companion = writeCompanion(0755);

  // The hidden button's click runs the roll-over.
  form->Command51->click();

  EXPECT_EQ(folder.read(files::kNextPlays), recordsText({kComing}));
  EXPECT_EQ(folder.read(files::kPreviousPlays), recordsText({kDrawn, kOlder}));
  EXPECT_TRUE(boxes.shown.empty());
  ASSERT_EQ(launches.calls.size(), 1u);
  EXPECT_EQ(launches.calls[0].kind, Launcher::Kind::Program);
  EXPECT_EQ(launches.calls[0].target, QString::fromStdString(companion.string()));
  EXPECT_EQ(launches.calls[0].workingDirectory, "/");

  // Nothing left to move: the companion starts all the same.
  EXPECT_TRUE(form->Command51_Click());
  EXPECT_EQ(launches.calls.size(), 2u);
}

TEST_F(Form1RolloverTest, StartsNoCompanionThatMayNotBeRun) {
  openForm(installation());
  writeCompanion(0644);
  EXPECT_TRUE(form->Command51_Click());
  EXPECT_EQ(folder.read(files::kPreviousPlays), recordsText({kDrawn, kOlder}));
  EXPECT_TRUE(launches.calls.empty());
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Form1RolloverTest, AFailureIsToldOnceAndChangesNothing) {
  openForm(installation());
  writeCompanion(0755);
  std::filesystem::remove(folder.path() / std::string(files::kRecentDraws));
  const std::string next = folder.read(files::kNextPlays);

  EXPECT_FALSE(form->Command51_Click());

  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "The file QVLNUM6.Dat could not be read. No plays were moved.");
  EXPECT_EQ(boxes.shown[0].title, "Lotto Quorvel Software");
  EXPECT_EQ(boxes.shown[0].icon, MessageBox::Icon::Exclamation);
  EXPECT_TRUE(launches.calls.empty());
  EXPECT_EQ(folder.read(files::kNextPlays), next);
  EXPECT_EQ(folder.read(files::kPreviousPlays), recordsText({kOlder}));
}

TEST_F(Form1RolloverTest, StartUpFinishesARolloverCutShort) {
  // Killed after the next plays were switched: the drawn plays stand only in
  // the work file until the switch is finished.
  writeInstallation(installation());
  folder.write(files::kNextPlays, recordsText({kComing}));
  folder.write(files::kRollOverWork4, recordsText({kDrawn, kOlder}));
  folder.write(files::kRollOverMarker, "");

  form = std::make_unique<Form1>(folder.path());

  // The start-up names no play file (names stand one to a line).
  for (const MessageBox::Shown& box : boxes.shown) {
    EXPECT_FALSE(box.text.contains("\n    QVL6")) << box.text.toStdString();
  }
  EXPECT_FALSE(folder.exists(files::kRollOverMarker));
  EXPECT_EQ(folder.read(files::kPreviousPlays), recordsText({kDrawn, kOlder}));
  EXPECT_EQ(folder.read(files::kPreviousPlaysBackup), recordsText({kDrawn, kOlder}));
  EXPECT_EQ(form->Combo12->count(), 2);
}

TEST_F(Form1RolloverTest, StartUpNamesARolloverItCouldNotFinish) {
  writeInstallation(installation());
  folder.write(files::kRollOverWork4, recordsText({kDrawn, kOlder}));
  folder.write(files::kRollOverMarker, "");
  // Nothing can be renamed into place: the switch stays unfinished, and the
  // load's own failures do not hide it.
  setRenameHookForTesting([](const auto&, const auto&) { return false; });
  form = std::make_unique<Form1>(folder.path());
  setRenameHookForTesting({});

  EXPECT_TRUE(folder.exists(files::kRollOverMarker));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_NE(boxes.shown[0].text.indexOf("QVL6MEG2.PLY"), -1);
}

}  // namespace
}  // namespace marnolt
