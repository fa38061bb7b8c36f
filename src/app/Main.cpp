/*
 * Builds the main window, wires its menu and controls to the game session and the game commands,
 * and moves the program between its modes. The constructor makes the menu and the controls,
 * FormCreate adds the commands and the session's signals, and the first show loads the data files
 * and settings. From then on SetMode carries out the mode changes: it tells the view, the word
 * column, the answer window and the session in an order that lets go of a game before it ends.
 * Changes in the session come back as signals and end in RefreshAll, which repaints the view and
 * updates the status bar, word list and menu. FormDestroy saves settings and profiles, then takes
 * the commands down before the data they work on.
 */
#include "app/Main.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "app/BannerPanel.h"
#include "app/CrosswordView.h"
#include "app/EntryWindowPlace.h"
#include "app/WordList.h"
#include "app/WordListModel.h"
#include "game/CrossGame.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/PlainText.h"
#include "platform/ProgramFolders.h"
#include "platform/Shell.h"
#include "util/ConstRus.h"
#include "util/Cp1251.h"
#include "util/IniFile.h"
#include "util/Messages.h"
#include "util/ProductInfo.h"
#include "util/Random.h"
#include "util/SharedIniFile.h"

namespace wf {
namespace {

// Sizes of the window and its controls, in pixels.
constexpr int kWindowWidth = 648;
constexpr int kWindowHeight = 500;
constexpr int kWindowMinSize = 500;
constexpr int kBannerHeight = 65;
// 1000 / 125 gives eight ticks a second.
constexpr int kTimerInterval = 125;  // ms
constexpr int kAutoSaveInterval = 60 * 1000;  // ms

// The action belongs to `owner`, not to the menu, which merely lists it. An empty key sequence
// leaves the item without a shortcut.
QAction* AddItem(QMenu* menu, const char* caption, const QKeySequence& shortcut, QObject* owner) {
  auto* action = new QAction(Text(caption), owner);
  action->setShortcut(shortcut);
  menu->addAction(action);
  return action;
}

}  // namespace

// The order matters. FormCreate hands miTimerGame to the commands and sets up the menu states, so
// the menu and the controls must exist before it runs.
TfmMain::TfmMain(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(Text(msg::kMainCaption));
  // System menu, maximise and close boxes; no minimise box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(WindowFont());
  BuildMenu();
  BuildControls();
  resize(kWindowWidth, kWindowHeight);
  setMinimumSize(kWindowMinSize, kWindowMinSize);
  // Puts the middle of the window on the middle of the free desktop, so it has to follow resize().
  // With 1920 x 1040 free at 0,0 the centre is (959, 519); a 648 x 500 window has its centre at
  // (323, 249), so it goes to (636, 270). Without a screen the placement is left to the window
  // system.
  if (QScreen* desktop = screen()) move(desktop->availableGeometry().center() - rect().center());
  FormCreate();
  // Object names let code outside find the controls. The table is built after FormCreate because
  // fmSetWord and AutoSaveTimer are made there, and a null entry would crash the loop below.
  const std::pair<QObject*, const char*> names[] = {
      {pnReklama, "pnReklama"},       {pnGameArea, "pnGameArea"},       {pnWords, "pnWords"},
      {lbWords, "lbWords"},           {pnOpr, "pnOpr"},                 {pnOprInfo, "pnOprInfo"},
      {pbOprInfo, "pbOprInfo"},       {pnCrossword, "pnCrossword"},     {pbShow, "pbShow"},
      {sbHor, "sbHor"},               {sbVer, "sbVer"},                 {StatusBar, "StatusBar"},
      {StatusPanels[0], "StatusPanels0"}, {StatusPanels[1], "StatusPanels1"}, {StatusPanels[2], "StatusPanels2"},
      {StatusPanels[3], "StatusPanels3"}, {TimeLeftPanel, "TimeLeftPanel"}, {TurnPanel, "TurnPanel"},
      {Timer, "Timer"},               {fmSetWord, "fmSetWord"},         {miFile, "miFile"},
      {miNewCrossword, "miNewCrossword"}, {miNewScanword, "miNewScanword"}, {miTwoPlayerGame, "miTwoPlayerGame"},
      {miChangePlayer, "miChangePlayer"}, {miSaveCrossword, "miSaveCrossword"}, {miOpenCrossword, "miOpenCrossword"},
      {miCloseGame, "miCloseGame"},   {miExit, "miExit"},               {miScale, "miScale"},
      {miScalePlus, "miScalePlus"},   {miScaleMinus, "miScaleMinus"},   {miScaleNormal, "miScaleNormal"},
      {miRaznoe, "miRaznoe"},         {miTimerGame, "miTimerGame"},     {miJPGExport, "miJPGExport"},
      {miAbout, "miAbout"},           {miKeys, "miKeys"},               {AutoSaveTimer, "AutoSaveTimer"},
  };
  for (const auto& [control, name] : names) control->setObjectName(QLatin1String(name));
}

// The clean-up runs in the destructor's body, while the members it uses still exist.
TfmMain::~TfmMain() { FormDestroy(); }

// Creates the items first and connects them afterwards from two tables: one for methods of this
// window, one for methods of GameCommands. The actions are children of the window, so they live as
// long as it does.
void TfmMain::BuildMenu() {
  QMenuBar* bar = menuBar();
  miFile = bar->addMenu(Text(msg::kMenuGame));
  miNewCrossword = AddItem(miFile, msg::kMenuOnePlayer, QKeySequence(Qt::CTRL | Qt::Key_N), this);
  miTwoPlayerGame = AddItem(miFile, msg::kMenuTwoPlayers, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N), this);
  miNewScanword = AddItem(miFile, msg::kMenuNewScanword, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), this);
  miChangePlayer = AddItem(miFile, msg::kMenuPassTurn, QKeySequence(Qt::Key_F10), this);
  miFile->addSeparator();
  miSaveCrossword = AddItem(miFile, msg::kMenuSave, QKeySequence(Qt::CTRL | Qt::Key_S), this);
  miOpenCrossword = AddItem(miFile, msg::kMenuOpen, QKeySequence(Qt::CTRL | Qt::Key_O), this);
  miCloseGame = AddItem(miFile, msg::kMenuFinishGame, QKeySequence(Qt::CTRL | Qt::Key_E), this);
  miFile->addSeparator();
  miExit = AddItem(miFile, msg::kMenuExit, QKeySequence(Qt::CTRL | Qt::Key_Q), this);

  miScale = bar->addMenu(Text(msg::kMenuScale));
  miScalePlus = AddItem(miScale, msg::kMenuScalePlus, QKeySequence(Qt::Key_F7), this);
  miScaleMinus = AddItem(miScale, msg::kMenuScaleMinus, QKeySequence(Qt::Key_F8), this);
  miScaleNormal = AddItem(miScale, msg::kMenuScaleNormal, QKeySequence(Qt::Key_F6), this);

  miRaznoe = bar->addMenu(Text(msg::kMenuMisc));
  miTimerGame = AddItem(miRaznoe, msg::kMenuTimerGame, QKeySequence(), this);
  miTimerGame->setCheckable(true);
  // Ticked until FormShow replaces this with the stored setting.
  miTimerGame->setChecked(true);
  miJPGExport = AddItem(miRaznoe, msg::kMenuJpgExport, QKeySequence(Qt::CTRL | Qt::Key_J), this);
  miRaznoe->addSeparator();
  miKeys = AddItem(miRaznoe, msg::kMenuKeys, QKeySequence(Qt::Key_F1), this);
  miAbout = AddItem(miRaznoe, msg::kMenuAbout, QKeySequence(Qt::CTRL | Qt::Key_I), this);

  const std::pair<QAction*, void (TfmMain::*)()> handlers[] = {
      {miChangePlayer, &TfmMain::miChangePlayerClick}, {miCloseGame, &TfmMain::miCloseGameClick},
      {miExit, &TfmMain::miExitClick},                 {miScalePlus, &TfmMain::miScalePlusClick},
      {miScaleMinus, &TfmMain::miScaleMinusClick},     {miScaleNormal, &TfmMain::miScaleNormalClick},
      {miAbout, &TfmMain::miAboutClick},               {miKeys, &TfmMain::miKeysClick},
  };
  // The lambda copies the method pointer, since the loop's names are gone once the connection is
  // made. It also drops the checked flag that triggered() passes.
  for (const auto& [action, handler] : handlers)
    connect(action, &QAction::triggered, this, [this, handler = handler] { (this->*handler)(); });
  // The game commands, made in FormCreate.
  const std::pair<QAction*, void (GameCommands::*)()> commands[] = {
      {miNewCrossword, &GameCommands::NewOnePlayerGame}, {miTwoPlayerGame, &GameCommands::NewTwoPlayerGame},
      {miNewScanword, &GameCommands::NewScanword},       {miOpenCrossword, &GameCommands::OpenSavedGame},
      {miJPGExport, &GameCommands::ExportJpeg},
  };
  // commands_ is still empty here. The lambda reads it when the item is chosen, not when it is
  // connected, so FormCreate can fill it later.
  for (const auto& [action, command] : commands)
    connect(action, &QAction::triggered, this, [this, command = command] { (commands_.get()->*command)(); });
  // SaveGame reports whether it saved, so it does not fit the table of void methods above; the
  // menu ignores the result, AskCloseGame uses it.
  connect(miSaveCrossword, &QAction::triggered, this, [this] { commands_->SaveGame(); });
  // "И&гра на время" only ticks itself; a new game copies the tick into its timed-game flag.
}

