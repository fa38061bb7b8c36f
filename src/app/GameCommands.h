#pragma once
// GameCommands: the commands that bring a game into the window or write it
// out: a new one- or two-player game on a crossword the player picks, a new
// generated scanword, opening and saving a game, the JPEG export of a
// crossword file; with the file dialogs they show, the automatic save of the
// running game, the file named on the command line and the offer of an
// interrupted game. The window wires its menu to them and plays what they start.

#include <QString>
#include <memory>

#include "app/MainRules.h"
#include "platform/FileDialogs.h"

class QAction;
class QWidget;

namespace wf {

class AutoSave;
class GameSession;
class TCrossGame;
class TGraphCollection;
class TPlayer;

// What the commands ask of the window that shows the game.
class GameCommandsHost {
 public:
  virtual TMode CurrentMode() const = 0;
  // Before a running game is replaced: the closing questions. False on Cancel.
  virtual bool AskCloseGame() = 0;
  // Makes a started or resumed game the current one and starts playing it.
  virtual void BeginGame(std::unique_ptr<TCrossGame> game) = 0;
  // After a command: the view drawn again, the word list, status bar and menu
  // brought up to date.
  virtual void ShowGameChanges() = 0;
  virtual void UpdateMenu() = 0;

 protected:
  ~GameCommandsHost() = default;
};

class GameCommands {
 public:
  // `window` parents the dialogs and gives the display resolution;
  // `timedGame` is the "И&гра на время" tick a new game copies and a resumed
  // game sets. All must outlive the commands.
  GameCommands(GameCommandsHost& host, QWidget& window, GameSession& session, const TGraphCollection& pictures,
               TPlayer& player1, TPlayer& player2, QAction& timedGame);
  ~GameCommands();
  GameCommands(const GameCommands&) = delete;
  GameCommands& operator=(const GameCommands&) = delete;

  // "&1 игрок", "&2 игрока", "Новый с&канворд...": once a running game may
  // close, a new game on the crossword the player picks (for two players
  // after the two-player setup), or on a scanword generated for the size and
  // difficulty the player picks. The previous game and mode stay when a
  // dialog is cancelled or the game cannot start.
  void NewOnePlayerGame();
  void NewTwoPlayerGame();
  void NewScanword();
  // "О&ткрыть": once a running game may close, resumes the saved game the
  // player picks.
  void OpenSavedGame();
  // "C&охранить". False when the game stays unsaved (the file dialog was
  // cancelled or writing failed); true when it was written or there is no game.
  bool SaveGame();
  // "Экспорт в JPG": the crossword file the player picks, as a picture under
  // the name the player gives.
  void ExportJpeg();

  // A file named on the command line, opened by OpenStartFile: a saved game
  // (".sve") is resumed, any other file started as a one-player crossword.
  void SetStartFile(const QString& path) { startFile_ = path; }
  // Once the window is shown and its data files passed their checks: the
  // start file, or without one the offer of an interrupted game ("Продолжить
  // прерванную игру?"; Cancel removes its automatic save).
  void OpenStartFile();

  // Writes the automatic save of a game in mdPlaying.
  void AutoSaveGame();
  // The game ended normally: its automatic save goes.
  void DiscardAutoSave();

 private:
  // A new game on a crossword chosen with the crossword dialog.
  void StartNewGame(bool twoPlayer);
  // StartNewGame once the crossword file is known.
  void StartGameOnFile(const QString& path, bool twoPlayer);
  // Resumes the saved game at `path`; false (after LoadGame's message) when it
  // cannot be read, and the previous game and mode stay.
  bool ResumeGame(const QString& path);
  // Plays a game that LoadGame resumed, with the timed-game tick it was played with.
  void PlayResumedGame(std::unique_ptr<TCrossGame> game);
  void OfferInterruptedGame();
  // Pixels per millimetre of the display, for the JPEG export.
  double DisplayPixelsPerMm() const;

  GameCommandsHost& host_;
  QWidget& window_;
  GameSession& session_;
  const TGraphCollection& pictures_;
  TPlayer& player1_;
  TPlayer& player2_;
  QAction& timedGame_;
  std::unique_ptr<AutoSave> autoSave_;
  QString startFile_;
  // The file dialogs the commands show through CurrentFileDialogs(): where
  // they open and what they list.
  FileDialogRequest openCrossword_;
  FileDialogRequest openSavedGame_;
  FileDialogRequest saveGame_;
  FileDialogRequest exportJpeg_;
};

}  // namespace wf
