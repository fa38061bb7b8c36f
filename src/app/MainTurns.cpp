// The main window's turn flow: taking over a started game, the 125 ms timer
// (intro animation, clock, the computer's turns) and passing the turn.

#include <QLabel>
#include <QListWidget>
#include <QStatusBar>
#include <cstdlib>
#include <QScrollBar>

#include "app/Main.h"
#include "app/WordList.h"
#include "game/GameUnit.h"
#include "game/Scoring.h"
#include "game/dialogs/SetWord.h"
#include "platform/Clock.h"
#include "platform/PaintBox.h"
#include "util/ConstRus.h"

namespace wf {
namespace {

constexpr int kIntroFrames = 150;  // one intro cycle: 150 ticks, 18.75 seconds
constexpr int kGameStartScale = 50;

}  // namespace

void TfmMain::BeginGame(std::unique_ptr<TCrossGame> game) {
  if (!game) return;
  if (Mode != mdNoGame) SetMode(mdNoGame);
  Game = std::move(game);
  pnCrossword->SetGame(Game.get());  // shows its top left corner
  fmSetWord->SetGame(Game.get(), this);
  fmSetWord->SetTwoPlayerLayout(Game->TwoPlayerMode != 0);
  SetMode(mdPlaying);
  // The rows choose nothing while they are filled; each shows its clue as its tooltip.
  ListSyncing = true;
  for (int i = 0; i < Game->WordCount(); ++i) {
    lbWords->addItem(QString::number(i));
    lbWords->item(i)->setToolTip(WordListToolTip(i));
  }
  ListSyncing = false;
  SetScale(kGameStartScale);
  SelectWord(-1);
  // A resumed game whose words all have answers asks at once whether to
  // finish; once finished, the entry dialog stays hidden.
  if (Mode == mdPlaying) {
    PlaceEntryWindow();
    fmSetWord->show();
    pbShow->setFocus(Qt::OtherFocusReason);  // arrow keys and Tab work at once
  }
  SetStatusText(1, QString());
  pnCrossword->RebuildView();
  UpdateMenu();
}

void TfmMain::RedrawGame() {
  AutoSaveGame();  // before drawing: the answer is on disk whatever happens next
  pnCrossword->Invalidate();
  RefreshAll();
}

void TfmMain::PassTurn() {
  if (!Game || Game->TwoPlayerMode == 0) return;
  Game->PassTurn(TurnStart);
  AutoSaveGame();
  const int scale = Game->PlayerOnTurn().Scale;
  if (scale != ViewScale) SetScale(scale);
  fmSetWord->ShowWord(fmSetWord->ShownWord());
}

void TfmMain::TimerTimer() {
  if (Mode == mdNoGame) {
    pnCrossword->SetIntroFrame((pnCrossword->IntroFrame() + 1) % kIntroFrames);
    return;
  }
  if (Mode != mdPlaying || !Game) return;
  const int t = Game->TickClock(TurnStart, Now());
  SetStatusText(1, FormatMsg(msg::kStatusElapsed, {static_cast<long long>(t / 60), static_cast<long long>(t % 60)}));
  ShowTimeLeft(t);
  // A computer answers on the first tick of its turn.
  if (Game->TwoPlayerMode != 0 && Game->PlayerOnTurn().IsComputer()) MakeComputerMove();
}

void TfmMain::ShowTimeLeft(int used) {
  // The whole crossword's allowance, for the one player or for each of two.
  const int left = kSecondsPerWord * Game->WordCount() - used;
  const int shown = std::abs(left);
  TimeLeftPanel->setText(FormatMsg(left >= 0 ? msg::kStatusTimeLeft : msg::kStatusTimeOver,
                                   {static_cast<long long>(shown / 60), static_cast<long long>(shown % 60)}));
  QPalette palette = TimeLeftPanel->palette();
  palette.setColor(QPalette::WindowText, left >= 0 ? StatusBar->palette().color(QPalette::WindowText) : QColor(Qt::red));
  TimeLeftPanel->setPalette(palette);
  TimeLeftPanel->setVisible(Game->TimedGame);
}

void TfmMain::MakeComputerMove() {
  if (ComputerMoving) return;  // a tick during a message box of the running move
  ComputerMoving = true;
  const ComputerMove move = Game->ChooseComputerMove();
  if (move.word >= 0) {
    SelectWord(move.word);
    pnCrossword->ScrollToWord(move.word);
  }
  // The selection's refresh may have ended the game (the full-crossword question).
  if (Mode == mdPlaying && Game) {
    if (move.word >= 0) Game->MakeComputerAnswer(move);
    PassTurn();  // a computer with nothing left to answer passes
    pnCrossword->Invalidate();
    RefreshAll();
  }
  ComputerMoving = false;
}

void TfmMain::miChangePlayerClick() {
  if (Mode != mdPlaying || !Game || Game->TwoPlayerMode == 0) return;
  PassTurn();
  pnCrossword->Invalidate();
  RefreshAll();
}

}  // namespace wf
