/*
 * Builds small one-colour pictures in memory and returns them as the bytes of a BMP, JPEG, EMF or
 * WMF file. JPEG goes through EncodeJpeg; the other formats are written field by field with Put16
 * and Put32, low byte first. Both metafile makers collect their records before the header, because
 * the header states the total size. A test environment registered during static initialisation
 * provides the QGuiApplication before the first test runs.
 */
#include "PictureFixtures.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdint>
#include <vector>

#include "platform/JpegCodec.h"

namespace wf::test {
namespace {

// Keeps the low 16 bits, so negative numbers come out in two's complement: -12 gives F4 FF.
// MakeWmf needs this for the font height.
void Put16(std::string& out, int value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8 & 0xFF));
}
// Takes 64 bits so that sizes and values such as 0x80000008 arrive unchanged, then keeps the low
// 32.
void Put32(std::string& out, std::int64_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(v >> shift & 0xFF));
}
// Red is in the lowest byte: (255, 128, 0) gives 0x000080FF.
std::uint32_t ColorRef(QColor c) {
  return static_cast<std::uint32_t>(c.red() | c.green() << 8 | c.blue() << 16);
}

class GuiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // Static, because QGuiApplication keeps references to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    // Qt allows one application object, so one that already exists is used.
    if (!QGuiApplication::instance()) app_ = new QGuiApplication(argc, argv);
  }

 private:
  QGuiApplication* app_ = nullptr;
};

// GoogleTest takes ownership of the environment. The variable exists only so that the call runs
// before main.
[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

}  // namespace

std::string MakeBmp(int width, int height, QColor color) {
  // BMP rows are padded to a multiple of 4 bytes: width 5 needs 15 and gets 16.
  const int rowSize = (width * 3 + 3) / 4 * 4;
  std::string out = "BM";
  // 54 is the 14-byte file header plus the 40-byte info header.
  Put32(out, 54 + rowSize * height);
  Put32(out, 0);
  Put32(out, 54);
  Put32(out, 40);  // BITMAPINFOHEADER
  Put32(out, width);
  // A positive height means rows run from the bottom up, which makes no difference with one
  // colour.
  Put32(out, height);
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);  // BI_RGB
  Put32(out, rowSize * height);
  Put32(out, 3780);
  Put32(out, 3780);
  Put32(out, 0);
  Put32(out, 0);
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

std::string MakeJpeg(int width, int height, QColor color) {
  QImage image(width, height, QImage::Format_RGB888);
  image.fill(color);
  // JPEG is lossy, so the decoded colour may differ slightly from the one given.
  return EncodeJpeg(image, 90);
}

std::string MakeEmf(int width, int height, QColor color) {
  // Frame in 0.01 mm, chosen so that it rounds back to the size at 96 dpi.
  const auto frame = [](int pixels) { return (pixels * 2540 + 48) / 96; };
  std::string records;
  // EMR_CREATEBRUSHINDIRECT: handle 1, solid brush.
  Put32(records, 39), Put32(records, 24), Put32(records, 1), Put32(records, 0), Put32(records, ColorRef(color)),
      Put32(records, 0);
  // EMR_SELECTOBJECT handle 1, then the stock NULL_PEN (no outline).
  Put32(records, 37), Put32(records, 12), Put32(records, 1);
  // Without this the rectangle would be outlined by the default black pen.
  Put32(records, 37), Put32(records, 12), Put32(records, 0x80000008);
  // EMR_RECTANGLE over the whole picture.
  Put32(records, 43), Put32(records, 24), Put32(records, 0), Put32(records, 0), Put32(records, width),
      Put32(records, height);
  // EMR_EOF.
  Put32(records, 14), Put32(records, 20), Put32(records, 0), Put32(records, 16), Put32(records, 20);

  constexpr int kHeaderSize = 108;
  std::string out;
  Put32(out, 1);  // EMR_HEADER
  Put32(out, kHeaderSize);
  Put32(out, 0), Put32(out, 0), Put32(out, width - 1), Put32(out, height - 1);               // bounds
  // Bounds and frame include their last unit, hence the - 1. A width of 96 gives 2540, written as
  // 2539.
  Put32(out, 0), Put32(out, 0), Put32(out, frame(width) - 1), Put32(out, frame(height) - 1);  // frame
  Put32(out, 0x464D4520);
  Put32(out, 0x10000);
  Put32(out, kHeaderSize + static_cast<std::int64_t>(records.size()));
  // Header, brush, two selections, rectangle and end. Change it along with the records above.
  Put32(out, 6);  // records, the header included
  // The brush and the reserved handle 0.
  Put16(out, 2);  // handles
  Put16(out, 0);
  Put32(out, 0), Put32(out, 0), Put32(out, 0);  // description, palette
  Put32(out, 1920), Put32(out, 1080);           // device in pixels
  Put32(out, 508), Put32(out, 286);             // device in mm (96 dpi)
  Put32(out, 0), Put32(out, 0), Put32(out, 0);  // pixel format, OpenGL
  Put32(out, 508000), Put32(out, 285750);       // device in micrometres
  return out + records;
}

