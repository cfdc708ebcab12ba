// The main window's frequency chart, the pictures of the newest draw's balls,
// the display refresh and the reset that precedes it.

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <initializer_list>

#include "mainwindow/Form1.h"
#include "mainwindow/Form1_controls.h"
#include "mainwindow/ball_pictures.h"
#include "mainwindow/chart_counts.h"
#include "platform/bar_chart.h"
#include "platform/message_box.h"

namespace marnolt {

namespace {

void report(QWidget* parent, const FileFailures& failures) {
  if (const auto message = fileFailureReport(failures)) MessageBox::show(parent, *message);
}

// The reset before a refresh, first part: the search summaries, the result
// drop-downs and the play and ticket lists emptied.
void resetResults(Form1& form) {
  for (QLabel* summary : {form.Label23, form.Label24, form.Label25}) summary->setText(QString());
  for (QComboBox* combo : {form.Combo5, form.Combo6, form.Combo7, form.Combo8, form.Combo10,
                           form.Combo12, form.Combo16}) {
    clearCombo(combo);
  }
  for (QListWidget* list : {form.List11, form.List10}) list->clear();
  for (LineList* list : {form.List14, form.List17}) list->clear();
}

// Second part: no winning-ticket option chosen, every drop-down, list and
// button enabled, the search toggles back to the button face.
void resetStates(Form1& form) {
  for (QRadioButton* option : {form.Option1, form.Option2}) {
    // An exclusive option cannot be switched off on its own.
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(exclusive);
  }
  for (QComboBox* combo : {form.Combo2, form.Combo3, form.Combo4, form.Combo5, form.Combo6,
                           form.Combo7, form.Combo8, form.Combo9, form.Combo10, form.Combo16,
                           form.Combo12, form.Combo13}) {
    combo->setEnabled(true);
  }
  const std::initializer_list<QAbstractItemView*> lists = {
      form.List3, form.List4, form.List5,  form.List6,  form.List7, form.List8,
      form.List9, form.List10, form.List11, form.List14, form.List17};
  for (QAbstractItemView* list : lists) {
    list->setEnabled(true);
  }
  for (const auto* row : {&form.repeatButtons(), &form.byNumberToggles(), &form.twoOrMoreToggles(),
                          &form.previousPlayToggles()}) {
    for (QPushButton* button : *row) button->setEnabled(true);
  }
  for (QPushButton* button : {form.Command21, form.Command22, form.Command23, form.Command29,
                              form.Command30, form.Command37, form.Command38, form.Command45,
                              form.Command46, form.Command47, form.Command48}) {
    button->setEnabled(true);
  }
  for (const auto* row : {&form.byNumberToggles(), &form.twoOrMoreToggles()}) {
    for (QPushButton* toggle : *row) setBackColor(toggle, kButtonFace);
  }
}

// The repeat widgets of the tab "Play Frequency".
void showRepeatWidgets(Form1& form) {
  for (QLabel* caption : {form.Label21, form.Label22}) caption->setVisible(true);
  for (QPushButton* button : form.repeatButtons()) button->setVisible(true);
  form.List5->setVisible(true);
}

}  // namespace

// ---- Frequency chart ------------------------------------------------------------

void Form1::drawFrequencyChart(FileFailures& failures) {
  std::array<std::string, 6> numbers;
  std::array<std::uint32_t, 6> colours{};
  for (std::size_t i = 0; i < repeatButtons_.size(); ++i) {
    numbers[i] = toWindows1252(repeatButtons_[i]->text());
    colours[i] = backColor(repeatButtons_[i]);
  }
  const std::vector<ChartBar> bars = frequencyChartBars(installFolder_, numbers, colours, failures);

  Draw1->ClearBars();
  Draw1->setTitle(fromWindows1252(kFrequencyChartTitle));
  for (const ChartBar& bar : bars) Draw1->AddBar(fromWindows1252(bar.label), bar.count, bar.colour);
  Draw1->DrawChart();
}

// ---- Ball pictures ------------------------------------------------------------------

void Form1::Command3_Click() {
  FileFailures failures;
  loadBallPictures(failures);
  report(this, failures);
}

namespace {

// The picture of a file's bytes; a null one when there are none, or when they
// hold no picture.
QPixmap pictureFrom(const std::optional<FileText>& bytes) {
  QPixmap picture;
  if (bytes) {
    picture.loadFromData(reinterpret_cast<const uchar*>(bytes->view().data()),
                         static_cast<uint>(bytes->size()));
  }
  return picture;
}

}  // namespace

void Form1::loadBallPictures(FileFailures& failures) {
  const auto pictures = newestDrawPictures(installFolder_, failures);
  if (!pictures) return;  // the boxes keep what they show
  const std::array<QLabel*, 6> boxes = {Image39, Image40, Image41, Image42, Image43, Image38};
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const BallPicture& ball = (*pictures)[i];
    // A value without a picture name, or a picture that does not load, stops
    // the load there: that box and the ones after it keep what they show.
    const QPixmap picture = pictureFrom(readBallPicture(ball));
    if (picture.isNull()) {
      failures.addUnreadable(ball.name);
      return;
    }
    boxes[i]->setPixmap(picture);
  }
}

// ---- Display refresh and reset -------------------------------------------------------

void Form1::Command4_Click() {
  FileFailures failures;
  refreshDisplay(failures);
  report(this, failures);
}

void Form1::refreshDisplay(FileFailures& failures) {
  resetResults(*this);
  resetStates(*this);
  if (Frame11->isHidden()) return;

  const RefreshedDisplay refreshed = refreshMainLists(installFolder_);
  failures.add(refreshed.failures);
  const DisplayLists& steps = refreshed.display;

  showListCaptions(steps.captions);
  clearSearchResults();
  Command48->setText(fromWindows1252(refreshed.Command48Caption));
  showFirstTabs();
  mnuMegaMillions3->setEnabled(refreshed.mnuMegaMillions3Enabled);
  setUpdateOffer(refreshed.offer);
  showRecentDraws(steps.recent);
  showWinningPlays(steps.winning);

  showAmountHistory(steps.amountList);
  showDrawHistory(steps.drawList);
  showRepeats(steps.repeatButtons);
  showSearchSources(steps.sources);
  showPreviousPlayToggles(steps.previousToggles);
  showCombo8(steps.combo8);
  showCombo13(steps.combo13);
  showPreviousPlayList(steps.previousPlays);
  showNextPlayList(steps.nextPlays);

  // The chart follows the numbers now on Command9-14.
  drawFrequencyChart(failures);
}

void Form1::Command7_Click() {
  resetResults(*this);
  showRepeatWidgets(*this);
  resetStates(*this);
  Frame11->setVisible(true);
  Command4_Click();
}

void Form1::mnuMegaMillions_Click() {
  showRepeatWidgets(*this);
  Command7_Click();
}

}  // namespace marnolt
