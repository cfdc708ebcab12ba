// The Search buttons of the three search tabs, and the reset of the third.
// Each reads its tab's controls, runs the search over the draw history and
// puts the matching draws and the summary into the tab's result controls.

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

#include "mainwindow/Form1.h"
#include "mainwindow/Form1_controls.h"
#include "platform/message_box.h"
#include "search/searches.h"

namespace marnolt {

namespace {

// The matching draws into the result drop-down (its text the newest match)
// and the result list, the summary into the label.
void showResult(const search::SearchResult& result, QComboBox* combo, LineList* list,
                QLabel* summary) {
  const QStringList lines = fromWindows1252Lines(result.lines);
  combo->addItems(lines);
  if (!lines.isEmpty()) setComboText(combo, lines.front());
  list->setLines(shareLines(result.lines));
  setCaption(summary, fromWindows1252(result.summary));
}

// What a search found into its tab, or, when it could not search, an empty
// summary and the message.
void showSearch(QWidget* parent, const Reported<search::SearchResult>& found, QComboBox* combo,
                LineList* list, QLabel* summary) {
  if (found.message) {
    setCaption(summary, QString());
    MessageBox::show(parent, *found.message);
    return;
  }
  showResult(found.result, combo, list, summary);
}

}  // namespace

// Search by number: the caption of the first highlighted toggle.
void Form1::Command21_Click() {
  clearCombo(Combo5);
  const search::ToggleRow row = readToggles(byNumberToggles_);
  List6->clear();
  showSearch(this, search::reportSearchByNumber(installFolder(), search::searchNumber(row)),
             Combo5, List6, Label23);
}

// Search by group-play code: the caption of Command23.
void Form1::Command30_Click() {
  clearCombo(Combo6);
  const std::string key = toWindows1252(Command23->text());
  List7->clear();
  showSearch(this, search::reportSearchByGroupPlay(installFolder(), key), Combo6, List7, Label24);
}

// Reset of the third tab (reached from the keyboard only): the result
// drop-down and summary emptied, and the numbers of Combo4's text on the six
// toggles, all plain. List8 keeps its lines.
void Form1::Command37_Click() {
  clearCombo(Combo7);
  setCaption(Label25, QString());
  showToggleRow(twoOrMoreToggles_, Combo4->currentText());
}

// Search for two or three numbers together: the highlighted toggles.
void Form1::Command38_Click() {
  clearCombo(Combo7);
  const search::ToggleRow row = readToggles(twoOrMoreToggles_);
  List8->clear();
  const auto [found, failure] = search::reportSearchCombination(installFolder(), row);
  if (found.outcome == search::CombinationOutcome::TooMany) {
    // Nothing searched: the tab keeps what it shows.
    MessageBox::show(this, *failure);
  } else if (failure || found.outcome == search::CombinationOutcome::Searched) {
    showSearch(this, {found.result, failure}, Combo7, List8, Label25);
  }
}

}  // namespace marnolt
