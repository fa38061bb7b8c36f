// "Новый сканворд...": a scanword generated from the shipped word list for the
// size and difficulty the player picks, saved in the player's data folder and
// started as a one-player game like a shipped crossword.

#include "app/Main.h"
#include "app/NewScanwordDialog.h"
#include "generator/FreshScanword.h"
#include "platform/ProgramFolders.h"
#include "platform/WindowStacking.h"

namespace wf {

void TfmMain::miNewScanwordClick() {
  if (!AskCloseGame()) return;
  const QString words = QString::fromStdString(gen::ShippedWordListPath(ProgramFolder()));
  const QString folder = QString::fromStdString(UserCrossFolder());
  TfmNewScanword fmNewScanword(words, folder, TopGameWindow(this));
  const FocusReturn focus;
  KeepAboveGameWindows(&fmNewScanword);
  if (fmNewScanword.exec() == QDialog::Accepted) StartGameOnFile(fmNewScanword.CrosswordFile(), false);
}

}  // namespace wf
