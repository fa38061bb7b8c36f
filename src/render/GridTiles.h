#pragma once
// The grid picture at a view scale, drawn on demand in square tiles that are
// kept in a cache of bounded size: a view shows its visible part from the
// tiles, and only tiles it has not shown lately are drawn again.

#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <list>
#include <unordered_map>

class QPainter;

namespace wf {

class TGridScene;

class TGridTiles {
 public:
  static constexpr int kTileSide = 256;  // logical pixels
  // Enough tiles for a large screen at 2 x density, twice over.
  static constexpr std::int64_t kDefaultBudgetBytes = 96ll * 1024 * 1024;

  explicit TGridTiles(std::int64_t budgetBytes = kDefaultBudgetBytes) : budget_(budgetBytes) {}

  // Sets what the tiles show: `scene` stretched to `size` pixels, at the
  // pixel density `density`. Drops every tile when anything changed. The
  // scene must outlive its use here.
  void Reset(const TGridScene* scene, QSize size, qreal density);
  void Clear();
  QSize Size() const { return size_; }

  // Draws the part `visible` of the scaled picture (its pixel coordinates)
  // with its top-left corner at `at` on `painter`. Pixels outside the
  // picture are left alone.
  void Paint(QPainter& painter, const QRect& visible, QPoint at);

  // Draws one tile that is not kept yet of those around `visible` (the
  // visible part and a tile more on every side), the nearest first, so that
  // the next scroll steps find them ready. False when all are kept.
  bool PrepareAround(const QRect& visible);

  std::size_t TileCount() const { return tiles_.size(); }
  std::int64_t BytesUsed() const { return used_; }

 private:
  using Key = std::uint64_t;
  struct Tile {
    QImage image;
    std::list<Key>::iterator age;
  };
  static Key KeyOf(int column, int row) {
    return static_cast<Key>(static_cast<std::uint32_t>(column)) << 32 | static_cast<std::uint32_t>(row);
  }
  const QImage& TileAt(int column, int row);
  void Render(int column, int row, QImage& image) const;

  const TGridScene* scene_ = nullptr;
  QSize size_;
  qreal density_ = 1;
  int margin_ = 16;  // pixels drawn around each tile, then cut off
  std::int64_t budget_;
  std::int64_t used_ = 0;
  std::unordered_map<Key, Tile> tiles_;
  std::list<Key> ages_;  // most recently used first
};

}  // namespace wf
