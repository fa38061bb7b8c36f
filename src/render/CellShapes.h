#pragma once
// The figures of the cell shapes, with the current pen and brush.

#include <QPolygon>
#include <QRect>

#include "template/TemplateStyle.h"

class QPainter;

namespace wf {

// The corners of the triangle, hexagon or octagon over (x, y, w, h); empty for
// the rounded rectangle and the ellipse.
QPolygon CellShapePolygon(CellShape shape, int x, int y, int w, int h);

// The corner ellipse of a rounded cell: round(roundPercent x w / 100).
int CornerDiameter(int roundPercent, int w);

// Draws the shape over (x, y, w, h); unknown shapes draw the plain rectangle.
void DrawCellShape(QPainter& painter, CellShape shape, int x, int y, int w, int h, int roundPercent);

}  // namespace wf
