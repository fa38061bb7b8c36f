/*
 * Picks the window a dialog belongs to, keeps the dialog above the program's always-on-top windows
 * and returns the focus afterwards. The three parts share no state; each asks QApplication for the
 * windows at the time of the call. FocusReturn has to be created before the dialog opens, while
 * the old widget still holds the focus.
 */
#include "platform/WindowStacking.h"

#include <QApplication>
#include <QWidget>

namespace wf {
namespace {

bool StaysOnTop(const QWidget* window) { return window && (window->windowFlags() & Qt::WindowStaysOnTopHint); }

// Shown windows of the program that a message can belong to (no menus,
// tool tips or splash screens).
bool IsOwnWindow(const QWidget* widget) {
  if (!widget || !widget->isWindow() || !widget->isVisible()) return false;
  const Qt::WindowType type = widget->windowType();
  return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool || type == Qt::Sheet;
}

}  // namespace

QWidget* TopGameWindow(QWidget* fallback) {
  if (QWidget* modal = QApplication::activeModalWidget(); IsOwnWindow(modal)) return modal;
  QWidget* active = QApplication::activeWindow();
  if (!IsOwnWindow(active)) active = nullptr;
  if (StaysOnTop(active)) return active;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (IsOwnWindow(widget) && StaysOnTop(widget)) return widget;
  return active ? active : fallback;
}

void KeepAboveGameWindows(QWidget* dialog) {
  if (!dialog || StaysOnTop(dialog)) return;
  bool above = dialog->parentWidget() && StaysOnTop(dialog->parentWidget()->window());
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget != dialog && IsOwnWindow(widget) && StaysOnTop(widget)) above = true;
  // Set only when needed, and before the dialog is shown: changing window flags hides a widget
  // that is already visible.
  if (above) dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

FocusReturn::FocusReturn() : widget_(QApplication::focusWidget()) {}

FocusReturn::~FocusReturn() {
  // The QPointer turns null when the widget is deleted while the dialog is open.
  if (!widget_ || !widget_->isVisible()) return;
  QWidget* window = widget_->window();
  window->raise();
  window->activateWindow();
  widget_->setFocus(Qt::OtherFocusReason);
}

}  // namespace wf
