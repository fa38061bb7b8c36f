// The main window's turn flow: taking over a started game, the 125 ms timer
// (intro animation, clock, the computer's turns) and passing the turn.

#include <QLabel>
#include <QStatusBar>
#include <cstdlib>
#include <QScrollBar>

#include "app/Main.h"
#include "app/WordListModel.h"
#include "game/GameUnit.h"
#include "game/Scoring.h"
#include "game/dialogs/SetWord.h"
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
  session_.Begin(std::move(game));
  TCrossGame* current = session_.Game();
  pnCrossword->SetGame(current);  // shows its top left corner
  fmSetWord->SetGame(current, this);
  fmSetWord->SetTwoPlayerLayout(session_.IsTwoPlayer());
  SetMode(mdPlaying);
  // The rows choose nothing while they are filled.
  ListSyncing = true;
  wordRows_->SetGame(current);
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

void TfmMain::PassTurn() { session_.PassTurn(); }

void TfmMain::TurnPassed() {
  AutoSaveGame();
  const int scale = session_.ScaleOnTurn();
  if (scale != ViewScale) SetScale(scale);
  fmSetWord->ShowWord(fmSetWord->ShownWord());
  ShowTurn();
}

void TfmMain::ShowTurn() {
  const bool shown = Mode == mdPlaying && session_.IsTwoPlayer();
  TurnPanel->setVisible(shown);
  if (!shown) return;
  const TPlayer& player = session_.Game()->PlayerOnTurn();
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
  if (Mode != mdPlaying || !session_.Game()) return;
  const int t = session_.TickClock();
  SetStatusText(1, FormatMsg(msg::kStatusElapsed, {static_cast<long long>(t / 60), static_cast<long long>(t % 60)}));
  ShowTimeLeft(t);
  // A computer chooses its word on the first tick of its turn.
  session_.PlayComputerTurn();
}

void TfmMain::ShowTimeLeft(int used) {
  // The whole crossword's allowance, for the one player or for each of two.
  const TCrossGame& game = *session_.Game();
  const int left = kSecondsPerWord * game.WordCount() - used;
  const int shown = std::abs(left);
  TimeLeftPanel->setText(FormatMsg(left >= 0 ? msg::kStatusTimeLeft : msg::kStatusTimeOver,
                                   {static_cast<long long>(shown / 60), static_cast<long long>(shown % 60)}));
  QPalette palette = TimeLeftPanel->palette();
  palette.setColor(QPalette::WindowText, left >= 0 ? StatusBar->palette().color(QPalette::WindowText) : QColor(Qt::red));
  TimeLeftPanel->setPalette(palette);
  TimeLeftPanel->setVisible(game.TimedGame);
}

void TfmMain::ShowComputerWord(int word) {
  SelectWord(word);
  SyncWordList(word);
  pnCrossword->ScrollToWord(word);
}

void TfmMain::miChangePlayerClick() {
  if (Mode != mdPlaying || !session_.IsTwoPlayer()) return;
  session_.PassTurn();
  pnCrossword->Invalidate();
  RefreshAll();
}

}  // namespace wf
