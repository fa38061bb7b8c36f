#include "platform/Metafile.h"

#include <QByteArray>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

extern "C" {
#include <emf2svg.h>
}

#include "platform/WmfPlayer.h"

namespace wf {
namespace {

constexpr char kRecordingSignature[8] = {'W', 'F', 'Q', 'P', 'I', 'C', '1', '\0'};
constexpr std::uint32_t kEmfHeaderType = 1;
constexpr std::uint32_t kEmfSignature = 0x464D4520;  // " EMF"
constexpr std::uint32_t kEmfEndOfFile = 14;
constexpr std::size_t kEmfHeaderMinSize = 88;
constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kPlaceableHeaderSize = 22;
constexpr std::size_t kWmfHeaderSize = 18;

// Little-endian fields of the file headers.
std::uint16_t ReadU16(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}
std::int16_t ReadI16(std::string_view b, std::size_t at) { return static_cast<std::int16_t>(ReadU16(b, at)); }
std::uint32_t ReadU32(std::string_view b, std::size_t at) {
  return ReadU16(b, at) | static_cast<std::uint32_t>(ReadU16(b, at + 2)) << 16;
}
std::int32_t ReadI32(std::string_view b, std::size_t at) { return static_cast<std::int32_t>(ReadU32(b, at)); }
void AppendI32(std::string& out, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(v >> shift & 0xFF));
}

// a * b / c rounded half away from zero, as Windows' MulDiv (c > 0).
std::int64_t MulDiv(std::int64_t a, std::int64_t b, std::int64_t c) {
  const std::int64_t product = a * b;
  return (product >= 0 ? product + c / 2 : product - c / 2) / c;
}

// Pixels at 96 dpi of a length in 0.01 mm.
int HundredthsMmToPixels(std::int64_t length) {
  return static_cast<int>(std::clamp<std::int64_t>(MulDiv(length, 96, 2540), -1, 1 << 30));
}

bool SizeAllowed(QSize size, int maxSide) {
  return size.width() > 0 && size.height() > 0 && size.width() <= maxSide && size.height() <= maxSide;
}

// Replays SVG text into a recording of `size`, its view box mapped onto `target`.
bool SvgToPicture(const QByteArray& svg, QSize size, const QRectF& target, QPicture& picture) {
  QSvgRenderer renderer;
  if (!renderer.load(svg) || !renderer.isValid()) return false;
  QPicture recorded;
  QPainter painter(&recorded);
  renderer.render(&painter, target);
  painter.end();
  recorded.setBoundingRect(QRect(QPoint(0, 0), size));
  picture = recorded;
  return true;
}

// libemf2svg copies a text record into CDATA as it stands, so a text holding
// "]]>" becomes markup, such as an <image> of a local file, that QtSvg would
// load. The SVG is used only when everything it refers to is inside it:
// links to its own elements ("#id") and embedded "data:" pictures; no
// document type (entities), no style sheet imports, no url() to elsewhere.
bool SvgRefersOnlyToItself(const QByteArray& svg) {
  static const QRegularExpression foreignUrl(QStringLiteral(R"(url\s*\(\s*['"]?\s*(?!#))"),
                                             QRegularExpression::CaseInsensitiveOption);
  QXmlStreamReader reader(svg);
  bool inStyleSheet = false;
  while (!reader.atEnd()) {
    switch (reader.readNext()) {
      case QXmlStreamReader::DTD:
      case QXmlStreamReader::EntityReference:
        return false;
      case QXmlStreamReader::StartElement:
        inStyleSheet = reader.name() == QLatin1String("style");
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
          const QStringView value = attribute.value().trimmed();
          if (attribute.name() == QLatin1String("href") && !value.startsWith(QLatin1Char('#')) &&
              !value.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
            return false;
          if (foreignUrl.match(value).hasMatch()) return false;
        }
        break;
      case QXmlStreamReader::EndElement:
        inStyleSheet = false;
        break;
      case QXmlStreamReader::Characters:
        if (inStyleSheet && reader.text().contains(QLatin1String("@import"), Qt::CaseInsensitive)) return false;
        break;
      default:
        break;
    }
  }
  return !reader.hasError();
}

constexpr std::size_t kConverterSlack = 64 * 1024;

// The converter trusts some header fields and record sizes: the copy it gets
// has no description (which it reads past), and ends after the last record
// that lies wholly inside the data (or at the end-of-file record).
std::string SanitizedEmf(std::string_view emf) {
  std::string copy(emf);
  const auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) copy[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i) & 0xFF);
  };
  put32(60, 0);  // nDescription
  put32(64, 0);  // offDescription
  std::size_t pos = ReadU32(copy, 4);
  std::uint32_t records = 1;
  while (pos + 8 <= copy.size()) {
    const std::uint32_t type = ReadU32(copy, pos), size = ReadU32(copy, pos + 4);
    if (size < 8 || size % 4 != 0 || size > copy.size() - pos) break;
    pos += size;
    ++records;
    if (type == kEmfEndOfFile) break;
  }
  copy.resize(pos);
  put32(48, static_cast<std::uint32_t>(pos));  // nBytes
  put32(52, records);                         // nRecords
  return copy;
}

