// Player pictures: six friendly faces, 96 x 128, drawn to be shown at 48 x 64.

#include <QPainterPath>

#include "Art.h"
#include "Builders.h"

namespace wf::databuild {
namespace {
using namespace art;

// Paints five animals and a robot in fixed pixel coordinates and returns them as named images.
// Each portrait starts from a gradient card, then lays flat shapes from back to front, so the
// order of the drawing calls decides what stays visible. The faces are symmetric about x = 48,
// half the width, and Eyes and Smile take that centre from kW while the other shapes have it
// written into their numbers. Pen and brush carry over from one call to the next, so a shape drawn
// after a helper needs its own colours set again.
constexpr int kW = 96, kH = 128;

QImage Card(const QColor& top, const QColor& bottom) {
  QImage image = NewImage(kW, kH, Qt::white);
  QPainter p(&image);
  GradientBox(p, QRectF(0, 0, kW, kH), top, bottom);
  return image;
}

// gap is the distance from the centre line to each eye, not between the eyes: 12 puts them at x =
// 36 and 60. Pupils and highlights shift the same way in both eyes, so the face looks in one
// direction. Leaves no pen and a white brush behind.
void Eyes(QPainter& p, qreal y, qreal gap, qreal r, const QColor& white = Qt::white) {
  p.setPen(Qt::NoPen);
  for (const qreal x : {kW / 2.0 - gap, kW / 2.0 + gap}) {
    p.setBrush(white);
    p.drawEllipse(QPointF(x, y), r, r);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(x + r * 0.15, y + r * 0.1), r * 0.5, r * 0.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(x + r * 0.3, y - r * 0.2), r * 0.16, r * 0.16);
  }
}

void Smile(QPainter& p, qreal y, qreal w, const QColor& colour) {
  p.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so 200
  // to 340 degrees is the lower part of the ellipse. The box is centred on y; with w = 14 the
  // mouth's lowest point is about 4.7 below it.
  p.drawArc(QRectF(kW / 2.0 - w / 2, y - w / 3, w, w / 1.5), 200 * 16, 140 * 16);
}

QImage Owl() {
  QImage image = Card(kSky, kBlue.lighter(130));
  QPainter p(&image);
  Prepare(p);
  const QColor brown(0x8a, 0x5a, 0x3c);
  p.setPen(Qt::NoPen);
  p.setBrush(brown);
  p.drawEllipse(QRectF(16, 30, 64, 84));
  QPainterPath ears;
  ears.moveTo(20, 44);
  ears.lineTo(24, 18);
  ears.lineTo(40, 36);
  // A second moveTo starts a separate triangle; filling closes both without an explicit line back.
  ears.moveTo(76, 44);
  ears.lineTo(72, 18);
  ears.lineTo(56, 36);
  p.drawPath(ears);
  p.setBrush(QColor(0xe9, 0xd3, 0xb4));
  p.drawEllipse(QRectF(28, 70, 40, 40));
  p.setBrush(kCream);
  p.drawEllipse(QPointF(36, 54), 14, 14);
  p.drawEllipse(QPointF(60, 54), 14, 14);
  // The eye colour equals that of the larger discs beneath, so only pupils and highlights stand
  // out.
  Eyes(p, 54, 12, 9, kCream);
  p.setBrush(kOrange);
  QPainterPath beak;
  beak.moveTo(42, 64);
  beak.lineTo(54, 64);
  beak.lineTo(48, 74);
  beak.closeSubpath();
  p.drawPath(beak);
  return image;
}

QImage Cat() {
  QImage image = Card(kCream, kYellow);
  QPainter p(&image);
  Prepare(p);
  const QColor fur(0xf0, 0x9a, 0x3e);
  p.setPen(Qt::NoPen);
  p.setBrush(fur);
  QPainterPath ears;
  ears.moveTo(14, 60);
  ears.lineTo(20, 22);
  ears.lineTo(44, 44);
  ears.moveTo(82, 60);
  ears.lineTo(76, 22);
  ears.lineTo(52, 44);
  p.drawPath(ears);
  p.drawEllipse(QRectF(12, 36, 72, 66));
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(32, 70, 32, 26));
  Eyes(p, 60, 14, 8, QColor(0xd8, 0xf0, 0x9a));
  p.setBrush(QColor(0xe8, 0x6a, 0x8a));
  p.drawEllipse(QPointF(48, 76), 4, 3);
  p.setPen(QPen(kInk, 1.2));
  // Whiskers fan out: the inner ends are 4 apart and the outer ends 7, giving 76 to 70, 80 to 77
  // and 84 to 84.
  for (int k = -1; k <= 1; ++k) {
    p.drawLine(QPointF(30, 80 + 4 * k), QPointF(8, 77 + 7 * k));
    p.drawLine(QPointF(66, 80 + 4 * k), QPointF(88, 77 + 7 * k));
  }
  Smile(p, 84, 14, kInk);
  // Smile left a stroking pen and no brush, which would turn the body into an outline.
  p.setPen(Qt::NoPen);
  p.setBrush(fur);
  // Reaches y = 140, beyond the 128-pixel card, so the lower rounded corners are cut off and the
  // body runs out of the picture.
  p.drawRoundedRect(QRectF(24, 100, 48, 40), 18, 18);
  return image;
}

