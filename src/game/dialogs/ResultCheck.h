#pragma once
// TfmGameResult: the window with the result of a finished game. The main
// window creates it, fills it (the one-player report or the two-player table,
// and the answers page) and shows it without blocking; it stays on top.
// The user's close tells the main window, which then ends the game, and the
// window frees itself (later, from the event loop): hold it in a QPointer.
// Before closing it from the program, SetHost(nullptr) unless the game
// should end as well.

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QString>

#include "game/RichText.h"
#include "game/Scoring.h"

class QLabel;
class QTabWidget;
class QTextEdit;

namespace wf {

class PaintBox;
class TCrossGame;

// What the result window tells the window that owns the game.
class GameResultHost {
 public:
  virtual ~GameResultHost() = default;
  // The result window was closed by the user: return to the no-game mode
  // (which frees the game). The window deletes itself right after.
  virtual void GameResultClosed() = 0;
};

// Appends coloured runs to a rich edit; "\r\n" becomes a line break.
class RichEditSink : public RichTextSink {
 public:
  explicit RichEditSink(QTextEdit* edit = nullptr) : edit_(edit) {}
  void Append(const QString& text, const QColor& colour) override;
  void MoveCaretToStart() override;

 private:
  QTextEdit* edit_;
};

class TfmGameResult : public QDialog {
  Q_OBJECT
 public:
  explicit TfmGameResult(QWidget* parent = nullptr);
  ~TfmGameResult() override;

  // The window to tell when this one closes (not owned; null for none).
  void SetHost(GameResultHost* host) { host_ = host; }

  // Fills every page from a finished game, as the main window does: the
  // one-player report, or the two-player table from the game's
  // TwoPlayerResults (book the running turn's time first), then the answers
  // page, and opens the page of the game's kind. Keeps nothing of the game,
  // so the window may outlive it.
  void ShowGame(const TCrossGame& game);

  // The single steps of ShowGame.
  // Opens the one-player page and hides the two-player one (or the reverse).
  void ShowOnePlayerPage();
  void ShowTwoPlayerPage();
  // Fills the two-player page from `record` and the game's players (names,
  // colours and pictures are copied).
  void ShowTwoPlayerResult(const TwoPlayerResult& record, const TCrossGame& game);
  // Sinks over reResults and reAnswers.
  RichTextSink& Results() { return resultsSink_; }
  RichTextSink& Answers() { return answersSink_; }
  const TwoPlayerResult& Record() const { return record_; }

  // Controls.
  QTabWidget* pgGame = nullptr;
  QWidget* tsSinglePlayer = nullptr;
  QWidget* tsTwoPlayers = nullptr;
  QWidget* tsAnswer = nullptr;
  QTextEdit* reResults = nullptr;
  QTextEdit* reAnswers = nullptr;
  PaintBox* pbLogo = nullptr;  // the product logo on the two-player page; opens the web site
  PaintBox* pbPlayerPict1 = nullptr;
  PaintBox* pbPlayerPict2 = nullptr;
  // Value labels, [0] first player, [1] second player.
  QLabel* lbPlayerName[2] = {};
  QLabel* lbPlayerKind[2] = {};  // "(компьютер)" under a computer's name, else empty
  QLabel* lbResult[2] = {};
  QLabel* lbScore[2] = {};
  QLabel* lbBest1[2] = {};   // right words
  QLabel* lbBest2[2] = {};   // of them certain
  QLabel* lbBest3[2] = {};   // with doubt
  QLabel* lbError1[2] = {};  // wrong words
  QLabel* lbError2[2] = {};  // not doubted
  QLabel* lbError3[2] = {};  // were doubtful
  QLabel* lbHint[2] = {};
  QLabel* lbTime[2] = {};
  QLabel* lbTimeErr[2] = {};

 private:
  void BuildTwoPlayerPage();
  void ShowOnlyResultPage(QWidget* shown, QWidget* hidden);
  void FormClose();
  void pbLogoClick();

  GameResultHost* host_ = nullptr;
  TwoPlayerResult record_;
  QImage pictures_[2];
  RichEditSink resultsSink_;
  RichEditSink answersSink_;
};

// "%d:%2.2d": minutes and two-digit seconds of `seconds` (div and mod 60).
QString FormatMinutesSeconds(int seconds);

}  // namespace wf
