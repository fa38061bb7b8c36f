#pragma once
// Picture files built in code for tests and benchmarks: BMP, JPEG, EMF and
// placeable WMF showing a filled rectangle over the whole picture. Tests that
// draw also link GuiEnvironment.cpp, which starts a QGuiApplication.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/JpegCodec.h"

namespace wf::test {

namespace detail {
inline void Put16(std::string& out, int value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8 & 0xFF));
}
inline void Put32(std::string& out, std::int64_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(v >> shift & 0xFF));
}
inline std::uint32_t ColorRef(QColor c) { return static_cast<std::uint32_t>(c.red() | c.green() << 8 | c.blue() << 16); }
}  // namespace detail

// A 24-bit bottom-up BMP file of one colour.
inline std::string MakeBmp(int width, int height, QColor color);
// A JPEG file (quality 90) of one colour.
inline std::string MakeJpeg(int width, int height, QColor color);
// An enhanced metafile whose frame is width x height pixels at 96 dpi, filled
// with one colour by a rectangle record; with `text`, the text follows in black
// Liberation Sans of the given height.
inline std::string MakeEmf(int width, int height, QColor color, const std::string& text = {}, int textHeight = 0);
// A placeable WMF of width x height units at 96 units per inch, filled with
// one colour by a rectangle record; its logical frame starts at (left, top).
// With `text`, the text follows in black Liberation Sans of the given height.
inline std::string MakeWmf(int width, int height, QColor color, int left = 0, int top = 0, const std::string& text = {},
                    int textHeight = 0);

// Draws `draw` onto a white image of the size and returns it.
template <typename Draw>
QImage Paint(int width, int height, Draw draw);

}  // namespace wf::test

// Definitions.
namespace wf::test {

inline std::string MakeBmp(int width, int height, QColor color) {
  const int rowSize = (width * 3 + 3) / 4 * 4;
  std::string out = "BM";
  detail::Put32(out, 54 + rowSize * height);
  detail::Put32(out, 0);
  detail::Put32(out, 54);
  detail::Put32(out, 40);  // BITMAPINFOHEADER
  detail::Put32(out, width);
  detail::Put32(out, height);
  detail::Put16(out, 1);
  detail::Put16(out, 24);
  detail::Put32(out, 0);  // BI_RGB
  detail::Put32(out, rowSize * height);
  detail::Put32(out, 3780);
  detail::Put32(out, 3780);
  detail::Put32(out, 0);
  detail::Put32(out, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      out.push_back(static_cast<char>(color.blue()));
      out.push_back(static_cast<char>(color.green()));
      out.push_back(static_cast<char>(color.red()));
    }
    out.append(static_cast<std::size_t>(rowSize - width * 3), '\0');
  }
  return out;
}

inline std::string MakeJpeg(int width, int height, QColor color) {
  QImage image(width, height, QImage::Format_RGB888);
  image.fill(color);
  return EncodeJpeg(image, 90);
}

inline std::string MakeEmf(int width, int height, QColor color, const std::string& text, int textHeight) {
  using detail::Put32;
  // Frame in 0.01 mm, chosen so that it rounds back to the size at 96 dpi.
  const auto frame = [](int pixels) { return (pixels * 2540 + 48) / 96; };
  std::string records;
  int count = 1;  // the header
  const auto record = [&](std::uint32_t type, const std::vector<std::int64_t>& words, const std::string& tail = {}) {
    Put32(records, type);
    Put32(records, 8 + 4 * static_cast<std::int64_t>(words.size()) + static_cast<std::int64_t>(tail.size()));
    for (std::int64_t w : words) Put32(records, w);
    records += tail;
    ++count;
  };
  record(39, {1, 0, detail::ColorRef(color), 0});  // CREATEBRUSHINDIRECT handle 1, solid
  record(37, {1});                                 // SELECTOBJECT brush
  record(37, {0x80000008});                        // SELECTOBJECT stock NULL_PEN
  record(43, {0, 0, width, height});               // RECTANGLE over the whole picture
  if (!text.empty()) {
    // EXTCREATEFONTINDIRECTW handle 2: LOGFONTW with a UTF-16 face name.
    std::string face(64, '\0');
    const std::string name = "Liberation Sans";
    for (std::size_t i = 0; i < name.size(); ++i) face[2 * i] = name[i];
    record(82, {2, -textHeight, 0, 0, 0, 400, 0, 0}, face);
    record(37, {2});  // SELECTOBJECT font
    record(18, {1});  // SETBKMODE TRANSPARENT
    record(24, {0});  // SETTEXTCOLOR black
    std::string chars;
    for (char c : text) chars += std::string{c, '\0'};
    while (chars.size() % 4) chars += '\0';
    const auto n = static_cast<std::int64_t>(text.size());
    std::string dx;
    for (std::int64_t i = 0; i < n; ++i) Put32(dx, textHeight / 2);
    // EXTTEXTOUTW: bounds, GM_COMPATIBLE, scales, then the EMRTEXT: reference
    // point, count, string offset, options, rectangle, offset of the widths.
    record(84, {0, 0, width, height, 1, 0, 0, 2, 2, n, 76, 0, 0, 0, -1, -1, 76 + static_cast<std::int64_t>(chars.size())},
           chars + dx);
  }
  record(14, {0, 16, 20});  // EOF

  constexpr int kHeaderSize = 108;
  std::string out;
  Put32(out, 1);  // EMR_HEADER
  Put32(out, kHeaderSize);
  Put32(out, 0), Put32(out, 0), Put32(out, width - 1), Put32(out, height - 1);               // bounds
  Put32(out, 0), Put32(out, 0), Put32(out, frame(width) - 1), Put32(out, frame(height) - 1);  // frame
  Put32(out, 0x464D4520);
  Put32(out, 0x10000);
  Put32(out, kHeaderSize + static_cast<std::int64_t>(records.size()));
  Put32(out, count);
  detail::Put16(out, 3);  // handles
  detail::Put16(out, 0);
  Put32(out, 0), Put32(out, 0), Put32(out, 0);  // description, palette
  Put32(out, 1920), Put32(out, 1080);           // device in pixels
  Put32(out, 508), Put32(out, 286);             // device in mm (96 dpi)
  Put32(out, 0), Put32(out, 0), Put32(out, 0);  // pixel format, OpenGL
  Put32(out, 508000), Put32(out, 285750);       // device in micrometres
  return out + records;
}