std::string MakeWmf(int width, int height, QColor color, int left, int top, const std::string& text, int textHeight) {
  std::string records;
  // The size counts 16-bit words and includes 3 for the size and function fields, so one parameter
  // gives 4.
  const auto record = [&](int function, const std::vector<int>& words) {
    Put32(records, 3 + static_cast<std::int64_t>(words.size()));
    Put16(records, function);
    for (int w : words) Put16(records, w);
  };
  const std::uint32_t ref = ColorRef(color);
  record(0x020B, {top, left});                                                  // SETWINDOWORG y, x
  record(0x020C, {height, width});                                              // SETWINDOWEXT y, x
  record(0x02FC, {0, static_cast<int>(ref & 0xFFFF), static_cast<int>(ref >> 16), 0});  // CREATEBRUSHINDIRECT
  // Objects are numbered by creation: brush 0, pen 1, font 2. Reordering the create records breaks
  // the selections.
  record(0x012D, {0});                                                          // SELECTOBJECT
  record(0x02FA, {5, 0, 0, 0, 0});                                              // CREATEPENINDIRECT PS_NULL
  record(0x012D, {1});                                                          // SELECTOBJECT
  record(0x041B, {top + height, left + width, top, left});                      // RECTANGLE b, r, t, l
  if (!text.empty()) {
    // CREATEFONTINDIRECT: height, width, escapement, orientation, weight, then
    // italic/underline, strikeout/charset, precisions, quality/pitch, face.
    std::vector<int> font = {-textHeight, 0, 0, 0, 400, 0, 0xCC << 8, 0, 0};
    const std::string face = "Liberation Sans";
    // The face name fills 32 bytes, two characters to a word, padded with zeros.
    for (std::size_t i = 0; i < 32; i += 2)
      font.push_back((i < face.size() ? static_cast<unsigned char>(face[i]) : 0) |
                     (i + 1 < face.size() ? static_cast<unsigned char>(face[i + 1]) : 0) << 8);
    record(0x02FB, font);
    record(0x012D, {2});                                                        // SELECTOBJECT font
    record(0x012E, {0x18});                                                     // SETTEXTALIGN TA_BASELINE
    // The count is in bytes. "abc" gives 3 and two words, the second padded with a zero.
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
  Put32(out, 0x9AC6CDD7);
  Put16(out, 0);
  Put16(out, left), Put16(out, top), Put16(out, left + width), Put16(out, top + height);
  Put16(out, 96);
  Put32(out, 0);
  // XOR of the ten words written so far, so it must be worked out before the checksum itself is
  // added.
  int checksum = 0;
  for (std::size_t i = 0; i < out.size(); i += 2)
    checksum ^= static_cast<unsigned char>(out[i]) | static_cast<unsigned char>(out[i + 1]) << 8;
  Put16(out, checksum);
  // METAHEADER: type, header words, version, total words, objects, largest record, 0.
  Put16(out, 1), Put16(out, 9), Put16(out, 0x300);
  // Counted in words from this header on; the 22 bytes before it are left out.
  Put32(out, 9 + static_cast<std::int64_t>(records.size()) / 2);
  Put16(out, 3);
  // A fixed upper limit: a text of n bytes takes 6 + (n + 1) / 2 words, so up to 116 bytes fit.
  Put32(out, 64);
  Put16(out, 0);
  return out + records;
}

}  // namespace wf::test
