// Pictures for the empty clue blocks of a new game: picture 0 fills every
// one-cell block, the others larger blocks (they are fitted, so each comes in
// the shape of a common block: square, wide and tall).

#include "Art.h"
#include "Builders.h"

namespace wf::databuild {
namespace {
using namespace art;

QImage Emblem() {
  QImage image = NewImage(120, 120, Qt::white);
  QPainter p(&image);
  Prepare(p);
  // The cell leaves a margin for the badge, which overlaps its upper right corner.
  LetterCell(p, QRectF(14, 12, 92, 92), QChar(u'С'), kBlue);
  p.setPen(Qt::NoPen);
  p.setBrush(kOrange);
  p.drawEllipse(QPointF(94, 24), 11, 11);
  p.setFont(Sans(14, true));
  p.setPen(Qt::white);
  // The text box is the square around the badge circle, 83..105 by 13..35, so the letter is
  // centred on it.
  p.drawText(QRectF(83, 13, 22, 22), Qt::AlignCenter, QStringLiteral("Ф"));
  return image;
}

QImage Wide() {
  QImage image = NewImage(240, 120, kCream);
  QPainter p(&image);
  Prepare(p);
  const QString word = QStringLiteral("СЛОВО");
  const QColor fills[] = {kOrange, kBlue, kGreen, kRed, kNavy};
  // fills is indexed without a modulo, so the word must not have more letters than there are
  // colours. Five cells at a step of 43 span 14..226, which leaves equal margins in the width of
  // 240.
  for (int i = 0; i < word.size(); ++i) LetterCell(p, QRectF(14 + i * 43, 16, 40, 40), word[i], fills[i]);
  p.setFont(Serif(30, true, true));
  ShadowText(p, QRectF(10, 60, 220, 44), Qt::AlignCenter, QStringLiteral("фиеста"), kNavy, kYellow);
  return image;
}

QImage Tall() {
  QImage image = NewImage(120, 240, kSky);
  QPainter p(&image);
  Prepare(p);
  const QString word = QStringLiteral("ИГРА");
  const QColor fills[] = {kRed, kGreen, kBlue, kOrange};
  // Four cells at a step of 46 end at y 194, just above the caption box at 200. A longer word
  // would run into it and past the end of fills.
  for (int i = 0; i < word.size(); ++i) LetterCell(p, QRectF(34, 14 + i * 46, 52, 42), word[i], fills[i]);
  p.setFont(Sans(15, true));
  ShadowText(p, QRectF(4, 200, 112, 30), Qt::AlignCenter, QStringLiteral("для умных"), kNavy, Qt::white);
  return image;
}

QImage Big() {
  QImage image = NewImage(240, 240, Qt::white);
  QPainter p(&image);
  Prepare(p);
  GradientBox(p, QRectF(0, 0, 240, 240), kNavy, kBlue);
  p.setPen(QPen(QColor(255, 255, 255, 40), 1));
  // The faint grid goes down before the cell and the texts, so they cover it.
  for (int i = 0; i <= 240; i += 30) {
    p.drawLine(i, 0, i, 240);
    p.drawLine(0, i, 240, i);
  }
  LetterCell(p, QRectF(75, 30, 90, 90), QChar(u'?'), kOrange);
  p.setFont(Sans(22, true));
  ShadowText(p, QRectF(0, 135, 240, 34), Qt::AlignCenter, QStringLiteral("Новые сканворды"), Qt::white, kNavy.darker());
  p.setFont(Sans(17));
  ShadowText(p, QRectF(0, 172, 240, 30), Qt::AlignCenter, QStringLiteral("wordfiesta.example"), kYellow, kNavy.darker());
  return image;
}

}  // namespace

// BuildPictureCollection writes the pictures in this order and stores no number with them, so
// moving an entry changes the number it is found under.
std::vector<NamedImage> CluePictures() {
  return {{"emblem", Emblem()}, {"wide", Wide()}, {"tall", Tall()}, {"big", Big()}};
}

}  // namespace wf::databuild
