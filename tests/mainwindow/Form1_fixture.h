#pragma once
// Fixtures of the main window's tests: today is Wednesday 01-15-2020, the day
// after a draw, in a temporary installation folder; helpers read the lists
// and drop-downs and click buttons.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QStringList>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "display_fixture.h"
#include "mainwindow/Form1.h"
#include "mainwindow/Form1_controls.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "files/paths.h"
#include "support/temp_folder.h"
#include "support/line_tables.h"
#include "tools/ball_pictures.h"
#include "tools/sample_installation.h"

namespace marnolt::testing {

// The four draws of January 2020 before today, newest first, that the search
// and previous-plays tests start their draw files with.
inline std::vector<Items> januaryDraws() {
  return {drawItems("01-14-2020", "05 12 23 34 45", "07", "21111000"),
          drawItems("01-10-2020", "07 12 30 41 66", "05", "11011010"),
          drawItems("01-07-2020", "05 23 24 25 26", "12", "21400000"),
          drawItems("01-03-2020", "01 02 03 04 06", "09", "60000000")};
}

// Those draws followed by `older` ones.
inline std::vector<Items> januaryDrawsAnd(std::initializer_list<Items> older) {
  std::vector<Items> draws = januaryDraws();
  draws.insert(draws.end(), older);
  return draws;
}

// The clock and the folder; each test builds its own window.
class Form1Fixture : public ::testing::Test {
 protected:
  static constexpr const char* kToday = "01-15-2020";

  // A sample installation for the fixture's today, with its ball pictures, one
  // draw behind the server folder written under `serverRoot`: an update brings
  // that draw and rolls its plays over.
  static sample::Written writeUpdateSample(const std::filesystem::path& folder,
                                           const std::filesystem::path& serverRoot) {
    sample::Options options;
    options.today = kToday;
    options.draws = 40;
    options.recent = 15;
    options.previousPlays = 6;
    options.nextPlays = 6;
    options.serverFolder = serverRoot;
    sample::Written written = sample::writeInstallation(folder, options);
    sample::writeBallPictures(resolvePath(folder, files::kPicturesFolder));
    return written;
  }

  void SetUp() override { Clock::setForTesting(std::string(kToday), std::string("12:00:00")); }
  void TearDown() override { Clock::resetForTesting(); }

  void writeInstallation(const InstallationFiles& data) {
    testing::writeInstallation(folder, data);
  }

  // Every line a list shows, read through its model (list boxes of items and
  // long lists alike).
  static QStringList items(const QAbstractItemView* list) {
    QStringList result;
    const QAbstractItemModel* model = list->model();
    for (int i = 0; i < model->rowCount(); ++i) result << model->index(i, 0).data().toString();
    return result;
  }
  static QStringList items(const QComboBox* combo) {
    QStringList result;
    for (int i = 0; i < combo->count(); ++i) result << combo->itemText(i);
    return result;
  }
  static QStringList texts(const std::vector<std::string>& lines) {
    return fromWindows1252Lines(lines);
  }
  static QStringList texts(const LineTable& lines) { return texts(linesOf(lines)); }
  static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  TempFolder folder;
};

// One window, built by openForm() on the installation written first; every
// message box is recorded, those of the start are forgotten.
class Form1WindowFixture : public Form1Fixture {
 protected:
  void openForm(const InstallationFiles& data) {
    writeInstallation(data);
    form = std::make_unique<Form1>(folder.path());
    boxes.shown.clear();
  }
  void TearDown() override {
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Form1Fixture::TearDown();
  }

  MessageBox::Recorder boxes;
  std::unique_ptr<Form1> form;
};

}  // namespace marnolt::testing