// Stretch factors of 1 give spare height to the game area and spare width to the view, while the
// banner keeps its fixed height. The panels are built in between because their parent, pnGameArea,
// must exist first.
void TfmMain::BuildControls() {
  auto* client = new QWidget(this);
  auto* clientLayout = new QVBoxLayout(client);
  clientLayout->setContentsMargins(0, 0, 0, 0);
  clientLayout->setSpacing(0);
  setCentralWidget(client);

  // pnGameArea fills everything above the banner strip: the view and the word
  // column side by side, the status bar under both.
  pnGameArea = new Panel(client);
  auto* panelLayout = new QVBoxLayout(pnGameArea);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  panelLayout->setSpacing(0);
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  panelLayout->addLayout(row, 1);

  BuildCrosswordPanel();
  row->addWidget(pnCrossword, 1);
  BuildWordColumn();
  row->addWidget(pnWords);
  BuildStatusBar();
  panelLayout->addWidget(StatusBar);
  clientLayout->addWidget(pnGameArea, 1);
  pnReklama = new BannerPanel(data_.Banner(), client);
  pnReklama->setFixedHeight(kBannerHeight);
  clientLayout->addWidget(pnReklama);

  // Made but not started here; FormShow and SetMode decide when it runs.
  Timer = new QTimer(this);
  Timer->setInterval(kTimerInterval);
  connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
}

