/*
 * Colours and paints a word mask one cell at a time. DrawMask asks MaskLetterColour for each
 * cell's colour, draws the letter and moves x on by its width, so the returned x lets a caller
 * continue on the same line.
 */
#include "game/MaskDrawing.h"

#include <QFontMetrics>
#include <QPainter>
#include <string_view>

#include "util/Cp1251.h"

namespace wf {
namespace {

const QColor kYellowShadow(120, 100, 0);

}  // namespace

QColor MaskLetterColour(MaskKind kind, std::uint8_t answerState) {
  // Conflict is tested before the answer state, so a conflicting cell stays red in an answered
  // word too.
  if (kind == mkConflict) return Qt::red;
  if (answerState == kAnswerCertain) return Qt::blue;
  if (answerState == kAnswerDoubtful) return Qt::yellow;
  if (kind == mkCertain) return Qt::blue;
  if (kind == mkDoubtful) return Qt::yellow;
  return Qt::black;
}

int DrawMask(QPainter& painter, const WordMask& mask, std::uint8_t answerState, const QFont& font, QPoint origin) {
  painter.setFont(font);
  const QFontMetrics metrics(font);
  int x = origin.x();
  for (const MaskCell& cell : mask) {
    const QString text = cell.letter == ' ' ? QStringLiteral("?") : FromCp1251(std::string_view(&cell.letter, 1));
    const QColor colour = MaskLetterColour(cell.kind, answerState);
    const QPoint at(x, origin.y());
    if (colour == QColor(Qt::yellow)) {
      // The shadow goes down first so that the letter then covers it.
      painter.setPen(kYellowShadow);
      painter.drawText(at + QPoint(1, 1), text);
    }
    painter.setPen(colour);
    painter.drawText(at, text);
    x += metrics.horizontalAdvance(text);
  }
  return x;
}

}  // namespace wf
