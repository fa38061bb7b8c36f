// The main window and the user's files: where its file dialogs open, the
// automatic save of the running game with the offer of an interrupted one,
// and the file named on the command line.

#include <QFileInfo>

#include "app/AutoSave.h"
#include "app/Main.h"
#include "game/GameUnit.h"
#include "platform/ProgramFolders.h"
#include "util/ConstRus.h"
#include "util/Messages.h"

namespace wf {

void TfmMain::SetDialogFolders() {
  const QString shipped = QString::fromStdString(CrossFolder());
  const QString own = QString::fromStdString(UserCrossFolder());
  const QString documents = QString::fromStdString(UserDocumentsFolder());
  // Crosswords: the shipped ones first, beside those the program made for the
  // user and the user's documents. Saved games and pictures: the documents
  // folder (old saved games may still stand among the shipped crosswords).
  OpenDialog.initialFolder = shipped;
  OpenDialog.places = {shipped, own, documents};
  OpenSVEDialog.initialFolder = documents;
  OpenSVEDialog.places = {documents, shipped};
  SaveSVEDialog.initialFolder = documents;
  SaveSVEDialog.places = {documents};
  SaveDialog.initialFolder = documents;
  SaveDialog.places = {documents};
}

void TfmMain::AutoSaveGame() {
  if (Mode != mdPlaying || !session_.Game()) return;
  session_.SyncClock();
  AutoSaves->Save(*session_.Game());
}

void TfmMain::OpenStartFile() {
  if (Mode == mdClosing) return;
  if (startFile_.isEmpty()) {
    OfferInterruptedGame();
    return;
  }
  const QFileInfo file(std::exchange(startFile_, QString()));
  if (!file.isFile())  // what StartGame says of a crossword that is not there
    CurrentMessages().ShowMessage(FormatMsg(msg::kCannotOpenFile, {file.filePath()}));
  else if (file.suffix().compare(QLatin1String("sve"), Qt::CaseInsensitive) == 0)
    OpenSavedGame(file.absoluteFilePath());
  else
    StartGameOnFile(file.absoluteFilePath(), false);
  pnCrossword->Invalidate();
  RefreshAll();
}

void TfmMain::OfferInterruptedGame() {
  if (Mode != mdNoGame || !AutoSaves->ClaimInterrupted()) return;
  if (!CurrentMessages().AskWarning(Text(msg::kResumeInterruptedGame))) {
    AutoSaves->Discard();
    return;
  }
  std::unique_ptr<TCrossGame> game = ResumeSavedGame(AutoSaves->SavedGamePath(), *Pictures);
  if (!game) {
    // LoadGame named the file; it stays for a later start (say, once its
    // crossword is back), and Cancel then removes it.
    AutoSaves->Release();
    return;
  }
  game->SaveFile = AutoSaves->RememberedSaveFile();
  PlayResumedGame(std::move(game));
  pnCrossword->Invalidate();
  RefreshAll();
}

}  // namespace wf