bool DecodeEmf(std::string_view bytes, int maxSide, QPicture& picture, QSize& size) {
  if (bytes.size() < kEmfHeaderMinSize || ReadU32(bytes, 0) != kEmfHeaderType || ReadU32(bytes, 40) != kEmfSignature)
    return false;
  const std::uint32_t headerSize = ReadU32(bytes, 4);
  const std::uint32_t totalSize = ReadU32(bytes, 48);
  if (headerSize < kEmfHeaderMinSize || headerSize > bytes.size() || totalSize < headerSize ||
      totalSize > bytes.size())
    return false;
  // The frame, in 0.01 mm, gives the picture's size; its width is right - left.
  const double frameLeft = ReadI32(bytes, 24), frameTop = ReadI32(bytes, 28);
  const double frameWidth = ReadI32(bytes, 32) - frameLeft;
  const double frameHeight = ReadI32(bytes, 36) - frameTop;
  size = QSize(HundredthsMmToPixels(static_cast<std::int64_t>(frameWidth)),
               HundredthsMmToPixels(static_cast<std::int64_t>(frameHeight)));
  if (!SizeAllowed(size, maxSide)) return false;

  // The drawing's bounds in device units, and the device's units per mm.
  const double boundsLeft = ReadI32(bytes, 8), boundsTop = ReadI32(bytes, 12);
  const double boundsWidth = ReadI32(bytes, 16) - boundsLeft;
  const double boundsHeight = ReadI32(bytes, 20) - boundsTop;
  const double deviceX = ReadI32(bytes, 72), deviceY = ReadI32(bytes, 76);
  const double millimetresX = ReadI32(bytes, 80), millimetresY = ReadI32(bytes, 84);
  const double unitsPerMmX = deviceX > 0 && millimetresX > 0 ? deviceX / millimetresX : 96.0 / 25.4;
  const double unitsPerMmY = deviceY > 0 && millimetresY > 0 ? deviceY / millimetresY : 96.0 / 25.4;
  if (!(boundsWidth > 0 && boundsHeight > 0)) {
    // Nothing was drawn: a valid, blank picture.
    picture = QPicture();
    picture.setBoundingRect(QRect(QPoint(0, 0), size));
    return true;
  }

  // The converter maps the bounds to its SVG at a uniform scale; asking for the
  // bounds' own width keeps that scale at 1, so SVG units are device units
  // relative to the bounds' corner.
  std::string copy = SanitizedEmf(bytes.substr(0, totalSize));
  const std::size_t length = copy.size();
  // Zeros after the end: a record field that points a little past the data
  // reads zeros rather than foreign memory.
  copy.append(kConverterSlack, '\0');
  generatorOptions options{};
  options.nameSpace = const_cast<char*>("");
  options.svgDelimiter = true;
  // GDI records are present in every file of the program's era; EMF+ ones,
  // where they exist, duplicate them.
  options.emfplus = false;
  options.imgWidth = boundsWidth;
  options.imgHeight = 0;
  char* svg = nullptr;
  std::size_t svgLength = 0;
  int ok = 0;
  {
    // Nothing says libemf2svg may run on two threads at once; export bands
    // are drawn on several.
    static std::mutex emf2svgMutex;
    const std::lock_guard lock(emf2svgMutex);
    ok = emf2svg(copy.data(), length, &svg, &svgLength, &options);
  }
  QByteArray svgText;
  if (svg) svgText = QByteArray(svg, static_cast<qsizetype>(svgLength));
  std::free(svg);
  if (!ok || svgText.isEmpty() || !SvgRefersOnlyToItself(svgText)) return false;

  // Device units to picture pixels: the frame spans the whole picture.
  const double scaleX = size.width() / (frameWidth / 100.0 * unitsPerMmX);
  const double scaleY = size.height() / (frameHeight / 100.0 * unitsPerMmY);
  const QRectF target((boundsLeft - frameLeft / 100.0 * unitsPerMmX) * scaleX,
                      (boundsTop - frameTop / 100.0 * unitsPerMmY) * scaleY, boundsWidth * scaleX,
                      boundsHeight * scaleY);
  return SvgToPicture(svgText, size, target, picture);
}

