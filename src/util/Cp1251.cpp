/*
 * Converts text between Windows-1251 bytes and the UTF-16 units of QString, one byte to one unit.
 * Both directions handle ASCII and the "А".."я" block by arithmetic and turn to kHigh, or to the
 * map built from it, for the rest. The UTF-8 helpers go through QString, so the same mapping and
 * the same '?' fallback apply to them.
 */
#include "util/Cp1251.h"

#include <array>
#include <unordered_map>

namespace wf {
namespace {

// Unicode code points of bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F and
// 0x00..0x7F are ASCII. 0x98 is unassigned and maps to its C1 control.
constexpr std::array<char16_t, 64> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

char16_t ToUnicode(unsigned char b) {
  if (b < 0x80) return b;
  if (b >= 0xC0) return static_cast<char16_t>(0x0410 + (b - 0xC0));
  // The two range tests leave only 0x80..0xBF, so the index stays within 0..63: byte 0xA8 reads
  // entry 40, U+0401.
  return kHigh[b - 0x80];
}

// Built from kHigh on the first call and shared afterwards, so the two directions cannot disagree.
const std::unordered_map<char16_t, char>& ReverseHigh() {
  static const auto map = [] {
    std::unordered_map<char16_t, char> m;
    for (int i = 0; i < 64; ++i) m.emplace(kHigh[i], static_cast<char>(0x80 + i));
    return m;
  }();
  return map;
}

char FromUnicode(char16_t u) {
  if (u < 0x80) return static_cast<char>(u);
  if (u >= 0x0410 && u <= 0x044F) return static_cast<char>(0xC0 + (u - 0x0410));
  const auto& m = ReverseHigh();
  auto it = m.find(u);
  return it == m.end() ? '?' : it->second;
}

}  // namespace

QString FromCp1251(std::string_view bytes) {
  QString out;
  out.reserve(static_cast<qsizetype>(bytes.size()));
  for (char c : bytes) out.append(QChar(ToUnicode(static_cast<unsigned char>(c))));
  return out;
}

std::string ToCp1251(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  // Works on UTF-16 units, so a character stored as a surrogate pair becomes two '?'.
  for (QChar c : text) out.push_back(FromUnicode(c.unicode()));
  return out;
}

std::string Utf8ToCp1251(std::string_view utf8) {
  return ToCp1251(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::string Cp1251(const char* utf8) { return Utf8ToCp1251(utf8); }

std::string Cp1251ToUtf8(std::string_view bytes) { return FromCp1251(bytes).toStdString(); }

}  // namespace wf
