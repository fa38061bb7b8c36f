#pragma once
// Letters drawn once and kept as small images: one per letter, look and
// position within a pixel, at the scale they are shown. A view then paints
// each visible letter with one image copy instead of laying out and
// rasterising its text again.

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <functional>
#include <unordered_map>

class QPainter;

namespace wf {

class TGlyphCache {
 public:
  // Draws one letter with its text origin at (0, 0) of the painter given.
  using DrawLetter = std::function<void(QPainter&)>;

  // Paints the letter `key` (the caller's own number for letter and look)
  // with its text origin at `device` (device pixels of `painter`, whose world
  // transform must be the identity). The letter is drawn in units scaled by
  // (sx, sy) to device pixels; `box` holds everything it draws, in units,
  // relative to its origin. `draw` makes the image the first time the letter
  // is met at this scale and position within a pixel.
  void Paint(QPainter& painter, std::uint32_t key, QPointF device, double sx, double sy, const QRectF& box,
             const DrawLetter& draw);

  // Paint calls between Begin and End on the same painter, whose state does
  // not change meanwhile, copy their letters straight into its image when
  // that is plain (see GlyphCache.cpp).
  void Begin(QPainter& painter);
  void End();

  void Clear();
  std::size_t Count() const { return glyphs_.size(); }

 private:
  struct Glyph {
    QImage image;
    QPoint offset;  // of the image's top-left pixel from the origin's pixel
  };
  // The caller's key and the position within a pixel.
  struct Id {
    std::uint32_t key;
    std::uint64_t within;
    bool operator==(const Id&) const = default;
  };
  struct IdHash {
    std::size_t operator()(const Id& id) const { return std::hash<std::uint64_t>()(id.within * 0x9e3779b97f4a7c15ull ^ id.key); }
  };
  // Letters are kept per scale; another scale starts afresh.
  double sx_ = 0, sy_ = 0;
  std::unordered_map<Id, Glyph, IdHash> glyphs_;
  const QPainter* painter_ = nullptr;
  QImage* target_ = nullptr;
  QRect clip_;
};

}  // namespace wf
