#pragma once
// The main window. Every control is a public member named as the program
// names it (its objectName is the same name), and every event handler is a
// public slot named after control and event. The window is built and loaded
// in the constructor: Form_Load runs once, before the window is first shown.

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "mainwindow/display_steps.h"
#include "mainwindow/startup_read.h"
#include "platform/claimed_task.h"
#include "platform/widgets/line_model.h"

class QAction;
class QCoreApplication;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace marnolt {

namespace update {
class Download;
}

class BarChart;
class Form5;
class frmAbout;

class Form1 : public QMainWindow {
  Q_OBJECT
 public:
  // `installFolder` is the installation folder (the current directory at
  // program start); every file of the window is found under it.
  explicit Form1(std::filesystem::path installFolder = std::filesystem::current_path(),
                 QWidget* parent = nullptr);
  ~Form1() override;

  const std::filesystem::path& installFolder() const { return installFolder_; }
  // The help file named at start-up (beside the program file).
  const QString& helpFile() const { return helpFile_; }

  // The rows of six number buttons below, each in its order (five white
  // balls, then the Mega Ball), kept as the buttons are made.
  const std::array<QPushButton*, 6>& repeatButtons() const { return repeatButtons_; }
  const std::array<QPushButton*, 6>& byNumberToggles() const { return byNumberToggles_; }
  const std::array<QPushButton*, 6>& twoOrMoreToggles() const { return twoOrMoreToggles_; }
  const std::array<QPushButton*, 6>& previousPlayToggles() const { return previousPlayToggles_; }

  // ---- Toolbar frame ----------------------------------------------------
  QFrame* Frame2 = nullptr;
  QPushButton* Command8 = nullptr;   // tab stepper
  QPushButton* Command2 = nullptr;   // update button
  QPushButton* Command3 = nullptr;   // hidden: ball pictures
  QPushButton* Command4 = nullptr;   // hidden: display refresh
  QPushButton* Command7 = nullptr;   // hidden: reset and refresh
  QPushButton* Command51 = nullptr;  // hidden: play roll-over
  QProgressBar* ProgressBar1 = nullptr;

  // ---- Date fields --------------------------------------------------------
  QLabel* Label1 = nullptr;  // today
  QLabel* Label2 = nullptr;  // next play date
  QComboBox* Combo1 = nullptr;  // previous play dates (locked)

  // ---- Game frame -----------------------------------------------------------
  QFrame* Frame11 = nullptr;
  QLabel* Label30 = nullptr;  // "Mega"
  QLabel* Label29 = nullptr;  // "Millions:"
  QLabel* Image38 = nullptr;  // Mega Ball picture
  QLabel* Image39 = nullptr;
  QLabel* Image40 = nullptr;
  QLabel* Image41 = nullptr;
  QLabel* Image42 = nullptr;
  QLabel* Image43 = nullptr;

  // ---- Frame above the tabs -------------------------------------------------
  QFrame* Frame9 = nullptr;
  QLabel* Label15 = nullptr;
  QListWidget* List1 = nullptr;  // last 15 draws with amounts
  QLabel* Label16 = nullptr;
  LineList* List2 = nullptr;     // winning previous plays

  // ---- Tab controls -----------------------------------------------------------
  QTabWidget* SSTab1 = nullptr;  // "Play Frequency", "Exploration", "Your Plays", "Lotto Selection"
  QTabWidget* SSTab2 = nullptr;  // the three search tabs
  QTabWidget* SSTab3 = nullptr;  // "Previous Lotto Plays", "Winning Tickets", "Lotto Statistics"

  // Tab "Play Frequency".
  QLabel* Label17 = nullptr;
  QLabel* Label18 = nullptr;
  LineList* List3 = nullptr;  // amounts
  QLabel* Label19 = nullptr;
  QLabel* Label20 = nullptr;
  LineList* List4 = nullptr;  // draw history
  QLabel* Label21 = nullptr;
  QLabel* Label22 = nullptr;
  QPushButton* Command9 = nullptr;  // newest draw's numbers, coloured by repeats
  QPushButton* Command10 = nullptr;
  QPushButton* Command11 = nullptr;
  QPushButton* Command12 = nullptr;
  QPushButton* Command13 = nullptr;
  QPushButton* Command14 = nullptr;
  QListWidget* List5 = nullptr;  // repeat lines

  // Tab "Search By Number".
  QPushButton* Command15 = nullptr;
  QPushButton* Command16 = nullptr;
  QPushButton* Command17 = nullptr;
  QPushButton* Command18 = nullptr;
  QPushButton* Command19 = nullptr;
  QPushButton* Command20 = nullptr;
  QLabel* Label23 = nullptr;
  QPushButton* Command21 = nullptr;  // Search
  QPushButton* Command22 = nullptr;  // Display
  QComboBox* Combo2 = nullptr;       // source (sorted)
  QComboBox* Combo5 = nullptr;       // result
  LineList* List6 = nullptr;      // result list

