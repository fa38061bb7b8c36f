/*
 * Hands each row to the draw_ callback between a save and a restore, so pens and brushes it sets
 * do not reach the next row.
 */
#include "app/WordListDelegate.h"

#include <QPainter>

namespace wf {

void WordListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  painter->save();
  draw_(*painter, index.row(), option.state, option.rect);
  painter->restore();
}

QSize WordListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  return QSize(option.rect.width(), rowHeight_);
}

}  // namespace wf
