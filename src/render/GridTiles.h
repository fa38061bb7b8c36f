#pragma once
// The grid picture at a view scale, drawn on demand in square tiles that are
// kept in a cache of bounded size: a view shows its visible part from the
// tiles, and only tiles it has not shown lately are drawn again. What is laid
// over the grid (the players' letters) can be kept in the tiles too, laid on
// again only in the tiles where it changed.

#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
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

  // What is laid over the grid in the tiles. `state` describes what it shows
  // in a part of the scaled picture (pixel coordinates), empty for nothing;
  // `draw` lays it on that part, on a painter whose coordinates are those of
  // the scaled picture and which is clipped to the part.
  struct Overlay {
    std::function<std::string(const QRect& part)> state;
    std::function<void(QPainter& painter, const QRect& part)> draw;
  };
  // Sets the overlay (none when its functions are empty). The tiles' grid
  // stays; only the overlay is laid on again where its state differs from
  // the one a tile was laid with.
  void SetOverlay(Overlay overlay);

  // Draws the part `visible` of the scaled picture (its pixel coordinates)
  // with its top-left corner at `at` on `painter`, with the overlay, or
  // without it when `overlaid` is false. Pixels outside the picture are left
  // alone.
  void Paint(QPainter& painter, const QRect& visible, QPoint at, bool overlaid = true);

  // Draws one tile that is not kept yet of those around `visible` (the
  // visible part and a tile more on every side), the nearest first, so that
  // the next scroll steps find them ready. False when all are kept.
  bool PrepareAround(const QRect& visible);

  std::size_t TileCount() const { return tiles_.size(); }
  std::int64_t BytesUsed() const { return used_; }

 private:
  using Key = std::uint64_t;
  struct Tile {
    QImage image;  // the grid
    QImage shown;  // the grid with the overlay; shares `image` while nothing is laid on
    std::string state;  // the overlay's state `shown` was laid with
    bool laid = false;  // `shown` is an image of its own
    std::list<Key>::iterator age;
    std::int64_t Bytes() const { return image.sizeInBytes() + (laid ? shown.sizeInBytes() : 0); }
  };
  static Key KeyOf(int column, int row) {
    return static_cast<Key>(static_cast<std::uint32_t>(column)) << 32 | static_cast<std::uint32_t>(row);
  }
  // Tiles drawn at once, at most this many on a side.
  static constexpr int kBlockTiles = 4;
  const QImage& TileAt(int column, int row, bool overlaid);
  // Lays the overlay on `tile` (column, row) again when its state changed.
  void LayOverlay(Tile& tile, int column, int row);
  // Draws the tiles of `tiles` (columns and rows of tiles) that are not kept
  // yet, those next to each other together.
  void PrepareBlock(const QRect& tiles);
  // The block of tiles `block` drawn as one image, with the margin around it.
  QImage RenderBlock(const QRect& block) const;
  // Tile (column, row) cut out of `drawn`, the image RenderBlock made of `block`.
  QImage CutTile(const QImage& drawn, const QRect& block, int column, int row) const;
  // Keeps a tile drawn, as the newest, making room within the budget.
  void Keep(int column, int row, QImage image);
  // Drops the oldest tiles until `bytes` more fit in the budget, keeping the
  // newest `keep` tiles.
  void MakeRoom(std::int64_t bytes, std::size_t keep);

  const TGridScene* scene_ = nullptr;
  Overlay overlay_;
  QSize size_;
  qreal density_ = 1;
  int margin_ = 16;  // pixels drawn around each tile, then cut off
  std::int64_t budget_;
  std::int64_t used_ = 0;
  std::unordered_map<Key, Tile> tiles_;
  std::list<Key> ages_;  // most recently used first
};

}  // namespace wf
