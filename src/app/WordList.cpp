#include "app/WordList.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace wf {
namespace {

class RowDelegate : public QStyledItemDelegate {
 public:
  RowDelegate(int rowHeight, WordList::DrawRow draw, QObject* parent)
      : QStyledItemDelegate(parent), rowHeight_(rowHeight), draw_(std::move(draw)) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->save();
    draw_(*painter, index.row(), option.state, option.rect);
    painter->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return QSize(option.rect.width(), rowHeight_);
  }

 private:
  int rowHeight_;
  WordList::DrawRow draw_;
};

}  // namespace

WordList::WordList(int rowHeight, DrawRow draw, QWidget* parent) : QListWidget(parent) {
  setUniformItemSizes(true);
  setItemDelegate(new RowDelegate(rowHeight, std::move(draw), this));
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && !focusing_ && onChoose) onChoose();  // emptying the list chooses nothing
  });
}

void WordList::focusInEvent(QFocusEvent* event) {
  // An item view makes its first row current when it gains the focus without
  // one; the list chooses a word only when the player does.
  const bool hadCurrent = currentIndex().isValid();
  focusing_ = true;
  QListWidget::focusInEvent(event);
  if (!hadCurrent) selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  focusing_ = false;
}

void WordList::mousePressEvent(QMouseEvent* event) {
  const int before = currentRow();
  QListWidget::mousePressEvent(event);
  // A press on the highlighted row changes nothing, yet it is a choice too.
  if (before >= 0 && currentRow() == before && indexAt(event->position().toPoint()).row() == before && onChoose)
    onChoose();
}

}  // namespace wf