// pbShow, sbHor and sbVer are shortcuts to controls the view made, kept here for direct use.
void TfmMain::BuildCrosswordPanel() {
  pnCrossword = new CrosswordView(pnGameArea);
  pbShow = pnCrossword->pbShow;
  sbHor = pnCrossword->sbHor;
  sbVer = pnCrossword->sbVer;
  // A word chosen in the view moves the focus to the answer, but the grid is not scrolled under
  // the mouse.
  connect(pnCrossword, &CrosswordView::WordChosen, this, [this](int w) { ShowChosenWord(w, true, false); });
  // Moving over the grid keeps the keyboard on it.
  connect(pnCrossword, &CrosswordView::CellMoved, this, [this](int w) { ShowChosenWord(w, false, false); });
  connect(pnCrossword, &CrosswordView::AnswerRequested, this, &TfmMain::ViewAnswerRequested);
  connect(pnCrossword, &CrosswordView::IntroItemChosen, this, &TfmMain::ViewIntroItemChosen);
  // `steps` is signed: -2 asks for two steps smaller. SetScale limits the result, so large counts
  // do no harm.
  connect(pnCrossword, &CrosswordView::ScaleStepsRequested, this,
          [this](int steps) { SetScale(ViewScale + kViewScaleStep * steps); });
}

void TfmMain::BuildWordColumn() {
  pnWords = new WordColumn(session_, pnGameArea);
  lbWords = pnWords->lbWords;
  pnOpr = pnWords->pnOpr;
  pnOprInfo = pnWords->pnOprInfo;
  pbOprInfo = pnWords->pbOprInfo;
  connect(pnWords, &WordColumn::WordChosen, this, &TfmMain::WordListChosen);
}

