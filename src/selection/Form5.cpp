/*
 * Shows the play-selection window and routes each button's click through a selection::Board. The
 * board's colours are copied out of the 79 number buttons and "Sellect" (readBoard), changed by
 * Board or by the selection functions, and copied back (writeBoard). Loading happens on a show
 * while loaded_ is false: the controls take their first state and Form_Load fills the lists from
 * the play files. Closing or unload() clears loaded_, so the next show loads again. "Sellect"
 * records plays into the current list, and "Done" commits them, after which the lists and status
 * panels are refilled from each result.
 */
#include "selection/Form5.h"

#include <QCloseEvent>
#include <QLabel>

#include "platform/button_keys.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/windows1252.h"
#include "platform/window_geometry.h"
#include "records/records.h"
#include "selection/replay_clear.h"
#include "platform/widgets/color_button.h"
#include "selection/Form5_controls.h"
#include "selection/selection.h"

namespace marnolt {

namespace {


using selection::Board;

// Texts of the data side are the files' Windows-1252 bytes.
QString qs(const std::string& text) { return fromWindows1252(text); }

// The list shows `lines`, shared, with `text` in its edit field.
void fill(form5::PlayList* list, SharedLines lines, const std::string& text) {
  // Emptying first drops both the old items and the old edit text, so the list ends holding only
  // `lines` and `text`.
  list->removeAll();
  list->setLines(std::move(lines));
  list->setText(qs(text));
}

// Top edge, in twips, that Form_Load gives the window before keeping it on screen.
constexpr long long kLoadTopTwips = 6000;

}  // namespace

Form5::Form5(QWidget* parent, std::filesystem::path installFolder)
    : QWidget(parent), installFolder_(std::move(installFolder)) {
  installButtonKeys();
  buildControls();
  applyFirstState();
}

std::filesystem::path Form5::folder() const {
  // An empty install folder is resolved on each call, so a change of the current directory between
  // steps is followed.
  return installFolder_.empty() ? std::filesystem::current_path() : installFolder_;
}

ColorButton* Form5::numberButton(int number) const {
  // The index is the number minus one: 1 is board_[0] and 79 is board_[78]. Numbers outside 1..79
  // give null.
  if (number < 1 || number > 79) return nullptr;
  return board_[static_cast<std::size_t>(number - 1)];
}

// ---- loading and unloading -------------------------------------------------

void Form5::setVisible(bool visible) {
  // Only a show while unloaded loads. The first state is applied before Form_Load, so the handler
  // starts from emptied lists and the first enabled states.
  if (visible && !loaded_) {
    applyFirstState();
    loaded_ = true;
    Form_Load();
  }
  QWidget::setVisible(visible);
}

void Form5::unload() {
  // The controls keep their changes until the next show applies the first state again.
  loaded_ = false;
  hide();
}

void Form5::closeEvent(QCloseEvent* event) {
  loaded_ = false;
  event->accept();
}

// ---- the board ---------------------------------------------------------------

Board Form5::readBoard() const {
  Board board;
  // All 79 buttons are read, hidden ones included, so numbers the board does not touch keep their
  // colour through the round trip.
  for (int number = 1; number <= 79; ++number) board.setColour(number, numberButton(number)->backColor());
  board.setSellectColour(Command59->backColor());
  return board;
}

void Form5::writeBoard(const Board& board) {
  for (int number = 1; number <= 79; ++number) numberButton(number)->setBackColor(board.colour(number));
  Command59->setBackColor(board.sellectColour());
}

void Form5::ResetBoard() {
  Board board = readBoard();
  // Board::reset clears numbers up to kLastReset and the "Sellect" colour; higher numbers keep the
  // colour that was read.
  board.reset();
  writeBoard(board);
}

// ---- handlers ----------------------------------------------------------------

void Form5::Form_Load() {
  Combo7->removeAll();
  Combo8->removeAll();
  create();  // the outer frame's size is known once the window exists
  geometry::centreOnScreen(*this);
  // Keeps the horizontal place that centring chose and replaces only the top.
  move(x(), geometry::twipsToPixels(kLoadTopTwips));
  // On a screen too low for that place the window rises onto it.
  geometry::keepOnScreen(*this);
  ResetBoard();

  selection::WindowLoad load = selection::loadSelectionWindow(folder());
  Combo1->removeAll();
  if (load.ok) {
    fill(Combo8, shareLines(std::move(load.nextPlays.items)), load.nextPlays.text);
    // "Replay" is enabled only when there are previous plays to replay.
    if (!load.previousPlays.empty()) Command60->setEnabled(true);
    fill(Combo7, shareLines(std::move(load.previousPlays.items)), load.previousPlays.text);
    if (load.panel4) StatusBar1->setPanelText(4, qs(*load.panel4));
  } else {
    // The current selections could not be emptied: recording plays on top of
    // an earlier window's selections is not offered.
    Command59->setEnabled(false);
  }
  // The single-draw caption is shown whether or not the load succeeded.
  Label1->setHidden(false);
  Label1->setText(fromWindows1252(selection::kSingleDraw));
  // Any message comes last, after the window has been filled.
  if (load.message) MessageBox::show(this, *load.message);
}

void Form5::NumberButton_Click(int number) {
  Board board = readBoard();
  const selection::ClickResult click = board.click(number);
  writeBoard(board);
  // "Play" is hidden again once a number goes back to no colour.
  if (click.returnedToNone && !Command7->isHidden()) Command7->setHidden(true);
}

void Form5::Command59_Click() {
  const std::string today = Clock::today();
  const std::string time = Clock::timeOfDay();
  Board board = readBoard();
  // The date and time are taken here and passed in. sellect may change the board, which is written
  // back at the end.
  const selection::SellectResult result = selection::sellect(board, folder(), today, time);
  if (result.enableDraw) Command1->setEnabled(true);
  if (result.recorded) {
    Combo1->removeAll();
    // The list is rebuilt only when plays were recorded; addLine keeps the edit text, which is
    // then set on its own.
    for (const std::string& line : result.currentLines) Combo1->addLine(qs(line));
    Combo1->setText(qs(result.currentText));
  }
  if (result.showPlay) Command7->setHidden(false);
  if (result.recorded) StatusBar1->setPanelText(2, qs(result.panel2));
  if (result.message) MessageBox::show(this, *result.message);
  writeBoard(board);
}

void Form5::Command1_Click() {
  Command4->setEnabled(true);
  Command5->setEnabled(true);
}

void Form5::Command4_Click() {
  // The caption goes through Windows-1252 both ways, so nextDrawCount sees the same bytes the data
  // side uses.
  Label1->setText(qs(selection::nextDrawCount(toWindows1252(Label1->text()))));
}

void Form5::Command5_Click() {
  const std::string caption = toWindows1252(Label1->text());
  selection::CommitResult result = selection::commitPlays(folder(), caption);
  // On failure the window is left as it was, apart from any message.
  if (!result.committed) {
    if (result.message) MessageBox::show(this, *result.message);
    return;
  }
  for (ColorButton* button : {Command1, Command4, Command5, Command7, Command59, Command60})
    button->setEnabled(false);
  Label1->setText(fromWindows1252(selection::kSingleDraw));
  Label1->setHidden(true);
  // "Replay" stays disabled either way; it is only hidden when no previous plays remain.
  Command60->setHidden(result.previousPlays.empty());
  fill(Combo7, shareLines(std::move(result.previousPlays.items)), result.previousPlays.text);
  // Panel 3 is set only when the commit gives it; panel 4 is always rewritten.
  if (result.panel3) StatusBar1->setPanelText(3, qs(*result.panel3));
  StatusBar1->setPanelText(4, qs(result.panel4));
}

void Form5::Command60_Click() {
  Board board = readBoard();
  selection::replayPlay(board, toWindows1252(Combo7->text()));
  writeBoard(board);
}

void Form5::Command84_Click() {
  Board board = readBoard();
  selection::clearBoard(board);
  writeBoard(board);
}

}  // namespace marnolt
