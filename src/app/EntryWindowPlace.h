#pragma once
// Where the word entry window stands. It stays on top of the main window, so
// it is put where it hides no crossword: beside the main window when the
// screen has room there, else over the main window's bottom right corner (the
// banner strip and the status bar). Where the player moves it, it stays, also
// in the next run (section ENTRYWINDOW of cross.ini), and always on screen.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <string>

class QWidget;

namespace wf {

class IniFile;
class SharedIniFile;

// The entry window's place through a run, wired in one place: the window
// that owns the entry window reads it at start-up, puts the entry window with
// it each time play starts, has it remember the player's move each time play
// stops, and records it at the end.
class EntryWindowPlacer {
 public:
  // Where the player left the window in an earlier run, if anywhere.
  void Read(const IniFile& settings);
  // Writes it back, once the player has moved the window (now or earlier).
  void Record(SharedIniFile& settings) const;
  // Puts `entry`, before it is shown, where the player left it (kept on
  // screen) or else by DefaultEntryWindowPlace beside `main`.
  void Place(QWidget& entry, const QWidget& main);
  // Before `entry` is hidden: where the player moved it, when they did.
  void Remember(const QWidget& entry);

 private:
  std::optional<QPoint> kept_;  // where the player left the window
  QPoint placedAt_;             // where it was last put
};

// The entry window's top left corner (of its frame) by default. `mainFrame`:
// the main window with its frame; `mainClient`: its client area; `entry`: the
// entry window's frame size; `screen`: the screen's available area; all in
// screen pixels. Tried in order: right of the main window, below it, left of
// it, above it; else inside the main window's bottom right corner.
QPoint DefaultEntryWindowPlace(const QRect& mainFrame, const QRect& mainClient, const QSize& entry,
                               const QRect& screen);

// `topLeft` moved as little as needed for a window of `size` to lie on `screen`
// (its top left corner on screen when it is larger).
QPoint KeptOnScreen(const QPoint& topLeft, const QSize& size, const QRect& screen);

// The place the player left the window at, from section ENTRYWINDOW (LEFT,
// TOP) of `settings`; none when either key is missing or not a number.
std::optional<QPoint> ReadEntryWindowPlace(const IniFile& settings);

// Sets LEFT and TOP of section ENTRYWINDOW of `settings` (written with the
// rest of the settings).
void RecordEntryWindowPlace(SharedIniFile& settings, const QPoint& place);

}  // namespace wf