QImage Fox() {
  QImage image = Card(QColor(0xe6, 0xf4, 0xe4), kGreen.lighter(140));
  QPainter p(&image);
  Prepare(p);
  const QColor fur(0xe0, 0x6a, 0x2a);
  p.setPen(Qt::NoPen);
  p.setBrush(fur);
  QPainterPath head;
  head.moveTo(10, 40);
  head.lineTo(22, 12);
  head.lineTo(38, 34);
  head.lineTo(58, 34);
  head.lineTo(74, 12);
  head.lineTo(86, 40);
  // Two mirrored curves meet at the chin (48, 104); moving a control point on one side needs the
  // same move on the other, with x replaced by 96 - x.
  head.cubicTo(86, 70, 60, 100, 48, 104);
  head.cubicTo(36, 100, 10, 70, 10, 40);
  p.drawPath(head);
  p.setBrush(Qt::white);
  QPainterPath cheeks;
  cheeks.moveTo(14, 56);
  cheeks.cubicTo(30, 62, 40, 72, 48, 104);
  cheeks.cubicTo(56, 72, 66, 62, 82, 56);
  cheeks.cubicTo(70, 90, 56, 104, 48, 104);
  cheeks.cubicTo(40, 104, 26, 90, 14, 56);
  p.drawPath(cheeks);
  Eyes(p, 54, 14, 7);
  p.setBrush(kInk);
  p.drawEllipse(QPointF(48, 98), 5, 4);
  p.setBrush(fur.darker(120));
  p.drawRoundedRect(QRectF(26, 108, 44, 30), 14, 14);
  return image;
}

QImage Robot() {
  QImage image = Card(QColor(0xe8, 0xea, 0xf0), QColor(0xb8, 0xc0, 0xd0));
  QPainter p(&image);
  Prepare(p);
  p.setPen(QPen(kNavy, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(48, 26, 48, 12);
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  p.drawEllipse(QPointF(48, 10), 5, 5);
  // Painted after the antenna, so the head covers the rounded lower end of its line.
  GradientBox(p, QRectF(16, 26, 64, 58), QColor(0x9d, 0xb4, 0xd6), QColor(0x5d, 0x7a, 0xa8), 10);
  p.setBrush(kNavy);
  p.drawRoundedRect(QRectF(24, 36, 48, 22), 6, 6);
  p.setBrush(QColor(0x6d, 0xe8, 0xff));
  p.drawEllipse(QPointF(37, 47), 6, 6);
  p.drawEllipse(QPointF(59, 47), 6, 6);
  p.setBrush(Qt::white);
  // Five teeth, 6 wide with gaps of 2, span x = 29 to 67 and so stay centred on 48.
  for (int k = 0; k < 5; ++k) p.drawRect(QRectF(29 + k * 8, 66, 6, 8));
  GradientBox(p, QRectF(22, 92, 52, 40), QColor(0x9d, 0xb4, 0xd6), QColor(0x5d, 0x7a, 0xa8), 8);
  p.setBrush(kYellow);
  p.drawEllipse(QPointF(48, 106), 6, 6);
  return image;
}

QImage Bear() {
  QImage image = Card(QColor(0xfb, 0xe9, 0xe7), QColor(0xf4, 0xb8, 0xb0));
  QPainter p(&image);
  Prepare(p);
  const QColor fur(0x7a, 0x4e, 0x32);
  p.setPen(Qt::NoPen);
  p.setBrush(fur);
  p.drawEllipse(QPointF(22, 32), 13, 13);
  p.drawEllipse(QPointF(74, 32), 13, 13);
  p.drawEllipse(QRectF(14, 26, 68, 72));
  p.setBrush(QColor(0xd9, 0xa8, 0x7e));
  // The inner ears come after the head because they overlap its edge slightly and would be clipped
  // by it.
  p.drawEllipse(QPointF(22, 32), 6, 6);
  p.drawEllipse(QPointF(74, 32), 6, 6);
  p.drawEllipse(QRectF(32, 62, 32, 26));
  Eyes(p, 54, 13, 6);
  p.setBrush(kInk);
  p.drawEllipse(QPointF(48, 69), 6, 4);
  Smile(p, 80, 12, kInk);
  p.setPen(Qt::NoPen);
  p.setBrush(fur);
  p.drawRoundedRect(QRectF(22, 100, 52, 40), 18, 18);
  return image;
}

QImage Penguin() {
  QImage image = Card(QColor(0xe4, 0xf6, 0xfb), QColor(0x9e, 0xd8, 0xec));
  QPainter p(&image);
  Prepare(p);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawEllipse(QRectF(16, 20, 64, 112));
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(26, 40, 44, 86));
  // These two ellipses touch at x = 48 and merge with the belly into one white shape with a notch
  // between the eyes.
  p.drawEllipse(QRectF(28, 34, 20, 26));
  p.drawEllipse(QRectF(48, 34, 20, 26));
  Eyes(p, 48, 9, 5);
  p.setBrush(kOrange);
  QPainterPath beak;
  beak.moveTo(40, 58);
  beak.lineTo(56, 58);
  beak.lineTo(48, 68);
  beak.closeSubpath();
  p.drawPath(beak);
  // Partly transparent, so the blush tints both the white face and the dark edge it crosses.
  p.setBrush(QColor(0xf2, 0x9a, 0xa8, 160));
  p.drawEllipse(QPointF(30, 62), 5, 3);
  p.drawEllipse(QPointF(66, 62), 5, 3);
  return image;
}

}  // namespace

// Redraws all six on each call. The players command uses the names unchanged as file names for
// JPEG data, so they must keep a matching extension.
std::vector<NamedImage> PlayerPictures() {
  return {{"owl.jpg", Owl()}, {"cat.jpg", Cat()}, {"fox.jpg", Fox()},
          {"robot.jpg", Robot()}, {"bear.jpg", Bear()}, {"penguin.jpg", Penguin()}};
}

}  // namespace wf::databuild