bool DecodePlaceableWmf(std::string_view bytes, int maxSide, QPicture& picture, QSize& size) {
  if (bytes.size() < kPlaceableHeaderSize + kWmfHeaderSize || ReadU32(bytes, 0) != kPlaceableKey) return false;
  const int inch = ReadU16(bytes, 14);
  if (inch == 0) return false;
  const int width = std::abs(ReadI16(bytes, 10) - ReadI16(bytes, 6));
  const int height = std::abs(ReadI16(bytes, 12) - ReadI16(bytes, 8));
  // As Windows does: the box goes to 0.01 mm first, then to pixels.
  size = QSize(HundredthsMmToPixels(MulDiv(width, 2540, inch)), HundredthsMmToPixels(MulDiv(height, 2540, inch)));
  if (!SizeAllowed(size, maxSide)) return false;

  return PlayPlaceableWmf(bytes, size, picture);
}

bool DecodeRecording(std::string_view bytes, int maxSide, QPicture& picture, QSize& size) {
  constexpr std::size_t kHeader = sizeof kRecordingSignature + 8;
  if (bytes.size() < kHeader || std::memcmp(bytes.data(), kRecordingSignature, sizeof kRecordingSignature) != 0)
    return false;
  size = QSize(ReadI32(bytes, 8), ReadI32(bytes, 12));
  if (!SizeAllowed(size, maxSide)) return false;
  QPicture recorded;
  const std::string_view data = bytes.substr(kHeader);
  // Empty recordings are stored with no QPicture data at all.
  if (!data.empty()) {
    if (!data.starts_with("QPIC")) return false;
    recorded.setData(data.data(), static_cast<uint>(data.size()));
    // setData accepts anything; a trial replay checks the format.
    QPicture trial;
    QPainter painter(&trial);
    if (!recorded.play(&painter)) return false;
  }
  recorded.setBoundingRect(QRect(QPoint(0, 0), size));
  picture = recorded;
  return true;
}

}  // namespace

bool DecodeMetafile(std::string_view bytes, int maxSide, QPicture& picture, QSize& size) {
  return DecodeRecording(bytes, maxSide, picture, size) || DecodeEmf(bytes, maxSide, picture, size) ||
         DecodePlaceableWmf(bytes, maxSide, picture, size);
}

std::string EncodeRecording(const QPicture& picture, QSize size) {
  std::string out(kRecordingSignature, sizeof kRecordingSignature);
  AppendI32(out, size.width());
  AppendI32(out, size.height());
  if (!picture.isNull()) out.append(picture.data(), picture.size());
  return out;
}

}  // namespace wf
