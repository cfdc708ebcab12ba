// The tabs "Previous Lotto Plays" and "Winning Tickets": a previous play's
// numbers onto the tab's toggles, the draws that hold the chosen number, and
// the search of the previous plays for winning tickets.

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include "mainwindow/Form1.h"
#include "mainwindow/Form1_controls.h"
#include "mainwindow/winning_tickets.h"
#include "platform/message_box.h"
#include "search/searches.h"

namespace marnolt {

// The previous play in Combo8's text onto Command39-44, none of them chosen.
void Form1::Command45_Click() { showToggleRow(previousPlayToggles_, Combo8->currentText()); }

// Every draw of the history that holds the number of the first chosen toggle.
void Form1::Command46_Click() {
  clearCombo(Combo5);
  clearCombo(Combo9);
  const auto [result, failure] = search::reportSearchByNumber(
      installFolder_, search::searchNumber(readToggles(previousPlayToggles_)));
  if (failure) {
    setCaption(Label26, QString());
    MessageBox::show(this, *failure);
    return;
  }
  const QStringList found = fromWindows1252Lines(result.lines);
  Combo9->addItems(found);
  if (!found.isEmpty()) setComboText(Combo9, found.front());
  setCaption(Label26, fromWindows1252(result.summary));
}

// The winning-tickets search chosen by Option1 or Option2.
void Form1::Command47_Click() {
  List11->clear();
  List10->clear();
  clearCombo(Combo10);
  const WinnerSearch which = Option1->isChecked()   ? WinnerSearch::LottoWinners
                             : Option2->isChecked() ? WinnerSearch::AnyWinners
                                                    : WinnerSearch::None;
  const auto [found, failure] = reportWinningTickets(installFolder_, which);
  if (failure) {
    MessageBox::show(this, *failure);
    return;
  }
  List11->addItems(fromWindows1252Lines(found.notes));
  List10->addItems(fromWindows1252Lines(found.winnerLines));
  Combo10->addItems(fromWindows1252Lines(found.comboItems));
  setComboText(Combo10, fromWindows1252(found.comboText));
}

}  // namespace marnolt
