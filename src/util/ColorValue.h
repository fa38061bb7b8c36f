#pragma once
// A colour of the style settings: a screen RGB value or a printing CMYK value.

#include <cstdint>

namespace wf {

enum class ColorModel : std::uint8_t { Rgb = 0, Cmyk = 1 };

struct TColorValue {
  std::int32_t value = 0;  // RGB: red bits 0..7, green 8..15, blue 16..23. CMYK: K 0..7, Y 8..15, M 16..23, C 24..31
  std::uint8_t model = 0;  // 0 RGB, 1 CMYK; any other value is taken as RGB
  std::uint8_t spare[3] = {0, 0, 0};
};

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const Rgb&) const = default;
};

TColorValue MakeColorValue(std::int32_t rgb);
Rgb ColorValueToRGB(const TColorValue& colour);
// The screen colour as a Windows RGB value (red in the low byte).
std::int32_t ColorValueToColor(const TColorValue& colour);

}  // namespace wf
