/*
 * Turns a cell shape and its box into painter calls: DrawCellShape takes the corners of the
 * polygon shapes from CellShapePolygon and draws the ellipse and the rectangles itself.
 */
#include "render/CellShapes.h"

#include <QPainter>
#include <cmath>

#include "render/Units.h"

namespace wf {

namespace {
// 2 + sqrt(2): the cut of a regular octagon of the cell's width.
constexpr double kOctagonCut = 3.4142135623730950488;
}  // namespace

QPolygon CellShapePolygon(CellShape shape, int x, int y, int w, int h) {
  QPolygon p;
  switch (shape) {
    case CellShape::Triangle:
      p << QPoint(x, y + h) << QPoint(x + w / 2, y) << QPoint(x + w, y + h);
      break;
    case CellShape::Hexagon:
      p << QPoint(x + w / 2, y) << QPoint(x + w, y + h / 4) << QPoint(x + w, y + h / 4 + h / 2)
        << QPoint(x + w / 2, y + h) << QPoint(x, y + h / 4 + h / 2) << QPoint(x, y + h / 4);
      break;
    case CellShape::Octagon: {
      // For a width of 100, a is 29, so the top edge runs from 29 to 71, about as long as the
      // slanted sides.
      const int a = RoundEven(w / kOctagonCut), b = RoundEven(h / kOctagonCut);
      p << QPoint(x + a, y) << QPoint(x + w - a, y) << QPoint(x + w, y + b) << QPoint(x + w, y + h - b)
        << QPoint(x + w - a, y + h) << QPoint(x + a, y + h) << QPoint(x, y + h - b) << QPoint(x, y + b);
      break;
    }
    default:
      break;
  }
  return p;
}

int CornerDiameter(int roundPercent, int w) { return RoundEven(roundPercent * static_cast<double>(w) / 100.0); }

void DrawCellShape(QPainter& painter, CellShape shape, int x, int y, int w, int h, int roundPercent) {
  const QRectF rect(x, y, w, h);
  switch (shape) {
    case CellShape::Ellipse:
      painter.drawEllipse(rect);
      return;
    case CellShape::Triangle:
    case CellShape::Hexagon:
    case CellShape::Octagon:
      painter.drawPolygon(CellShapePolygon(shape, x, y, w, h));
      return;
    default: {
      // The diameter follows the width alone, so corners stay circular in a cell that is not
      // square: 20 percent of 50 gives 10, radii of 5. A diameter that rounds to 0 gives the plain
      // rectangle.
      const int r = CornerDiameter(roundPercent, w);
      if (r > 0) {
        // Qt takes radii, the corner ellipse is r x r.
        painter.drawRoundedRect(rect, r / 2.0, r / 2.0);
      } else {
        painter.drawRect(rect);
      }
    }
  }
}

}  // namespace wf
