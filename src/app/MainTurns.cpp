// The main window's turn flow: taking over a started game, the 125 ms timer
// (intro animation, clock, the computer's turns) and passing the turn.

#include <QScrollBar>

#include "app/Main.h"
#include "app/WordListModel.h"
#include "game/CrossGame.h"
#include "game/dialogs/SetWord.h"
#include "platform/PaintBox.h"

namespace wf {
namespace {

constexpr int kIntroFrames = 150;  // one intro cycle: 150 ticks, 18.75 seconds
constexpr int kGameStartScale = 50;

}  // namespace

void TfmMain::BeginGame(std::unique_ptr<TCrossGame> game) {
  if (!game) return;
  CloseResultWindow();
  if (Mode != mdNoGame) SetMode(mdNoGame);
  session_.Begin(std::move(game));
  TCrossGame* current = session_.Game();
  pnCrossword->SetGame(current);  // shows its top left corner
  fmSetWord->SetGame(current, this);
  fmSetWord->SetTwoPlayerLayout(session_.IsTwoPlayer());
  SetMode(mdPlaying);
  // The rows choose nothing while they are filled.
  pnWords->SetGame(current);
  SetScale(kGameStartScale);
  SelectWord(-1);
  // A resumed game whose words all have answers asks at once whether to
  // finish; once finished, the entry dialog stays hidden.
  if (Mode == mdPlaying) {
    entryPlace_.Place(*fmSetWord, *this);
    fmSetWord->show();
    pbShow->setFocus(Qt::OtherFocusReason);  // arrow keys and Tab work at once
  }
  StatusBar->ClearClock();
  StatusBar->ShowTurn(Mode);
  pnCrossword->RebuildView();
  UpdateMenu();
}

void TfmMain::RedrawGame() {
  commands_->AutoSaveGame();  // before drawing: the answer is on disk whatever happens next
  ShowGameChanges();
}

void TfmMain::PassTurn() { session_.PassTurn(); }

void TfmMain::TurnPassed() {
  commands_->AutoSaveGame();
  const int scale = session_.ScaleOnTurn();
  if (scale != ViewScale) SetScale(scale);
  fmSetWord->ShowWord(fmSetWord->ShownWord());
  StatusBar->ShowTurn(Mode);
}

void TfmMain::TimerTimer() {
  if (Mode == mdNoGame) {
    pnCrossword->SetIntroFrame((pnCrossword->IntroFrame() + 1) % kIntroFrames);
    return;
  }
  if (Mode != mdPlaying || !session_.Game()) return;
  StatusBar->ShowClock(session_.TickClock());
  // A computer chooses its word on the first tick of its turn.
  session_.PlayComputerTurn();
}

void TfmMain::miChangePlayerClick() {
  if (Mode != mdPlaying || !session_.IsTwoPlayer()) return;
  session_.PassTurn();
  ShowGameChanges();
}

}  // namespace wf
