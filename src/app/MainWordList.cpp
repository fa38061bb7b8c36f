// The main window and the selected word: a row chosen in the word column,
// the one operation every choice of a word goes through, and the status bar
// refresh with the question that offers to finish a full crossword.

#include <QLineEdit>

#include "app/Main.h"
#include "game/CrossGame.h"
#include "game/dialogs/SetWord.h"
#include "util/ConstRus.h"
#include "util/Messages.h"

namespace wf {

void TfmMain::WordListChosen(int i) {
  SelectWord(i);
  pnCrossword->ScrollToWord(i);
}

void TfmMain::SelectWord(int i, bool focusAnswer) {
  // Marks the game as changed before the refresh, so the save command is
  // enabled at once.
  session_.SetSelectedWord(i);
  pnCrossword->SetSelectedWord(i);
  pnWords->ClueChanged();
  RefreshAll();
  // The word entry dialog follows the selection while a game is played, and
  // takes the typing at once.
  if (Mode == mdPlaying) {
    fmSetWord->ShowWord(i);
    if (focusAnswer && i >= 0 && fmSetWord->isVisible() && fmSetWord->edWord->isEnabled()) {
      fmSetWord->activateWindow();
      fmSetWord->edWord->setFocus();
    }
  }
}

void TfmMain::UpdateStatus() {
  StatusBar->ShowWords(Mode);
  const TCrossGame* game = session_.Game();
  if (!AskWhenFull || Mode != mdPlaying || !game) return;
  const AnswerCountsResult counts = game->AnswerCounts();
  if (counts.certain + counts.doubtful == counts.words) {
    // Cleared before asking: timer ticks keep arriving while the question is
    // open, and a refresh among them must not ask a second time.
    AskWhenFull = false;
    if (CurrentMessages().AskWarning(Text(msg::kCrosswordFull))) FinishGame(false);
  }
}

QString TfmMain::StatusText(int panel) const { return StatusBar->PanelText(panel); }

}  // namespace wf
