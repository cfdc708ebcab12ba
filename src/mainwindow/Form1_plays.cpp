// The tabs "Previous Lotto Plays" and "Winning Tickets": a previous play's
// numbers onto the tab's toggles, the draws that hold the chosen number, and
// the search of the previous plays for winning tickets.

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <array>

#include "mainwindow/Form1.h"
#include "mainwindow/Form1_controls.h"
#include "mainwindow/winning_tickets.h"
#include "platform/message_box.h"
#include "search/searches.h"

namespace marnolt {

// The previous play in Combo8's text onto Command39-44, none of them chosen.
void Form1::Command45_Click() {
  const std::array<QPushButton*, 6> row = {Command39, Command40, Command41,
                                           Command42, Command43, Command44};
  const std::array<ButtonState, 6> shown = displayedToggles(toWindows1252(Combo8->currentText()));
  for (std::size_t i = 0; i < row.size(); ++i) setBackColor(row[i], shown[i].backColor);
  for (std::size_t i = 0; i < row.size(); ++i) row[i]->setText(fromWindows1252(shown[i].Caption));
}

// Every draw of the history that holds the number of the first chosen toggle.
void Form1::Command46_Click() {
  clearCombo(Combo5);
  clearCombo(Combo9);
  search::ToggleRow row;
  const std::array<QPushButton*, 6> buttons = {Command39, Command40, Command41,
                                               Command42, Command43, Command44};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    row[i].caption = toWindows1252(buttons[i]->text());
    row[i].backColor = backColor(buttons[i]);
  }
  const auto [result, failure] =
      search::reportSearchByNumber(installFolder_, search::searchNumber(row));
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
