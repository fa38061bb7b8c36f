#pragma once
// Where a message or dialog of the program opens. The word entry window and
// the result window stay on top of the others; a message box that belongs to
// the main window would open under them and the game would look frozen. So a
// message or dialog takes the top-most of the program's windows as its parent
// (the window manager keeps it above that one), stays on top itself while an
// always-on-top window of the program is shown, and gives the focus back to
// where the player was once it closes.

#include <QPointer>

class QWidget;

namespace wf {

// The window of the program a new message or dialog belongs to: the open
// modal dialog; else the active window when it stays on top; else a shown
// window that stays on top; else the active window; else `fallback`.
QWidget* TopGameWindow(QWidget* fallback);

// Makes the not yet shown top-level `dialog` stay on top when a shown window
// of the program does (or when its parent does), so it is never under one.
void KeepAboveGameWindows(QWidget* dialog);

// Remembers the widget with the keyboard focus and, when the guard ends,
// activates its window again and gives it the focus back (when it is still
// there and shown).
class FocusReturn {
 public:
  FocusReturn();
  ~FocusReturn();
  FocusReturn(const FocusReturn&) = delete;
  FocusReturn& operator=(const FocusReturn&) = delete;

 private:
  QPointer<QWidget> widget_;
};

}  // namespace wf
