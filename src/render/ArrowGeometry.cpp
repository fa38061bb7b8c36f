/*
 * Builds each arrow as one open polyline of integer points, so a single stroke can draw it.
 * ArrowPolyline rejects bad kinds, takes the two ends of the leg from LegOf and lets ShaftAndHead
 * append the rest from the leg's end.
 */
#include "render/ArrowGeometry.h"

#include <cmath>

#include "render/Units.h"
#include <numbers>

namespace wf {

namespace {


struct Leg {
  QPoint from;
  QPoint to;
  bool bent;
};

// Where the arrow of a kind starts and where its leg ends (start and end are
// the same point for the straight arrows).
Leg LegOf(ArrowAxis axis, int kind, int l1) {
  switch (kind) {
    case 1:
      return axis == ArrowAxis::Down ? Leg{{50, 0}, {50, 0}, false} : Leg{{50, 0}, {50, l1}, true};
    case 2: return {{0, 0}, {l1, l1}, true};
    case 3:
      return axis == ArrowAxis::Down ? Leg{{0, 50}, {l1, 50}, true} : Leg{{0, 50}, {0, 50}, false};
    case 4: return {{0, 100}, {l1, 100 - l1}, true};
    case 5: return {{100, 100}, {100 - l1, 100 - l1}, true};
    case 6:
      return axis == ArrowAxis::Down ? Leg{{100, 50}, {100 - l1, 50}, true} : Leg{{50, 100}, {50, 100 - l1}, true};
    default: return {{100, 0}, {100 - l1, l1}, true};  // kind 7
  }
}

}  // namespace

QPolygon ShaftAndHead(ArrowAxis axis, QPoint from, int n, const ArrowShape& shape) {
  const double radians = shape.angle * std::numbers::pi / 180.0;
  const int c = RoundEven(std::cos(radians) * shape.len3);
  const int s = RoundEven(std::sin(radians) * shape.len3);
  const int x = from.x(), y = from.y();
  QPolygon p;
  if (axis == ArrowAxis::Down) {
    const QPoint tip(x, y + n);
    // With the default shape, Down and kind 2, the shaft runs from (40, 40) to a tip at (40, 70);
    // c is 13, so the barbs lie at y 57 and the notch at 63.
    p << from << tip << QPoint(x - s, tip.y() - c) << QPoint(x, tip.y() - shape.len4) << QPoint(x + s, tip.y() - c)
      << tip;
  } else {
    const QPoint tip(x + n, y);
    p << from << tip << QPoint(tip.x() - c, y - s) << QPoint(tip.x() - shape.len4, y) << QPoint(tip.x() - c, y + s)
      << tip;
  }
  return p;
}

QPolygon ArrowPolyline(ArrowAxis axis, int kind, const ArrowShape& shape) {
  if (kind < 1 || kind > 7) return {};
  const Leg leg = LegOf(axis, kind, shape.len1);
  QPolygon line;
  // ShaftAndHead puts out its own start point, so a straight arrow adds nothing here; adding it
  // would double the first point.
  if (leg.bent) line << leg.from;
  line += ShaftAndHead(axis, leg.to, leg.bent ? shape.len2 : shape.len1, shape);
  return line;
}

}  // namespace wf
