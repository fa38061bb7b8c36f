#pragma once
// The wait cursor over every window of the program while a long step runs on
// the GUI thread (opening a big crossword, the JPEG export), so the window
// does not look frozen; message boxes shown meanwhile get the arrow back.

namespace wf {

// Shows the wait cursor from construction to destruction; nests.
class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// Shows the ordinary arrow from construction to destruction, over a
// BusyCursor that may be active (for a question the player must answer).
class ArrowCursor {
 public:
  ArrowCursor();
  ~ArrowCursor();
  ArrowCursor(const ArrowCursor&) = delete;
  ArrowCursor& operator=(const ArrowCursor&) = delete;

 private:
  bool pushed_ = false;
};

}  // namespace wf
