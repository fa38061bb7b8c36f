/*
 * Rules the main window asks for menu states, the next word and the closing questions. Each answer
 * depends on the arguments and, for the questions, on the user's replies; nothing is remembered
 * between calls.
 */
#include "app/MainRules.h"

#include "util/ConstRus.h"
#include "util/Messages.h"

namespace wf {

MenuEnabling MenuEnablingFor(TMode mode, bool twoPlayer, bool changed, int viewScale) {
  const bool noGame = mode == mdNoGame;
  const bool game = !noGame;
  return MenuEnabling{
      .changePlayer = mode == mdPlaying && twoPlayer,
      .save = game && changed,
      .closeGame = game,
      .scalePlus = game && viewScale < kMaxViewScale,
      .scaleMinus = game && viewScale > kMinViewScale,
      .scaleNormal = game,
      .timerGame = noGame,
      .jpgExport = noGame,
  };
}

int NextWantedWord(int count, int from, bool backwards, const std::function<bool(int)>& wanted) {
  if (count <= 0) return -1;
  const int step = backwards ? -1 : 1;
  if (from < 0 || from >= count) from = backwards ? 0 : count - 1;  // so the first step lands on the first or last
  for (int k = 1; k <= count; ++k) {
    // Adding count before the second remainder keeps the index non-negative: from 0 of 5 going
    // backwards gives -1, then 4. The last step, k == count, returns to `from` itself.
    const int i = ((from + k * step) % count + count) % count;
    if (wanted(i)) return i;
  }
  return -1;
}

CloseGameAnswer AskCloseRunningGame(Messages& messages, bool changed) {
  if (!messages.AskWarning(Text(msg::kCloseCurrentGame))) return CloseGameAnswer::Keep;
  // Cancel at this second question still closes the game, only without saving.
  if (changed && messages.AskWarning(Text(msg::kSaveCurrentGame))) return CloseGameAnswer::SaveAndClose;
  return CloseGameAnswer::Close;
}

}  // namespace wf
