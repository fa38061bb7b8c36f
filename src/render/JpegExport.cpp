#include "render/JpegExport.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <exception>

#include "crossword/CrosswordFile.h"
#include "platform/JpegCodec.h"
#include "platform/Picture.h"
#include "render/CrosswordDraw.h"
#include "render/GridScene.h"
#include "render/Replay.h"
#include "render/Units.h"
#include "util/ConstRus.h"
#include "util/Messages.h"

namespace wf {

namespace {

// Rows drawn at a time, and rows drawn above and below each band and cut
// off: a letter that crosses the edge of the image it is drawn on is
// rasterised differently from one inside it.
constexpr int kBandRows = 256;
constexpr int kBandMargin = 64;

// The picture drawn band by band, each band replaying only the commands
// that reach it; rows are handed out as RGB bytes in order.
class BandPainter {
 public:
  BandPainter(const TGridScene& scene, QSize pixels) : scene_(scene), pixels_(pixels) {}

  const unsigned char* Row(int y) {
    if (y < top_ || y >= top_ + band_.height()) DrawBand(y);
    return band_.isNull() ? nullptr : band_.constScanLine(y - top_);
  }

 private:
  void DrawBand(int top) {
    top_ = top;
    const int rows = std::min(kBandRows, pixels_.height() - top);
    QImage drawn(pixels_.width(), rows + 2 * kBandMargin, QImage::Format_RGB32);
    if (drawn.isNull()) {
      band_ = QImage();
      return;
    }
    drawn.fill(Qt::white);
    {
      QPainter painter(&drawn);
      // The hints a replay of the recorded picture ends up with.
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
      const double sx = static_cast<double>(pixels_.width()) / scene_.Size().width();
      const double sy = static_cast<double>(pixels_.height()) / scene_.Size().height();
      const int first = top - kBandMargin;
      painter.translate(0, -first);
      painter.scale(sx, sy);
      const QRect area(-1, static_cast<int>(std::floor(first / sy)) - 1, scene_.Size().width() + 2,
                       static_cast<int>(std::ceil(drawn.height() / sy)) + 3);
      scene_.Replay(painter, area);
    }
    band_ = drawn.copy(0, kBandMargin, drawn.width(), rows).convertToFormat(QImage::Format_RGB888);
  }

  const TGridScene& scene_;
  QSize pixels_;
  QImage band_;
  int top_ = 0;
};

bool DrawAndEncode(const std::string& crgPath, int kind, double pixelsPerMm, std::string& jpeg, QSize& pixels) {
  std::unique_ptr<TCrossword> crossword = CreateCrossword(kind);
  if (!crossword) return false;
  crossword->FileName = crgPath;
  if (!crossword->LoadCrossword(true)) return false;
  crossword->LetterStyle.NoPaint = true;
  crossword->ClueStyle.NoPaint = false;
  TGridScene scene;
  scene.Build(*crossword);
  pixels = ExportPixelSize(scene.Size(), pixelsPerMm);
  if (pixels.isEmpty() || scene.Size().isEmpty()) return false;
  BandPainter bands(scene, pixels);
  jpeg = EncodeJpegRows(pixels.width(), pixels.height(), kExportJpegQuality, [&bands](int y) { return bands.Row(y); });
  return !jpeg.empty();
}

}  // namespace

QSize ExportPixelSize(QSize units, double pixelsPerMm) {
  // 10 units are one millimetre.
  const int w = RoundEven(units.width() / 10.0 * pixelsPerMm);
  const int h = RoundEven(units.height() / 10.0 * pixelsPerMm);
  return QSize(2 * w, 2 * h);
}

ExportResult ExportCrosswordJpeg(const std::string& crgPath, double pixelsPerMm, std::string& jpeg, QSize& pixels) {
  jpeg.clear();
  const TCrosswordHeader header = ReadCrosswordHeader(crgPath);
  if (!header.ok) return ExportResult::NotExported;
  bool ok = false;
  try {
    ok = pixelsPerMm > 0 && DrawAndEncode(crgPath, header.kind, pixelsPerMm, jpeg, pixels);
  } catch (const std::exception&) {
    ok = false;
  }
  if (ok) return ExportResult::Ok;
  jpeg.clear();
  CurrentMessages().ShowMessage(QString::fromUtf8(msg::kExportError));
  return ExportResult::Failed;
}

}  // namespace wf
