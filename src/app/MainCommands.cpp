// The main window's own commands: finishing a game into the result window,
// the keys and about boxes, and the exit. The game's file commands are
// GameCommands.

#include "app/Logo.h"
#include "app/Main.h"
#include "game/CrossGame.h"
#include "game/dialogs/ResultCheck.h"
#include "platform/WindowStacking.h"
#include "util/ConstRus.h"
#include "util/Messages.h"

namespace wf {

void TfmMain::miCloseGameClick() { FinishGame(session_.IsTwoPlayer()); }

void TfmMain::FinishGame(bool ask) {
  const TCrossGame* game = session_.Game();
  if (!game) return;
  // A finished game has its result window already: bring it forward rather
  // than score the game a second time.
  if (fmGameResult) {
    fmGameResult->raise();
    fmGameResult->activateWindow();
    return;
  }
  if (ask && !CurrentMessages().AskWarning(Text(msg::kFinishAndScore))) return;
  session_.BookRunningTime();
  auto* window = new TfmGameResult(this);
  window->ShowGame(*game);
  window->SetHost(this);
  fmGameResult = window;
  window->show();
  SetMode(mdFinished);
}

void TfmMain::GameResultClosed() {
  fmGameResult = nullptr;
  if (Mode == mdFinished) SetMode(mdNoGame);
}

void TfmMain::CloseResultWindow() {
  if (!fmGameResult) return;
  TfmGameResult* window = fmGameResult;
  fmGameResult = nullptr;
  window->SetHost(nullptr);
  window->close();
}

void TfmMain::miExitClick() { close(); }

void TfmMain::miKeysClick() { CurrentMessages().ShowMessage(Text(msg::kKeysHelp)); }

void TfmMain::miAboutClick() {
  TfmLogo fmLogo(TopGameWindow(this));
  const FocusReturn focus;
  KeepAboveGameWindows(&fmLogo);
  fmLogo.exec();
}

}  // namespace wf
