/*
 * Each guard pushes onto Qt's override cursor stack and pops once, so guards must end in reverse
 * order; ArrowCursor skips both when the stack is empty.
 */
#include "platform/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace wf {

BusyCursor::BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

BusyCursor::~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }

ArrowCursor::ArrowCursor() : pushed_(QGuiApplication::overrideCursor() != nullptr) {
  if (pushed_) QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
}

ArrowCursor::~ArrowCursor() {
  if (pushed_) QGuiApplication::restoreOverrideCursor();
}

}  // namespace wf
