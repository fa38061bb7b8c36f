// The main window's word column and status bar: the owner-drawn rows of the
// word list, choosing a word from it, the one operation every choice of a
// word goes through, the clue panel, and the status bar with the question
// that offers to finish a full crossword.

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "app/Main.h"
#include "app/WordList.h"
#include "game/GameUnit.h"
#include "game/dialogs/SetWord.h"
#include "platform/PaintBox.h"
#include "platform/PlainText.h"
#include "render/CrosswordDraw.h"
#include "util/ConstRus.h"
#include "util/Cp1251.h"
#include "util/Messages.h"

namespace wf {
namespace {

const QColor kBlue(Qt::blue);
const QColor kYellow(Qt::yellow);
const QColor kBlack(Qt::black);
const QColor kYellowShadow(120, 100, 0);

}  // namespace

void TfmMain::lbWordsDrawItem(QPainter& painter, int index, QStyle::State state, const QRect& rect) {
  if (Mode == mdClosing) return;
  const bool highlighted = state & (QStyle::State_Selected | QStyle::State_HasFocus);
  QColor brush = highlighted ? QColor(Qt::white) : palette().color(QPalette::Button);
  painter.fillRect(rect, brush);
  const QListWidgetItem* row = lbWords->item(index);
  if (!Game || row == nullptr) return;
  const int i = row->text().toInt();
  const int top = rect.top();
  const int height = rect.height();
  int x = rect.left();
  if (Game->TwoPlayerMode != 0) {
    // The owner's colour in a circle; an empty circle for a word nobody answered.
    const std::uint8_t owner = Game->Owner(i);
    if (owner == 1) brush = PlayerColour(Game->Player1.Colour);
    if (owner == 2) brush = PlayerColour(Game->Player2.Colour);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kBlack, 1));
    painter.setBrush(brush);
    painter.drawEllipse(QRectF(x + 0.5, top + 1.5, height - 3, height - 3));
    painter.restore();
    x += height - 2;
  }
  if (Game->AutoFilled(i))  // completed from crossing letters
    painter.fillRect(QRect(x, top + 7, 3, 4), Game->AnswerState(i) == kAnswerCertain ? kBlue : kYellow);
  x += 5;
  painter.setFont(lbWords->font());
  const QFontMetrics metrics(lbWords->font());
  const std::uint8_t answerState = Game->AnswerState(i);
  const std::string mask = Game->Mask(i);
  for (std::size_t k = 0; k + 1 < mask.size(); k += 2) {
    const char letter = mask[k + 1];
    const QString text = letter == ' ' ? QStringLiteral("?") : FromCp1251(std::string_view(&letter, 1));
    const QColor colour = MaskLetterColour(static_cast<std::uint8_t>(mask[k]), answerState);
    const QPoint at(x, top + 1 + metrics.ascent());
    if (colour == kYellow) {  // a dark shadow, so that yellow reads on the light rows
      painter.setPen(kYellowShadow);
      painter.drawText(at + QPoint(1, 1), text);
    }
    painter.setPen(colour);
    painter.drawText(at, text);
    x += metrics.horizontalAdvance(text);
  }
}

QString TfmMain::WordListToolTip(int i) const {
  const TSkanword& crossword = *Game->Crossword;
  if (i >= crossword.WordCount() || !crossword.Words.HasClue(i)) return {};
  const TParsedClue clue = crossword.ParseClueText(crossword.WordClue(i));
  return clue.isPicture ? QString() : PlainToolTip(FromCp1251(clue.text));
}

void TfmMain::lbWordsClick() {
  if (ListSyncing) return;
  const QListWidgetItem* row = lbWords->currentItem();
  const int i = row != nullptr ? row->text().toInt() : 0;  // 0 when the text is no number
  SelectWord(i);
  pnCrossword->ScrollToWord(i);
}

void TfmMain::SyncWordList(int i) {
  ListSyncing = true;
  for (int row = 0; row < lbWords->count(); ++row) {
    bool number = false;
    const int value = lbWords->item(row)->text().toInt(&number);
    if ((number ? value : -2) == i) {
      lbWords->setCurrentRow(row);
      lbWords->scrollToItem(lbWords->item(row));
      break;
    }
  }
  ListSyncing = false;
}

void TfmMain::SelectWord(int i, bool focusAnswer) {
  SelectedWord = i;
  pnCrossword->SetSelectedWord(i);
  // Every change of the selection, also to none, marks the game as changed;
  // marked before the refresh, so the save command is enabled at once.
  Changed = true;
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
  if (SelectedWord < 0 || Mode == mdNoGame || !Game || !Game->Crossword) return;
  const TSkanword& crossword = *Game->Crossword;
  if (SelectedWord >= crossword.WordCount() || !crossword.Words.HasClue(SelectedWord)) return;
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  double size = 0;
  DrawSingleClue(painter, pbOprInfo->rect(), size, crossword, crossword.WordClue(SelectedWord), true, 1, 1);
}

void TfmMain::UpdateStatus() {
  SetStatusText(0, QString());
  SetStatusText(3, QString());
  if ((Mode != mdPlaying && Mode != mdFinished) || !Game) return;
  const AnswerCountsResult counts = Game->AnswerCounts();
  SetStatusText(0, FormatMsg(msg::kStatusWords, {static_cast<long long>(counts.certain),
                                                 static_cast<long long>(counts.doubtful),
                                                 static_cast<long long>(counts.words)}));
  if (Mode == mdPlaying)
    SetStatusText(3, FormatMsg(msg::kStatusExpected, {static_cast<long long>(Game->ExpectedPoints())}));
  else if (SelectedWord >= 0)
    SetStatusText(3, FormatMsg(msg::kSetWordRightAnswerIs, {FromCp1251(Game->CorrectAnswer(SelectedWord))}));
  if (AskWhenFull && Mode == mdPlaying && counts.certain + counts.doubtful == counts.words) {
    // Cleared before asking: timer ticks keep arriving while the question is
    // open, and a refresh among them must not ask a second time.
    AskWhenFull = false;
    if (CurrentMessages().AskWarning(QString::fromUtf8(msg::kCrosswordFull))) FinishGame(false);
  }
}

void TfmMain::SetStatusText(int panel, const QString& text) { StatusPanels[panel]->SetFullText(text); }

QString TfmMain::StatusText(int panel) const { return StatusPanels[panel]->FullText(); }

}  // namespace wf
