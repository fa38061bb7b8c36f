#include "platform/ElidedLabel.h"

#include <QFontMetrics>

#include "platform/PlainText.h"

namespace wf {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) { MakePlainLabel(*this); }

void ElidedLabel::SetFullText(const QString& text) {
  fullText_ = text;
  setToolTip(PlainToolTip(text));
  ShowElided();
  updateGeometry();
}

QSize ElidedLabel::sizeHint() const {
  const QMargins m = contentsMargins();
  const QFontMetrics metrics(font());
  return QSize(metrics.horizontalAdvance(fullText_) + 2 * margin() + m.left() + m.right() + 2 * indent(),
               QLabel::sizeHint().height());
}

// Room for the ellipsis and a letter or two.
QSize ElidedLabel::minimumSizeHint() const {
  const QMargins m = contentsMargins();
  const QFontMetrics metrics(font());
  return QSize(metrics.horizontalAdvance(QStringLiteral("W…")) + m.left() + m.right(), QLabel::minimumSizeHint().height());
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  ShowElided();
}

void ElidedLabel::ShowElided() {
  const int room = contentsRect().width() - 2 * margin() - 2 * std::max(indent(), 0);
  setText(QFontMetrics(font()).elidedText(fullText_, Qt::ElideRight, std::max(room, 0)));
}

}  // namespace wf
