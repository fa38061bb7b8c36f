// The main window's word column and status bar: choosing a word from the
// word list, the one operation every choice of a
// word goes through, the clue panel, and the status bar with the question
// that offers to finish a full crossword.

#include <QLineEdit>
#include <QPainter>

#include "app/Main.h"
#include "app/WordList.h"
#include "app/WordListModel.h"
#include "game/GameUnit.h"
#include "game/dialogs/SetWord.h"
#include "platform/PaintBox.h"
#include "render/CrosswordDraw.h"
#include "util/ConstRus.h"
#include "util/Cp1251.h"
#include "util/Messages.h"

namespace wf {
void TfmMain::lbWordsClick() {
  if (ListSyncing) return;
  const int i = lbWords->CurrentWord();
  SelectWord(i);
  pnCrossword->ScrollToWord(i);
}

void TfmMain::SyncWordList(int i) {
  const int row = wordRows_->RowOfWord(i);
  if (row < 0) return;  // the list keeps its highlighted row
  ListSyncing = true;
  lbWords->SetCurrentRow(row);
  lbWords->scrollTo(wordRows_->index(row));
  ListSyncing = false;
}

void TfmMain::SelectWord(int i, bool focusAnswer) {
  // Marks the game as changed before the refresh, so the save command is
  // enabled at once.
  session_.SetSelectedWord(i);
  pnCrossword->SetSelectedWord(i);
  pbOprInfo->update();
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

void TfmMain::pbOprInfoPaint(QPainter& painter) {
  painter.fillRect(pbOprInfo->rect(), palette().color(QPalette::Button));
  const int selected = session_.SelectedWord();
  const TCrossGame* game = session_.Game();
  if (selected < 0 || Mode == mdNoGame || !game || !game->Crossword) return;
  const TSkanword& crossword = *game->Crossword;
  if (selected >= crossword.WordCount() || !crossword.Words.HasClue(selected)) return;
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  double size = 0;
  DrawSingleClue(painter, pbOprInfo->rect(), size, crossword, crossword.WordClue(selected), true, 1, 1);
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
    if (CurrentMessages().AskWarning(QString::fromUtf8(msg::kCrosswordFull))) FinishGame(false);
  }
}

QString TfmMain::StatusText(int panel) const { return StatusBar->PanelText(panel); }

}  // namespace wf
