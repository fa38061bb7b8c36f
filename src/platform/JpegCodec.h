#pragma once
// JPEG decoding and encoding with libjpeg. Corrupt data never ends the
// process: libjpeg's errors are turned into a failed call.

#include <QImage>
#include <cstddef>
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

// The colour conversion and downsampling the encoder does first, done apart
// so that other threads can do it: a picture in libjpeg's own 4:2:0 YCbCr
// planes, one row of blocks (16 picture rows) at a time. A block row's planes
// are 16 luma rows of LumaWidth bytes, then 8 blue- and 8 red-difference rows
// of ChromaWidth bytes, widths padded to whole blocks.
namespace jpeg_planes {
int LumaWidth(int width);
int ChromaWidth(int width);
std::size_t BlockRowBytes(int width);
// Converts the RGB32 rows of one block row (`count` rows from `first`, each
// `stride` bytes on) into its planes at `out`, computed as libjpeg computes
// them. `count` is 16 but for the picture's last block row, which is padded
// as libjpeg pads the bottom of a picture. `out` may lie in the rows' own
// memory as long as it ends before `first`.
void ConvertRgb32(int width, const unsigned char* first, std::ptrdiff_t stride, int count, unsigned char* out);
}  // namespace jpeg_planes

// Gives the planes of block row `blockRow` (0, 1, 2, ... in order), valid
// until the next call; nullptr to give up.
using JpegBlockRowSource = std::function<const unsigned char*(int blockRow)>;

// Encodes a picture given as block rows of planes: the bytes EncodeJpegRows
// gives for the RGB32 rows the planes were converted from.
std::string EncodeJpegPlanes(int width, int height, int quality, const JpegBlockRowSource& blockRows);

// Encodes the image as a baseline JPEG file of the given quality (1..100).
// Returns the file's bytes, or an empty string for a null image or on failure.
std::string EncodeJpeg(const QImage& image, int quality);

}  // namespace wf
