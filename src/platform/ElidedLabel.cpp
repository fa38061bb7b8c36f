#include "platform/ElidedLabel.h"

#include <QFontMetrics>
#include <algorithm>

#include "platform/PlainText.h"

namespace wf {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) { MakePlainLabel(*this); }

void ElidedLabel::SetFullText(const QString& text) {
  fullText_ = text;
  setToolTip(PlainToolTip(text));
  ShowElided();
  updateGeometry();
}

// Frame, contents margins, margin and indent on both sides of the text.
int ElidedLabel::Border() const {
  const QMargins m = contentsMargins();
  return 2 * frameWidth() + m.left() + m.right() + 2 * margin() + 2 * std::max(indent(), 0);
}

QSize ElidedLabel::sizeHint() const {
  return QSize(QFontMetrics(font()).horizontalAdvance(fullText_) + Border(), QLabel::sizeHint().height());
}

// Room for the ellipsis and a letter or two.
QSize ElidedLabel::minimumSizeHint() const {
  return QSize(QFontMetrics(font()).horizontalAdvance(QStringLiteral("W…")) + Border(),
               QLabel::minimumSizeHint().height());
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  ShowElided();
}

void ElidedLabel::ShowElided() {
  const int room = width() - Border();
  setText(QFontMetrics(font()).elidedText(fullText_, Qt::ElideRight, std::max(room, 0)));
}

}  // namespace wf
