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

QImage TGridTiles::RenderBlock(const QRect& block) const {
  // Drawn with a margin and cut out later: a letter that crosses the edge of
  // the image it is drawn on is rasterised differently from one inside it.
  const QSize pixels = block.size() * kTileSide + QSize(2 * margin_, 2 * margin_);
  QImage drawn(pixels * density_, QImage::Format_RGB32);
  drawn.setDevicePixelRatio(density_);
  drawn.fill(Qt::white);
  const QSize scene = scene_->Size();
  if (scene.isEmpty()) return drawn;
  QPainter painter(&drawn);
  // The hints a replay of the recorded picture ends up with.
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  const double sx = static_cast<double>(size_.width()) / scene.width();
  const double sy = static_cast<double>(size_.height()) / scene.height();
  const int left = block.left() * kTileSide - margin_, top = block.top() * kTileSide - margin_;
  painter.translate(-left, -top);
  painter.scale(sx, sy);
  // The block in canvas coordinates, a pixel wider on each side.
  const QRect area(static_cast<int>(std::floor(left / sx)) - 1, static_cast<int>(std::floor(top / sy)) - 1,
                   static_cast<int>(std::ceil(pixels.width() / sx)) + 3,
                   static_cast<int>(std::ceil(pixels.height() / sy)) + 3);
  scene_->Replay(painter, area);
  return drawn;
}

QImage TGridTiles::CutTile(const QImage& drawn, const QRect& block, int column, int row) const {
  const QPoint from = (QPoint(column - block.left(), row - block.top()) * kTileSide + QPoint(margin_, margin_)) * density_;
  // A plain copy of the pixels: a painter set up for each tile costs more
  // than the copy itself.
  QImage image = drawn.copy(QRect(from, QSize(kTileSide, kTileSide) * density_));
  image.setDevicePixelRatio(density_);
  return image;
}

void TGridTiles::MakeRoom(std::int64_t bytes, std::size_t keep) {
  while (ages_.size() > keep && used_ + bytes > budget_) {
    auto oldest = tiles_.find(ages_.back());
    used_ -= oldest->second.Bytes();
    tiles_.erase(oldest);
    ages_.pop_back();
  }
}

void TGridTiles::Keep(int column, int row, QImage image) {
  const Key key = KeyOf(column, row);
  // The oldest tiles make room; the ones this paint uses are the newest.
  MakeRoom(image.sizeInBytes(), 0);
  ages_.push_front(key);
  Tile& tile = tiles_[key];
  tile = Tile{};
  tile.image = std::move(image);
  tile.shown = tile.image;
  tile.age = ages_.begin();
  used_ += tile.Bytes();
}

void TGridTiles::SetOverlay(Overlay overlay) {
  overlay_ = std::move(overlay);
  for (auto& [key, tile] : tiles_) {
    used_ -= tile.Bytes();
    tile.shown = tile.image;
    tile.state.clear();
    tile.laid = false;
    used_ += tile.Bytes();
  }
}

void TGridTiles::LayOverlay(Tile& tile, int column, int row) {
  const QRect part(column * kTileSide, row * kTileSide, kTileSide, kTileSide);
  std::string state = overlay_.state && overlay_.draw ? overlay_.state(part) : std::string();
  if (state == tile.state) return;
  const std::int64_t before = tile.Bytes();
  if (state.empty()) {
    tile.shown = tile.image;
    tile.laid = false;
  } else {
    if (!tile.laid) MakeRoom(tile.image.sizeInBytes(), 1);  // this tile is the newest
    tile.shown = tile.image.copy();
    tile.laid = true;
    QPainter painter(&tile.shown);
    painter.translate(-part.topLeft());
    painter.setClipRect(part);
    overlay_.draw(painter, part);
  }
  tile.state = std::move(state);
  used_ += tile.Bytes() - before;
}

void TGridTiles::PrepareBlock(const QRect& tiles) {
  // Blocks of at most kBlockTiles x kBlockTiles tiles, so that the image
  // drawn at once stays small.
  for (int c0 = tiles.left(); c0 <= tiles.right(); c0 += kBlockTiles)
    for (int r0 = tiles.top(); r0 <= tiles.bottom(); r0 += kBlockTiles) {
      const QRect chunk = QRect(c0, r0, kBlockTiles, kBlockTiles).intersected(tiles);
      QRect missing;
      int count = 0;
      for (int c = chunk.left(); c <= chunk.right(); ++c)
        for (int r = chunk.top(); r <= chunk.bottom(); ++r)
          if (!tiles_.count(KeyOf(c, r))) {
            missing |= QRect(c, r, 1, 1);
            ++count;
          }
      if (count == 0) continue;
      // Tiles drawn together share the margin and the commands that cross
      // from one into the next; a block with kept tiles inside is drawn
      // whole unless most of it is kept.
      if (count * 2 < missing.width() * missing.height()) missing = QRect();
      if (missing.isEmpty()) {
        for (int c = chunk.left(); c <= chunk.right(); ++c)
          for (int r = chunk.top(); r <= chunk.bottom(); ++r)
            if (!tiles_.count(KeyOf(c, r))) {
              const QRect one(c, r, 1, 1);
              Keep(c, r, CutTile(RenderBlock(one), one, c, r));
            }
        continue;
      }
      const QImage drawn = RenderBlock(missing);
      for (int c = missing.left(); c <= missing.right(); ++c)
        for (int r = missing.top(); r <= missing.bottom(); ++r)
          if (!tiles_.count(KeyOf(c, r))) Keep(c, r, CutTile(drawn, missing, c, r));
    }
}

const QImage& TGridTiles::TileAt(int column, int row, bool overlaid) {
  auto found = tiles_.find(KeyOf(column, row));
  if (found == tiles_.end()) {
    PrepareBlock(QRect(column, row, 1, 1));
    found = tiles_.find(KeyOf(column, row));
  }
  ages_.splice(ages_.begin(), ages_, found->second.age);
  if (!overlaid) return found->second.image;
  LayOverlay(found->second, column, row);
  return found->second.shown;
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
  TileAt(bestColumn, bestRow, true);
  return true;
}

void TGridTiles::Paint(QPainter& painter, const QRect& visible, QPoint at, bool overlaid) {
  if (!scene_ || size_.isEmpty()) return;
  const QRect part = visible.intersected(QRect(QPoint(0, 0), size_));
  if (part.isEmpty()) return;
  // The tiles not kept yet are drawn together first.
  PrepareBlock(QRect(QPoint(part.left() / kTileSide, part.top() / kTileSide),
                     QPoint(part.right() / kTileSide, part.bottom() / kTileSide)));
  for (int column = part.left() / kTileSide; column <= part.right() / kTileSide; ++column)
    for (int row = part.top() / kTileSide; row <= part.bottom() / kTileSide; ++row) {
      const QRect tile(column * kTileSide, row * kTileSide, kTileSide, kTileSide);
      const QRect shown = tile.intersected(part);
      const QImage& image = TileAt(column, row, overlaid);
      const QRect source((shown.topLeft() - tile.topLeft()) * density_, shown.size() * density_);
      painter.drawImage(QRectF(at + shown.topLeft() - visible.topLeft(), shown.size()), image, source);
    }
}

}  // namespace wf
