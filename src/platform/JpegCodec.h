#pragma once
// JPEG decoding and encoding with libjpeg. Corrupt data never ends the
// process: libjpeg's errors are turned into a failed call.

#include <QImage>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace wf {

// Reads the picture size from a JPEG file's header, without decoding pixels.
// False for data that is not a JPEG, whose width or height exceeds `maxSide`,
// or that announces more than `maxPixelsPerByte` pixels per byte of data.
bool ReadJpegSize(std::string_view data, int maxSide, std::int64_t maxPixelsPerByte, QSize& size);

// Decodes a JPEG file held in memory into an RGB888 (or Grayscale8) image,
// at `eighths` / 8 of its size (1..8; each side rounded up): libjpeg then
// skips the detail it would throw away, so a huge picture drawn small is
// quick and small in memory. Returns a null image where ReadJpegSize fails,
// or when decoding fails (a progressive picture whose coefficients need more
// than 256 MB, for one).
QImage DecodeJpeg(std::string_view data, int maxSide, std::int64_t maxPixelsPerByte = 1024, int eighths = 8);

// The smallest scale in eighths (1..8) at which a picture of `full` size is
// decoded at least `wanted` large in both directions (8 when it never is).
int JpegScaleFor(QSize full, QSize wanted);

// The widest and highest picture a JPEG file can hold.
inline constexpr int kMaxJpegSide = 65500;

// Gives row y (0, 1, 2, ... in order) of the picture in the layout given to
// EncodeJpegRows, valid until the next call; nullptr to give up.
using JpegRowSource = std::function<const unsigned char*(int y)>;

// How the rows handed to EncodeJpegRows lay out their pixels.
enum class JpegRowLayout {
  Rgb,    // 3 bytes a pixel: red, green, blue
  Rgb32,  // a QImage::Format_RGB32 scanline: 4 bytes a pixel (0xffRRGGBB words)
};

// Encodes a picture given row by row as a baseline JPEG file of the given
// quality (1..100), so only the rows at hand need to be in memory. Empty on
// failure or for a size JPEG cannot hold. Both layouts of the same pixels
// give the same bytes.
std::string EncodeJpegRows(int width, int height, int quality, const JpegRowSource& rows,
                           JpegRowLayout layout = JpegRowLayout::Rgb);

// Encodes the image as a baseline JPEG file of the given quality (1..100).
// Returns the file's bytes, or an empty string for a null image or on failure.
std::string EncodeJpeg(const QImage& image, int quality);

}  // namespace wf
