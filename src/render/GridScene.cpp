/*
 * Records a crossword's drawing commands once and replays those that reach a requested area. Build
 * stores each command's rectangle and enters its index in the bucket of every cell-sized square
 * the rectangle touches; Replay collects the buckets under the area and tests the exact
 * rectangles. A null shablon_ marks an empty scene, for which both replay methods draw nothing.
 */
#include "render/GridScene.h"

#include <QPainter>
#include <algorithm>

#include "crossword/Crossword.h"
#include "render/ArrowPictures.h"
#include "render/CrosswordDraw.h"
#include "render/Replay.h"
#include "template/Shablon.h"

namespace wf {

void TGridScene::Clear() {
  shablon_ = nullptr;
  commands_.Clear();
  bounds_.clear();
  buckets_.clear();
  columns_ = rows_ = 0;
  size_ = units_ = QSize();
}

void TGridScene::Build(TCrossword& crossword) {
  Clear();
  TShablon& shablon = crossword.Template();
  units_ = DrawingSizeUnits(shablon);
  size_ = units_ * shablon.Style.Scale;
  if (shablon.Style.Arrows.Show) PrepareArrowPictures(shablon);
  BuildCrosswordCommands(crossword, commands_);
  // Set only now, so the scene still counts as empty if building the commands throws.
  shablon_ = &shablon;
  side_ = std::max(1, shablon.CellWidth());
  // Rounded up to cover a partly filled last square: 410 pixels at side 20 give 21 columns.
  columns_ = std::max(1, (size_.width() + side_ - 1) / side_);
  rows_ = std::max(1, (size_.height() + side_ - 1) / side_);
  buckets_.assign(static_cast<std::size_t>(columns_) * rows_, {});
  const int n = static_cast<int>(commands_.Count());
  bounds_.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const QRect r = CommandBounds(commands_, i, shablon, units_);
    bounds_[static_cast<std::size_t>(i)] = r;
    if (r.isEmpty()) continue;
    // Parts off the canvas go to the edge squares, as in Replay: at side 20, a span from -50 to 44
    // fills columns 0 to 2.
    const int c0 = std::clamp(r.left() / side_, 0, columns_ - 1), c1 = std::clamp(r.right() / side_, 0, columns_ - 1);
    const int r0 = std::clamp(r.top() / side_, 0, rows_ - 1), r1 = std::clamp(r.bottom() / side_, 0, rows_ - 1);
    for (int c = c0; c <= c1; ++c)
      for (int row = r0; row <= r1; ++row) buckets_[static_cast<std::size_t>(c) * rows_ + row].push_back(i);
  }
}

void TGridScene::Replay(QPainter& painter, const QRect& area, const CommandFilter& wanted) const {
  if (!shablon_ || area.isEmpty()) return;
  const int c0 = std::clamp(area.left() / side_, 0, columns_ - 1), c1 = std::clamp(area.right() / side_, 0, columns_ - 1);
  const int r0 = std::clamp(area.top() / side_, 0, rows_ - 1), r1 = std::clamp(area.bottom() / side_, 0, rows_ - 1);
  std::vector<int> picked;
  for (int c = c0; c <= c1; ++c)
    for (int r = r0; r <= r1; ++r) {
      const std::vector<int>& bucket = buckets_[static_cast<std::size_t>(c) * rows_ + r];
      picked.insert(picked.end(), bucket.begin(), bucket.end());
    }
  // Sorting restores list order and brings together the copies of a command found in several
  // squares, so that it is drawn once: 2, 7, 2, 5 becomes 2, 5, 7.
  std::sort(picked.begin(), picked.end());
  picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
  for (int i : picked)
    if (bounds_[static_cast<std::size_t>(i)].intersects(area) && (!wanted || wanted(commands_, i)))
      ReplayCommand(commands_, i, painter, *shablon_, units_);
}

// Skips the rectangle test, so commands with empty bounds, which are in no bucket, are replayed
// too.
void TGridScene::ReplayAll(QPainter& painter) const {
  if (shablon_) ReplayCommands(commands_, painter, *shablon_, units_);
}

}  // namespace wf
