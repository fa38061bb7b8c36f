#pragma once
// GameSession: the game being played, with its turns. It owns the current
// game, keeps the selected word and whether the game changed since it was
// last saved, runs the clock, passes the turn in a two-player game and plays
// a computer player's turns. It tells the window what to show through its
// signals and touches no widget; the window says when play starts and stops.

#include <QObject>
#include <QTime>
#include <memory>
#include <string>

#include "game/ComputerPlan.h"

namespace wf {

class TCrossGame;
class TGraphCollection;
class TPlayer;

class GameSession : public QObject {
  Q_OBJECT
 public:
  explicit GameSession(QObject* parent = nullptr);
  ~GameSession() override;

  // The current game, null when there is none.
  TCrossGame* Game() const { return game_.get(); }
  // A two-player game is the current game.
  bool IsTwoPlayer() const;

  // Takes over `game`, started (StartGame) or resumed (LoadGame); a previous
  // game ends. No word is selected; the clock waits for StartPlaying.
  void Begin(std::unique_ptr<TCrossGame> game);
  // The game ends: no game, no word selected, nothing unsaved.
  void End();

  // Play starts: the clock of this run, or of the current turn, starts now.
  void StartPlaying();
  // Play stops (the game was finished or ends): the clock and the computer rest.
  void StopPlaying();
  // Between StartPlaying and StopPlaying, with a game.
  bool Playing() const { return playing_ && game_ != nullptr; }

  // The clock up to now, on a timer tick while playing: the one player's
  // time, or the total of the player on turn. Returns the seconds it shows.
  int TickClock();
  // Before a save: the one-player clock as it stands now, not as of the last tick.
  void SyncClock();
  // When the game is finished during play: the running turn's time is booked
  // to the player on turn (the turn stays), or the one-player clock is brought
  // up to now.
  void BookRunningTime();

  // The selected word, -1 for none. Every change of it, also to none, marks
  // the game as changed since it was last saved.
  int SelectedWord() const { return selected_; }
  void SetSelectedWord(int word);
  bool Unsaved() const { return unsaved_; }
  // Writes the game to `file` (the game's save file from then on); false
  // when it could not be written (the file routines said so), and the
  // previous save file stays. Nothing is unsaved after a success.
  bool SaveTo(const std::string& file);

  // Two-player game: books the turn's time and gives the turn to the other
  // player (turnPassed). Nothing in a one-player game.
  void PassTurn();
  // A timer tick while a computer player is on turn: it chooses one word of
  // its plan and shows it (computerChoseWord); once the pause has passed it
  // answers the word, passes the turn and the game has changed (changed).
  // With nothing left to answer it passes at once. Nothing when no computer
  // is on turn, and nothing while a move of its own is still running.
  void PlayComputerTurn();
  // Timer ticks between a computer choosing its word (shown selected) and
  // answering it; 0 answers on the tick the word is chosen. Default 8 ticks
  // of 125 ms, about a second, so that the person sees which word it takes.
  void SetComputerPauseTicks(int ticks) { computerPauseTicks_ = ticks; }

  // A two-player game while playing: each person keeps a scale of their own;
  // a computer opponent follows the person's, so that the view does not jump
  // on its turns.
  void KeepPlayerScale(int percent);
  // The view scale of the player on turn.
  int ScaleOnTurn() const;
  // The next (previous) word without an answer in word list order after the
  // selected one, wrapping round; with none selected the first (last). -1
  // when every word has an answer or there is no game.
  int NextUnansweredWord(bool backwards) const;

 signals:
  // The game's letters or states changed: draw them again.
  void changed();
  // The turn went to the other player.
  void turnPassed();
  // The computer on turn chose `word`: show it selected.
  void computerChoseWord(int word);

 private:
  std::unique_ptr<TCrossGame> game_;
  bool playing_ = false;
  QTime turnStart_;          // time of day the current turn (or this run's clock) began
  int selected_ = -1;        // index into the crossword's word list, -1 = none
  bool unsaved_ = false;     // the game changed since it was last saved
  bool computerMoving_ = false;  // a computer move runs; no second one starts
  // The word the computer on turn has chosen and the ticks left before it
  // answers; -1 while no word is chosen (every turn pass clears it).
  ComputerMove computerChoice_{};
  int computerPauseLeft_ = -1;
  int computerPauseTicks_ = 8;
};

// A new game on the crossword file `path`, started with the picture
// collection `pictures`; null when StartGame failed. Shows StartGame's errors.
// A two-player game takes its players from `player1` and `player2` before it
// starts, so that the computer's plan is drawn from their kinds; a
// one-player game passes null for both.
std::unique_ptr<TCrossGame> StartGameOnCrossword(const std::string& path, const TGraphCollection& pictures,
                                                 const TPlayer* player1, const TPlayer* player2);
// The saved game at `path`, resumed; null when LoadGame failed. Shows LoadGame's errors.
std::unique_ptr<TCrossGame> ResumeSavedGame(const std::string& path, const TGraphCollection& pictures);

}  // namespace wf
