// The game commands of the main window: new one- and two-player games,
// opening and saving a game, finishing it into the result window, the timed
// game setting, the JPEG export of a crossword file and the about box.

#include <QFileInfo>
#include <QScreen>

#include "app/Logo.h"
#include "app/Main.h"
#include "crossword/CrosswordFile.h"
#include "game/GameUnit.h"
#include "game/dialogs/ResultCheck.h"
#include "game/dialogs/TwoPlayerGame.h"
#include "media/GraphCollectionUnit.h"
#include "platform/WindowStacking.h"
#include "render/JpegExport.h"
#include "util/ConstRus.h"
#include "util/Global.h"
#include "util/Messages.h"

namespace wf {
namespace {

// What a crossword dialog hands back, when it names a file that is there.
bool IsExistingFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

}  // namespace

void TfmMain::miNewCrosswordClick() {
  if (AskCloseGame()) StartNewGame(false);
}

void TfmMain::miTwoPlayerGameClick() {
  if (!AskCloseGame()) return;
  TfmTwoPlayerGame fmTwoPlayerGame(TopGameWindow(this));
  const FocusReturn focus;
  KeepAboveGameWindows(&fmTwoPlayerGame);
  fmTwoPlayerGame.BindPlayer1(*Player1Settings);
  fmTwoPlayerGame.BindPlayer2(*Player2Settings);
  if (fmTwoPlayerGame.exec() == QDialog::Accepted) StartNewGame(true);
}

void TfmMain::StartNewGame(bool twoPlayer) {
  const QString chosen = CurrentFileDialogs().OpenFile(OpenDialog);
  if (IsExistingFile(chosen)) StartGameOnFile(chosen, twoPlayer);
}

void TfmMain::StartGameOnFile(const QString& path, bool twoPlayer) {
  std::unique_ptr<TCrossGame> game =
      StartGameOnCrossword(path.toStdString(), *Pictures, twoPlayer ? Player1Settings.get() : nullptr,
                           twoPlayer ? Player2Settings.get() : nullptr);
  if (game) {
    game->TimedGame = miTimerGame->isChecked();
    // The result window of a finished game must not end the new one when it
    // is closed later.
    CloseResultWindow();
    BeginGame(std::move(game));  // also marks the game changed
  }
  // A game that failed to start is freed here; the previous one stays.
  pnCrossword->RebuildView();
  UpdateMenu();
  RefreshAll();
}

void TfmMain::miOpenCrosswordClick() {
  if (!AskCloseGame()) return;
  const QString chosen = CurrentFileDialogs().OpenFile(OpenSVEDialog);
  if (!chosen.isEmpty()) OpenSavedGame(chosen);
  pnCrossword->Invalidate();
  RefreshAll();
}

bool TfmMain::OpenSavedGame(const QString& path) {
  std::unique_ptr<TCrossGame> game = ResumeSavedGame(path.toStdString(), *Pictures);
  if (!game) return false;
  PlayResumedGame(std::move(game));
  return true;
}

void TfmMain::PlayResumedGame(std::unique_ptr<TCrossGame> game) {
  // The clock of the resumed run starts now (SetMode sets TurnStart).
  miTimerGame->setChecked(game->TimedGame);
  CloseResultWindow();
  BeginGame(std::move(game));
  pnCrossword->RebuildView();
  UpdateMenu();
}

void TfmMain::miSaveCrosswordClick() { SaveCurrentGame(); }

bool TfmMain::SaveCurrentGame() {
  const TCrossGame* game = session_.Game();
  if (!game) return true;  // nothing to lose
  std::string file = game->SaveFile;
  if (file.empty()) {
    const QString chosen = CurrentFileDialogs().SaveFile(SaveSVEDialog);
    if (chosen.isEmpty()) return false;  // still unsaved
    file = chosen.toStdString();
  }
  if (!session_.SaveTo(file)) return false;
  AutoSaveGame();  // an interrupted game then saves back into this file
  UpdateMenu();
  return true;
}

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

double TfmMain::DisplayPixelsPerMm() const {
  const QScreen* display = screen();
  const double dpi = display ? display->logicalDotsPerInchX() : 0;
  return dpi > 0 ? dpi / 25.4 : kDefaultPixelsPerMm;
}

void TfmMain::miJPGExportClick() {
  const QString chosen = CurrentFileDialogs().OpenFile(OpenDialog);
  if (!IsExistingFile(chosen)) return;
  std::string jpeg;
  QSize pixels;
  // Reading, drawing and encoding report their own failures.
  if (ExportCrosswordJpeg(chosen.toStdString(), DisplayPixelsPerMm(), jpeg, pixels,
                          AskUnplacedWord(CurrentMessages())) != ExportResult::Ok) return;
  const QString target = CurrentFileDialogs().SaveFile(SaveDialog);
  if (target.isEmpty()) return;
  // Written beside the target and put in place when complete, so a failed
  // export never leaves half a picture over an earlier one.
  if (!ReplaceFileContents(target.toStdString(), jpeg)) {
    CurrentMessages().ShowMessage(FormatMsg(msg::kFileWriteError, {target}));
    CurrentMessages().ShowMessage(Text(msg::kExportError));
  }
}

void TfmMain::miKeysClick() { CurrentMessages().ShowMessage(Text(msg::kKeysHelp)); }

void TfmMain::miAboutClick() {
  TfmLogo fmLogo(TopGameWindow(this));
  const FocusReturn focus;
  KeepAboveGameWindows(&fmLogo);
  fmLogo.exec();
}

}  // namespace wf
