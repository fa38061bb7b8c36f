#pragma once
// TfmSetWord: the small always-on-top window through which a person answers
// the selected word. It shows the word's mask (the letters crossing answers
// already put into its cells), the letter count, an edit box for the answer
// and four buttons: place the answer as certain, as doubtful, take a hint,
// clear the word. In a two-player game it also shows whose turn it is.
// One instance lives as long as the program; the main window shows it while
// a game is played, tells it the game it serves and calls ShowWord whenever
// the selected word changes or the turn passes.

#include <QDialog>
#include <cstdint>
#include <string>

#include "game/WordState.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace wf {

class PaintBox;
class Panel;
class TCrossGame;

// What the entry dialog asks of the window that owns the game. The dialog
// changes the game itself only through the game's own operations (placing
// and clearing answers, counting hints); everything that belongs to the
// window goes through here.
class SetWordHost {
 public:
  virtual ~SetWordHost() = default;
  // The game changed: mark the view dirty and redraw the view, the word list
  // and the status bar.
  virtual void RedrawGame() = 0;
  // Two-player game: book the running turn's time to the current player, give
  // the turn to the other player (with that player's view scale) and have the
  // dialog show its word again through ShowWord.
  virtual void PassTurn() = 0;
  // A word was cleared: the question whether to finish a full crossword may
  // be asked again.
  virtual void AllowFinishQuestion() = 0;
  // Keys in the dialog: Tab / Shift+Tab (`backwards`), and Enter after an
  // answer was placed: choose the next unanswered word.
  virtual void ChooseNextWord(bool /*backwards*/) {}
  // Escape in the dialog: the keyboard goes back to the grid.
  virtual void ReturnToGrid() {}
};

class TfmSetWord : public QDialog {
  Q_OBJECT
 public:
  // Runs FormCreate: no word shown, no game.
  explicit TfmSetWord(QWidget* parent = nullptr);
  ~TfmSetWord() override;

  // The game served and the window that owns it (both not owned; null for
  // none). Forgets the shown word. Call with nulls before the game is freed.
  void SetGame(TCrossGame* game, SetWordHost* host);
  // Two-player layout: client width 320 with the player panel shown; else
  // client width 260 without it.
  void SetTwoPlayerLayout(bool twoPlayer);

  // Shows word `i`, or nothing for i < 0 (or an index outside the game's list).
  // Enables the controls when the word may be answered by the player on turn:
  // in a two-player game a person on turn, and a word nobody or that player owns.
  void ShowWord(int i);
  // Checks the edit box for the answer buttons. True with the cleaned word
  // (Windows-1251, small Russian letters only) in `word` (out); false after
  // the wrong-length message or a declined mask question, and when no word is
  // shown. Dropped characters are taken out of the edit box as well.
  bool ValidateEntry(std::string& word);

  // The word shown (-1 for none) and its remembered mask (kind, letter pairs
  // of the crossing words only; empty when no word is shown).
  int ShownWord() const { return shownWord_; }
  const WordMask& ShownMask() const { return shownMask_; }

  // Button handlers.
  void btOkClick();     // "Ставлю уверенно"
  void btOk2Click();    // "Сомневаюсь в ответе"
  void btHintClick();   // "Требую подсказку"
  void btClearClick();  // "Очистить слово"

  // Controls (positions in the client area, see the constructor).
  Panel* pnPlayer = nullptr;
  PaintBox* pbPlayerPict = nullptr;
  QLabel* lbPlayerName = nullptr;
  Panel* pnAnswer = nullptr;        // the answer's controls, right of pnPlayer
  QFrame* bvAnswer = nullptr;       // the sunken box round the mask, the edit and the length
  QLabel* lbMaskCaption = nullptr;  // "Маска:"
  PaintBox* pbMask = nullptr;
  QLineEdit* edWord = nullptr;
  QLabel* lbLengthCaption = nullptr;  // "Количество букв в слове:"
  QLabel* lbWordLen = nullptr;
  QPushButton* btOk = nullptr;
  QPushButton* btOk2 = nullptr;
  QPushButton* btHint = nullptr;
  QPushButton* btClear = nullptr;

 protected:
  // FormCloseQuery: the user cannot close the dialog; the main window hides it.
  void closeEvent(QCloseEvent* event) override;
  // Escape does not hide it: the keyboard goes back to the grid.
  void reject() override;
  // Enter places the answer as certain, Shift+Enter as doubtful; then the
  // next unanswered word is chosen.
  void keyPressEvent(QKeyEvent* event) override;
  // Tab and Shift+Tab choose the next or previous unanswered word.
  bool focusNextPrevChild(bool next) override;

 private:
  void pbMaskPaint(QPainter& painter);
  void pbPlayerPictPaint(QPainter& painter);
  // True when the answer was placed.
  bool PlaceTypedAnswer(AnswerStatus state);
  bool TwoPlayer() const;
  bool HasShownWord() const;

  TCrossGame* game_ = nullptr;
  SetWordHost* host_ = nullptr;
  int shownWord_ = -1;
  bool editable_ = false;  // the player on turn may answer the shown word
  WordMask shownMask_;
};

}  // namespace wf
