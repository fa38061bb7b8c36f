#include "platform/Picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPicture>

#include "platform/JpegCodec.h"
#include "platform/Metafile.h"
#include "util/Global.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace wf {

struct TPicture::Data {
  ~Data() {
    if (budget) budget->Give(reserved);
  }
  PictureKind kind = PictureKind::None;
  std::string bytes;
  QSize size{0, 0};    // 0 x 0 when nothing decoded
  QPicture recording;  // metafiles; never played itself, see Player()
  QImage image;        // bitmaps, and JPEG images made empty (white) in memory
  bool decoded = false;

  // JPEG pictures: the raster decoded for the largest size asked for so far
  // (`rasterFor`), and the pixels it holds of the file's budget.
  std::shared_ptr<TPixelBudget> budget;
  mutable std::mutex rasterMutex;
  mutable QImage raster;
  mutable QSize rasterFor{0, 0};
  mutable std::int64_t reserved = 0;

  // QPicture::play moves a read position that every copy of one recording
  // shares, so each thread replays a deep copy of its own, made on its first
  // draw from the recording, which no thread plays.
  QPicture Player() const {
    const std::thread::id me = std::this_thread::get_id();
    const std::lock_guard lock(playersMutex);
    for (const auto& [thread, copy] : players)
      if (thread == me) return copy;
    QPicture copy = recording;
    copy.detach();
    players.emplace_back(me, copy);
    return copy;
  }
  mutable std::mutex playersMutex;
  mutable std::vector<std::pair<std::thread::id, QPicture>> players;
};

std::int64_t TPixelBudget::Take(std::int64_t wanted) {
  const std::lock_guard lock(mutex_);
  const std::int64_t taken = std::clamp<std::int64_t>(wanted, 0, left_);
  left_ -= taken;
  return taken;
}

void TPixelBudget::Give(std::int64_t pixels) {
  const std::lock_guard lock(mutex_);
  left_ += pixels;
}

std::int64_t TPixelBudget::Left() const {
  const std::lock_guard lock(mutex_);
  return left_;
}

namespace {

// The raster of a JPEG picture for drawing `wanted` pixels large: decoded at
// the smallest libjpeg scale that covers the size, reduced to it, within what
// the file's budget has left. Kept for later draws no larger.
QImage JpegRaster(const TPicture::Data& d, QSize wanted) {
  wanted = wanted.boundedTo(d.size).expandedTo(QSize(1, 1));
  const std::lock_guard lock(d.rasterMutex);
  if (d.rasterFor.width() >= wanted.width() && d.rasterFor.height() >= wanted.height()) return d.raster;
  wanted = wanted.expandedTo(d.rasterFor);
  d.budget->Give(d.reserved);
  d.reserved = 0;
  d.raster = QImage();
  d.rasterFor = wanted;
  const std::int64_t pixels = static_cast<std::int64_t>(wanted.width()) * wanted.height();
  const std::int64_t granted = d.budget->Take(pixels);
  QSize keep = wanted;
  if (granted < pixels) {
    const double f = std::sqrt(static_cast<double>(granted) / static_cast<double>(pixels));
    keep = QSize(static_cast<int>(wanted.width() * f), static_cast<int>(wanted.height() * f))
               .expandedTo(QSize(kMinKeptSide, kMinKeptSide))
               .boundedTo(wanted);
  }
  QImage decoded = DecodeJpeg(d.bytes, kMaxPictureSide, kMaxPixelsPerByte, JpegScaleFor(d.size, keep));
  if (!decoded.isNull() && decoded.size() != keep)
    decoded = decoded.scaled(keep, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const std::int64_t kept = decoded.isNull() ? 0 : static_cast<std::int64_t>(keep.width()) * keep.height();
  // What the picture holds beyond the grant (its smallest size) is not taken
  // from the budget; what it holds below is given back.
  d.budget->Give(granted - std::min(granted, kept));
  d.reserved = std::min(granted, kept);
  d.raster = decoded;
  return d.raster;
}

const std::shared_ptr<const TPicture::Data>& NoPicture() {
  static const auto none = std::make_shared<const TPicture::Data>();
  return none;
}

// Qt's BMP reader, with the size read from the header first so that a damaged
// header cannot make it allocate an enormous image.
QImage DecodeBmp(std::string_view bytes) {
  if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') return {};
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "bmp");
  // A top-down bitmap (as many programs write 32-bit ones) stores its height
  // negative, and Qt reports it so.
  const QSize announced = reader.size();
  const QSize size(announced.width(), std::abs(announced.height()));
  if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide ||
      static_cast<std::int64_t>(size.width()) * size.height() >
          kMaxPixelsPerByte * static_cast<std::int64_t>(bytes.size()))
    return {};
  // The largest allowed picture is far above Qt's default allocation limit.
  reader.setAllocationLimit(0);
  QImage image;
  if (!reader.read(&image)) return {};
  return image;
}

}  // namespace

PictureKind PictureKindOfExtension(std::string_view extension) {
  const std::string upper = RusUpperCase(extension);
  if (upper == "EMF" || upper == "WMF") return PictureKind::Metafile;
  if (upper == "BMP") return PictureKind::Bitmap;
  if (upper == "JPG" || upper == "JPEG") return PictureKind::Jpeg;
  return PictureKind::None;
}

PictureKind PictureKindOfByte(int kindByte) {
  return kindByte >= 0 && kindByte <= 2 ? static_cast<PictureKind>(kindByte) : PictureKind::None;
}

