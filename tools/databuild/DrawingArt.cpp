// Drawings for picture clues: everyday things a solver names at a glance, each
// 96 x 96 on a soft card, named by the answer they stand for; and the theme
// card of the key-word crossword.

#include <QPainterPath>

#include "Art.h"
#include "Builders.h"

namespace wf::databuild {
namespace {
using namespace art;

// The drawings below use fixed coordinates for a side of 96; changing this alone resizes the card
// but not what is drawn on it.
constexpr int kSide = 96;

// The painter here ends with the function, so each drawing opens its own painter on the returned
// image and sets it up with Prepare.
QImage Card(const QColor& top, const QColor& bottom) {
  QImage image = NewImage(kSide, kSide, Qt::white);
  QPainter p(&image);
  GradientBox(p, QRectF(0, 0, kSide, kSide), top, bottom);
  return image;
}

QImage House() {
  QImage image = Card(kSky, QColor(0xcf, 0xec, 0xc9));
  QPainter p(&image);
  Prepare(p);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xe8, 0xc0, 0x8a));
  p.drawRect(QRectF(22, 44, 52, 40));
  p.setBrush(kRed);
  // The roof is drawn after the wall and overhangs it by 8 on each side; its base at y 48 hides
  // the top edge of the wall at 44.
  p.drawPolygon(QPolygonF({QPointF(14, 48), QPointF(48, 16), QPointF(82, 48)}));
  p.setBrush(QColor(0x8a, 0x5a, 0x3c));
  p.drawRect(QRectF(30, 58, 14, 26));
  p.setBrush(kSky);
  p.drawRect(QRectF(52, 56, 14, 12));
  p.setPen(QPen(kNavy, 1.5));
  p.drawLine(QPointF(59, 56), QPointF(59, 68));
  return image;
}

QImage Fish() {
  QImage image = Card(QColor(0xd4, 0xee, 0xfb), QColor(0x7f, 0xc4, 0xe6));
  QPainter p(&image);
  Prepare(p);
  p.setPen(Qt::NoPen);
  p.setBrush(kOrange);
  p.drawEllipse(QRectF(16, 30, 52, 34));
  // The tail starts at x 62, inside the body that ends at 68, so no gap opens between the two.
  p.drawPolygon(QPolygonF({QPointF(62, 47), QPointF(84, 30), QPointF(84, 64)}));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(30, 43), 5, 5);
  p.setBrush(kInk);
  p.drawEllipse(QPointF(29, 43), 2.5, 2.5);
  p.setPen(QPen(QColor(0xc0, 0x60, 0x10), 2));
  // Qt measures arc angles in sixteenths of a degree, anticlockwise from three o'clock. From -60
  // over 120 degrees gives the right-hand curve of the gill.
  p.drawArc(QRectF(36, 36, 14, 22), -60 * 16, 120 * 16);
  return image;
}

QImage Apple() {
  QImage image = Card(kCream, QColor(0xf7, 0xe3, 0xb8));
  QPainter p(&image);
  Prepare(p);
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  // Two ellipses overlap by 10 pixels, x 42..52, and their rounded tops leave the dip in which the
  // stalk stands.
  p.drawEllipse(QRectF(18, 30, 34, 50));
  p.drawEllipse(QRectF(42, 30, 34, 50));
  p.setPen(QPen(QColor(0x6b, 0x45, 0x2a), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(47, 32), QPointF(50, 16));
  p.setPen(Qt::NoPen);
  p.setBrush(kGreen);
  QPainterPath leaf;
  // Two curves run from (50, 22) to the tip at (72, 18) and back, so the leaf closes without
  // closeSubpath.
  leaf.moveTo(50, 22);
  leaf.quadTo(62, 10, 72, 18);
  leaf.quadTo(62, 28, 50, 22);
  p.drawPath(leaf);
  p.setBrush(QColor(255, 255, 255, 120));
  p.drawEllipse(QRectF(26, 40, 8, 14));
  return image;
}

QImage Sun() {
  QImage image = Card(QColor(0x9e, 0xd0, 0xf2), kSky);
  QPainter p(&image);
  Prepare(p);
  // With the origin in the middle of the card, one upright ray can be drawn repeatedly while the
  // painter turns beneath it.
  p.translate(48, 48);
  p.setPen(QPen(kOrange, 4, Qt::SolidLine, Qt::RoundCap));
  for (int k = 0; k < 12; ++k) {
    p.drawLine(QPointF(0, 26), QPointF(0, 40));
    // Twelve turns of 30 degrees make a full circle, so the rays are evenly spaced and the painter
    // ends at its starting angle.
    p.rotate(30);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(kYellow);
  p.drawEllipse(QPointF(0, 0), 22, 22);
  return image;
}

QImage Mushroom() {
  QImage image = Card(QColor(0xe5, 0xf3, 0xdc), QColor(0xa9, 0xd4, 0x8f));
  QPainter p(&image);
  Prepare(p);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xf6, 0xee, 0xdc));
  p.drawRoundedRect(QRectF(38, 44, 20, 38), 8, 8);
  p.setBrush(QColor(0x8a, 0x4b, 0x22));
  QPainterPath cap;
  cap.moveTo(14, 52);
  // The curve bulges up to about y 23, not to its control points at 14. Closing it gives the flat
  // underside at 52, which covers the top of the stem.
  cap.cubicTo(14, 14, 82, 14, 82, 52);
  cap.closeSubpath();
  p.drawPath(cap);
  p.setBrush(QColor(255, 255, 255, 70));
  p.drawEllipse(QRectF(28, 28, 16, 8));
  return image;
}

