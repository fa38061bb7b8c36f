/*
 * Hands a widget's paint and mouse events to callbacks that its owner may leave unset. A click is
 * pieced together from a left press, remembered in leftPressed_, and the release that follows.
 */
#include "platform/PaintBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace wf {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
  // The owner paints every pixel from its own off-screen copy.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, Qt sends move events only while a button is held.
  setMouseTracking(true);
}

void PaintBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (onPaint) onPaint(painter);
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftPressed_ = true;
  const QPoint p = event->position().toPoint();
  if (onMouseDown) onMouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
  // Dragging out before releasing cancels the click: in a box 100 wide, x = 100 is already
  // outside.
  const bool click = event->button() == Qt::LeftButton && leftPressed_ && rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton) leftPressed_ = false;
  if (click && onClick) onClick();
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (onMouseMove) onMouseMove(event->modifiers(), p.x(), p.y());
}

}  // namespace wf
