/*
 * Provides fonts, blank images and small painting routines for building pictures. The shapes are
 * computed from the rectangle or thickness passed in, so they scale with the picture. GradientBox,
 * LetterCell and Pencil save and restore the painter, so their pens and brushes do not leak into
 * the caller's drawing. Prepare and ShadowText do change the painter they are given.
 */
#include "Art.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

namespace wf::databuild::art {

QFont Sans(int pixels, bool bold, bool italic) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setItalic(italic);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

QFont Serif(int pixels, bool bold, bool italic) {
  QFont f(QStringLiteral("Liberation Serif"));
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

QImage NewImage(int width, int height, const QColor& fill) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

void Prepare(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// Paints from back to front: shade, gradient face, outline, letter shadow, letter. A cell 100
// pixels square gets corners of radius 16, a shade 6 pixels lower and a 68 pixel letter.
void LetterCell(QPainter& p, const QRectF& cell, QChar letter, const QColor& fill, const QColor& ink) {
  p.save();
  const qreal r = cell.width() * 0.16;
  p.setPen(Qt::NoPen);
  p.setBrush(fill.darker(135));
  p.drawRoundedRect(cell.translated(0, cell.height() * 0.06), r, r);
  GradientBox(p, cell, fill.lighter(118), fill, r);
  p.setPen(QPen(fill.darker(150), 1));
  p.setBrush(Qt::NoBrush);
  // Moved in by half a pixel so that the one-pixel outline lies inside the cell edge.
  p.drawRoundedRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), r, r);
  p.setFont(Sans(static_cast<int>(cell.height() * 0.68), true));
  p.setPen(fill.darker(160));
  p.drawText(cell.translated(1, 1), Qt::AlignCenter, QString(letter));
  p.setPen(ink);
  p.drawText(cell, Qt::AlignCenter, QString(letter));
  p.restore();
}

// Uses the painter's current font and leaves its pen set to `colour`.
void ShadowText(QPainter& p, const QRectF& rect, int flags, const QString& text, const QColor& colour,
                const QColor& shadow) {
  p.setPen(shadow);
  p.drawText(rect.translated(1, 1), flags, text);
  p.setPen(colour);
  p.drawText(rect, flags, text);
}

void GradientBox(QPainter& p, const QRectF& rect, const QColor& top, const QColor& bottom, qreal radius) {
  QLinearGradient g(rect.topLeft(), rect.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  if (radius > 0)
    p.drawRoundedRect(rect, radius, radius);
  else
    p.drawRect(rect);
  p.restore();
}

// Everything is measured back from the tip. With the tip at x 100, length 100 and thickness 10,
// the cone spans 86 to 100, the body 15 to 86, the ferrule 8 to 15 and the eraser 0 to 9. The
// length must exceed 2.9 times the thickness, or no body is left.
void Pencil(QPainter& p, const QPointF& tip, qreal length, qreal thickness) {
  p.save();
  const qreal h = thickness / 2, cone = thickness * 1.4;
  const qreal y = tip.y();
  // Wood cone and graphite tip.
  QPainterPath wood;
  wood.moveTo(tip);
  wood.lineTo(tip.x() - cone, y - h);
  wood.lineTo(tip.x() - cone, y + h);
  wood.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xf3, 0xd2, 0xa2));
  p.drawPath(wood);
  QPainterPath lead;
  lead.moveTo(tip);
  // The same factor on both axes keeps the lead's edges on those of the cone.
  lead.lineTo(tip.x() - cone * 0.35, y - h * 0.35);
  lead.lineTo(tip.x() - cone * 0.35, y + h * 0.35);
  lead.closeSubpath();
  p.setBrush(kInk);
  p.drawPath(lead);
  // Painted body, ferrule and eraser.
  const QRectF body(tip.x() - length + thickness * 1.5, y - h, length - cone - thickness * 1.5, thickness);
  QLinearGradient g(body.topLeft(), body.bottomLeft());
  g.setColorAt(0, kYellow.lighter(110));
  g.setColorAt(0.5, kYellow);
  g.setColorAt(1, kOrange);
  p.setBrush(g);
  p.drawRect(body);
  p.setBrush(QColor(0xb8, 0xbd, 0xc6));
  p.drawRect(QRectF(body.left() - thickness * 0.7, y - h, thickness * 0.7, thickness));
  p.setBrush(QColor(0xe8, 0x7a, 0x8a));
  p.drawRoundedRect(QRectF(body.left() - thickness * 1.5, y - h, thickness * 0.9, thickness), 2, 2);
  p.restore();
}

// Shrinks the font one pixel at a time and never enlarges it. It stops at 6 pixels, where the text
// may still be too wide. The font needs a pixel size, since Qt reports -1 for one set in points
// and the loop would not run.
QFont FitWidth(QFont font, const QString& text, qreal width) {
  while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > width) font.setPixelSize(font.pixelSize() - 1);
  return font;
}

}  // namespace wf::databuild::art
