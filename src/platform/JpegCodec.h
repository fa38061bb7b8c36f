#pragma once
// JPEG decoding and encoding with libjpeg. Corrupt data never ends the
// process: libjpeg's errors are turned into a failed call.

#include <QImage>
#include <cstdint>
#include <string>
#include <string_view>

namespace wf {

// Decodes a JPEG file held in memory into an RGB888 (or Grayscale8) image.
// Returns a null image for data that is not a decodable JPEG, whose width or
// height exceeds `maxSide`, or that announces more than `maxPixelsPerByte`
// pixels per byte of data (both checked before any pixel memory is taken).
QImage DecodeJpeg(std::string_view data, int maxSide, std::int64_t maxPixelsPerByte = 1024);

// Encodes the image as a baseline JPEG file of the given quality (1..100).
// Returns the file's bytes, or an empty string for a null image or on failure.
std::string EncodeJpeg(const QImage& image, int quality);

}  // namespace wf
