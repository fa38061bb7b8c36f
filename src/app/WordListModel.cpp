/*
 * Presents a borrowed game as list rows without copying anything: row number and word index are
 * the same, and each query reads the game anew. SetGame resets attached views, whereas
 * WordsChanged keeps the rows and their selection and only asks for a redraw.
 */
#include "app/WordListModel.h"

#include "crossword/Crossword.h"
#include "game/CrossGame.h"
#include "platform/PlainText.h"
#include "util/Cp1251.h"

namespace wf {

WordListModel::WordListModel(QObject* parent) : QAbstractListModel(parent) {}

void WordListModel::SetGame(const TCrossGame* game) {
  beginResetModel();
  game_ = game;
  endResetModel();
}

void WordListModel::WordsChanged() {
  const int rows = rowCount();
  if (rows > 0) emit dataChanged(index(0), index(rows - 1));
}

int WordListModel::RowOfWord(int word) const {
  // One row per word, in word list order.
  return word >= 0 && word < rowCount() ? word : -1;
}

int WordListModel::rowCount(const QModelIndex& parent) const {
  // List rows have no children, so a valid parent has none to count.
  if (parent.isValid() || game_ == nullptr) return 0;
  return game_->WordCount();
}

QVariant WordListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const int word = index.row();
  if (role == kWordRole) return word;
  if (role != Qt::ToolTipRole || !game_->Crossword) return {};
  const TSkanword& crossword = *game_->Crossword;
  // Rows are counted by the game but clues belong to the crossword, so the index is checked
  // against that count too.
  if (word >= crossword.WordCount() || !crossword.Words.HasClue(word)) return {};
  const TParsedClue clue = crossword.ParseClueText(crossword.WordClue(word));
  if (clue.isPicture) return {};
  return PlainToolTip(FromCp1251(clue.text));
}

}  // namespace wf
