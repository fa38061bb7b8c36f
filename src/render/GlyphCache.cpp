#include "render/GlyphCache.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace wf {

namespace {
// Positions within a pixel are told apart in steps of 2^-20 pixel, and a
// letter is drawn at the position it was first met at, not at its step: the
// painter rounds outlines to 1/64 pixel, so only a letter drawn exactly
// where a direct drawing would put it comes out the same. The letters of a
// grid meet few positions within a pixel, each a letter's own.
constexpr int kSubpixelBits = 20;
constexpr double kSubpixelSteps = 1 << kSubpixelBits;
// Cached letters are kept below this count; beyond it the cache starts afresh.
constexpr std::size_t kMaxGlyphs = 8192;
// x * a / 255 for the four bytes of x, rounded as the painter's own
// source-over blending rounds them.
inline std::uint32_t ByteMul(std::uint32_t x, std::uint32_t a) {
  std::uint64_t t = ((static_cast<std::uint64_t>(x) | static_cast<std::uint64_t>(x) << 24) & 0x00ff00ff00ff00ffull) * a;
  t = (t + ((t >> 8) & 0x00ff00ff00ff00ffull) + 0x0080008000800080ull) >> 8;
  t &= 0x00ff00ff00ff00ffull;
  return static_cast<std::uint32_t>(t) | static_cast<std::uint32_t>(t >> 24);
}

// Source-over of a premultiplied image onto an opaque 32-bit image at `at`,
// inside `clip`: what QPainter::drawImage does there, without its cost per
// call, which for small letters is most of the work.
void BlendOnto(QImage& target, const QImage& glyph, QPoint at, const QRect& clip) {
  const QRect area = QRect(at, glyph.size()).intersected(clip).intersected(target.rect());
  if (area.isEmpty()) return;
  // Row addresses from the first line: scanLine() on a shared image checks
  // for a copy on every call.
  uchar* const toBits = target.bits();
  const qsizetype toLine = target.bytesPerLine();
  const uchar* const fromBits = glyph.constBits();
  const qsizetype fromLine = glyph.bytesPerLine();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    auto* to = reinterpret_cast<std::uint32_t*>(toBits + y * toLine);
    const auto* from = reinterpret_cast<const std::uint32_t*>(fromBits + (y - at.y()) * fromLine) - at.x();
    for (int x = area.left(); x <= area.right(); ++x) {
      const std::uint32_t s = from[x];
      if (s >= 0xff000000u)
        to[x] = s;
      else if (s != 0)
        to[x] = s + ByteMul(to[x], (~s) >> 24);
    }
  }
}

// The smallest rectangle holding every pixel of `image` that is not fully
// transparent (empty when there is none).
QRect InkBounds(const QImage& image) {
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    int first = 0;
    while (first < image.width() && line[first] == 0) ++first;
    if (first == image.width()) continue;
    int last = image.width() - 1;
    while (line[last] == 0) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The image `painter` paints on when letters may be blended straight into
// it: an opaque 32-bit image at one pixel per unit, painted over plainly
// with no transform and at most a rectangle of clipping.
QImage* PlainTarget(QPainter& painter, QRect& clip) {
  QPaintDevice* device = painter.device();
  if (!device || device->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(device);
  if (image->format() != QImage::Format_RGB32 || image->devicePixelRatio() != 1) return nullptr;
  if (painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1.0 ||
      !painter.worldTransform().isIdentity())
    return nullptr;
  clip = image->rect();
  if (painter.hasClipping()) {
    const QRectF bounds = painter.clipBoundingRect();
    if (painter.clipRegion().rectCount() != 1 || bounds != QRectF(bounds.toRect())) return nullptr;
    clip &= bounds.toRect();
  }
  return image;
}

}  // namespace

void TGlyphCache::Clear() { glyphs_.clear(); }

void TGlyphCache::Begin(QPainter& painter) {
  painter_ = &painter;
  target_ = PlainTarget(painter, clip_);
}

void TGlyphCache::End() {
  painter_ = nullptr;
  target_ = nullptr;
}

void TGlyphCache::Paint(QPainter& painter, std::uint32_t key, QPointF device, double sx, double sy,
                        const QRectF& box, const DrawLetter& draw) {
  if (sx != sx_ || sy != sy_ || glyphs_.size() >= kMaxGlyphs) {
    glyphs_.clear();
    sx_ = sx;
    sy_ = sy;
  }
  const QPoint pixel(static_cast<int>(std::floor(device.x())), static_cast<int>(std::floor(device.y())));
  const double dx = device.x() - pixel.x(), dy = device.y() - pixel.y();
  // The step of the position within the pixel; a position just below the
  // next pixel is drawn from its own pixel, not from the next one's.
  const auto step = [](double within) {
    return std::min(static_cast<std::uint64_t>(std::llround(within * kSubpixelSteps)),
                    static_cast<std::uint64_t>(kSubpixelSteps) - 1);
  };
  const Id id{key, step(dx) << kSubpixelBits | step(dy)};
  const qreal density = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  auto found = glyphs_.find(id);
  if (found == glyphs_.end()) {
    // The letter's box on the device, two pixels wider on each side for
    // antialiasing.
    const QRectF scaled(box.left() * sx + dx, box.top() * sy + dy, box.width() * sx, box.height() * sy);
    const QPoint offset(static_cast<int>(std::floor(scaled.left())) - 2, static_cast<int>(std::floor(scaled.top())) - 2);
    const QSize size(static_cast<int>(std::ceil(scaled.right())) + 3 - offset.x(),
                     static_cast<int>(std::ceil(scaled.bottom())) + 3 - offset.y());
    Glyph glyph{QImage(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied), offset};
    glyph.image.fill(Qt::transparent);
    QPainter p(&glyph.image);
    p.setRenderHints(painter.renderHints());
    p.translate(dx - offset.x(), dy - offset.y());
    p.scale(sx, sy);
    draw(p);
    p.end();
    // Only the pixels the letter covers are kept: the box is drawn for the
    // widest letter of the font, and copying blank pixels changes nothing.
    const QRect ink = InkBounds(glyph.image);
    if (ink.isEmpty()) {
      glyph.image = QImage();
    } else if (ink != glyph.image.rect()) {
      glyph.image = glyph.image.copy(ink);
      glyph.offset += ink.topLeft();
    }
    glyph.image.setDevicePixelRatio(density);
    found = glyphs_.emplace(id, std::move(glyph)).first;
  }
  if (found->second.image.isNull()) return;
  if (target_ && &painter == painter_) {
    BlendOnto(*target_, found->second.image, pixel + found->second.offset, clip_);
    return;
  }
  painter.drawImage(QPointF(pixel + found->second.offset) / density, found->second.image);
}

}  // namespace wf
