/*
 * Builds the main window, connects every button and menu action to its slot, and hands the number
 * toggles and two search-tab display buttons to shared helpers. The constructor sets startupRead_
 * going before any control exists, then builds the window, connects the handlers and runs
 * Form_Load, which takes that read. The order matters: connectHandlers needs the buttons and
 * actions that buildWindow creates, and Form_Load fills controls that must already exist.
 */
#include "mainwindow/Form1.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "mainwindow/Form1_controls.h"
#include "mainwindow/frmAbout.h"
#include "mainwindow/display_steps.h"
#include "platform/button_keys.h"
#include "platform/clock.h"
#include "selection/Form5.h"

namespace marnolt {

Form1::Form1(std::filesystem::path installFolder, QWidget* parent)
    : QMainWindow(parent),
      installFolder_(std::move(installFolder)),
      startupRead_([folder = installFolder_, today = Clock::today()] {
        // The lambda copies installFolder_, which is declared before startupRead_ and so is
        // already set. The date is taken once, at construction.
        return readInstallation(folder, today);
      }) {
  setObjectName("Form1");
  setWindowTitle(QStringLiteral("Lotto Quorvel Software "));
  installButtonKeys();
  buildWindow();
  connectHandlers();
  Form_Load();
}

Form1::~Form1() {
  // Both windows have no parent, so Qt does not delete them with this one. A QPointer turns null
  // once its window has gone on its own, and deleting null does nothing.
  delete selectionWindow_.data();
  delete aboutWindow_.data();
}

void Form1::connectHandlers() {
  // Only handlers of type void() fit this helper, which is why Command51_Click, returning bool,
  // gets a lambda below.
  const auto click = [this](QPushButton* button, void (Form1::*handler)()) {
    connect(button, &QPushButton::clicked, this, handler);
  };
  click(Command2, &Form1::Command2_Click);
  click(Command3, &Form1::Command3_Click);
  click(Command4, &Form1::Command4_Click);
  click(Command7, &Form1::Command7_Click);
  click(Command8, &Form1::Command8_Click);
  // The roll-over's result is for the update commands; the click drops it.
  connect(Command51, &QPushButton::clicked, this, [this] { Command51_Click(); });

  click(Command15, &Form1::Command15_Click);
  click(Command16, &Form1::Command16_Click);
  click(Command17, &Form1::Command17_Click);
  click(Command18, &Form1::Command18_Click);
  click(Command19, &Form1::Command19_Click);
  click(Command20, &Form1::Command20_Click);
  click(Command31, &Form1::Command31_Click);
  click(Command32, &Form1::Command32_Click);
  click(Command33, &Form1::Command33_Click);
  click(Command34, &Form1::Command34_Click);
  click(Command35, &Form1::Command35_Click);
  click(Command36, &Form1::Command36_Click);
  click(Command39, &Form1::Command39_Click);
  click(Command40, &Form1::Command40_Click);
  click(Command41, &Form1::Command41_Click);
  click(Command42, &Form1::Command42_Click);
  click(Command43, &Form1::Command43_Click);
  click(Command44, &Form1::Command44_Click);

  click(Command21, &Form1::Command21_Click);
  click(Command22, &Form1::Command22_Click);
  click(Command29, &Form1::Command29_Click);
  click(Command30, &Form1::Command30_Click);
  click(Command37, &Form1::Command37_Click);
  click(Command38, &Form1::Command38_Click);
  click(Command50, &Form1::Command50_Click);

  click(Command45, &Form1::Command45_Click);
  click(Command46, &Form1::Command46_Click);
  click(Command47, &Form1::Command47_Click);
  click(Command48, &Form1::Command48_Click);

  // The mnuSpace and mnSpace2 actions are left unconnected.
  const auto menu = [this](QAction* action, void (Form1::*handler)()) {
    connect(action, &QAction::triggered, this, handler);
  };
  menu(mnuMegaMillions, &Form1::mnuMegaMillions_Click);
  menu(munSearches, &Form1::munSearches_Click);
  menu(mnuWinnings, &Form1::mnuWinnings_Click);
  menu(mnuExit, &Form1::mnuExit_Click);
  menu(mnuMegaMillions2, &Form1::mnuMegaMillions2_Click);
  menu(mnuMegaMillions3, &Form1::mnuMegaMillions3_Click);
  menu(mnuHelp, &Form1::mnuHelp_Click);
  menu(mnuQVLHelp, &Form1::mnuQVLHelp_Click);
  menu(mnuGameInfo, &Form1::mnuGameInfo_Click);
  menu(mnuAbout, &Form1::mnuAbout_Click);
}

// ---- Number toggles -----------------------------------------------------------

void Form1::Command15_Click() { clickNumberToggle(Command15); }
// Like Command15_Click, each toggle passes its own button to clickNumberToggle, so all eighteen
// toggles in the three rows share one behaviour.
void Form1::Command16_Click() { clickNumberToggle(Command16); }
void Form1::Command17_Click() { clickNumberToggle(Command17); }
void Form1::Command18_Click() { clickNumberToggle(Command18); }
void Form1::Command19_Click() { clickNumberToggle(Command19); }
void Form1::Command20_Click() { clickNumberToggle(Command20); }
void Form1::Command31_Click() { clickNumberToggle(Command31); }
void Form1::Command32_Click() { clickNumberToggle(Command32); }
void Form1::Command33_Click() { clickNumberToggle(Command33); }
void Form1::Command34_Click() { clickNumberToggle(Command34); }
void Form1::Command35_Click() { clickNumberToggle(Command35); }
void Form1::Command36_Click() { clickNumberToggle(Command36); }
void Form1::Command39_Click() { clickNumberToggle(Command39); }
void Form1::Command40_Click() { clickNumberToggle(Command40); }
void Form1::Command41_Click() { clickNumberToggle(Command41); }
void Form1::Command42_Click() { clickNumberToggle(Command42); }
void Form1::Command43_Click() { clickNumberToggle(Command43); }
void Form1::Command44_Click() { clickNumberToggle(Command44); }

// ---- Display buttons of the search tabs ---------------------------------------

void Form1::Command22_Click() { showToggleRow(byNumberToggles_, Combo2->currentText()); }

void Form1::Command29_Click() {
  // The chosen source line goes through toWindows1252 for displayedGroupPlayKey, and the key comes
  // back through fromWindows1252 as Command23's caption.
  Command23->setText(fromWindows1252(displayedGroupPlayKey(toWindows1252(Combo3->currentText()))));
}

// Like Command22_Click for the by-number row, this fills the two-or-more row from the line chosen
// in Combo4.
void Form1::Command50_Click() { showToggleRow(twoOrMoreToggles_, Combo4->currentText()); }

}  // namespace marnolt
