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
#include "util/Cp1251.h"

namespace wf {
namespace {

constexpr int kIntroFrames = 150;  // one intro cycle: 150 ticks, 18.75 seconds
constexpr int kGameStartScale = 50;

const char* StrengthName(int kind) {
  switch (kind) {
    case kWeakComputer: return msg::kStrengthWeak;
    case kNormalComputer: return msg::kStrengthNormal;
    default: return msg::kStrengthStrong;
  }
}

}  // namespace

void TfmMain::BeginGame(std::unique_ptr<TCrossGame> game) {
  if (!game) return;
  if (Mode != mdNoGame) SetMode(mdNoGame);
  Game = std::move(game);
  computerPauseLeft_ = -1;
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
  ShowTurn();
  pnCrossword->RebuildView();
  UpdateMenu();
}

void TfmMain::RedrawGame() {
  AutoSaveGame();  // before drawing: the answer is on disk whatever happens next
  pnCrossword->Invalidate();
  RefreshAll();
}

void TfmMain::PassTurn() {
  computerPauseLeft_ = -1;  // a computer's chosen word goes with its turn
  if (!Game || Game->TwoPlayerMode == 0) return;
  Game->PassTurn(TurnStart);
  AutoSaveGame();
  const int scale = Game->PlayerOnTurn().Scale;
  if (scale != ViewScale) SetScale(scale);
  fmSetWord->ShowWord(fmSetWord->ShownWord());
  ShowTurn();
}

void TfmMain::ShowTurn() {
  const bool shown = Mode == mdPlaying && Game && Game->TwoPlayerMode != 0;
  TurnPanel->setVisible(shown);
  if (!shown) return;
  const TPlayer& player = Game->PlayerOnTurn();
  const QString name = FromCp1251(player.Name);
  const QString turn = player.IsComputer()
                           ? FormatMsg(msg::kStatusTurnComputer, {name, QString::fromUtf8(StrengthName(player.Kind))})
                           : FormatMsg(msg::kStatusTurn, {name});
  TurnPanel->SetFullText(turn);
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
  if (computerPauseLeft_ < 0) {
    // The turn's first tick: the chosen word is shown while the pause runs.
    computerChoice_ = Game->ChooseComputerMove();
    computerPauseLeft_ = ComputerPauseTicks;
    if (computerChoice_.word >= 0) ShowComputerWord();
  } else if (computerPauseLeft_ > 0) {
    --computerPauseLeft_;
  }
  // The selection's refresh may have ended the game (the full-crossword question).
  const bool answerNow = computerChoice_.word < 0 || computerPauseLeft_ == 0;
  if (Mode == mdPlaying && Game && answerNow) {
    if (computerChoice_.word >= 0) {
      // The person may have browsed elsewhere during the pause.
      if (SelectedWord != computerChoice_.word) ShowComputerWord();
      if (Mode == mdPlaying && Game) Game->MakeComputerAnswer(computerChoice_);
    }
    if (Mode == mdPlaying && Game) {
      PassTurn();  // a computer with nothing left to answer passes
      pnCrossword->Invalidate();
      RefreshAll();
    }
  }
  ComputerMoving = false;
}

void TfmMain::ShowComputerWord() {
  SelectWord(computerChoice_.word);
  SyncWordList(computerChoice_.word);
  pnCrossword->ScrollToWord(computerChoice_.word);
}

void TfmMain::miChangePlayerClick() {
  if (Mode != mdPlaying || !Game || Game->TwoPlayerMode == 0) return;
  PassTurn();
  pnCrossword->Invalidate();
  RefreshAll();
}

}  // namespace wf
