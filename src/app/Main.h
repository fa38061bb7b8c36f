#pragma once
// TfmMain: the main window. It holds the crossword view, the word list with the
// clue panel, the status bar, the banner strip and the main menu; it holds
// the game session and the start-up data and hands each part what it shows.
// Child dialogs ask it to act; nothing else changes its state.

#include <QMainWindow>
#include <QPointer>
#include <QStyle>
#include <QTime>
#include <memory>
#include <optional>

#include "app/CrosswordView.h"
#include "app/GameCommands.h"
#include "app/GameSession.h"
#include "app/EntryWindowPlace.h"
#include "app/GameStatusBar.h"
#include "app/WordColumn.h"
#include "app/MainRules.h"
#include "app/StartupData.h"
#include "game/dialogs/ResultCheck.h"
#include "game/dialogs/SetWord.h"
#include "platform/ElidedLabel.h"

class QAction;
class QLabel;
class QMenu;
class QScrollBar;
class QTimer;

namespace wf {

class BannerPanel;
class PaintBox;
class TCrossGame;
class Panel;
class WordList;

class TfmMain : public QMainWindow, public SetWordHost, public GameResultHost, public GameCommandsHost {
  Q_OBJECT
 public:
  // Runs FormCreate.
  explicit TfmMain(QWidget* parent = nullptr);
  // Runs FormDestroy.
  ~TfmMain() override;

  // Operations the other parts of the program call.
  void SetMode(TMode mode);
  // Paints the view, updates the status bar, repaints the word list, updates the menu.
  void RefreshAll();
  // Sets the enabled state of the menu items from the mode and the game.
  void UpdateMenu() override;
  // Sets the view scale in percent (kMinViewScale..kMaxViewScale).
  void SetScale(int percent);
  // Makes word `i` (-1 for none) the selected word; `focusAnswer`: the answer
  // box takes the keyboard (else it stays where it is, on the grid).
  void SelectWord(int i, bool focusAnswer = true);
  // Ends the game and opens its result window; `ask`: first ask whether to.
  void FinishGame(bool ask);
  // Before a running game is replaced: the two closing questions. True when the
  // caller may go on (no game was running, or it was closed); false on Cancel.
  bool AskCloseGame() override;

  // Makes `game` the current game and starts playing it. `game` has been
  // started (StartGame) or resumed (LoadGame) successfully; a game running
  // still is closed without a question (ask AskCloseGame first). In order:
  // the result window of a finished game is closed (closing it later must not
  // end the new game), the previous game is closed (mdNoGame), the word entry dialog is given
  // the game and its one- or two-player layout, mdPlaying (the clock starts
  // now), one word list row per word, scale 50 %, no word selected (so
  // Changed is set), the entry dialog shown, status panel 1 emptied, the
  // view rebuilt. The caller sets the timed-game flag or tick.
  void BeginGame(std::unique_ptr<TCrossGame> game) override;
  // The view drawn again; word list, status bar and menu brought up to date.
  void ShowGameChanges() override;
  // The current game in mdPlaying and mdFinished, else nullptr.
  TCrossGame* CurrentGame() const { return session_.Game(); }
  // The game being played, with its turns.
  GameSession& Session() { return session_; }

  // The game commands the menu and the intro screen run. The window has them
  // write the automatic save after every answer, at every pass of the turn
  // and every minute, and open the start file once it is shown.
  GameCommands& Commands() { return *commands_; }

  // What the word entry dialog asks of the window (SetWordHost).
  // The game changed: draw the view again, refresh list, status bar, menu.
  void RedrawGame() override;
  // Two-player game: the session passes the turn (see TurnPassed). Nothing
  // without a two-player game.
  void PassTurn() override;
  // A word was cleared: the question whether to finish a full crossword may
  // be asked again.
  void AllowFinishQuestion() override { AskWhenFull = true; }
  // Tab / Shift+Tab, and Enter after an answer: the next (previous) word
  // without an answer in the word list's order, wrapping round; with no word
  // chosen the first (last) one. The answer box then has the keyboard.
  void ChooseNextWord(bool backwards) override;
  // Escape: the keyboard goes to the grid.
  void ReturnToGrid() override;

  // What the window shows, for the dialogs and the tests.
  TMode CurrentMode() const override { return Mode; }
  int CurrentViewScale() const { return ViewScale; }
  bool GameChanged() const { return session_.Unsaved(); }
  int CurrentSelectedWord() const { return session_.SelectedWord(); }
  QString StatusText(int panel) const;
  // True for a two-player game in mdPlaying or mdFinished.
  bool IsTwoPlayerGame() const;
  // The open result window (null unless mdFinished).
  TfmGameResult* ResultWindow() const { return fmGameResult.data(); }