inline std::string MakeWmf(int width, int height, QColor color, int left, int top, const std::string& text,
                           int textHeight) {
  std::string records;
  const auto record = [&](int function, const std::vector<int>& words) {
    detail::Put32(records, 3 + static_cast<std::int64_t>(words.size()));
    detail::Put16(records, function);
    for (int w : words) detail::Put16(records, w);
  };
  const std::uint32_t ref = detail::ColorRef(color);
  record(0x020B, {top, left});                                                  // SETWINDOWORG y, x
  record(0x020C, {height, width});                                              // SETWINDOWEXT y, x
  record(0x02FC, {0, static_cast<int>(ref & 0xFFFF), static_cast<int>(ref >> 16), 0});  // CREATEBRUSHINDIRECT
  record(0x012D, {0});                                                          // SELECTOBJECT
  record(0x02FA, {5, 0, 0, 0, 0});                                              // CREATEPENINDIRECT PS_NULL
  record(0x012D, {1});                                                          // SELECTOBJECT
  record(0x041B, {top + height, left + width, top, left});                      // RECTANGLE b, r, t, l
  if (!text.empty()) {
    // CREATEFONTINDIRECT: height, width, escapement, orientation, weight, then
    // italic/underline, strikeout/charset, precisions, quality/pitch, face.
    std::vector<int> font = {-textHeight, 0, 0, 0, 400, 0, 0xCC << 8, 0, 0};
    const std::string face = "Liberation Sans";
    for (std::size_t i = 0; i < 32; i += 2)
      font.push_back((i < face.size() ? static_cast<unsigned char>(face[i]) : 0) |
                     (i + 1 < face.size() ? static_cast<unsigned char>(face[i + 1]) : 0) << 8);
    record(0x02FB, font);
    record(0x012D, {2});                                                        // SELECTOBJECT font
    record(0x012E, {0x18});                                                     // SETTEXTALIGN TA_BASELINE
    std::vector<int> words = {static_cast<int>(text.size())};
    for (std::size_t i = 0; i < text.size(); i += 2)
      words.push_back(static_cast<unsigned char>(text[i]) |
                      (i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0) << 8);
    words.push_back(top + height * 3 / 4);
    words.push_back(left + 2);
    record(0x0521, words);  // TEXTOUT count, string, y, x
  }
  record(0x0000, {});                                                           // EOF

  std::string out;
  detail::Put32(out, 0x9AC6CDD7);
  detail::Put16(out, 0);
  detail::Put16(out, left), detail::Put16(out, top), detail::Put16(out, left + width), detail::Put16(out, top + height);
  detail::Put16(out, 96);
  detail::Put32(out, 0);
  int checksum = 0;
  for (std::size_t i = 0; i < out.size(); i += 2)
    checksum ^= static_cast<unsigned char>(out[i]) | static_cast<unsigned char>(out[i + 1]) << 8;
  detail::Put16(out, checksum);
  // METAHEADER: type, header words, version, total words, objects, largest record, 0.
  detail::Put16(out, 1), detail::Put16(out, 9), detail::Put16(out, 0x300);
  detail::Put32(out, 9 + static_cast<std::int64_t>(records.size()) / 2);
  detail::Put16(out, 3);
  detail::Put32(out, 64);
  detail::Put16(out, 0);
  return out + records;
}

template <typename Draw>
QImage Paint(int width, int height, Draw draw) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  draw(painter);
  painter.end();
  return image;
}

}  // namespace wf::test
