#include "render/JpegExport.h"

#include <QImage>
#include <QPainter>
#include <exception>

#include "crossword/CrosswordFile.h"
#include "platform/JpegCodec.h"
#include "platform/Picture.h"
#include "render/CrosswordDraw.h"
#include "render/Units.h"
#include "util/ConstRus.h"
#include "util/Messages.h"

namespace wf {

namespace {

bool DrawAndEncode(const std::string& crgPath, int kind, double pixelsPerMm, std::string& jpeg, QSize& pixels) {
  std::unique_ptr<TCrossword> crossword = CreateCrossword(kind);
  if (!crossword) return false;
  crossword->FileName = crgPath;
  if (!crossword->LoadCrossword(true)) return false;
  crossword->LetterStyle.NoPaint = true;
  crossword->ClueStyle.NoPaint = false;
  TPicture metafile;
  const QSize units = DrawCrossword(*crossword, metafile);
  pixels = ExportPixelSize(units, pixelsPerMm);
  if (pixels.isEmpty() || pixels.width() > kMaxPictureSide || pixels.height() > kMaxPictureSide) return false;
  QImage bitmap(pixels, QImage::Format_RGB32);
  if (bitmap.isNull()) return false;
  bitmap.fill(Qt::white);
  {
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    metafile.Draw(painter, QRectF(0, 0, pixels.width(), pixels.height()));
  }
  jpeg = EncodeJpeg(bitmap, kExportJpegQuality);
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