  // Player 1's or 2's remembered profile, as the two-player setup shows it.
  const TPlayer& PlayerProfile(int player) const { return data_.Profile(player); }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Escape returns the keyboard to the grid.
  void keyPressEvent(QKeyEvent* event) override;
  // Tab and Shift+Tab choose words while a game is played.
  bool focusNextPrevChild(bool next) override;

 private:
  // Controls, outermost first. Each carries its name as its object name, by
  // which the tests find it.
  BannerPanel* pnReklama = nullptr;  // the banner strip with its paint box pbReklama
  Panel* pnGameArea = nullptr;
  WordColumn* pnWords = nullptr;  // the word column; its parts lbWords, pnOpr, pnOprInfo, pbOprInfo
  WordList* lbWords = nullptr;
  Panel* pnOpr = nullptr;
  Panel* pnOprInfo = nullptr;
  PaintBox* pbOprInfo = nullptr;
  CrosswordView* pnCrossword = nullptr;  // the crossword view with its scroll bars
  PaintBox* pbShow = nullptr;            // the view's parts: its paint box and scroll bars
  QScrollBar* sbHor = nullptr;
  QScrollBar* sbVer = nullptr;
  GameStatusBar* StatusBar = nullptr;   // its panels: StatusPanels, TimeLeftPanel, TurnPanel
  ElidedLabel* StatusPanels[4] = {};
  QLabel* TimeLeftPanel = nullptr;
  ElidedLabel* TurnPanel = nullptr;
  QTimer* Timer = nullptr;
  // The word entry dialog: created hidden with the window, shown while a game
  // is played.
  TfmSetWord* fmSetWord = nullptr;

  // The main menu.
  QMenu* miFile = nullptr;
  QAction* miNewCrossword = nullptr;
  QAction* miNewScanword = nullptr;  // "Новый с&канворд..."
  QAction* miTwoPlayerGame = nullptr;
  QAction* miChangePlayer = nullptr;
  QAction* miSaveCrossword = nullptr;
  QAction* miOpenCrossword = nullptr;
  QAction* miCloseGame = nullptr;
  QAction* miExit = nullptr;
  QMenu* miScale = nullptr;
  QAction* miScalePlus = nullptr;
  QAction* miScaleMinus = nullptr;
  QAction* miScaleNormal = nullptr;
  QMenu* miRaznoe = nullptr;
  QAction* miTimerGame = nullptr;
  QAction* miJPGExport = nullptr;
  QAction* miAbout = nullptr;
  QAction* miKeys = nullptr;
  QTimer* AutoSaveTimer = nullptr;  // every minute while a game is played

  // Window events.
  void FormCreate();
  void FormShow();
  // `canClose` (in/out): set to false to keep the window open.
  void FormCloseQuery(bool& canClose);
  void FormClose();
  void FormDestroy();

  void BuildMenu();
  void BuildControls();
  void BuildCrosswordPanel();
  void BuildWordColumn();
  void BuildStatusBar();

  // Crossword view: what its clicks ask for.
  // Word `w` chosen on the grid (`scrollView` false), by Tab or by a
  // computer: selected, shown in the word list and, with `scrollView`,
  // scrolled into the view. `focusAnswer` as in SelectWord.
  void ShowChosenWord(int w, bool focusAnswer, bool scrollView);
  void ViewAnswerRequested(const QString& text);
  void ViewIntroItemChosen(CrosswordView::IntroItem item);
  void miScalePlusClick();
  void miScaleMinusClick();
  void miScaleNormalClick();

  // Word list and status bar.
  void WordListChosen(int i);
  // The status bar's word counts and points, and the question whether to
  // finish a full crossword.
  void UpdateStatus();

  // Timer and menu commands.
  void TimerTimer();
  // The turn went to the other player: that player's view scale, the entry
  // dialog's word shown again for them, the turn panel.
  void TurnPassed();
  void miChangePlayerClick();
  void miCloseGameClick();
  void miExitClick();
  void miAboutClick();
  // "Клавиши": the keys of the game in a message.
  void miKeysClick();

  // The result window (MainCommands.cpp).
  // The result window was closed: the game ends.
  void GameResultClosed() override;
  // Closes the result window of a previous game without ending the current one.
  void CloseResultWindow();
  QPointer<TfmGameResult> fmGameResult;  // open in mdFinished only

  TMode Mode = mdNoGame;
  // The current game (in mdPlaying and mdFinished only), the selected word,
  // whether the game changed since it was last saved, the clock and the turns.
  GameSession session_;
  int ViewScale = kMaxViewScale;  // percent
  bool AskWhenFull = false;       // the question whether to finish a full crossword may be asked
  bool shown_ = false;            // FormShow has run
  EntryWindowPlacer entryPlace_;  // where the entry window stands
  // The data files and the player profiles: loaded in FormShow, the profiles
  // written back in FormDestroy.
  StartupData data_;
  // Open, save, export, new games; made in FormCreate, gone first in FormDestroy.
  std::unique_ptr<GameCommands> commands_;
};

}  // namespace wf
