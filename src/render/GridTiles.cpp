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
  // Letters are rasterised differently where they cross the edge of the
  // image they are drawn on: each tile is drawn with a margin of about a
  // cell, wider than the letters of any clue.
  if (scene && !scene->Size().isEmpty()) {
    const double cell = scene->CellSide() * static_cast<double>(size.width()) / scene->Size().width();
    margin_ = std::clamp(static_cast<int>(std::ceil(cell)), 16, 48);
  }
}

void TGridTiles::Render(int column, int row, QImage& image) const {
  image = QImage(QSize(kTileSide, kTileSide) * density_, QImage::Format_RGB32);
  image.setDevicePixelRatio(density_);
  image.fill(Qt::white);
  const QSize scene = scene_->Size();
  if (scene.isEmpty()) return;
  // Drawn with a margin and cut out: a letter that crosses the edge of the
  // image it is drawn on is rasterised differently from one inside it.
  const int side = kTileSide + 2 * margin_;
  QImage drawn(QSize(side, side) * density_, QImage::Format_RGB32);
  drawn.setDevicePixelRatio(density_);
  drawn.fill(Qt::white);
  {
    QPainter painter(&drawn);
    // The hints a replay of the recorded picture ends up with.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const double sx = static_cast<double>(size_.width()) / scene.width();
    const double sy = static_cast<double>(size_.height()) / scene.height();
    const int left = column * kTileSide - margin_, top = row * kTileSide - margin_;
    painter.translate(-left, -top);
    painter.scale(sx, sy);
    // The tile in canvas coordinates, a pixel wider on each side.
    const QRect area(static_cast<int>(std::floor(left / sx)) - 1, static_cast<int>(std::floor(top / sy)) - 1,
                     static_cast<int>(std::ceil(side / sx)) + 3, static_cast<int>(std::ceil(side / sy)) + 3);
    scene_->Replay(painter, area);
  }
  QPainter copy(&image);
  copy.setCompositionMode(QPainter::CompositionMode_Source);
  copy.drawImage(QPoint(0, 0), drawn, QRect(QPoint(margin_, margin_) * density_, image.size()));
}

const QImage& TGridTiles::TileAt(int column, int row) {
  const Key key = KeyOf(column, row);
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

bool TGridTiles::PrepareAround(const QRect& visible) {
  if (!scene_ || size_.isEmpty()) return false;
  const int columns = (size_.width() + kTileSide - 1) / kTileSide, rows = (size_.height() + kTileSide - 1) / kTileSide;
  const int c0 = std::max(visible.left() / kTileSide - 1, 0), c1 = std::min(visible.right() / kTileSide + 1, columns - 1);
  const int r0 = std::max(visible.top() / kTileSide - 1, 0), r1 = std::min(visible.bottom() / kTileSide + 1, rows - 1);
  const QPoint centre = visible.center() / kTileSide;
  int bestColumn = -1, bestRow = -1, bestDistance = 0;
  for (int c = c0; c <= c1; ++c)
    for (int r = r0; r <= r1; ++r) {
      if (tiles_.count(KeyOf(c, r))) continue;
      const int distance = std::abs(c - centre.x()) + std::abs(r - centre.y());
      if (bestColumn < 0 || distance < bestDistance) {
        bestColumn = c;
        bestRow = r;
        bestDistance = distance;
      }
    }
  if (bestColumn < 0) return false;
  TileAt(bestColumn, bestRow);
  return true;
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
