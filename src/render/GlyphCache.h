#pragma once
// Letters drawn once and kept as small images: one per letter, look and
// position within a pixel, at the scale of the painter that shows them. A
// view then paints each visible letter with one image copy instead of laying
// out and rasterising its text again.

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
  // with its text origin at `origin` in the coordinates of `painter`, whose
  // transform may only scale and move. `box` holds everything the letter
  // draws, relative to its origin, in the same coordinates. `draw` makes the
  // image the first time the letter is met at this scale and position
  // within a pixel.
  void Paint(QPainter& painter, std::uint32_t key, QPointF origin, const QRectF& box, const DrawLetter& draw);

  void Clear();
  std::size_t Count() const { return glyphs_.size(); }

 private:
  struct Glyph {
    QImage image;
    QPoint offset;  // of the image's top-left pixel from the origin's pixel
  };
  // Letters are kept per scale; another scale starts afresh.
  double sx_ = 0, sy_ = 0;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
};

}  // namespace wf
