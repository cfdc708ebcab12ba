/*
 * Builds a small installation in a temporary folder for each test: a calendar, three next plays
 * and three previous plays, with the clock fixed at 03-15-2024 10:00. `open` creates the window on
 * that folder once and shows it. The helpers reach number buttons and status panels by number and
 * click through QTest, and `messages` records the message boxes instead of showing them. A test
 * that rewrites the files and resets `window` gets a fresh load on the next `open`.
 */
#pragma once
// The play-selection window on a small installation, with the clock fixed
// and message boxes recorded.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/message_box.h"
#include "selection/Form5.h"
#include "platform/widgets/color_button.h"
#include "selection/Form5_controls.h"
#include "selection/board.h"
#include "selection_fixture.h"
#include "support/temp_folder.h"

namespace marnolt::form5_test {

using selection::fixture::kBackup;
using selection::fixture::kCalendar;
using selection::fixture::kCurrent;
using selection::fixture::kNext;
using selection::fixture::kPrevious;
using selection::fixture::kWork;

// Short names for the board colours, so tests compare `colour(n)` against them.
inline constexpr unsigned kNone = selection::kColourNone;
inline constexpr unsigned kWhite = selection::kColourWhiteBall;
inline constexpr unsigned kMega = selection::kColourMegaBall;

using selection::fixture::playText;

// Plays committed before: two for 03-15-2024, one for 03-19-2024.
inline std::string nextPlaysText() {
  // The 03-19-2024 play sits between the two of 03-15-2024, so a commit must sort them by draw,
  // not keep them in file order.
  return playText("03-15-2024", "01 02 03 04 05", "06", "60000000") +
         playText("03-19-2024", "11 12 13 14 15", "16", "06000000") +
         playText("03-15-2024", "21 22 23 24 25", "26", "00600000");
}

// Previous plays, newest batch first.
inline std::string previousPlaysText() {
  return playText("03-12-2024", "05 12 23 34 45", "07", "21111000") +
         playText("03-12-2024", "08 18 38 58 59", "59", "11010300") +
         playText("03-08-2024", "30 31 40 50 60", "42", "00022110");
}

class Form5Window : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write(kCalendar, selection::fixture::calendarText(selection::fixture::kDays));
    folder.write(kNext, nextPlaysText());
    folder.write(kPrevious, previousPlaysText());
    // TearDown undoes this, so a clock a test moves never reaches the next test.
    Clock::setForTesting("03-15-2024", "10:00:00");
  }
  void TearDown() override { Clock::resetForTesting(); }

  Form5& open() {
    // Later calls reuse the same window; only a reset `window` makes a new one, which reads the
    // files again.
    if (!window) window = std::make_unique<Form5>(nullptr, folder.path());
    window->show();
    return *window;
  }

  ColorButton* number(int n) const { return window->numberButton(n); }
  QLabel* panel(int n) const {
    // Finds the label named "Panel<n>" under the status bar; it is null when none has that name.
    return window->StatusBar1->findChild<QLabel*>(QStringLiteral("Panel%1").arg(n));
  }
  QString panelText(int n) const { return panel(n)->text(); }
  unsigned colour(int n) const { return number(n)->backColor(); }
  // A real mouse press, so the button reacts as it would to the player.
  void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  void clickNumbers(const std::vector<int>& numbers) {
    for (int n : numbers) click(number(n));
  }
  // Every number button "01".."79" none, apart from `except`.
  bool boardNoneExcept(const std::vector<int>& except = {}) const {
    // Checks 1 to 79, the hidden numbers too.
    for (int n = 1; n <= 79; ++n) {
      bool listed = false;
      for (int e : except) listed = listed || e == n;
      if (!listed && colour(n) != kNone) return false;
    }
    return true;
  }
  std::vector<std::string> items(QComboBox* list) const {
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i) out.push_back(list->itemText(i).toStdString());
    return out;
  }

  testing::TempFolder folder;
  MessageBox::Recorder messages;
  // Declared last, so the window is destroyed before the recorder and the temporary folder it
  // uses.
  std::unique_ptr<Form5> window;
};

}  // namespace marnolt::form5_test
