#include "app/GameStatusBar.h"

#include <QLabel>
#include <algorithm>
#include <cstdlib>

#include "app/GameSession.h"
#include "game/CrossGame.h"
#include "game/Player.h"
#include "game/Scoring.h"
#include "platform/ElidedLabel.h"
#include "platform/PlainText.h"
#include "util/ConstRus.h"
#include "util/Cp1251.h"

namespace wf {
namespace {

constexpr int kStatusWidths[4] = {100, 150, 50, 100};  // pixels; the last one is the least

const char* StrengthName(int kind) {
  switch (kind) {
    case kWeakComputer: return msg::kStrengthWeak;
    case kNormalComputer: return msg::kStrengthNormal;
    default: return msg::kStrengthStrong;
  }
}

}  // namespace

GameStatusBar::GameStatusBar(const GameSession& session, QWidget* parent) : QStatusBar(parent), session_(session) {
  setSizeGripEnabled(false);
  for (int i = 0; i < 4; ++i) {
    // Plain text (panel 3 shows answers from the file), cut with "…" where
    // the window is too narrow for it, the whole text in the tooltip.
    StatusPanels[i] = new ElidedLabel(this);
    StatusPanels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // As in every status bar of the desktop the program comes from, the last
    // panel reaches to the right edge, so the long texts of panel 3 fit.
    if (i < 3) {
      StatusPanels[i]->setFixedWidth(kStatusWidths[i]);
      addWidget(StatusPanels[i]);
      if (i == 1) {
        TimeLeftPanel = new QLabel(this);
        MakePlainLabel(*TimeLeftPanel);
        TimeLeftPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // As wide as the clock panel, or as its longest text where that is wider.
        const QString longest = FormatMsg(msg::kStatusTimeOver, {99LL, 59LL});
        const int textWidth = TimeLeftPanel->fontMetrics().horizontalAdvance(longest) + 2 * TimeLeftPanel->frameWidth() + 4;
        TimeLeftPanel->setFixedWidth(std::max(kStatusWidths[1], textWidth));
        TimeLeftPanel->hide();
        addWidget(TimeLeftPanel);
      }
      if (i == 2) {
        TurnPanel = new ElidedLabel(this);  // plain text: the player's own name
        TurnPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // As wide as its text where there is room; in a timed two-player game
        // it gives way to the points panel after it and cuts its text.
        TurnPanel->hide();
        addWidget(TurnPanel);
      }
    } else {
      StatusPanels[i]->setMinimumWidth(kStatusWidths[i]);
      addWidget(StatusPanels[i], 1);
    }
  }
}

void GameStatusBar::ShowWords(TMode mode) {
  SetPanelText(0, QString());
  SetPanelText(3, QString());
  const TCrossGame* game = session_.Game();
  if ((mode != mdPlaying && mode != mdFinished) || !game) return;
  const AnswerCountsResult counts = game->AnswerCounts();
  SetPanelText(0, FormatMsg(msg::kStatusWords, {static_cast<long long>(counts.certain),
                                                static_cast<long long>(counts.doubtful),
                                                static_cast<long long>(counts.words)}));
  if (mode == mdPlaying)
    SetPanelText(3, FormatMsg(msg::kStatusExpected, {static_cast<long long>(game->ExpectedPoints())}));
  else if (session_.SelectedWord() >= 0)
    SetPanelText(3, FormatMsg(msg::kSetWordRightAnswerIs, {FromCp1251(game->CorrectAnswer(session_.SelectedWord()))}));
}

void GameStatusBar::ShowClock(int seconds) {
  SetPanelText(1, FormatMsg(msg::kStatusElapsed, {static_cast<long long>(seconds / 60),
                                                  static_cast<long long>(seconds % 60)}));
  const TCrossGame* game = session_.Game();
  if (!game) return;
  // The whole crossword's allowance, for the one player or for each of two.
  const int left = kSecondsPerWord * game->WordCount() - seconds;
  const int shown = std::abs(left);
  TimeLeftPanel->setText(FormatMsg(left >= 0 ? msg::kStatusTimeLeft : msg::kStatusTimeOver,
                                   {static_cast<long long>(shown / 60), static_cast<long long>(shown % 60)}));
  QPalette colours = TimeLeftPanel->palette();
  colours.setColor(QPalette::WindowText, left >= 0 ? palette().color(QPalette::WindowText) : QColor(Qt::red));
  TimeLeftPanel->setPalette(colours);
  TimeLeftPanel->setVisible(game->TimedGame);
}

void GameStatusBar::ShowScale(int percent) { SetPanelText(2, FormatMsg(msg::kStatusScale, {static_cast<long long>(percent)})); }

void GameStatusBar::ClearClock() { SetPanelText(1, QString()); }

void GameStatusBar::ClearClockAndScale() {
  SetPanelText(1, QString());
  SetPanelText(2, QString());
}

void GameStatusBar::ShowTurn(TMode mode) {
  const bool shown = mode == mdPlaying && session_.IsTwoPlayer();
  TurnPanel->setVisible(shown);
  if (!shown) return;
  const TPlayer& player = session_.Game()->PlayerOnTurn();
  const QString name = FromCp1251(player.Name);
  TurnPanel->SetFullText(player.IsComputer()
                             ? FormatMsg(msg::kStatusTurnComputer, {name, QString::fromUtf8(StrengthName(player.Kind))})
                             : FormatMsg(msg::kStatusTurn, {name}));
}

void GameStatusBar::HidePlayPanels() {
  TimeLeftPanel->hide();
  TurnPanel->hide();
}

QString GameStatusBar::PanelText(int panel) const { return StatusPanels[panel]->FullText(); }

void GameStatusBar::SetPanelText(int panel, const QString& text) { StatusPanels[panel]->SetFullText(text); }

}  // namespace wf
