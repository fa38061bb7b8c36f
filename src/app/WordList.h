#pragma once
// WordList: the list of the game's words in the main window's right column.
// Each row draws itself as the word's letters coloured by their state, with
// the owner's circle in a two-player game and a mark for a word completed
// from crossing letters. One notification fires whenever the user chooses a
// row.

#include <QListView>
#include <functional>

namespace wf {

class WordListModel;

class WordList : public QListView {
 public:
  // Rows `rowHeight` pixels high.
  explicit WordList(int rowHeight, QWidget* parent = nullptr);

  // The rows: the words of `words` (not owned).
  void SetWords(WordListModel* words);
  int RowCount() const;
  // The current row, -1 for none.
  int CurrentRow() const;
  // Makes `row` current and selected, as a choice of the user would.
  void SetCurrentRow(int row);
  // The word of the current row, 0 when no row is current.
  int CurrentWord() const;
  // Where row `row` lies in the viewport.
  QRect RowRect(int row) const;

  // The user chose a row: moved to it with the keyboard or the mouse, or
  // pressed the row that was highlighted already. Also fires when the program
  // moves the current row to another row (not when the rows are emptied);
  // the owner tells those apart itself.
  std::function<void()> onChoose;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  // Gaining the focus chooses no row.
  void focusInEvent(QFocusEvent* event) override;

 private:
  bool focusing_ = false;
};

}  // namespace wf
