#pragma once
// GameStatusBar: the status bar under the crossword view. Its four panels
// show the answer counts, the clock, the view scale and the expected points
// (after the game the selected word's correct answer); beside the clock the
// time left of a timed game, and in a two-player game whose turn it is. It
// reads what it shows from the game session; the window says when.

#include <QStatusBar>

#include "app/MainRules.h"

class QLabel;

namespace wf {

class ElidedLabel;
class GameSession;

class GameStatusBar : public QStatusBar {
 public:
  // Shows the game of `session` (which outlives the bar).
  explicit GameStatusBar(const GameSession& session, QWidget* parent = nullptr);

  // Panels 0 and 3 for the window in `mode`: "Слов: ..." and, while playing,
  // the expected points, after the game the selected word's correct answer;
  // both empty without a game.
  void ShowWords(TMode mode);
  // Panel 1, the clock at `seconds`, and the time left of a timed game.
  void ShowClock(int seconds);
  // Panel 2, the view scale in percent.
  void ShowScale(int percent);
  // Empties panel 1 (a game starts), or panels 1 and 2 (no game).
  void ClearClock();
  void ClearClockAndScale();
  // Whose turn it is, in a two-player game in `mode` mdPlaying; hidden otherwise.
  void ShowTurn(TMode mode);
  // Hides the time left and the turn panel (play stopped).
  void HidePlayPanels();

  // The whole text of panel 0 to 3.
  QString PanelText(int panel) const;

  // The panels, left to right: 0, 1, the time left, 2, the turn, 3.
  ElidedLabel* StatusPanels[4] = {};
  // A timed game's time left (red once it is over); shown only while a timed
  // game is played.
  QLabel* TimeLeftPanel = nullptr;
  // "Ход: Маша (компьютер, сильный)", in a two-player game only.
  ElidedLabel* TurnPanel = nullptr;

 private:
  void SetPanelText(int panel, const QString& text);

  const GameSession& session_;
};

}  // namespace wf
