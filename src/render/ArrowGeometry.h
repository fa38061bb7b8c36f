#pragma once
// The drawn arrows: polylines on the 100 x 100 canvas that stands for one
// letter cell, from the arrow geometry of the style (lengths in percent of the
// cell, head angle in degrees).

#include <QPolygon>

namespace wf {

struct ArrowShape {
  int len1 = 40;   // straight shaft, or the first leg of a bent arrow
  int len2 = 30;   // shaft after the bend
  int len3 = 15;   // each side of the head
  int len4 = 7;    // depth of the notch at the back of the head
  int angle = 30;  // between the shaft and each side of the head
};

enum class ArrowAxis { Down, Across };

// The whole arrow of `kind` (1..7) as one polyline: the leg of a bent arrow,
// then the shaft, then the head (tip, barb, notch, barb, tip). An empty
// polygon for a kind outside 1..7.
QPolygon ArrowPolyline(ArrowAxis axis, int kind, const ArrowShape& shape);

// Shaft of length n from (x, y) ending in a head, pointing down or right.
QPolygon ShaftAndHead(ArrowAxis axis, QPoint from, int n, const ArrowShape& shape);

}  // namespace wf
