#include "app/GameCommands.h"

#include <QAction>
#include <QDialog>
#include <QFileInfo>
#include <QScreen>
#include <QWidget>

#include "app/AutoSave.h"
#include "app/GameSession.h"
#include "app/NewScanwordDialog.h"
#include "crossword/CrosswordFile.h"
#include "game/CrossGame.h"
#include "game/dialogs/TwoPlayerGame.h"
#include "generator/FreshScanword.h"
#include "platform/BusyCursor.h"
#include "platform/ProgramFolders.h"
#include "platform/WindowStacking.h"
#include "render/JpegExport.h"
#include "util/ConstRus.h"
#include "util/Global.h"
#include "util/Messages.h"

namespace wf {
namespace {

// What a crossword dialog hands back, when it names a file that is there.
bool IsExistingFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

FileDialogRequest Dialog(const char* title, const char* filter, const char* extension) {
  return FileDialogRequest{Text(title), Text(filter), QString::fromLatin1(extension), QString(), {}};
}

}  // namespace

GameCommands::GameCommands(GameCommandsHost& host, QWidget& window, GameSession& session,
                           const TGraphCollection& pictures, TPlayer& player1, TPlayer& player2, QAction& timedGame)
    : host_(host),
      window_(window),
      session_(session),
      pictures_(pictures),
      player1_(player1),
      player2_(player2),
      timedGame_(timedGame),
      autoSave_(std::make_unique<AutoSave>(UserDataFolder() + "autosave/")),
      openCrossword_(Dialog(msg::kDlgNewCrossword, msg::kFilterCrosswords, "cmg")),
      openSavedGame_(Dialog(msg::kDlgOpenSaved, msg::kFilterSaved, "sve")),
      saveGame_(Dialog(msg::kDlgSaveGame, msg::kFilterSaved, "sve")),
      exportJpeg_(Dialog(msg::kDlgExport, "JPG|*.jpg", "jpg")) {
  const QString shipped = QString::fromStdString(CrossFolder());
  const QString own = QString::fromStdString(UserCrossFolder());
  const QString documents = QString::fromStdString(UserDocumentsFolder());
  // Crosswords: the shipped ones first, beside those the program made for the
  // user and the user's documents. Saved games and pictures: the documents
  // folder (old saved games may still stand among the shipped crosswords).
  openCrossword_.initialFolder = shipped;
  openCrossword_.places = {shipped, own, documents};
  openSavedGame_.initialFolder = documents;
  openSavedGame_.places = {documents, shipped};
  saveGame_.initialFolder = documents;
  saveGame_.places = {documents};
  exportJpeg_.initialFolder = documents;
  exportJpeg_.places = {documents};
}

GameCommands::~GameCommands() = default;

// ---- New games ----

void GameCommands::NewOnePlayerGame() {
  if (host_.AskCloseGame()) StartNewGame(false);
}

void GameCommands::NewTwoPlayerGame() {
  if (!host_.AskCloseGame()) return;
  TfmTwoPlayerGame fmTwoPlayerGame(TopGameWindow(&window_));
  const FocusReturn focus;
  KeepAboveGameWindows(&fmTwoPlayerGame);
  fmTwoPlayerGame.BindPlayer1(player1_);
  fmTwoPlayerGame.BindPlayer2(player2_);
  if (fmTwoPlayerGame.exec() == QDialog::Accepted) StartNewGame(true);
}

void GameCommands::NewScanword() {
  if (!host_.AskCloseGame()) return;
  const QString words = QString::fromStdString(gen::ShippedWordListPath(ProgramFolder()));
  const QString folder = QString::fromStdString(UserCrossFolder());
  TfmNewScanword fmNewScanword(words, folder, TopGameWindow(&window_));
  const FocusReturn focus;
  KeepAboveGameWindows(&fmNewScanword);
  if (fmNewScanword.exec() == QDialog::Accepted) StartGameOnFile(fmNewScanword.CrosswordFile(), false);
}

void GameCommands::StartNewGame(bool twoPlayer) {
  const QString chosen = CurrentFileDialogs().OpenFile(openCrossword_);
  if (IsExistingFile(chosen)) StartGameOnFile(chosen, twoPlayer);
}

void GameCommands::StartGameOnFile(const QString& path, bool twoPlayer) {
  const BusyCursor busy;  // a big crossword takes a moment to load and lay out
  std::unique_ptr<TCrossGame> game = StartGameOnCrossword(path.toStdString(), pictures_, twoPlayer ? &player1_ : nullptr,
                                                          twoPlayer ? &player2_ : nullptr);
  if (game) {
    game->TimedGame = timedGame_.isChecked();
    host_.BeginGame(std::move(game));  // also marks the game changed
  }
  // A game that failed to start is freed here; the previous one stays.
  host_.ShowGameChanges();
}

// ---- Saved games ----

void GameCommands::OpenSavedGame() {
  if (!host_.AskCloseGame()) return;
  const QString chosen = CurrentFileDialogs().OpenFile(openSavedGame_);
  if (!chosen.isEmpty()) ResumeGame(chosen);
  host_.ShowGameChanges();
}

bool GameCommands::ResumeGame(const QString& path) {
  const BusyCursor busy;
  std::unique_ptr<TCrossGame> game = ResumeSavedGame(path.toStdString(), pictures_);
  if (!game) return false;
  PlayResumedGame(std::move(game));
  return true;
}

void GameCommands::PlayResumedGame(std::unique_ptr<TCrossGame> game) {
  // The clock of the resumed run starts now (SetMode sets TurnStart).
  timedGame_.setChecked(game->TimedGame);
  host_.BeginGame(std::move(game));
}

bool GameCommands::SaveGame() {
  const TCrossGame* game = session_.Game();
  if (!game) return true;  // nothing to lose
  std::string file = game->SaveFile;
  if (file.empty()) {
    const QString chosen = CurrentFileDialogs().SaveFile(saveGame_);
    if (chosen.isEmpty()) return false;  // still unsaved
    file = chosen.toStdString();
  }
  if (!session_.SaveTo(file)) return false;
  AutoSaveGame();  // an interrupted game then saves back into this file
  host_.UpdateMenu();
  return true;
}

// ---- Export ----

double GameCommands::DisplayPixelsPerMm() const {
  const QScreen* display = window_.screen();
  const double dpi = display ? display->logicalDotsPerInchX() : 0;
  return dpi > 0 ? dpi / 25.4 : kDefaultPixelsPerMm;
}

void GameCommands::ExportJpeg() {
  const QString chosen = CurrentFileDialogs().OpenFile(openCrossword_);
  if (!IsExistingFile(chosen)) return;
  std::string jpeg;
  QSize pixels;
  Errors errors;
  const ExportResult exported = [&] {
    const BusyCursor busy;  // a big crossword's picture takes a second or two
    return ExportCrosswordJpeg(chosen.toStdString(), DisplayPixelsPerMm(), jpeg, pixels,
                               AskUnplacedWord(CurrentMessages(), errors), errors);
  }();
  ShowErrors(CurrentMessages(), errors);
  if (exported != ExportResult::Ok) return;
  const QString target = CurrentFileDialogs().SaveFile(exportJpeg_);
  if (target.isEmpty()) return;
  // Written beside the target and put in place when complete, so a failed
  // export never leaves half a picture over an earlier one.
  if (!ReplaceFileContents(target.toStdString(), jpeg)) {
    CurrentMessages().ShowMessage(FormatMsg(msg::kFileWriteError, {target}));
    CurrentMessages().ShowMessage(Text(msg::kExportError));
  }
}

// ---- The start file, the automatic save and an interrupted game ----

void GameCommands::OpenStartFile() {
  if (host_.CurrentMode() == mdClosing) return;
  if (startFile_.isEmpty()) {
    OfferInterruptedGame();
    return;
  }
  const QFileInfo file(std::exchange(startFile_, QString()));
  if (!file.isFile())  // what StartGame says of a crossword that is not there
    CurrentMessages().ShowMessage(FormatMsg(msg::kCannotOpenFile, {file.filePath()}));
  else if (file.suffix().compare(QLatin1String("sve"), Qt::CaseInsensitive) == 0)
    ResumeGame(file.absoluteFilePath());
  else
    StartGameOnFile(file.absoluteFilePath(), false);
  host_.ShowGameChanges();
}

void GameCommands::OfferInterruptedGame() {
  if (host_.CurrentMode() != mdNoGame || !autoSave_->ClaimInterrupted()) return;
  if (!CurrentMessages().AskWarning(Text(msg::kResumeInterruptedGame))) {
    autoSave_->Discard();
    return;
  }
  const BusyCursor busy;
  std::unique_ptr<TCrossGame> game = ResumeSavedGame(autoSave_->SavedGamePath(), pictures_);
  if (!game) {
    // LoadGame named the file; it stays for a later start (say, once its
    // crossword is back), and Cancel then removes it.
    autoSave_->Release();
    return;
  }
  game->SaveFile = autoSave_->RememberedSaveFile();
  PlayResumedGame(std::move(game));
  host_.ShowGameChanges();
}

void GameCommands::AutoSaveGame() {
  if (host_.CurrentMode() != mdPlaying || !session_.Game()) return;
  session_.SyncClock();
  autoSave_->Save(*session_.Game());
}

void GameCommands::DiscardAutoSave() { autoSave_->Discard(); }

}  // namespace wf
