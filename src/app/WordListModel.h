#pragma once
// WordListModel: the game's words as the rows of the word list, in the order
// of the crossword's word list. A row holds its word's index as data
// (kWordRole) and the word's clue as its tooltip; rows have no text, the list
// draws each as the word's letters.

#include <QAbstractListModel>

namespace wf {

class TCrossGame;

class WordListModel : public QAbstractListModel {
 public:
  // The role whose data is a row's word index (an int).
  static constexpr int kWordRole = Qt::UserRole;

  explicit WordListModel(QObject* parent = nullptr);

  // The game whose words are the rows; null for none (no rows). The model
  // keeps the pointer: call SetGame(nullptr) before the game goes.
  void SetGame(const TCrossGame* game);
  const TCrossGame* Game() const { return game_; }
  // The game's letters or states changed: every row is to be drawn again.
  void WordsChanged();
  // The row holding word `word`; -1 when none does (also for -1).
  int RowOfWord(int word) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  // kWordRole: the word index; Qt::ToolTipRole: the clue as plain text (none
  // for a picture clue or a word without a clue).
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  const TCrossGame* game_ = nullptr;
};

}  // namespace wf