// Copies the panel pointers out of the bar; the bar remains the place that fills them.
void TfmMain::BuildStatusBar() {
  StatusBar = new GameStatusBar(session_, pnGameArea);
  std::copy(std::begin(StatusBar->StatusPanels), std::end(StatusBar->StatusPanels), StatusPanels);
  TimeLeftPanel = StatusBar->TimeLeftPanel;
  TurnPanel = StatusBar->TurnPanel;
}

// ---- Window events ----

void TfmMain::FormCreate() {
  SeedRandomFromClock();
  InitProgramFolders();
  // Set directly, because SetMode would use the commands and the answer window, which do not exist
  // yet. The scale below skips SetScale for a similar reason: there is no game whose scale it
  // could keep.
  Mode = mdNoGame;
  ViewScale = kMaxViewScale;
  data_.Banner().SetBackground(palette().color(QPalette::Button));
  // The commands work on the session, pictures, profiles and timed-game item made elsewhere, which
  // is why FormDestroy takes them down first.
  commands_ = std::make_unique<GameCommands>(*this, *this, session_, data_.Pictures(), data_.Profile(1),
                                             data_.Profile(2), *miTimerGame);
  // Runs in all modes until FormDestroy stops it, and asks the commands to save once a minute.
  AutoSaveTimer = new QTimer(this);
  AutoSaveTimer->setInterval(kAutoSaveInterval);
  connect(AutoSaveTimer, &QTimer::timeout, this, [this] { commands_->AutoSaveGame(); });
  AutoSaveTimer->start();
  fmSetWord = new TfmSetWord(this);
  fmSetWord->hide();
  // Connected after the menu, the controls and the answer window are in place, since the slots
  // reach them.
  connect(&session_, &GameSession::changed, this, &TfmMain::ShowGameChanges);
  connect(&session_, &GameSession::turnPassed, this, &TfmMain::TurnPassed);
  connect(&session_, &GameSession::computerChoseWord, this, [this](int w) { ShowChosenWord(w, true, true); });
  UpdateMenu();
}

void TfmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // A window gets a show event again when it is hidden and shown once more; the flag keeps the
  // files from being loaded twice.
  if (!shown_) {
    shown_ = true;
    FormShow();
  }
}

void TfmMain::FormShow() {
  // Loads the data in steps and goes on after a failure. Closing the window or opening the start
  // file is queued, so it happens after this show event has returned to the event loop, not in the
  // middle of it.
  const std::string& folder = ProgramFolder();
  const bool introUsable = data_.LoadIntro(folder);
  if (introUsable) {
    pnCrossword->SetIntroImages(data_.IntroFrames());
    Timer->start();
    RefreshAll();
  }
  // Becomes true with the banner and falls back to false without the pictures, so both are needed:
  // banner read but pictures missing still ends the program.
  bool dataUsable = false;
  // Has to come before Settings() is dereferenced below.
  data_.OpenSettings(folder);
  if (data_.LoadBanner(folder)) {
    pnReklama->Start();
    dataUsable = true;
  }
  if (!data_.LoadPictures(folder)) dataUsable = false;
  const IniFile& settings = data_.Settings()->Values();
  miTimerGame->setChecked(settings.ReadBool("MAIN", "TIMERGAME", true));
  entryPlace_.Read(settings);
  data_.ReadProfiles();
  // A failed check ends the program once every step has run and shown its message.
  if (!introUsable || !dataUsable)
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  else
    QMetaObject::invokeMethod(this, [this] { commands_->OpenStartFile(); }, Qt::QueuedConnection);
}

