#pragma once
// The word list: rows of fixed height that the main window draws itself, and
// one notification whenever the user chooses a row.

#include <QListWidget>
#include <QStyle>
#include <functional>

namespace wf {

class WordList : public QListWidget {
 public:
  // `draw(painter, row, state, rect)` paints one whole row.
  using DrawRow = std::function<void(QPainter&, int row, QStyle::State state, const QRect& rect)>;
  WordList(int rowHeight, DrawRow draw, QWidget* parent = nullptr);

  // The user chose a row: moved to it with the keyboard or the mouse, or
  // pressed the row that was highlighted already. Also fires when the program
  // moves the current row to another row (not when it empties the list); the
  // owner tells those apart itself.
  std::function<void()> onChoose;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  // Gaining the focus chooses no row.
  void focusInEvent(QFocusEvent* event) override;

 private:
  bool focusing_ = false;
};

}  // namespace wf