  // Tab "Search By Group-Play".
  QPushButton* Command23 = nullptr;  // the group-play key
  QLabel* Label24 = nullptr;
  QPushButton* Command30 = nullptr;  // Search
  QPushButton* Command29 = nullptr;  // Display
  QComboBox* Combo3 = nullptr;       // source (sorted)
  QComboBox* Combo6 = nullptr;       // result
  LineList* List7 = nullptr;

  // Tab "Search Two or More #'s".
  QPushButton* Command31 = nullptr;
  QPushButton* Command32 = nullptr;
  QPushButton* Command33 = nullptr;
  QPushButton* Command34 = nullptr;
  QPushButton* Command35 = nullptr;
  QPushButton* Command36 = nullptr;
  QLabel* Label25 = nullptr;
  QPushButton* Command37 = nullptr;  // reset (under Search, keyboard only)
  QPushButton* Command38 = nullptr;  // Search
  QPushButton* Command50 = nullptr;  // Display
  QComboBox* Combo4 = nullptr;       // source (sorted)
  QComboBox* Combo7 = nullptr;       // result
  LineList* List8 = nullptr;

  // Tab "Previous Lotto Plays".
  QPushButton* Command39 = nullptr;
  QPushButton* Command40 = nullptr;
  QPushButton* Command41 = nullptr;
  QPushButton* Command42 = nullptr;
  QPushButton* Command43 = nullptr;
  QPushButton* Command44 = nullptr;
  QLabel* Label26 = nullptr;
  QPushButton* Command45 = nullptr;
  QPushButton* Command46 = nullptr;
  QComboBox* Combo8 = nullptr;   // previous plays
  QComboBox* Combo9 = nullptr;   // result (locked)
  LineList* List9 = nullptr;  // every draw

  // Tab "Winning Tickets".
  QLabel* Label27 = nullptr;
  QRadioButton* Option1 = nullptr;
  QLabel* Label28 = nullptr;
  QRadioButton* Option2 = nullptr;
  QPushButton* Command47 = nullptr;
  QComboBox* Combo10 = nullptr;
  QListWidget* List11 = nullptr;
  QListWidget* List10 = nullptr;

  // Tab "Lotto Statistics": the frequency chart.
  BarChart* Draw1 = nullptr;

  // Tab "Lotto Selection".
  QGroupBox* Frame10 = nullptr;
  QLabel* Label34 = nullptr;
  LineList* List14 = nullptr;  // previous plays (numbers)
  QLabel* Label35 = nullptr;
  LineList* List17 = nullptr;  // next plays (numbers)
  QLabel* Label33 = nullptr;
  QComboBox* Combo13 = nullptr;  // selection lines
  QLabel* Label31 = nullptr;
  QComboBox* Combo12 = nullptr;  // previous plays with dates
  QLabel* Label32 = nullptr;
  QComboBox* Combo16 = nullptr;  // next plays with dates
  QPushButton* Command48 = nullptr;  // opens the play-selection window

  // ---- Menus ----------------------------------------------------------------
  QMenu* mnuFile = nullptr;
  QAction* mnuMegaMillions = nullptr;
  QAction* mnSpace2 = nullptr;
  QAction* munSearches = nullptr;
  QAction* mnuSpace3 = nullptr;
  QAction* mnuWinnings = nullptr;
  QAction* mnuSpace4 = nullptr;
  QAction* mnuExit = nullptr;
  QMenu* mnuOption = nullptr;
  QMenu* mnuUpdate = nullptr;
  QAction* mnuMegaMillions2 = nullptr;
  QAction* mnuSpace5 = nullptr;
  QMenu* mnuSelections = nullptr;
  QAction* mnuMegaMillions3 = nullptr;
  QMenu* mnuHelp2 = nullptr;
  QAction* mnuHelp = nullptr;
  QAction* mnuSpace8 = nullptr;
  QAction* mnuQVLHelp = nullptr;
  QAction* mnuSpace6 = nullptr;
  QAction* mnuGameInfo = nullptr;
  QAction* mnuSpace7 = nullptr;
  QAction* mnuAbout = nullptr;

 public slots:
  // Start-up.
  void Form_Load();

  // Toolbar and hidden routines.
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command7_Click();
  void Command8_Click();
  // The play roll-over; true when it completed (a failure has been shown).
  bool Command51_Click();

  // Number toggles.
  void Command15_Click();
  void Command16_Click();
  void Command17_Click();
  void Command18_Click();
  void Command19_Click();
  void Command20_Click();
  void Command31_Click();
  void Command32_Click();
  void Command33_Click();
  void Command34_Click();
  void Command35_Click();
  void Command36_Click();
  void Command39_Click();
  void Command40_Click();
  void Command41_Click();
  void Command42_Click();
  void Command43_Click();
  void Command44_Click();

  // Search tabs.
  void Command21_Click();
  void Command22_Click();
  void Command29_Click();
  void Command30_Click();
  void Command37_Click();
  void Command38_Click();
  void Command50_Click();

