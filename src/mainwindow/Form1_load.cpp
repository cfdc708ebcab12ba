// The load step of the main window and the display steps that put the data
// side's results into the controls.

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <algorithm>
#include <limits>

#include "mainwindow/Form1.h"
#include "mainwindow/Form1_controls.h"
#include "platform/window_geometry.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "files/paths.h"

namespace marnolt {

namespace {

void setLines(QListWidget* list, const std::vector<std::string>& texts) {
  list->clear();
  list->addItems(fromWindows1252Lines(texts));
}

// A long drop-down (on a LineModel) takes the lines over, each shown after
// `indent`.
void showComboLines(QComboBox* combo, SharedLines items, const std::string& text,
                    std::string_view indent = {}) {
  clearCombo(combo);
  shareComboLines(combo, std::move(items), indent);
  setComboText(combo, fromWindows1252(text));
}

// The open list of `combo` as wide as `columns` characters of its font need,
// beside what the list draws around a line (margins, frame, scroll bar), to
// show whole; no narrower than the drop-down, no wider than the screen. The
// drop-down itself keeps its width and place.
void fitOpenList(QComboBox* combo, int columns) {
  QAbstractItemView* view = combo->view();
  const QScreen* screen = combo->screen();
  const int widest = screen != nullptr ? screen->availableGeometry().width() : 0;
  int needed = 0;
  if (combo->count() > 0 && widest > 0) {
    const QFontMetrics metrics(view->font());
    const QModelIndex first =
        combo->model()->index(0, combo->modelColumn(), combo->rootModelIndex());
    const int besideText = std::max(0, view->sizeHintForIndex(first).width() -
                                           metrics.horizontalAdvance(first.data().toString()));
    // No character is narrower than a pixel: columns past the screen's
    // width are not measured.
    needed = metrics.horizontalAdvance(QString(std::min(columns, widest), u'0')) + besideText +
             2 * view->frameWidth();
    if (combo->count() > combo->maxVisibleItems()) {
      needed += view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    }
    needed = std::min(needed, widest);
  }
  view->setMinimumWidth(needed);
}

}  // namespace

void Form1::Form_Load() {
  // Centring and the help file come first. A window larger than the screen
  // (a small screen, or a large scale) keeps its title and menus on it.
  geometry::centreOnScreen(*this);
  geometry::keepOnScreen(*this);
  helpFile_ = QCoreApplication::applicationDirPath() + QLatin1Char('/') +
              QString::fromLatin1(files::kHelpFile);

  // The installation as read while the controls were built (read now when
  // the load runs again). Every step read what it could; the files it could
  // not read are named once, after the load.
  const StartupRead read = startupRead_.pending() ? startupRead_.take()
                                                  : readInstallation(installFolder_, Clock::today());
  const MainDisplay& display = read.display;
  FileFailures failures;
  if (read.damagedUpdateMarker) failures.addUnreadable(*read.damagedUpdateMarker);
  if (read.unfinishedUpdate) failures.addNote(*read.unfinishedUpdate);
  if (read.unfinishedSwitch) failures.addUnwritable(*read.unfinishedSwitch);
  failures.add(display.failures);

  Label1->setText(fromWindows1252(display.Label1));
  Label2->setText(fromWindows1252(display.nextPlay.Label2));
  showComboLines(Combo1, shareLines(display.previousDates.Combo1Items),
                 display.previousDates.Combo1Text);
  setUpdateOffer(display.offer);

  clearSearchResults();
  showFirstTabs();
  showDisplaySteps(display.display);

  drawFrequencyChart(failures);
  loadBallPictures(failures);

  if (const auto report = fileFailureReport(failures)) MessageBox::show(this, *report);
}

// ---- Display steps ------------------------------------------------------------

void Form1::showListCaptions(const ListCaptions& captions) {
  // The data side gives the captions as shown ("&&" already one "&").
  const std::pair<QLabel*, const std::string*> labels[] = {
      {Label15, &captions.Label15}, {Label16, &captions.Label16}, {Label17, &captions.Label17},
      {Label18, &captions.Label18}, {Label19, &captions.Label19}, {Label20, &captions.Label20},
      {Label21, &captions.Label21}, {Label22, &captions.Label22}};
  for (const auto& [label, text] : labels) label->setText(fromWindows1252(*text));
}

void Form1::clearSearchResults() {
  for (QLabel* summary : {Label23, Label24, Label25}) summary->clear();
}

void Form1::showFirstTabs() {
  for (QTabWidget* tabs : {SSTab1, SSTab2, SSTab3}) tabs->setCurrentIndex(0);
}

void Form1::showRecentDraws(const RecentDraws& recent) { setLines(List1, recent.List1); }

void Form1::showWinningPlays(const WinningPlays& winning) {
  List2->setLines(shareLines(winning.List2));
}

void Form1::showAmountHistory(const AmountHistory& amounts) {
  List3->setLines(shareLines(amounts.List3));
}

void Form1::showDrawHistory(const DrawHistory& draws) {
  List4->setLines(shareLines(draws.List4));
}

void Form1::showRepeats(const Repeats& repeats) {
  setLines(List5, repeats.List5);
  if (!repeats.newestDrawFound) return;
  for (std::size_t i = 0; i < repeatButtons_.size(); ++i) {
    repeatButtons_[i]->setText(fromWindows1252(repeats.Command9to14[i].Caption));
    setBackColor(repeatButtons_[i], repeats.Command9to14[i].backColor);
  }
  for (std::size_t i = 0; i < byNumberToggles_.size(); ++i) {
    byNumberToggles_[i]->setText(fromWindows1252(repeats.toggles.Command15to20[i]));
    twoOrMoreToggles_[i]->setText(fromWindows1252(repeats.toggles.Command31to36[i]));
  }
  Command23->setText(fromWindows1252(repeats.toggles.Command23));
}

void Form1::showPreviousPlayToggles(const PreviousPlayToggles& toggles) {
  if (!toggles.Command39to44) return;
  for (std::size_t i = 0; i < previousPlayToggles_.size(); ++i) {
    previousPlayToggles_[i]->setText(fromWindows1252((*toggles.Command39to44)[i]));
  }
}

void Form1::showSearchSources(const SearchSources& sources) {
  // The three drop-downs list the lines sorted (the data side sorts them);
  // the controls share one copy of each list.
  const SharedLines items = shareLines(sources.Combo2to4Items);
  for (QComboBox* source : {Combo2, Combo3, Combo4}) {
    showComboLines(source, items, sources.Combo2to4Text);
  }
  const SharedLines draws = shareLines(sources.List6to9);
  for (LineList* list : {List6, List7, List8, List9}) list->setLines(draws);
}

void Form1::showCombo8(const PreviousPlaysCombo8& plays) {
  showComboLines(Combo8, shareLines(plays.Combo8Items), plays.Combo8Text);
}

void Form1::showCombo13(const SelectionCombo13& selection) {
  showComboLines(Combo13, shareLines(selection.Combo13Items), selection.Combo13Text,
                 kSelectionIndent);
  // The selection lines are whatever their file holds: the drop-down widens
  // to show the widest whole, as far as the button beside it leaves room.
  constexpr int kClearance = 6;  // pixels kept free before the button
  const int widestLine = static_cast<int>(
      std::min<std::size_t>(selection.widestLine, std::numeric_limits<int>::max()));
  fitColumns(Combo13, widestLine, Command48->x() - kClearance - Combo13->x());
  // Opened, its list shows every line whole, wider than the drop-down where
  // a line needs it.
  fitOpenList(Combo13, widestLine);
}

void Form1::showPreviousPlayList(const PlayList& plays) {
  showComboLines(Combo12, shareLines(plays.comboItems), plays.comboText);
  List14->setLines(shareLines(plays.listLines));
}

void Form1::showNextPlayList(const PlayList& plays) {
  showComboLines(Combo16, shareLines(plays.comboItems), plays.comboText);
  List17->setLines(shareLines(plays.listLines));
}

void Form1::showDisplaySteps(const DisplayLists& steps) {
  showListCaptions(steps.captions);
  showRecentDraws(steps.recent);
  showWinningPlays(steps.winning);
  showAmountHistory(steps.amountList);
  showDrawHistory(steps.drawList);
  showRepeats(steps.repeatButtons);
  showPreviousPlayToggles(steps.previousToggles);
  showSearchSources(steps.sources);
  showCombo8(steps.combo8);
  showCombo13(steps.combo13);
  showPreviousPlayList(steps.previousPlays);
  showNextPlayList(steps.nextPlays);
}

}  // namespace marnolt