void TfmMain::closeEvent(QCloseEvent* event) {
  // Leaving here avoids asking the user and ending the game twice.
  if (Mode == mdClosing) {  // a second request while already closing
    event->accept();
    return;
  }
  bool canClose = true;
  FormCloseQuery(canClose);
  if (!canClose) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

void TfmMain::FormCloseQuery(bool& canClose) {
  // Without a running game canClose keeps the true it came with.
  if (Mode != mdPlaying) return;
  canClose = AskCloseGame();
}

void TfmMain::FormClose() {
  // Two steps: the first frees the game and ends the session, the second stops the banner and
  // freezes the menu. When AskCloseGame has already gone to mdNoGame, the first step just marks
  // the view for redrawing.
  SetMode(mdNoGame);
  SetMode(mdClosing);
}

void TfmMain::FormDestroy() {
  // There are no settings if the window was never shown, as FormShow opens them.
  if (SharedIniFile* settings = data_.Settings()) entryPlace_.Record(*settings);
  data_.SaveProfiles();
  Timer->stop();
  AutoSaveTimer->stop();
  // The window ends in order: a game still open ends with it.
  commands_->DiscardAutoSave();
  CloseResultWindow();
  // The answer window is a child, deleted by the base class after this class's own members, so it
  // must hold no pointer to the game by then.
  fmSetWord->SetGame(nullptr, nullptr);
  commands_.reset();  // before the pictures and the profiles it works on
}

// ---- Modes and menu ----

void TfmMain::SetMode(TMode mode) {
  // Done even when the mode stays the same, so the view is redrawn from fresh data.
  pnCrossword->Invalidate();
  // Setting mdPlaying twice in a row would not start a second game properly; AskCloseGame avoids
  // this by passing through mdNoGame.
  if (mode == Mode) return;
  if (Mode == mdPlaying) {
    // The place is remembered while the window still stands where the user left it, before it is
    // hidden.
    entryPlace_.Remember(*fmSetWord);
    fmSetWord->hide();
  }
  if (mode != mdPlaying) StatusBar->HidePlayPanels();
  Mode = mode;
  // Covers finished, closing and no game alike, and precedes the switch, so what is refreshed
  // there shows a session that has stopped.
  if (mode != mdPlaying) session_.StopPlaying();
  // For mdNoGame the view is told later, after the answer window has let go of the game.
  if (mode != mdNoGame) pnCrossword->SetMode(mode);
  switch (mode) {
    case mdPlaying:
      Timer->start();
      session_.StartPlaying();
      // Set afresh for each game.
      AskWhenFull = true;
      RefreshAll();
      break;
    case mdFinished:
      Timer->stop();
      commands_->DiscardAutoSave();  // a finished game is not offered again
      RefreshAll();
      break;
    case mdClosing:
      data_.Banner().Stop();
      pnReklama->Freeze();
      RefreshAll();
      break;
    case mdNoGame:
      // What shows the game lets go of it first.
      fmSetWord->SetGame(nullptr, nullptr);
      pnCrossword->SetMode(mdNoGame);
      pnWords->SetGame(nullptr);
      session_.End();
      commands_->DiscardAutoSave();
      RefreshAll();
      // Needed when coming from a finished game, which stopped the timer.
      Timer->start();
      pnWords->ClueChanged();
      break;
  }
}

void TfmMain::ShowGameChanges() {
  pnCrossword->Invalidate();
  RefreshAll();
}

void TfmMain::RefreshAll() {
  // update() merely schedules the repaint, so calling RefreshAll several times in one event costs
  // little drawing.
  pbShow->update();
  UpdateStatus();
  pnWords->WordsChanged();
  UpdateMenu();
}

void TfmMain::UpdateMenu() {
  // While closing, the items keep their last state.
  if (Mode == mdClosing) return;
  // The rules are kept outside the window and depend on four things: mode, number of players,
  // unsaved changes and scale. A change in one of them must therefore be followed by UpdateMenu.
  const MenuEnabling e = MenuEnablingFor(Mode, IsTwoPlayerGame(), session_.Unsaved(), ViewScale);
  miChangePlayer->setEnabled(e.changePlayer);
  miSaveCrossword->setEnabled(e.save);
  miCloseGame->setEnabled(e.closeGame);
  miScalePlus->setEnabled(e.scalePlus);
  miScaleMinus->setEnabled(e.scaleMinus);
  miScaleNormal->setEnabled(e.scaleNormal);
  miTimerGame->setEnabled(e.timerGame);
  miJPGExport->setEnabled(e.jpgExport);
  // RefreshAll and SetScale both write to the status bar before they come here, so clearing at
  // this point has the last word when there is no game.
  if (Mode == mdNoGame) StatusBar->ClearClockAndScale();
}

bool TfmMain::IsTwoPlayerGame() const {
  // The session is asked only while a game is shown, played or finished.
  if (Mode != mdPlaying && Mode != mdFinished) return false;
  return session_.IsTwoPlayer();
}

// True means the caller may go on: nothing was being played, or the game has now been ended. False
// leaves the game running untouched.
bool TfmMain::AskCloseGame() {
  if (Mode != mdPlaying) return true;
  const CloseGameAnswer answer = AskCloseRunningGame(CurrentMessages(), session_.Unsaved());
  if (answer == CloseGameAnswer::Keep) return false;
  // A game the user wanted saved is not thrown away when saving failed or
  // the file dialog was cancelled.
  if (answer == CloseGameAnswer::SaveAndClose && !commands_->SaveGame()) return false;
  // This also discards the automatic save, so it must not be reached when the user keeps the game.
  SetMode(mdNoGame);
  return true;
}

// ---- Crossword view ----

void TfmMain::ShowChosenWord(int w, bool focusAnswer, bool scrollView) {
  // The word is selected in the session before the list is told to show it.
  SelectWord(w, focusAnswer);
  pnWords->ShowWord(w);
  if (scrollView) pnCrossword->ScrollToWord(w);
}

void TfmMain::ViewAnswerRequested(const QString& text) {
  // Typing in the grid counts only when there is a selected word and a visible answer window that
  // accepts input.
  if (Mode != mdPlaying || session_.SelectedWord() < 0 || !fmSetWord->isVisible() || !fmSetWord->edWord->isEnabled()) return;
  fmSetWord->raise();
  fmSetWord->activateWindow();
  fmSetWord->edWord->setFocus();
  if (!text.isEmpty()) fmSetWord->edWord->setText(text);  // a letter starts the answer afresh
}

void TfmMain::ChooseNextWord(bool backwards) {
  if (Mode != mdPlaying) return;
  // A negative number means there is no word to go to, and the selection then stays.
  const int next = session_.NextUnansweredWord(backwards);
  if (next >= 0) ShowChosenWord(next, true, true);
}

void TfmMain::ReturnToGrid() {
  // The answer window may be in front with the focus, so this window has to be activated before
  // the grid can take the keys.
  raise();
  activateWindow();
  pbShow->setFocus(Qt::ShortcutFocusReason);
}

void TfmMain::keyPressEvent(QKeyEvent* event) {
  // In the other modes Escape goes on to the base class.
  if (event->key() == Qt::Key_Escape && (Mode == mdPlaying || Mode == mdFinished)) {
    ReturnToGrid();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

// Turns Tab into "next unanswered word" and Shift+Tab into the previous one during play. Returning
// true even when no such word is left keeps the focus where it is.
bool TfmMain::focusNextPrevChild(bool next) {
  // Only Tab itself: Qt also moves the focus on when the focused control is
  // disabled or hidden.
  const QWidget* from = QApplication::focusWidget();
  // Qt calls this as well when a control loses its focus by being disabled or hidden; the last two
  // tests send those cases, and focus in another window, to the normal handling.
  if (Mode != mdPlaying || !session_.Game() || !from || from->window() != this || !from->isEnabled() || !from->isVisible())
    return QMainWindow::focusNextPrevChild(next);
  ChooseNextWord(!next);
  return true;
}

void TfmMain::ViewIntroItemChosen(CrosswordView::IntroItem item) {
  switch (item) {
    case CrosswordView::IntroItem::OnePlayer:
      commands_->NewOnePlayerGame();
      break;
    case CrosswordView::IntroItem::TwoPlayers:
      commands_->NewTwoPlayerGame();
      break;
    case CrosswordView::IntroItem::OpenGame:
      commands_->OpenSavedGame();
      break;
    case CrosswordView::IntroItem::WebSite:
      OpenAddress(QString::fromUtf8(product::kWebSite));
      break;
  }
}

void TfmMain::SetScale(int percent) {
  // The menu keeps the scale in range; a saved game's player scale may not.
  percent = std::clamp(percent, kMinViewScale, kMaxViewScale);
  // What is stored, shown and kept for the player is the limited value, so a step beyond the
  // maximum leaves the scale at the maximum.
  ViewScale = percent;
  StatusBar->ShowScale(percent);
  session_.KeepPlayerScale(percent);
  pnCrossword->SetScale(percent);
  // The scale items depend on ViewScale, so they are updated after it has changed.
  UpdateMenu();
}

void TfmMain::miScalePlusClick() { SetScale(ViewScale + kViewScaleStep); }
void TfmMain::miScaleMinusClick() { SetScale(ViewScale - kViewScaleStep); }
// The normal scale is the largest one; the view can only be made smaller from there.
void TfmMain::miScaleNormalClick() { SetScale(kMaxViewScale); }

}  // namespace wf
