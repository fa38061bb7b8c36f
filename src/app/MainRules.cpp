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

CloseGameAnswer AskCloseRunningGame(Messages& messages, bool changed) {
  if (!messages.AskWarning(QString::fromUtf8(msg::kCloseCurrentGame))) return CloseGameAnswer::Keep;
  if (changed && messages.AskWarning(QString::fromUtf8(msg::kSaveCurrentGame))) return CloseGameAnswer::SaveAndClose;
  return CloseGameAnswer::Close;
}

}  // namespace wf
