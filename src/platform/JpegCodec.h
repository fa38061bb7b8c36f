#pragma once
// JPEG decoding and encoding with libjpeg. Corrupt data never ends the
// process: libjpeg's errors are turned into a failed call.

#include <QImage>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace wf {

// Decodes a JPEG file held in memory into an RGB888 (or Grayscale8) image.
// Returns a null image for data that is not a decodable JPEG, whose width or
// height exceeds `maxSide`, or that announces more than `maxPixelsPerByte`
// pixels per byte of data (both checked before any pixel memory is taken).
QImage DecodeJpeg(std::string_view data, int maxSide, std::int64_t maxPixelsPerByte = 1024);

// The widest and highest picture a JPEG file can hold.
inline constexpr int kMaxJpegSide = 65500;

// Gives row y (0, 1, 2, ... in order) of the picture as width x 3 bytes of
// RGB, valid until the next call; nullptr to give up.
using JpegRowSource = std::function<const unsigned char*(int y)>;

// Encodes a picture given row by row as a baseline JPEG file of the given
// quality (1..100), so only the rows at hand need to be in memory. Empty on
// failure or for a size JPEG cannot hold.
std::string EncodeJpegRows(int width, int height, int quality, const JpegRowSource& rows);

// Encodes the image as a baseline JPEG file of the given quality (1..100).
// Returns the file's bytes, or an empty string for a null image or on failure.
std::string EncodeJpeg(const QImage& image, int quality);

}  // namespace wf
