#pragma once
// A crossword's drawing commands kept for drawing in parts: every command
// with the canvas rectangle it may paint, indexed by cell squares, so that a
// view of a large grid replays only the commands that reach what it shows.

#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

#include "render/ComExport.h"

class QPainter;

namespace wf {

class TCrossword;
class TShablon;

class TGridScene {
 public:
  TGridScene() = default;
  TGridScene(const TGridScene&) = delete;
  TGridScene& operator=(const TGridScene&) = delete;

  // Builds the crossword's commands (template, then clues, with their text
  // layout) and the index, as DrawCrossword would replay them. The crossword
  // must outlive the scene and keep its grid and style while the scene is used.
  void Build(TCrossword& crossword);
  void Clear();
  bool IsEmpty() const { return shablon_ == nullptr; }

  // The picture's size in canvas pixels (DrawingSize), however large.
  QSize Size() const { return size_; }
  // One cell's side in canvas pixels.
  int CellSide() const { return side_; }

  // Replays, in list order, every command that may paint inside `area`
  // (canvas coordinates) and that `wanted` accepts (every one when it is
  // empty). What it draws inside `area` is what the whole list draws there.
  // Threads may replay one scene at the same time, each on its own painter.
  using CommandFilter = std::function<bool(const TComExport& commands, int i)>;
  void Replay(QPainter& painter, const QRect& area, const CommandFilter& wanted = {}) const;
  // Every command.
  void ReplayAll(QPainter& painter) const;

 private:
  const TShablon* shablon_ = nullptr;
  TComExport commands_;
  QSize units_, size_;
  std::vector<QRect> bounds_;
  int side_ = 1;  // bucket side in canvas pixels (one cell)
  int columns_ = 0, rows_ = 0;
  std::vector<std::vector<int>> buckets_;  // command indexes, ascending
};

}  // namespace wf
