// Arrow polylines and cell shapes.

#include <gtest/gtest.h>

#include "render/ArrowGeometry.h"
#include "render/CellShapes.h"

namespace wf {
namespace {

// Pins the exact points and sizes that ArrowPolyline, CellShapePolygon and CornerDiameter return.
// Arrow points are read by index: the start, a bend if there is one, the tip, then barb, notch,
// barb and the tip again. A change in point order therefore breaks these tests as surely as a
// change in length.
TEST(ArrowGeometry, StraightDownArrowOfTheBuiltInStyle) {
  const QPolygon p = ArrowPolyline(ArrowAxis::Down, 1, ArrowShape{});
  ASSERT_EQ(p.size(), 6);
  EXPECT_EQ(p[0], QPoint(50, 0));
  EXPECT_EQ(p[1], QPoint(50, 40));  // tip
  EXPECT_EQ(p[3], QPoint(50, 33));  // notch
  EXPECT_EQ(p[5], QPoint(50, 40));
  EXPECT_EQ(p[2].y(), 27);  // barbs 13 above the tip
  EXPECT_EQ(p[4].y(), 27);
  EXPECT_EQ(p[2].x() + p[4].x(), 100);  // symmetric about the shaft
  EXPECT_LT(p[2].x(), 50);
}

TEST(ArrowGeometry, BentArrowsStartAtTheirCornerAndEndAfterTheBend) {
  const ArrowShape shape{40, 30, 15, 7, 30};
  struct Case {
    ArrowAxis axis;
    int kind;
    QPoint start, bend, tip;
  };
  // With lengths 40 and 30, Across kind 7 leaves (100, 0), goes 40 along both axes to (60, 40),
  // then 30 right to (90, 40). Down kinds end 30 below their bend instead.
  const Case cases[] = {
      {ArrowAxis::Down, 2, {0, 0}, {40, 40}, {40, 70}},
      {ArrowAxis::Down, 3, {0, 50}, {40, 50}, {40, 80}},
      {ArrowAxis::Down, 5, {100, 100}, {60, 60}, {60, 90}},
      {ArrowAxis::Down, 6, {100, 50}, {60, 50}, {60, 80}},
      {ArrowAxis::Across, 1, {50, 0}, {50, 40}, {80, 40}},
      {ArrowAxis::Across, 4, {0, 100}, {40, 60}, {70, 60}},
      {ArrowAxis::Across, 6, {50, 100}, {50, 60}, {80, 60}},
      {ArrowAxis::Across, 7, {100, 0}, {60, 40}, {90, 40}},
  };
  for (const Case& c : cases) {
    const QPolygon p = ArrowPolyline(c.axis, c.kind, shape);
    // One point more than a straight arrow, for the bend. The assertion stops the test before p[6]
    // could be read out of range.
    ASSERT_EQ(p.size(), 7) << c.kind;
    EXPECT_EQ(p[0], c.start) << c.kind;
    EXPECT_EQ(p[1], c.bend) << c.kind;
    EXPECT_EQ(p[2], c.tip) << c.kind;
    EXPECT_EQ(p[6], c.tip) << c.kind;
  }
}

TEST(ArrowGeometry, StraightAcrossArrowPointsRight) {
  const QPolygon p = ArrowPolyline(ArrowAxis::Across, 3, ArrowShape{});
  ASSERT_EQ(p.size(), 6);
  EXPECT_EQ(p[0], QPoint(0, 50));
  EXPECT_EQ(p[1], QPoint(40, 50));
  EXPECT_EQ(p[3], QPoint(33, 50));
  EXPECT_EQ(p[2].x(), 27);
  // Kind 0 has no arrow and gives an empty polygon.
  EXPECT_TRUE(ArrowPolyline(ArrowAxis::Across, 0, ArrowShape{}).isEmpty());
}

TEST(CellShapes, PolygonsOfTheShapes) {
  // The offset is added to the points: the apex is at x = 10 + 100 / 2 = 60, the base at y = 20 +
  // 100 = 120.
  EXPECT_EQ(CellShapePolygon(CellShape::Triangle, 10, 20, 100, 100), QPolygon({{10, 120}, {60, 20}, {110, 120}}));
  EXPECT_EQ(CellShapePolygon(CellShape::Hexagon, 0, 0, 100, 100),
            QPolygon({{50, 0}, {100, 25}, {100, 75}, {50, 100}, {0, 75}, {0, 25}}));
  // Cut of 100 / 3.414.. = 29.3 -> 29.
  EXPECT_EQ(CellShapePolygon(CellShape::Octagon, 0, 0, 100, 100),
            QPolygon({{29, 0}, {71, 0}, {100, 29}, {100, 71}, {71, 100}, {29, 100}, {0, 71}, {0, 29}}));
  EXPECT_TRUE(CellShapePolygon(CellShape::RoundRect, 0, 0, 100, 100).isEmpty());
}

TEST(CellShapes, CornerDiameterFollowsRound) {
  // The first argument acts as a percentage: 25 of 300 gives 75.
  EXPECT_EQ(CornerDiameter(50, 100), 50);
  EXPECT_EQ(CornerDiameter(0, 100), 0);
  EXPECT_EQ(CornerDiameter(25, 300), 75);
}

}  // namespace
}  // namespace wf
