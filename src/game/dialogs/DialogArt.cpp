/*
 * Paints the dialogs' button icons and the product logo with QPainter, and holds a few looks the
 * dialogs share. An icon function hands a painting lambda to DrawIcon, which runs it once for each
 * pixmap size on a painter scaled from the 64-unit grid, so the lambda must give the same picture
 * on every run. ProductLogo paints straight into one pixmap of double density instead. Nothing is
 * kept between calls.
 */
#include "game/dialogs/DialogArt.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QWidget>
#include <QRadialGradient>
#include <functional>

#include "platform/DrawFitted.h"
#include "util/ConstRus.h"

namespace wf {
namespace {

// Every icon is drawn on a 64 x 64 grid; Qt scales the pixmap for the button.
constexpr int kArtSide = 64;

// Renders the same drawing at 32, 64 and 128 pixels, so Qt can pick a close size instead of
// stretching one bitmap. At 32 the scale is 0.5 and at 128 it is 2.
QIcon DrawIcon(const std::function<void(QPainter&)>& draw) {
  QIcon icon;
  for (int side : {32, 64, 128}) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / double(kArtSide), side / double(kArtSide));
    draw(painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

void DrawTick(QPainter& p, const QColor& fill, const QColor& edge) {
  QPainterPath tick;
  tick.moveTo(8, 34);
  tick.lineTo(18, 24);
  tick.lineTo(27, 34);
  tick.lineTo(49, 10);
  tick.lineTo(58, 19);
  tick.lineTo(27, 52);
  tick.closeSubpath();
  QLinearGradient shade(0, 10, 0, 52);
  shade.setColorAt(0, fill.lighter(140));
  shade.setColorAt(1, fill);
  p.setPen(QPen(edge, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(shade);
  p.drawPath(tick);
}

}  // namespace

QIcon CertainIcon() {
  return DrawIcon([](QPainter& p) { DrawTick(p, QColor(30, 90, 220), QColor(10, 40, 120)); });
}

QIcon DoubtfulIcon() {
  return DrawIcon([](QPainter& p) {
    DrawTick(p, QColor(235, 190, 20), QColor(150, 105, 0));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(30);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QPen(QColor(150, 105, 0), 1));
    QPainterPath mark;
    // The question mark is added as an outline standing on the baseline y 60, so it can be filled
    // and edged in different colours.
    mark.addText(40, 60, font, QStringLiteral("?"));
    p.setBrush(QColor(255, 230, 90));
    p.setPen(QPen(QColor(120, 80, 0), 2));
    p.drawPath(mark);
  });
}

QIcon HintIcon() {
  return DrawIcon([](QPainter& p) {
    // Rays.
    p.setPen(QPen(QColor(240, 170, 0), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32, 2), QPointF(32, 7));
    p.drawLine(QPointF(9, 12), QPointF(13, 16));
    p.drawLine(QPointF(55, 12), QPointF(51, 16));
    p.drawLine(QPointF(3, 30), QPointF(8, 30));
    p.drawLine(QPointF(61, 30), QPointF(56, 30));
    // Bulb.
    QRadialGradient glow(28, 24, 22);
    glow.setColorAt(0, QColor(255, 255, 210));
    glow.setColorAt(1, QColor(255, 205, 40));
    p.setBrush(glow);
    p.setPen(QPen(QColor(170, 110, 0), 2.5));
    QPainterPath bulb;
    bulb.moveTo(24, 46);
    bulb.cubicTo(24, 38, 13, 36, 13, 27);
    bulb.cubicTo(13, 16, 22, 10, 32, 10);
    bulb.cubicTo(42, 10, 51, 16, 51, 27);
    bulb.cubicTo(51, 36, 40, 38, 40, 46);
    bulb.closeSubpath();
    p.drawPath(bulb);
    // Base.
    p.setBrush(QColor(150, 150, 160));
    p.setPen(QPen(QColor(70, 70, 80), 2));
    p.drawRoundedRect(QRectF(23, 47, 18, 6), 2, 2);
    p.drawRoundedRect(QRectF(25, 54, 14, 6), 2, 2);
  });
}

QIcon ClearIcon() {
  return DrawIcon([](QPainter& p) {
    // With the origin in the middle of the grid, the eraser can be laid out around (0, 0) and
    // turns about its own centre.
    p.translate(32, 32);
    p.rotate(-35);
    QLinearGradient body(-24, 0, 24, 0);
    body.setColorAt(0, QColor(250, 120, 140));
    // Two stops 0.01 apart make a sharp edge between the colours: over the 48 units from -24 to 24
    // they fall at x -2.4 and about -1.9.
    body.setColorAt(0.45, QColor(250, 120, 140));
    body.setColorAt(0.46, QColor(90, 140, 230));
    body.setColorAt(1, QColor(60, 100, 200));
    p.setBrush(body);
    p.setPen(QPen(QColor(60, 40, 60), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawRoundedRect(QRectF(-25, -11, 50, 22), 4, 4);
    p.resetTransform();
    p.setPen(QPen(QColor(120, 120, 120), 2, Qt::DashLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 60), QPointF(58, 60));
  });
}

QIcon StartIcon() {
  return DrawIcon([](QPainter& p) {
    auto figure = [&p](double x, const QColor& colour) {
      p.setBrush(colour);
      p.setPen(QPen(colour.darker(170), 2));
      p.drawEllipse(QPointF(x, 18), 9, 9);
      QPainterPath body;
      body.moveTo(x - 15, 58);
      body.cubicTo(x - 15, 36, x - 8, 30, x, 30);
      body.cubicTo(x + 8, 30, x + 15, 36, x + 15, 58);
      body.closeSubpath();
      p.drawPath(body);
    };
    // The bodies reach 15 units to each side, so they span 5 to 35 and 29 to 59; the second
    // figure, drawn later, covers the first where they overlap.
    figure(20, QColor(60, 120, 230));
    figure(44, QColor(230, 70, 60));
  });
}

QPixmap ProductLogo(int width, int height) {
  // Twice the pixels with a device pixel ratio of 2 keep the painter's coordinates at `width` by
  // `height` while the lines stay sharp on dense screens.
  QPixmap pixmap(width * 2, height * 2);
  pixmap.setDevicePixelRatio(2);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box(1, 1, width - 2, height - 2);
  QLinearGradient back(box.topLeft(), box.bottomLeft());
  back.setColorAt(0, QColor(255, 214, 80));
  back.setColorAt(1, QColor(245, 140, 30));
  p.setBrush(back);
  p.setPen(QPen(QColor(160, 80, 10), 1.5));
  p.drawRoundedRect(box, 9, 9);
  // The first letter stands in a crossword cell, the rest follows it.
  const QString name = Text(msg::kMainCaption);
  const double cell = height * 0.56;
  const QRectF cellBox(7, (height - cell) / 2, cell, cell);
  p.setBrush(Qt::white);
  p.setPen(QPen(QColor(30, 50, 120), 1.5));
  p.drawRect(cellBox);
  QFont cellFont(QStringLiteral("Arial"));
  cellFont.setPixelSize(int(cell * 0.78));
  cellFont.setBold(true);
  p.setFont(cellFont);
  p.setPen(QColor(30, 60, 200));
  p.drawText(cellBox, Qt::AlignCenter, name.left(1));
  // The rest of the name as large as fits beside the cell.
  const QRectF textBox(cellBox.right() + 3, 0, width - cellBox.right() - 10, height);
  QFont font(QStringLiteral("Arial"));
  font.setBold(true);
  int pixels = int(height * 0.5);
  // Tries sizes from half the height downwards and stops at the first that fits. The floor of 8 is
  // taken unmeasured, however long the name is.
  for (; pixels > 8; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetricsF(font).horizontalAdvance(name.mid(1)) <= textBox.width()) break;
  }
  // Needed when no try fits: the last one tested 9, while `pixels` has dropped to 8.
  font.setPixelSize(pixels);
  p.setFont(font);
  p.setPen(QColor(120, 40, 0, 110));
  p.drawText(textBox.translated(1, 1), Qt::AlignVCenter | Qt::AlignLeft, name.mid(1));
  p.setPen(QColor(140, 0, 60));
  p.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft, name.mid(1));
  p.end();
  return pixmap;
}

void DrawPlayerImage(QPainter& painter, const QRect& box, const QColor& face, const QImage& picture) {
  painter.fillRect(box, face);
  if (picture.isNull()) return;
  const QRect target = FittedRect(picture.width(), picture.height(), box, false);
  if (!target.isEmpty()) painter.drawImage(target, picture);
}

void SetNavyText(QWidget& label) {
  // Only the active and inactive groups are changed, so the disabled group keeps its own colour.
  QPalette palette = label.palette();
  palette.setColor(QPalette::Active, QPalette::WindowText, QColor(0, 0, 128));
  palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0, 0, 128));
  label.setPalette(palette);
}

// Uses the window's current size, so set the size before calling. Without a primary screen the
// window stays where it is.
void CentreOnScreen(QWidget& window) {
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    window.move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), screen->availableGeometry()).topLeft());
}

QFont DialogFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(11);
  return font;
}

}  // namespace wf
