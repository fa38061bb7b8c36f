#pragma once
// The main window's modes and the rules that follow from them, kept apart from
// the widgets so they are easy to read and to test.

#include <cstdint>
#include <functional>

namespace wf {

class Messages;

// What the main window is doing.
enum TMode : std::uint8_t {
  mdNoGame = 0,    // intro screen, no game
  mdPlaying = 1,   // a game is being played
  mdFinished = 2,  // the game was ended and its result window is open
  mdClosing = 3,   // the window is closing
};

// View scale limits and step, in percent.
inline constexpr int kMinViewScale = 20;
inline constexpr int kMaxViewScale = 100;
inline constexpr int kViewScaleStep = 5;

// Enabled state of the menu items that are not always enabled.
struct MenuEnabling {
  bool changePlayer;  // "П&ередать ход"
  bool save;          // "C&охранить"
  bool closeGame;     // "З&акончить игру"
  bool scalePlus;     // "У&величить"
  bool scaleMinus;    // "У&меньшить"
  bool scaleNormal;   // "&100%"
  bool timerGame;     // "И&гра на время"
  bool jpgExport;     // "Экспорт в JPG"
  bool operator==(const MenuEnabling&) const = default;
};

// The enabled states for a window in `mode` (not mdClosing, where the menu is
// left as it is). `twoPlayer`: the current game is a two-player game;
// `changed`: it changed since it was last saved; `viewScale`: percent.
MenuEnabling MenuEnablingFor(TMode mode, bool twoPlayer, bool changed, int viewScale);

// The next of `count` words in list order after `from` (before it when
// `backwards`), wrapping round, for which `wanted` holds; with `from` -1 the
// first (or last) such word. -1 when no word is wanted.
int NextWantedWord(int count, int from, bool backwards, const std::function<bool(int)>& wanted);

// What to do with a running game the user wants to close.
enum class CloseGameAnswer {
  Keep,          // Cancel at "Закрыть текущую игру?": the game goes on
  Close,         // close it without saving
  SaveAndClose,  // save it first, then close it
};

// Asks "Закрыть текущую игру?" and, when `changed`, "Текущая игра не
// сохранена. Сохранить?" through `messages` (warning questions, OK/Cancel).
CloseGameAnswer AskCloseRunningGame(Messages& messages, bool changed);

}  // namespace wf