  // Previous plays, winning tickets, selection window.
  void Command45_Click();
  void Command46_Click();
  void Command47_Click();
  void Command48_Click();

  // Menus.
  void mnuMegaMillions_Click();
  void munSearches_Click();
  void mnuWinnings_Click();
  void mnuExit_Click();
  void mnuMegaMillions2_Click();
  void mnuMegaMillions3_Click();
  void mnuHelp_Click();
  void mnuQVLHelp_Click();
  void mnuGameInfo_Click();
  void mnuAbout_Click();

 private:
  // The frequency chart of the numbers on Command9-14 (drawn by the load step
  // and at the end of every refresh), the ball pictures and the display
  // refresh, without their own message: each notes the files it could not
  // read in `failures`, for the caller's one message. Command3_Click and
  // Command4_Click run these and show the message themselves.
  void drawFrequencyChart(FileFailures& failures);
  void loadBallPictures(FileFailures& failures);
  void refreshDisplay(FileFailures& failures);

  // ---- Display steps: each puts what the data side computed into its
  // controls, emptying them first (at start-up they are empty anyway).
  void showListCaptions(const ListCaptions& captions);  // Label15-22
  void clearSearchResults();                            // Label23-25
  void showFirstTabs();                                 // SSTab1-3 on tab 0
  void showRecentDraws(const RecentDraws& recent);      // List1
  void showWinningPlays(const WinningPlays& winning);   // List2
  // Those of the long lists hand their lines over to the controls.
  void showAmountHistory(const AmountHistory& amounts);  // List3
  void showDrawHistory(const DrawHistory& draws);        // List4
  // Command9-14 (captions and colours), List5, and the captions of
  // Command15-20, Command23 and Command31-36.
  void showRepeats(const Repeats& repeats);
  void showPreviousPlayToggles(const PreviousPlayToggles& toggles);  // Command39-44
  void showSearchSources(const SearchSources& sources);  // Combo2-4, List6-9
  void showCombo8(const PreviousPlaysCombo8& plays);     // Combo8
  void showCombo13(const SelectionCombo13& selection);   // Combo13
  void showPreviousPlayList(const PlayList& plays);      // Combo12, List14
  void showNextPlayList(const PlayList& plays);          // Combo16, List17
  // All of the above but the first tabs and the search results, in the
  // order of the load step.
  void showDisplaySteps(const DisplayLists& steps);

  void buildWindow();
  void buildMenus();
  void buildToolbarAndDates(QWidget* central);
  void buildGameFrame(QWidget* central);
  void buildRecentFrame(QWidget* central);
  void buildTabs(QWidget* central);
  QWidget* buildPlayFrequencyTab();
  void buildSearchTabs();  // SSTab2 and its three tabs
  QWidget* buildPreviousPlaysTab();
  QWidget* buildWinningTicketsTab();
  QWidget* buildStatisticsTab();
  QWidget* buildLottoSelectionTab();
  void connectHandlers();
  // The update offer: Command2 shown and mnuMegaMillions2 enabled, or neither.
  void setUpdateOffer(const UpdateOffer& offer);
  // The update's transfer: reads the FTP login and password, runs one
  // download of the server folder into the data folder (`beforeTransfer` runs
  // once the server and the credentials are set). On failure shows one
  // message, offers the update again and returns null; else the download,
  // whose connection stays open while it lives.
  std::unique_ptr<update::Download> fetchDrawData(const std::function<void()>& beforeTransfer);

  std::filesystem::path installFolder_;
  std::array<QPushButton*, 6> repeatButtons_{};        // Command9-14
  std::array<QPushButton*, 6> byNumberToggles_{};      // Command15-20
  std::array<QPushButton*, 6> twoOrMoreToggles_{};     // Command31-36
  std::array<QPushButton*, 6> previousPlayToggles_{};  // Command39-44
  // The start-up's read of the installation (readInstallation()), until
  // Form_Load takes it. Nothing in it touches a control, so it runs on a
  // thread of its own while the controls are built; Form_Load waits for it,
  // or reads itself when that thread has not begun. The start-up's one
  // helper thread: read in Form_Load instead, 100,000 draws start 12 ms
  // later (80 ms instead of 68 ms) and 1,000 draws 6 ms later (40 ms instead
  // of 34 ms), medians of startup_bench.
  ClaimedTask<StartupRead> startupRead_;
  QString helpFile_;
  // The windows this one opened: the play-selection window, kept for the run
  // once made, and the About window while it is open. Both are windows of
  // their own (no parent), so that closing this window leaves them open; they
  // go when this window object goes.
  QPointer<Form5> selectionWindow_;
  QPointer<frmAbout> aboutWindow_;
  // The window was closed while the update's files arrived, and they had all
  // arrived: the update command ends its work, then the program ends.
  bool exitAfterUpdate_ = false;
};

// F1 in any window of the program opens the help file, once a main window
// has named it at its load, and does nothing while a message box is open.
// Installs the filter on `application` and returns
// it (the application owns it).
QObject* installHelpKey(QCoreApplication& application);

}  // namespace marnolt
