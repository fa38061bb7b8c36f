#pragma once
// Rows of the word list drawn by the main window itself, at a fixed height.

#include <QStyledItemDelegate>
#include <functional>

namespace wf {

class WordListDelegate : public QStyledItemDelegate {
 public:
  // `draw(painter, row, state, rect)` paints one whole row.
  using DrawRow = std::function<void(QPainter&, int row, QStyle::State state, const QRect& rect)>;
  WordListDelegate(int rowHeight, DrawRow draw, QObject* parent = nullptr)
      : QStyledItemDelegate(parent), rowHeight_(rowHeight), draw_(std::move(draw)) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  int rowHeight_;
  DrawRow draw_;
};

}  // namespace wf
