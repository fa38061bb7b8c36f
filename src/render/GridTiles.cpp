#include "render/GridTiles.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "render/GridScene.h"

namespace wf {

void TGridTiles::Clear() {
  tiles_.clear();
  ages_.clear();
  used_ = 0;
}

void TGridTiles::Reset(const TGridScene* scene, QSize size, qreal density) {
  if (scene == scene_ && size == size_ && density == density_) return;
  Clear();
  scene_ = scene;
  size_ = size;
  density_ = density;
}

void TGridTiles::Render(int column, int row, QImage& image) const {
  image = QImage(QSize(kTileSide, kTileSide) * density_, QImage::Format_RGB32);
  image.setDevicePixelRatio(density_);
  image.fill(Qt::white);
  const QSize scene = scene_->Size();
  if (scene.isEmpty()) return;
  // Drawn with a margin and cut out: a letter that crosses the edge of the
  // image it is drawn on is rasterised differently from one inside it.
  const int side = kTileSide + 2 * kMargin;
  QImage drawn(QSize(side, side) * density_, QImage::Format_RGB32);
  drawn.setDevicePixelRatio(density_);
  drawn.fill(Qt::white);
  {
    QPainter painter(&drawn);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const double sx = static_cast<double>(size_.width()) / scene.width();
    const double sy = static_cast<double>(size_.height()) / scene.height();
    const int left = column * kTileSide - kMargin, top = row * kTileSide - kMargin;
    painter.translate(-left, -top);
    painter.scale(sx, sy);
    // The tile in canvas coordinates, a pixel wider on each side.
    const QRect area(static_cast<int>(std::floor(left / sx)) - 1, static_cast<int>(std::floor(top / sy)) - 1,
                     static_cast<int>(std::ceil(side / sx)) + 3, static_cast<int>(std::ceil(side / sy)) + 3);
    scene_->Replay(painter, area);
  }
  QPainter copy(&image);
  copy.setCompositionMode(QPainter::CompositionMode_Source);
  copy.drawImage(QPoint(0, 0), drawn, QRect(QPoint(kMargin, kMargin) * density_, image.size()));
}

const QImage& TGridTiles::TileAt(int column, int row) {
  const Key key = static_cast<Key>(static_cast<std::uint32_t>(column)) << 32 | static_cast<std::uint32_t>(row);
  auto found = tiles_.find(key);
  if (found != tiles_.end()) {
    ages_.splice(ages_.begin(), ages_, found->second.age);
    return found->second.image;
  }
  Tile tile;
  Render(column, row, tile.image);
  const std::int64_t bytes = tile.image.sizeInBytes();
  // The oldest tiles make room; the ones this paint uses are the newest.
  while (!ages_.empty() && used_ + bytes > budget_) {
    auto oldest = tiles_.find(ages_.back());
    used_ -= oldest->second.image.sizeInBytes();
    tiles_.erase(oldest);
    ages_.pop_back();
  }
  ages_.push_front(key);
  tile.age = ages_.begin();
  used_ += bytes;
  return tiles_.emplace(key, std::move(tile)).first->second.image;
}

void TGridTiles::Paint(QPainter& painter, const QRect& visible, QPoint at) {
  if (!scene_ || size_.isEmpty()) return;
  const QRect part = visible.intersected(QRect(QPoint(0, 0), size_));
  if (part.isEmpty()) return;
  for (int column = part.left() / kTileSide; column <= part.right() / kTileSide; ++column)
    for (int row = part.top() / kTileSide; row <= part.bottom() / kTileSide; ++row) {
      const QRect tile(column * kTileSide, row * kTileSide, kTileSide, kTileSide);
      const QRect shown = tile.intersected(part);
      const QImage& image = TileAt(column, row);
      const QRect source((shown.topLeft() - tile.topLeft()) * density_, shown.size() * density_);
      painter.drawImage(QRectF(at + shown.topLeft() - visible.topLeft(), shown.size()), image, source);
    }
}

}  // namespace wf