TPicture::TPicture() : data_(NoPicture()) {}
TPicture::TPicture(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

TPicture TPicture::MakeEmpty(PictureKind kind, int width, int height) {
  auto data = std::make_shared<Data>();
  data->kind = kind;
  const QSize size(std::clamp(width, 0, kMaxPictureSide), std::clamp(height, 0, kMaxPictureSide));
  switch (kind) {
    case PictureKind::None:
      return TPicture();
    case PictureKind::Metafile:
      data->recording.setBoundingRect(QRect(QPoint(0, 0), size));
      data->bytes = EncodeRecording(data->recording, size);
      data->size = size;
      data->decoded = !size.isEmpty();
      break;
    case PictureKind::Bitmap:
    case PictureKind::Jpeg:
      if (!size.isEmpty()) {
        data->image = QImage(size, QImage::Format_RGB888);
        data->image.fill(Qt::white);
        data->size = size;
        data->decoded = true;
        if (kind == PictureKind::Jpeg) {
          data->bytes = EncodeJpeg(data->image, 90);
        } else {
          QBuffer buffer;
          buffer.open(QIODevice::WriteOnly);
          data->image.save(&buffer, "BMP");
          data->bytes = buffer.data().toStdString();
        }
      }
      break;
  }
  return TPicture(std::move(data));
}

TPicture TPicture::FromBytes(PictureKind kind, std::string_view bytes, std::shared_ptr<TPixelBudget> budget) {
  auto data = std::make_shared<Data>();
  data->kind = kind;
  data->bytes = bytes;
  switch (kind) {
    case PictureKind::None:
      break;
    case PictureKind::Metafile: {
      QSize size;
      if (DecodeMetafile(bytes, kMaxPictureSide, data->recording, size)) {
        data->size = size;
        data->decoded = true;
      } else {
        data->recording = QPicture();
      }
      break;
    }
    case PictureKind::Jpeg: {
      QSize size;
      if (ReadJpegSize(bytes, kMaxPictureSide, kMaxPixelsPerByte, size)) {
        data->size = size;
        data->decoded = true;
        data->budget = budget ? std::move(budget) : std::make_shared<TPixelBudget>();
      }
      break;
    }
    case PictureKind::Bitmap:
      data->image = DecodeBmp(bytes);
      if (!data->image.isNull()) {
        data->size = data->image.size();
        data->decoded = true;
      }
      break;
  }
  return TPicture(std::move(data));
}

bool TPicture::FromFile(PictureKind kind, const std::string& path, TPicture& out) {
  // Read directly rather than with the file helpers: picture files are
  // optional decoration, and their failures stay silent.
  out = TPicture();
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return false;
  out = FromBytes(kind, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  return true;
}

PictureKind TPicture::Kind() const { return data_->kind; }
bool TPicture::IsEmpty() const { return !data_->decoded; }
int TPicture::Width() const { return data_->size.width(); }
int TPicture::Height() const { return data_->size.height(); }
const std::string& TPicture::Bytes() const { return data_->bytes; }
QImage TPicture::Image() const {
  if (data_->budget) return JpegRaster(*data_, data_->size);
  return data_->image;
}

QImage TPicture::KeptRaster() const {
  if (!data_->budget) return data_->image;
  const std::lock_guard lock(data_->rasterMutex);
  return data_->raster;
}

void TPicture::Draw(QPainter& painter, const QRectF& target) const {
  if (!data_->decoded || target.isEmpty()) return;
  if (data_->kind == PictureKind::Metafile) {
    if (data_->recording.isNull()) return;
    const double sx = target.width() / data_->size.width(), sy = target.height() / data_->size.height();
    // Qt 6.4 crashes replaying text stretched far more in one direction than
    // in the other (FreeType cannot render the glyph and Qt copies from a null
    // bitmap). Only a damaged picture meets such a stretch; it is not drawn.
    constexpr double kMaxStretchRatio = 64;
    const QTransform device = QTransform::fromScale(sx, sy) * painter.worldTransform();
    const double dx = std::hypot(device.m11(), device.m12()), dy = std::hypot(device.m21(), device.m22());
    if (!(std::max(dx, dy) <= kMaxStretchRatio * std::min(dx, dy))) return;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(sx, sy);
    painter.drawPicture(0, 0, data_->Player());
    painter.restore();
  } else {
    QImage raster = data_->image;
    if (data_->budget) {
      const QRectF onDevice = painter.deviceTransform().mapRect(target);
      raster = JpegRaster(*data_, QSize(static_cast<int>(std::ceil(onDevice.width())),
                                        static_cast<int>(std::ceil(onDevice.height()))));
    }
    if (raster.isNull()) return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, raster);
    painter.restore();
  }
}

TMetafileCanvas::TMetafileCanvas(TPicture& target)
    : target_(target), picture_(std::make_unique<QPicture>()), painter_(std::make_unique<QPainter>(picture_.get())) {}

TMetafileCanvas::~TMetafileCanvas() { Finish(); }

QPainter& TMetafileCanvas::Painter() { return *painter_; }

void TMetafileCanvas::Finish() {
  if (!painter_) return;
  painter_->end();
  painter_.reset();
  auto data = std::make_shared<TPicture::Data>();
  data->kind = PictureKind::Metafile;
  data->size = QSize(target_.Width(), target_.Height());
  // Keep the recording's own coordinates: the frame is the picture's size.
  picture_->setBoundingRect(QRect(QPoint(0, 0), data->size));
  data->recording = *picture_;
  data->bytes = EncodeRecording(data->recording, data->size);
  data->decoded = !data->size.isEmpty();
  target_ = TPicture(std::move(data));
  picture_.reset();
}

}  // namespace wf
