#pragma once
// WordColumn: the main window's right column, `pnWords`. The word list
// `lbWords` above, one row per word of the game, and below it the clue panel
// `pnOpr` whose paint box `pbOprInfo` draws the selected word's clue like a
// clue cell of the grid. It reads the game and the selected word from the
// session and says when the user chose a row.

#include "platform/Panel.h"

class QPainter;

namespace wf {

class GameSession;
class PaintBox;
class TCrossGame;
class WordList;
class WordListModel;

class WordColumn : public Panel {
  Q_OBJECT
 public:
  // Shows the game and the selected word of `session` (which outlives the column).
  explicit WordColumn(const GameSession& session, QWidget* parent = nullptr);

  // The rows: the words of `game` (null for none; set it null before the
  // game goes). Filling or emptying them chooses no word.
  void SetGame(const TCrossGame* game);
  // The game's letters or states changed: the rows are drawn again.
  void WordsChanged();
  // The selected word changed: its clue is drawn again.
  void ClueChanged();
  // Highlights the row of `word` without reporting it as chosen; with no
  // such row (also for -1) the list keeps its highlighted row.
  void ShowWord(int word);

  WordList* lbWords = nullptr;
  Panel* pnOpr = nullptr;
  Panel* pnOprInfo = nullptr;
  PaintBox* pbOprInfo = nullptr;

 signals:
  // The user chose the row of `word` with the mouse or the keyboard.
  void WordChosen(int word);

 private:
  void lbWordsClick();
  void pbOprInfoPaint(QPainter& painter);
  void pnWordsResize();

  const GameSession& session_;
  WordListModel* rows_ = nullptr;  // the current game's words, the rows of lbWords
  bool syncing_ = false;           // the program itself moves the current row
};

}  // namespace wf
