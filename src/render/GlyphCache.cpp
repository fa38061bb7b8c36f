#include "render/GlyphCache.h"

#include <QPainter>
#include <cmath>

namespace wf {

namespace {
// Positions within a pixel are told apart in steps of 1/256 pixel.
constexpr int kSubpixelSteps = 256;
// Cached letters are kept below this count; beyond it the cache starts afresh.
constexpr std::size_t kMaxGlyphs = 8192;
}  // namespace

void TGlyphCache::Clear() { glyphs_.clear(); }

void TGlyphCache::Paint(QPainter& painter, std::uint32_t key, QPointF origin, const QRectF& box,
                        const DrawLetter& draw) {
  const QTransform t = painter.deviceTransform();
  const qreal density = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  const double sx = t.m11(), sy = t.m22();
  if (sx != sx_ || sy != sy_ || glyphs_.size() >= kMaxGlyphs) {
    glyphs_.clear();
    sx_ = sx;
    sy_ = sy;
  }
  const QPointF device = t.map(origin);
  const double fx = std::floor(device.x()), fy = std::floor(device.y());
  int sub_x = static_cast<int>(std::lround((device.x() - fx) * kSubpixelSteps));
  int sub_y = static_cast<int>(std::lround((device.y() - fy) * kSubpixelSteps));
  QPoint pixel(static_cast<int>(fx), static_cast<int>(fy));
  if (sub_x == kSubpixelSteps) sub_x = 0, pixel.rx() += 1;
  if (sub_y == kSubpixelSteps) sub_y = 0, pixel.ry() += 1;
  const std::uint64_t id = static_cast<std::uint64_t>(key) << 32 | static_cast<std::uint64_t>(sub_x) << 16 |
                           static_cast<std::uint64_t>(sub_y);
  auto found = glyphs_.find(id);
  if (found == glyphs_.end()) {
    const double dx = static_cast<double>(sub_x) / kSubpixelSteps, dy = static_cast<double>(sub_y) / kSubpixelSteps;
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
    glyph.image.setDevicePixelRatio(density);
    found = glyphs_.emplace(id, std::move(glyph)).first;
  }
  // The image's pixels are the device's: copy it without the painter's scale.
  const QTransform world = painter.worldTransform();
  painter.setWorldTransform(QTransform());
  painter.drawImage(QPointF(pixel + found->second.offset) / density, found->second.image);
  painter.setWorldTransform(world);
}

}  // namespace wf
