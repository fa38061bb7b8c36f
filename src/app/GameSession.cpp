/*
 * Holds the one current game and carries its clock, turns and computer moves, telling listeners of
 * changes through signals. A game is built by one of the two free functions at the end, handed to
 * Begin, and its clock runs only after StartPlaying has stamped the turn's start. From then on
 * timer ticks drive both the clock and the computer's moves, sharing that stamp and the playing
 * flag. Most steps quietly do nothing when no game is being played.
 */
#include "app/GameSession.h"

#include "app/MainRules.h"
#include "crossword/CrosswordFile.h"
#include "game/CrossGame.h"
#include "game/Player.h"
#include "platform/Clock.h"
#include "util/Messages.h"

namespace wf {

GameSession::GameSession(QObject* parent) : QObject(parent) {}

// Defined here, where TCrossGame is complete: the header only forward-declares it, and unique_ptr
// needs the full type to delete it.
GameSession::~GameSession() = default;

bool GameSession::IsTwoPlayer() const { return game_ && game_->TwoPlayerMode != 0; }

void GameSession::Begin(std::unique_ptr<TCrossGame> game) {
  End();
  game_ = std::move(game);
}

void GameSession::End() {
  game_.reset();
  playing_ = false;
  // Set directly, since SetSelectedWord would mark the game as unsaved.
  selected_ = -1;
  unsaved_ = false;
  computerPauseLeft_ = -1;
}

void GameSession::StartPlaying() {
  playing_ = true;
  turnStart_ = Now();
}

void GameSession::StopPlaying() { playing_ = false; }

int GameSession::TickClock() { return Playing() ? game_->TickClock(turnStart_, Now()) : 0; }

void GameSession::SyncClock() {
  // A two-player game is skipped: its turn time is booked by BookRunningTime or PassTurn.
  if (Playing() && !IsTwoPlayer()) game_->TickClock(turnStart_, Now());
}

void GameSession::BookRunningTime() {
  if (!Playing()) return;
  if (IsTwoPlayer())
    game_->BookTurnTime(turnStart_);
  else
    game_->TickClock(turnStart_, Now());
}

void GameSession::SetSelectedWord(int word) {
  selected_ = word;
  unsaved_ = true;
}

bool GameSession::SaveTo(const std::string& file) {
  if (!game_) return false;
  const std::string previousFile = game_->SaveFile;
  // SaveGame takes no path, so the new name must be in the game before the call.
  game_->SaveFile = file;
  SyncClock();
  Errors errors;
  const bool saved = game_->SaveGame(errors);
  ShowErrors(CurrentMessages(), errors);
  if (!saved) {
    // A file that could not be written is not remembered, so the next save
    // asks for a name again.
    game_->SaveFile = previousFile;
    return false;
  }
  unsaved_ = false;
  return true;
}

void GameSession::PassTurn() {
  // Cleared even in a one-player game; -1 makes the next PlayComputerTurn choose afresh.
  computerPauseLeft_ = -1;  // a computer's chosen word goes with its turn
  if (!IsTwoPlayer()) return;
  game_->PassTurn(turnStart_);
  emit turnPassed();
}

void GameSession::PlayComputerTurn() {
  if (!Playing() || !IsTwoPlayer() || !game_->PlayerOnTurn().IsComputer()) return;
  if (computerMoving_) return;  // a tick during a message box of the running move
  computerMoving_ = true;
  if (computerPauseLeft_ < 0) {
    // The turn's first tick: the chosen word is shown while the pause runs.
    computerChoice_ = game_->ChooseComputerMove();
    // With 8, this tick sets the count, the next eight bring it down to 0 and the last of those
    // answers; with 0 this same tick answers.
    computerPauseLeft_ = computerPauseTicks_;
    if (computerChoice_.word >= 0) emit computerChoseWord(computerChoice_.word);
  } else if (computerPauseLeft_ > 0) {
    --computerPauseLeft_;
  }
  // Showing the word may have ended play (the full-crossword question).
  const bool answerNow = computerChoice_.word < 0 || computerPauseLeft_ == 0;
  if (Playing() && answerNow) {
    if (computerChoice_.word >= 0) {
      // The person may have browsed elsewhere during the pause.
      if (selected_ != computerChoice_.word) emit computerChoseWord(computerChoice_.word);
      if (Playing()) game_->MakeComputerAnswer(computerChoice_);
    }
    // Asked again because a slot run by the signal above may have ended play, and with it the
    // game.
    if (Playing()) {
      PassTurn();  // a computer with nothing left to answer passes
      emit changed();
    }
  }
  // No path returns between setting this flag and here; one that did would block every later
  // computer move.
  computerMoving_ = false;
}

void GameSession::KeepPlayerScale(int percent) {
  if (!Playing() || !IsTwoPlayer()) return;
  game_->PlayerOnTurn().Scale = static_cast<std::uint8_t>(percent);
  // With a person on turn at 80 percent, a computer opponent gets 80 too; with a computer on turn,
  // the person's own scale stays untouched.
  TPlayer& other = game_->CurrentPlayer == 1 ? game_->Player2 : game_->Player1;
  if (other.IsComputer()) other.Scale = static_cast<std::uint8_t>(percent);
}

int GameSession::ScaleOnTurn() const { return game_ ? game_->PlayerOnTurn().Scale : kMaxViewScale; }

int GameSession::NextUnansweredWord(bool backwards) const {
  if (!game_) return -1;
  return NextWantedWord(game_->WordCount(), selected_, backwards,
                        [this](int i) { return game_->AnswerState(i) == kNoAnswer; });
}

std::unique_ptr<TCrossGame> StartGameOnCrossword(const std::string& path, const TGraphCollection& pictures,
                                                 const TPlayer* player1, const TPlayer* player2) {
  auto game = std::make_unique<TCrossGame>();
  // Both players are needed; with either one null the game starts as a one-player game.
  if (player1 != nullptr && player2 != nullptr) {
    game->TwoPlayerMode = 1;
    game->Player1.AssignProfile(*player1);
    game->Player2.AssignProfile(*player2);
    game->Player1.ResetForGame();
    game->Player2.ResetForGame();
    game->CurrentPlayer = 1;
  }
  Errors errors;
  const bool started = game->StartGame(path, pictures, AskUnplacedWord(CurrentMessages(), errors), errors);
  // Shown before the result is tested, so messages from a successful start appear as well.
  ShowErrors(CurrentMessages(), errors);
  if (!started) return nullptr;
  return game;
}

std::unique_ptr<TCrossGame> ResumeSavedGame(const std::string& path, const TGraphCollection& pictures) {
  auto game = std::make_unique<TCrossGame>();
  // LoadGame is given no path and finds the file here; later saves go to the same file unless the
  // caller changes it.
  game->SaveFile = path;
  Errors errors;
  const bool loaded = game->LoadGame(pictures, AskUnplacedWord(CurrentMessages(), errors), errors);
  ShowErrors(CurrentMessages(), errors);
  if (!loaded) return nullptr;
  return game;
}

}  // namespace wf
