/*
 * Unpacks colours held as one 32-bit integer, turning CMYK into RGB by subtraction, and packs the
 * result into the red-low form that the screen takes.
 */
#include "util/ColorValue.h"

namespace wf {

TColorValue MakeColorValue(std::int32_t rgb) {
  TColorValue c;
  c.value = rgb;
  c.model = 0;
  return c;
}

Rgb ColorValueToRGB(const TColorValue& colour) {
  auto v = static_cast<std::uint32_t>(colour.value);
  auto byte = [v](int shift) { return static_cast<int>((v >> shift) & 0xFF); };
  if (colour.model != 1) return {static_cast<std::uint8_t>(byte(0)), static_cast<std::uint8_t>(byte(8)),
                                 static_cast<std::uint8_t>(byte(16))};
  const int c = byte(24), m = byte(16), y = byte(8), k = byte(0);
  if (c == 0 && m == 0 && y == 0) {
    auto grey = static_cast<std::uint8_t>(255 - k);
    return {grey, grey, grey};
  }
  // Ink and black are added and the sum is capped, so a channel can't wrap: ink 100 with k 55
  // gives 100, ink 200 with k 100 gives 0.
  auto channel = [k](int ink) { return static_cast<std::uint8_t>(ink + k > 254 ? 0 : 255 - ink - k); };
  return {channel(c), channel(m), channel(y)};
}

std::int32_t ColorValueToColor(const TColorValue& colour) {
  if (colour.model != 1) return colour.value;
  Rgb rgb = ColorValueToRGB(colour);
  return rgb.red + 256 * rgb.green + 65536 * rgb.blue;
}

}  // namespace wf
