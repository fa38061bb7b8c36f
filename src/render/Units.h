#pragma once
// Shared rounding and unit helpers of the renderer.

#include <QColor>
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

}  // namespace wf
