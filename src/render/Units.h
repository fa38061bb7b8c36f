#pragma once
// Shared rounding and unit helpers of the renderer.

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPaintDevice>
#include <QString>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "util/ColorValue.h"

namespace wf {

// One point of font size in drawing units.
inline constexpr double kUnitsPerPoint = 3.58;

// Nearest integer, halves to the even neighbour; values beyond the int range
// (and NaN) end at its limits.
inline int RoundEven(double v) {
  const double r = std::nearbyint(v);
  if (r >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (!(r > static_cast<double>(std::numeric_limits<int>::min()))) return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}

// The bytes without leading and trailing control characters and spaces.
inline std::string TrimBytes(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return std::string(s);
}

inline QColor ScreenColour(const TColorValue& c) {
  const Rgb rgb = ColorValueToRGB(c);
  return QColor(rgb.red, rgb.green, rgb.blue);
}

// Draws one line of text with its baseline starting at `baseline`. The
// crossword is drawn both into vector recordings and straight onto images;
// a recording lays its text out again when it is played, on a baseline moved
// by the difference between the whole-pixel and the exact ascent. Drawn
// straight, the text takes that same way, so both give the same pixels.
inline void DrawTextLine(QPainter& painter, QPointF baseline, const QString& text) {
  const QPaintDevice* device = painter.device();
  if (device && device->devType() == QInternal::Picture) {
    painter.drawText(baseline, text);
    return;
  }
  const QFontMetrics metrics(painter.font());
  painter.drawText(QRectF(QPointF(baseline.x(), baseline.y() - metrics.ascent()), QSizeF(1, 1)),
                   Qt::TextSingleLine | Qt::TextDontClip | Qt::TextForceLeftToRight, text);
}

}  // namespace wf
