// marnolt-screenshots: pictures of both windows and the About box for a
// person to look at, written as PNG files into the folder MARNOLT_SCREENSHOTS
// names. The windows work on a sample installation written for 12-12-2026
// into a temporary folder, or on the installation folder given as the one
// argument (by the real clock). Message boxes are not shown; their texts go
// to the standard error.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <initializer_list>
#include <memory>

#include "mainwindow/Form1.h"
#include "mainwindow/frmAbout.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/widgets/color_button.h"
#include "files/paths.h"
#include "selection/Form5.h"
#include "tools/ball_pictures.h"
#include "tools/sample_installation.h"

namespace {

using namespace marnolt;

constexpr const char* kSampleDay = "12-12-2026";

class Pictures {
 public:
  explicit Pictures(QString folder) : folder_(std::move(folder)) {}

  void save(QWidget& window, const QString& name) {
    QApplication::processEvents();
    const QString file = QDir(folder_).filePath(name + QStringLiteral(".png"));
    if (!window.grab().save(file)) {
      std::fprintf(stderr, "marnolt-screenshots: could not write %s\n", qPrintable(file));
      failed_ = true;
    }
  }
  bool failed() const { return failed_; }

 private:
  QString folder_;
  bool failed_ = false;
};

// Every tab of the main window as loaded, then the "Lotto Selection" tab after
// a display refresh (its button then has a caption).
void mainWindowTabs(const std::filesystem::path& install, Pictures& pictures) {
  Form1 form(install);
  form.show();
  for (int i = 0; i < form.SSTab1->count(); ++i) {
    form.SSTab1->setCurrentIndex(i);
    QTabWidget* inner = nullptr;
    for (QTabWidget* tabs : {form.SSTab2, form.SSTab3}) {
      if (form.SSTab1->currentWidget()->isAncestorOf(tabs)) inner = tabs;
    }
    if (inner == nullptr) {
      pictures.save(form, QStringLiteral("tab%1").arg(i));
      continue;
    }
    for (int j = 0; j < inner->count(); ++j) {
      inner->setCurrentIndex(j);
      pictures.save(form, QStringLiteral("tab%1-%2").arg(i).arg(j));
    }
  }
  form.Command4_Click();
  form.SSTab1->setCurrentIndex(3);
  pictures.save(form, QStringLiteral("tab3-refreshed"));
}

// The previous-plays tab after a count, and the winning tickets of both kinds.
void mainWindowSearches(const std::filesystem::path& install, Pictures& pictures) {
  Form1 form(install);
  form.show();
  form.SSTab1->setCurrentIndex(2);
  form.SSTab3->setCurrentIndex(0);
  for (QPushButton* button : {form.Command45, form.Command40, form.Command46}) button->click();
  pictures.save(form, QStringLiteral("previous-plays"));
  form.SSTab3->setCurrentIndex(1);
  form.Option2->click();
  form.Command47->click();
  pictures.save(form, QStringLiteral("winning-tickets-any"));
  form.Option1->click();
  form.Command47->click();
  pictures.save(form, QStringLiteral("winning-tickets-lotto"));
}

// The play-selection window as loaded, with two plays recorded for three
// draws, and after "Done".
void selectionWindow(const std::filesystem::path& install, Pictures& pictures) {
  Form5 window(nullptr, install);
  window.show();
  pictures.save(window, QStringLiteral("form5-loaded"));
  const auto clickNumbers = [&](std::initializer_list<int> numbers) {
    for (int n : numbers) window.numberButton(n)->click();
  };
  clickNumbers({3, 17, 28, 41, 66, 12, 12});
  window.Command59->click();
  clickNumbers({5, 12, 23, 34, 45, 7, 7});
  for (QPushButton* button : {window.Command1, window.Command4, window.Command4}) button->click();
  pictures.save(window, QStringLiteral("form5-in-progress"));
  window.Command59->click();
  window.Command5->click();
  pictures.save(window, QStringLiteral("form5-after-done"));
}

}  // namespace

int main(int argc, char** argv) {
  const QString folder = qEnvironmentVariable("MARNOLT_SCREENSHOTS");
  if (folder.isEmpty() || argc > 2) {
    std::fprintf(stderr,
                 "Usage: MARNOLT_SCREENSHOTS=<folder> marnolt-screenshots [installation]\n"
                 "Writes PNG pictures of every tab of the main window, of the play-selection\n"
                 "window and of the About box into <folder>, working on a copy of the\n"
                 "installation; without one the windows show a sample installation for %s.\n",
                 kSampleDay);
    return 2;
  }
  // Pictures need no screen: offscreen unless a platform is chosen.
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  MessageBox::Recorder boxes;
  boxes.onShow = [](const MessageBox::Shown& box) {
    std::fprintf(stderr, "message box: %s: %s\n", qPrintable(box.title), qPrintable(box.text));
  };

  QTemporaryDir sample;
  std::filesystem::path install;
  try {
    if (argc == 2) {
      // The pictures press buttons ("Done" among them) and the start writes
      // files: a copy takes that, never the player's own installation.
      install = sample.path().toStdString();
      std::filesystem::copy(argv[1], install, std::filesystem::copy_options::recursive);
    } else {
      install = sample.path().toStdString();
      sample::Options options;
      options.today = kSampleDay;
      sample::writeInstallation(install, options);
      sample::writeBallPictures(resolvePath(install, files::kPicturesFolder));
      Clock::setForTesting(options.today, std::string("20:15:00"));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "marnolt-screenshots: %s\n", e.what());
    return 1;
  }

  QDir().mkpath(folder);
  Pictures pictures(folder);
  mainWindowTabs(install, pictures);
  mainWindowSearches(install, pictures);
  selectionWindow(install, pictures);
  frmAbout about;
  about.show();
  pictures.save(about, QStringLiteral("frmAbout"));
  return pictures.failed() ? 1 : 0;
}