QImage FirTree() {
  QImage image = Card(QColor(0xee, 0xf4, 0xfb), Qt::white);
  QPainter p(&image);
  Prepare(p);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x6b, 0x45, 0x2a));
  p.drawRect(QRectF(43, 74, 10, 14));
  p.setBrush(QColor(0x1f, 0x7a, 0x3e));
  for (int k = 0; k < 3; ++k) {
    // Each tier starts 18 lower and is 8 wider on each side, but all are 30 high, so neighbours
    // overlap by 12. The last one ends at y 76 and covers the top of the trunk at 74.
    const qreal top = 10 + k * 18, half = 16 + k * 8;
    p.drawPolygon(QPolygonF({QPointF(48, top), QPointF(48 - half, top + 30), QPointF(48 + half, top + 30)}));
  }
  p.setBrush(kYellow);
  p.drawEllipse(QPointF(48, 10), 4, 4);
  return image;
}

QImage Key() {
  QImage image = Card(kPaper, QColor(0xd9, 0xe2, 0xee));
  QPainter p(&image);
  Prepare(p);
  const QColor gold(0xd9, 0xa4, 0x2b);
  // The ring is a thick outline with no fill: a pen of 8 on radius 13 covers radii 9 to 17. Its
  // outer edge at x 45 overlaps the shaft, which begins at 40.
  p.setPen(QPen(gold, 8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(28, 48), 13, 13);
  p.setPen(Qt::NoPen);
  p.setBrush(gold);
  p.drawRect(QRectF(40, 44, 42, 8));
  p.drawRect(QRectF(66, 52, 6, 12));
  p.drawRect(QRectF(76, 52, 6, 9));
  return image;
}

QImage Umbrella() {
  QImage image = Card(QColor(0xcf, 0xd8, 0xe6), QColor(0x9a, 0xab, 0xc4));
  QPainter p(&image);
  Prepare(p);
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  QPainterPath canopy;
  canopy.moveTo(12, 48);
  canopy.cubicTo(12, 8, 84, 8, 84, 48);
  // Four scallops run back from right to left along the rim, ending at x 66, 48, 30 and 12, so the
  // last one meets the start of the canopy. The control points at y 40 curve each one upwards.
  for (int k = 0; k < 4; ++k) canopy.quadTo(75 - 18 * k, 40, 66 - 18 * k, 48);
  canopy.closeSubpath();
  p.drawPath(canopy);
  p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(48, 18), QPointF(48, 76));
  p.setBrush(Qt::NoBrush);
  // Half a turn from nine o'clock through the bottom draws the hook from (36, 76) to (48, 76),
  // where the shaft ends.
  p.drawArc(QRectF(36, 70, 12, 12), 180 * 16, 180 * 16);
  return image;
}

QImage Ball() {
  QImage image = Card(QColor(0xd8, 0xf0, 0xd0), QColor(0x8c, 0xc8, 0x7a));
  QPainter p(&image);
  Prepare(p);
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  // The three sectors start at 90, 210 and 330 degrees and span 120 each, so together they fill
  // the circle without gap or overlap.
  p.drawPie(QRectF(18, 18, 60, 60), 90 * 16, 120 * 16);
  p.setBrush(kYellow);
  p.drawPie(QRectF(18, 18, 60, 60), 210 * 16, 120 * 16);
  p.setBrush(kBlue);
  p.drawPie(QRectF(18, 18, 60, 60), 330 * 16, 120 * 16);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(48, 48), 7, 7);
  return image;
}

QImage Moon() {
  QImage image = Card(kNavy, QColor(0x0f, 0x22, 0x40));
  QPainter p(&image);
  Prepare(p);
  QPainterPath moon;
  moon.addEllipse(QPointF(46, 48), 28, 28);
  QPainterPath bite;
  bite.addEllipse(QPointF(60, 40), 24, 24);
  p.setPen(Qt::NoPen);
  p.setBrush(kYellow);
  // Cutting one circle out of the other leaves the card's gradient visible in the hollow; painting
  // a dark disc over the moon would show as a patch. The second circle reaches past the edge of
  // the first, which opens the crescent.
  p.drawPath(moon.subtracted(bite));
  p.setBrush(Qt::white);
  for (const QPointF& star : {QPointF(72, 20), QPointF(80, 70), QPointF(20, 18)}) p.drawEllipse(star, 2, 2);
  return image;
}

}  // namespace

std::vector<NamedImage> ClueDrawings() {
  return {{"dom.jpg", House()},  {"ryba.jpg", Fish()},  {"yabloko.jpg", Apple()}, {"solntse.jpg", Sun()},
          {"grib.jpg", Mushroom()}, {"elka.jpg", FirTree()}, {"klyuch.jpg", Key()},  {"zont.jpg", Umbrella()},
          {"myach.jpg", Ball()}, {"luna.jpg", Moon()}};
}

// The title is wrapped in a box at y 12..72 and the theme in one at 76..184, both centred with 8
// pixels free at each side.
QImage ThemeCard(const QString& title, const QString& theme) {
  QImage image = NewImage(2 * kSide, 2 * kSide, Qt::white);
  QPainter p(&image);
  Prepare(p);
  GradientBox(p, QRectF(0, 0, image.width(), image.height()), QColor(0xff, 0xf1, 0xc7), QColor(0xff, 0xdf, 0x8a));
  p.setPen(kNavy);
  p.setFont(Sans(20, true));
  p.drawText(QRectF(8, 12, image.width() - 16, 60), Qt::AlignCenter | Qt::TextWordWrap, title);
  p.setFont(Sans(22, false, true));
  p.setPen(kInk);
  p.drawText(QRectF(8, 76, image.width() - 16, 108), Qt::AlignCenter | Qt::TextWordWrap, theme);
  return image;
}

}  // namespace wf::databuild
