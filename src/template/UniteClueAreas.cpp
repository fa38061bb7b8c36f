// Clue blocks: every clue of a scanword grows from its cell into a rectangle
// of free blank cells, and the blank cells no clue takes become spare blocks.
//
// The rules are those of repeated full searches (every step looks for the
// largest rectangle around every seed again). The search here gives the same
// rectangles while doing far less work:
// - one seed's rectangle is found from the free runs of its row and column
//   in O(runs^2) instead of trying every strip cell by cell;
// - a seed's rectangle depends only on the free cells of its row run, their
//   column runs, its column run and their row runs; it is kept until a taken
//   block takes one of those cells, and Take finds exactly the seeds that
//   depend on a cell by walking the same runs from the cell's side;
// - the scan for the largest free rectangle keeps one entry per free cell in
//   a heap keyed by an upper bound of its area: first the row run times the
//   column run (never more than the largest free rectangle of the whole
//   area), then the area of its largest rectangle (LargestArea), which is
//   cheap; only the cell that reaches the top with that is searched in full;
// - the cells of short column runs of narrow rows get those areas at the
//   start, all cells of a run at once, and are queued under them; a cell
//   queued again keeps its last area as a bound;
// - a free cell that no fat rectangle holds gets its rectangle, a row or
//   column run, without a search;
// - the runs are updated only in the rows and columns of each taken block,
//   and every cell knows where its runs start, so the runs around a seed
//   cost one step each.

#include <algorithm>
#include <cstdint>
#include <queue>
#include <set>
#include <utility>
#include <vector>

#include "template/Shablon.h"

namespace wf {

namespace {

struct Rect {
  int x = 0, y = 0, w = 1, h = 1;
  int Area() const { return w * h; }
};

constexpr std::size_t kCellCount = static_cast<std::size_t>(kMaxGridSize) * kMaxGridSize;

std::size_t Index(int x, int y) { return static_cast<std::size_t>(x) * kMaxGridSize + static_cast<std::size_t>(y); }
int CellX(std::size_t i) { return static_cast<int>(i / kMaxGridSize); }
int CellY(std::size_t i) { return static_cast<int>(i % kMaxGridSize); }

// The area of the largest rectangle of cells for which `free` holds inside
// [x0, x1) x [y0, y1): column heights row by row, each row's histogram
// measured with a stack.
template <typename FreeCell>
int LargestRectangleArea(int x0, int y0, int x1, int y1, FreeCell free) {
  const auto width = static_cast<std::size_t>(std::max(x1 - x0, 0));
  std::vector<int> height(width + 1, 0);
  std::vector<std::size_t> stack;
  int best = 0;
  for (int y = y0; y < y1; ++y) {
    for (std::size_t c = 0; c < width; ++c) height[c] = free(x0 + static_cast<int>(c), y) ? height[c] + 1 : 0;
    stack.clear();
    for (std::size_t c = 0; c <= width; ++c) {
      while (!stack.empty() && height[stack.back()] >= height[c]) {
        const int h = height[stack.back()];
        stack.pop_back();
        const std::size_t left = stack.empty() ? 0 : stack.back() + 1;
        best = std::max(best, h * static_cast<int>(c - left));
      }
      stack.push_back(c);
    }
  }
  return best;
}

class AreaSearch {
 public:
  AreaSearch(const TSkanwordShablon& t, int x0, int y0, int xLimit, int yLimit)
      : x0_(std::max(x0, 0)),
        y0_(std::max(y0, 0)),
        x1_(std::max(std::min(xLimit, t.Width()), x0_)),
        y1_(std::max(std::min(yLimit, t.Height()), y0_)),
        taken_(kCellCount, 1),
        rowRun_(kCellCount, 0),
        colRun_(kCellCount, 0),
        rowStart_(kCellCount, 0),
        colStart_(kCellCount, 0),
        kept_(kCellCount),
        known_(kCellCount, kUnknown),
        rowWalked_(kCellCount, 0),
        colWalked_(kCellCount, 0),
        key_(kCellCount, 0),
        level_(kCellCount, kBound),
        heapPos_(kCellCount, kAbsent) {
    for (int x = x0_; x < x1_; ++x)
      for (int y = y0_; y < y1_; ++y) taken_[Index(x, y)] = (t.Flags(x, y) & (cfLetter | cfClue)) != 0;
    for (int y = y0_; y < y1_; ++y) UpdateRow(y);
    for (int x = x0_; x < x1_; ++x) UpdateColumn(x);
    bool bigRuns = false;
    for (int x = x0_; x < x1_ && !bigRuns; ++x)
      for (int y = y0_; y < y1_ && !bigRuns; ++y) {
        const std::size_t i = Index(x, y);
        bigRuns = rowRun_[i] * colRun_[i] > kBigArea;
      }
    if (bigRuns)
      areaCap_ = LargestRectangleArea(x0_, y0_, x1_, y1_, [&](int x, int y) { return !taken_[Index(x, y)]; });
    // A short column run of narrow rows makes the areas of its cells cheap
    // to find all at once: such cells are queued under their exact areas at
    // the start rather than popped and queued again one by one. Cells of
    // wide or long runs mostly go with the large blocks they lie in before
    // they reach the top, so they wait under their runs' bound.
    for (int x = x0_; x < x1_; ++x)
      for (int y = y0_; y < y1_;) {
        const std::size_t c = Index(x, y);
        const int n = taken_[c] ? 1 : colRun_[c];
        if (!taken_[c] && n >= 2 && n <= kShortRun && n * WidestRow(c, n) <= kSmallArea) SortColumnRun(x, y, n);
        for (int k = 0; k < n; ++k) {
          const std::size_t i = c + static_cast<std::size_t>(k);
          if (!Fat(i) || level_[i] == kHopeless || known_[i] == kWatched) continue;
          if (level_[i] != kSearch) key_[i] = RunsBound(i);
          heapPos_[i] = heap_.size();
          heap_.push_back(Priority(i));
        }
        y += n;
      }
    for (std::size_t k = heap_.size() / 2; k-- > 0;) SiftDown(k);
  }

  // Free cells beside (x, y) walking in direction (dx, dy), not counting
  // (x, y) itself, which may be taken.
  int RunBeside(int x, int y, int dx, int dy) const {
    const int nx = x + dx, ny = y + dy;
    if (!Free(nx, ny)) return 0;
    const std::size_t i = Index(nx, ny);
    if (dy == 0) return dx < 0 ? nx - rowStart_[i] + 1 : rowStart_[i] + rowRun_[i] - nx;
    return dy < 0 ? ny - colStart_[i] + 1 : colStart_[i] + colRun_[i] - ny;
  }

  // The cells (Index) whose kept or watched searches Take has forgotten
  // since the last ClearForgotten.
  const std::vector<std::size_t>& Forgotten() const { return forgotten_; }
  void ClearForgotten() { forgotten_.clear(); }

  int X0() const { return x0_; }
  int Y0() const { return y0_; }
  int X1() const { return x1_; }
  int Y1() const { return y1_; }

  bool Free(int x, int y) const { return x >= x0_ && y >= y0_ && x < x1_ && y < y1_ && !taken_[Index(x, y)]; }

  // Marks the rectangle taken and forgets the rectangles it changes.
  void Take(const Rect& r) {
    const int xa = std::max(r.x, x0_), xb = std::min(r.x + r.w, x1_);
    const int ya = std::max(r.y, y0_), yb = std::min(r.y + r.h, y1_);
    const std::size_t firstForgotten = forgotten_.size();
    ++walk_;
    bool changed = false;
    for (int x = xa; x < xb; ++x)
      for (int y = ya; y < yb; ++y)
        if (!taken_[Index(x, y)]) {
          ForgetDependingOn(x, y);
          changed = true;
        }
    if (!changed) return;
    for (int x = xa; x < xb; ++x)
      for (int y = ya; y < yb; ++y) {
        const std::size_t i = Index(x, y);
        taken_[i] = 1;
        HeapRemove(i);
      }
    // The runs that reached into the block now end at its edges.
    for (int y = ya; y < yb; ++y) {
      Shorten(r.x - 1, y, -1, 0);
      Shorten(r.x + r.w, y, 1, 0);
    }
    for (int x = xa; x < xb; ++x) {
      Shorten(x, r.y - 1, 0, -1);
      Shorten(x, r.y + r.h, 0, 1);
    }
    // A forgotten cell may have a wider rectangle now than the thin one it
    // had, or a smaller one than its entry says.
    for (std::size_t k = firstForgotten; k < forgotten_.size(); ++k) Requeue(forgotten_[k]);
  }

  // The largest free rectangle of at least 2 x 2, the first in column order
  // among equal areas; false when there is none. The top cell of the heap
  // is bounded by its runs, then by the area of its largest fat rectangle
  // (LargestAreas), then searched; only when its search gives a fat
  // rectangle of the area it is queued under is that the answer.
  bool LargestFreeBlock(Rect& out) {
    while (!heap_.empty()) {
      const std::size_t i = HeapTop();
      const int x = CellX(i), y = CellY(i);
      if (level_[i] == kBound && known_[i] != kKept) {
        if (Sort(i))
          Lower(i, key_[i]);
        else
          HeapRemove(i);
        continue;
      }
      const Rect r = LargestKept(x, y);
      if (r.w < 2 || r.h < 2) {
        HeapRemove(i);
      } else if (r.Area() < key_[i]) {
        level_[i] = kSearch;
        Lower(i, r.Area());
      } else {
        out = r;
        return true;
      }
    }
    return false;
  }

  // Sorts a free cell by the areas of its largest rectangles: false when no
  // fat rectangle holds it (for good) or its search would pick a thin strip
  // (until the runs around it change), else its key becomes the fat area.
  bool Sort(std::size_t i) {
    const Areas areas = LargestAreas(CellX(i), CellY(i));
    if (areas.fat < 4) {
      level_[i] = kHopeless;
      return false;
    }
    if (areas.thin > areas.fat) {
      known_[i] = kWatched;
      key_[i] = areas.fat;
      return false;
    }
    level_[i] = kSearch;
    key_[i] = areas.fat;
    return true;
  }

  // Sort for every cell of the free column run of n cells from (x, y): the
  // largest fat rectangle through a cell is the best of the column strips
  // [t, b] holding it, each grown left and right as far as its least row
  // runs allow.
  void SortColumnRun(int x, int y, int n) {
    const std::size_t c = Index(x, y);
    int left[kShortRun], right[kShortRun], fat[kShortRun], best[kShortRun];
    for (int k = 0; k < n; ++k) {
      const std::size_t i = c + static_cast<std::size_t>(k);
      left[k] = x - rowStart_[i];
      right[k] = rowStart_[i] + rowRun_[i] - 1 - x;
      fat[k] = 0;
    }
    for (int t = 0; t + 1 < n; ++t) {
      int minLeft = left[t], minRight = right[t], last = t;
      for (int b = t + 1; b < n; ++b) {
        minLeft = std::min(minLeft, left[b]);
        minRight = std::min(minRight, right[b]);
        if (minLeft + minRight == 0) break;
        best[b] = (b - t + 1) * (1 + minLeft + minRight);
        last = b;
      }
      // best[b] becomes the best strip from t ending at b or below.
      for (int b = last - 1; b > t; --b) best[b] = std::max(best[b], best[b + 1]);
      if (last == t) continue;
      for (int k = t; k <= last; ++k) fat[k] = std::max(fat[k], best[std::max(k, t + 1)]);
    }
    for (int k = 0; k < n; ++k) {
      const std::size_t i = c + static_cast<std::size_t>(k);
      if (!Fat(i)) continue;
      if (fat[k] < 4)
        level_[i] = kHopeless;
      else if (std::max(n, 1 + left[k] + right[k]) > fat[k])
        known_[i] = kWatched;
      else
        level_[i] = kSearch;
      key_[i] = fat[k];
    }
  }

  // The areas of the largest fat and thin rectangles around the seed (see
  // LargestAreas); the seed is listed in Forgotten when a taken block
  // takes a cell they depend on.
  struct Areas {
    int fat, thin;
  };
  Areas WatchedAreas(int sx, int sy) {
    const std::size_t i = Index(sx, sy);
    if (known_[i] == kUnknown) known_[i] = kWatched;
    return LargestAreas(sx, sy);
  }

  // The largest rectangle around the seed, remembered until a taken block
  // takes a cell its search depends on.
  Rect LargestKept(int sx, int sy) {
    const std::size_t i = Index(sx, sy);
    if (known_[i] != kKept) {
      const Rect r = Largest(sx, sy);
      kept_[i] = {static_cast<std::uint8_t>(r.x), static_cast<std::uint8_t>(r.y), static_cast<std::uint8_t>(r.w),
                  static_cast<std::uint8_t>(r.h)};
      known_[i] = kKept;
      return r;
    }
    const Kept& k = kept_[i];
    return {k.x, k.y, k.w, k.h};
  }

 private:
  // The free cells beside the seed in each direction (the seed may be taken).
  struct SeedRuns {
    int left, right, up, down;
  };
  SeedRuns RunsAround(int sx, int sy) const {
    const std::size_t c = Index(sx, sy);
    if (taken_[c])
      return {RunBeside(sx, sy, -1, 0), RunBeside(sx, sy, 1, 0), RunBeside(sx, sy, 0, -1), RunBeside(sx, sy, 0, 1)};
    return {sx - rowStart_[c], rowStart_[c] + rowRun_[c] - 1 - sx, sy - colStart_[c],
            colStart_[c] + colRun_[c] - 1 - sy};
  }

  // Fills colUp_/colDown_ with the free runs above and below the seed row for
  // each column of the seed's row run, the seed counted free, and returns
  // their count. The cells of the run other than the seed are free, so
  // their runs are read off directly.
  int GatherAcross(int sx, int sy, const SeedRuns& seed) {
    const int n = seed.left + seed.right + 1;
    for (int i = 0; i < n; ++i) {
      const int x = sx - seed.left + i;
      const std::size_t c = Index(x, sy);
      const auto k = static_cast<std::size_t>(i);
      colUp_[k] = x == sx ? seed.up : sy - colStart_[c];
      colDown_[k] = x == sx ? seed.down : colStart_[c] + colRun_[c] - 1 - sy;
    }
    return n;
  }

  // The same for the rows of the seed's column run: rowLeft_/rowRight_.
  int GatherAlong(int sx, int sy, const SeedRuns& seed) {
    const int n = seed.up + seed.down + 1;
    for (int i = 0; i < n; ++i) {
      const int y = sy - seed.up + i;
      const std::size_t c = Index(sx, y);
      const auto k = static_cast<std::size_t>(i);
      rowLeft_[k] = y == sy ? seed.left : sx - rowStart_[c];
      rowRight_[k] = y == sy ? seed.right : rowStart_[c] + rowRun_[c] - 1 - sx;
    }
    return n;
  }

  // The areas of the largest rectangles around the seed (which counts as
  // free), without finding which one Largest picks: of those at least 2 x 2
  // and of the one-cell strips. Every such rectangle is a vertical strip
  // through the seed grown left and right as far as its least row runs allow
  // (a column's cells lie next to each other in memory, so its row runs are
  // the quick ones to gather). A strip that can be lengthened without
  // lowering either least run is beaten by the longer one, so only strips
  // whose ends sit where a least run drops are tried: few, unless the runs
  // form a long staircase.
  Areas LargestAreas(int sx, int sy) {
    const SeedRuns seed = RunsAround(sx, sy);
    const int up = seed.up, down = seed.down, seedLeft = seed.left, seedRight = seed.right;
    // The cells of the column run other than the seed are free, so their row
    // runs are read off directly.
    const std::uint8_t* rowStart = &rowStart_[Index(sx, 0)];
    const std::uint8_t* rowRun = &rowRun_[Index(sx, 0)];
    // The strip ends on one side of the seed, with the least runs between
    // each end and the seed.
    auto ends = [&](int step, int count, StripEnd* out) {
      int n = 0, left = seedLeft, right = seedRight;
      for (int y = sy, k = 0;; y += step, ++k) {
        if (k == count) {
          out[n++] = {y, left, right};
          return n;
        }
        const int next = y + step;
        const int nextLeft = sx - rowStart[next], nextRight = rowStart[next] + rowRun[next] - 1 - sx;
        if (nextLeft < left || nextRight < right) {
          out[n++] = {y, left, right};
          left = std::min(left, nextLeft);
          right = std::min(right, nextRight);
        }
      }
    };
    const int topCount = ends(-1, up, topEnds_.data());
    const int bottomCount = ends(1, down, bottomEnds_.data());
    int fat = 0;
    for (int t = 0; t < topCount; ++t) {
      const StripEnd& top = topEnds_[static_cast<std::size_t>(t)];
      for (int b = 0; b < bottomCount; ++b) {
        const StripEnd& bottom = bottomEnds_[static_cast<std::size_t>(b)];
        const int height = bottom.pos - top.pos + 1;
        const int width = 1 + std::min(top.left, bottom.left) + std::min(top.right, bottom.right);
        if (height > 1 && width > 1) fat = std::max(fat, height * width);
      }
    }
    return {fat, std::max(up + down + 1, 1 + seedLeft + seedRight)};
  }

  // The largest rectangle around the seed (which counts as free): the best of
  // the horizontal strips of each width 1, 2, ... through the seed, grown up
  // and down, then of the vertical strips of each height, grown left and
  // right. Among equal areas the later candidate wins; within one strip size
  // the first (leftmost, topmost) of the tallest (widest) wins.
  Rect Largest(int sx, int sy) {
    // A free cell that no fat rectangle holds lies only in strips one cell
    // thick: its row run or, when at least as long, its column run.
    if (const std::size_t c = Index(sx, sy);
        !taken_[c] && (level_[c] == kHopeless || rowRun_[c] < 2 || colRun_[c] < 2)) {
      if (colRun_[c] >= rowRun_[c]) return {sx, colStart_[c], 1, colRun_[c]};
      return {rowStart_[c], sy, rowRun_[c], 1};
    }
    const SeedRuns seed = RunsAround(sx, sy);
    const int left = seed.left, up = seed.up;
    const int across = GatherAcross(sx, sy, seed), along = GatherAlong(sx, sy, seed);

    Rect winner;
    bool haveWinner = false;
    // For each strip length the first (lowest start) of the thickest grown
    // strips. A strip [a, b] holds the seed at `before`; its least runs are
    // those of [a, before] and of [before, b].
    auto strips = [&](int before, int n, const std::vector<int>& lo, const std::vector<int>& hi, bool horizontal) {
      for (int b = before, minLo = lo[static_cast<std::size_t>(before)], minHi = hi[static_cast<std::size_t>(before)];
           b < n; ++b) {
        minLo = std::min(minLo, lo[static_cast<std::size_t>(b)]);
        minHi = std::min(minHi, hi[static_cast<std::size_t>(b)]);
        tailLo_[static_cast<std::size_t>(b)] = minLo;
        tailHi_[static_cast<std::size_t>(b)] = minHi;
      }
      std::fill(thick_.begin(), thick_.begin() + n + 1, -1);
      int minLo = lo[static_cast<std::size_t>(before)], minHi = hi[static_cast<std::size_t>(before)];
      for (int a = before; a >= 0; --a) {  // downwards, so a tie goes to the lower start
        minLo = std::min(minLo, lo[static_cast<std::size_t>(a)]);
        minHi = std::min(minHi, hi[static_cast<std::size_t>(a)]);
        for (int b = before; b < n; ++b) {
          const int thickLo = std::min(minLo, tailLo_[static_cast<std::size_t>(b)]);
          const int thick = 1 + thickLo + std::min(minHi, tailHi_[static_cast<std::size_t>(b)]);
          const auto len = static_cast<std::size_t>(b - a + 1);
          if (thick >= thick_[len]) {
            thick_[len] = thick;
            start_[len] = a;
            under_[len] = thickLo;
          }
        }
      }
      for (int len = 1; len <= n; ++len) {
        const auto l = static_cast<std::size_t>(len);
        const Rect r = horizontal ? Rect{sx - before + start_[l], sy - under_[l], len, thick_[l]}
                                  : Rect{sx - under_[l], sy - before + start_[l], thick_[l], len};
        if (!haveWinner || r.Area() >= winner.Area()) winner = r;
        haveWinner = true;
      }
    };
    strips(left, across, colUp_, colDown_, true);
    strips(up, along, rowLeft_, rowRight_, false);
    return winner;
  }

  // A seed's search reads the cells of its row run (through the seed, which
  // counts as free) and their column runs, and of its column run and their
  // row runs. So the seeds that depend on the free cell (x, y) are the cells
  // of the row runs through its column run and of the column runs through
  // its row run, and the taken cells at the ends of all these runs (seeds
  // that are clue cells). Each run is walked once per Take.
  void ForgetDependingOn(int x, int y) {
    const std::size_t c = Index(x, y);
    if (colWalked_[Index(x, colStart_[c])] != walk_ * 2 + 1) {
      colWalked_[Index(x, colStart_[c])] = walk_ * 2 + 1;
      for (int k = colStart_[c]; k < colStart_[c] + colRun_[c]; ++k) WalkRow(x, k);
      ForgetEnds(x, colStart_[c], colRun_[c], 0, 1);
    }
    if (rowWalked_[Index(rowStart_[c], y)] != walk_ * 2 + 1) {
      rowWalked_[Index(rowStart_[c], y)] = walk_ * 2 + 1;
      for (int k = rowStart_[c]; k < rowStart_[c] + rowRun_[c]; ++k) WalkColumn(k, y);
      ForgetEnds(rowStart_[c], y, rowRun_[c], 1, 0);
    }
  }
  // Forgets the seeds on the free row run through (x, y) and at its ends;
  // once per Take (a run walked on from the cell's own side counts too).
  void WalkRow(int x, int y) {
    const std::size_t c = Index(x, y);
    std::uint32_t& mark = rowWalked_[Index(rowStart_[c], y)];
    if (mark >= walk_ * 2) return;
    mark = walk_ * 2;
    for (int k = rowStart_[c]; k < rowStart_[c] + rowRun_[c]; ++k) Forget(Index(k, y));
    ForgetEnds(rowStart_[c], y, rowRun_[c], 1, 0);
  }
  void WalkColumn(int x, int y) {
    const std::size_t c = Index(x, y);
    std::uint32_t& mark = colWalked_[Index(x, colStart_[c])];
    if (mark >= walk_ * 2) return;
    mark = walk_ * 2;
    for (int k = colStart_[c]; k < colStart_[c] + colRun_[c]; ++k) Forget(Index(x, k));
    ForgetEnds(x, colStart_[c], colRun_[c], 0, 1);
  }
  // The cells just before and just after a run of n cells from (x, y).
  void ForgetEnds(int x, int y, int n, int dx, int dy) {
    if (x - dx >= 0 && y - dy >= 0) Forget(Index(x - dx, y - dy));
    if (x + n * dx < kMaxGridSize && y + n * dy < kMaxGridSize) Forget(Index(x + n * dx, y + n * dy));
  }
  void Forget(std::size_t i) {
    if (known_[i] == kUnknown) return;
    known_[i] = kUnknown;
    forgotten_.push_back(i);
  }

  // Heap of free cells by an upper bound of their largest area: one entry
  // per cell, larger bounds first, and among equal bounds the first cell in
  // column order. What the key is comes from level_: an upper bound from
  // the runs or an earlier search (kBound), or the area of the largest fat
  // rectangle found for the cell's current runs (kSearch). A cell no 2 x 2
  // block can contain never returns (free cells only become fewer).
  enum Level : std::uint8_t { kBound, kSearch, kHopeless };
  // Where the shortcuts for small areas end: a column run of up to
  // kShortRun cells and kSmallArea is sorted at the start, and the
  // whole-area bound is found once some cell's runs promise more than
  // kBigArea. A test build turns them off, so that its small grids also
  // take the paths of large ones.
#ifdef WF_UNITE_NO_SMALL_AREA_SHORTCUTS
  static constexpr int kShortRun = 64, kSmallArea = 0, kBigArea = 0;
#else
  static constexpr int kShortRun = 64, kSmallArea = 512, kBigArea = 1024;
#endif
  // The longest row run among the n cells of a column run from c.
  int WidestRow(std::size_t c, int n) const {
    int widest = 0;
    for (int k = 0; k < n; ++k) widest = std::max<int>(widest, rowRun_[c + static_cast<std::size_t>(k)]);
    return widest;
  }
  static constexpr std::size_t kAbsent = ~std::size_t{0};

  // A cell that may lie in a free rectangle of at least 2 x 2.
  bool Fat(std::size_t i) const { return !taken_[i] && rowRun_[i] >= 2 && colRun_[i] >= 2; }
  int RunsBound(std::size_t i) const { return std::min(rowRun_[i] * colRun_[i], areaCap_); }
  std::uint64_t Priority(std::size_t i) const {
    return static_cast<std::uint64_t>(key_[i]) << 32 | (0xFFFFFFFFu - static_cast<std::uint32_t>(i));
  }
  std::size_t HeapTop() const { return static_cast<std::size_t>(0xFFFFFFFFu - (heap_[0] & 0xFFFFFFFFu)); }
  static std::size_t CellOf(std::uint64_t priority) {
    return static_cast<std::size_t>(0xFFFFFFFFu - (priority & 0xFFFFFFFFu));
  }
  void Place(std::size_t k, std::uint64_t priority) {
    heap_[k] = priority;
    heapPos_[CellOf(priority)] = k;
  }
  void SiftDown(std::size_t k) {
    const std::uint64_t p = heap_[k];
    for (;;) {
      std::size_t child = 2 * k + 1;
      if (child >= heap_.size()) break;
      if (child + 1 < heap_.size() && heap_[child + 1] > heap_[child]) ++child;
      if (heap_[child] <= p) break;
      Place(k, heap_[child]);
      k = child;
    }
    Place(k, p);
  }
  void SiftUp(std::size_t k) {
    const std::uint64_t p = heap_[k];
    while (k > 0 && heap_[(k - 1) / 2] < p) {
      Place(k, heap_[(k - 1) / 2]);
      k = (k - 1) / 2;
    }
    Place(k, p);
  }
  void HeapRemove(std::size_t i) {
    const std::size_t k = heapPos_[i];
    if (k == kAbsent) return;
    heapPos_[i] = kAbsent;
    const std::uint64_t last = heap_.back();
    heap_.pop_back();
    if (k == heap_.size()) return;
    Place(k, last);
    SiftDown(k);
    SiftUp(heapPos_[CellOf(last)]);
  }
  // Lowers the key of a queued cell (bounds only ever fall).
  void Lower(std::size_t i, int key) {
    key_[i] = key;
    const std::size_t k = heapPos_[i];
    heap_[k] = Priority(i);
    SiftDown(k);
  }
  // Queues a forgotten cell again if it left the queue because its search
  // picked a thin strip, under the lower of its runs' bound and its last
  // key. A key stays an upper bound, as areas only shrink: a queued cell
  // keeps its own, and its search is repeated when it reaches the top.
  void Requeue(std::size_t i) {
    if (level_[i] == kSearch) level_[i] = kBound;
    if (level_[i] == kHopeless || heapPos_[i] != kAbsent || !Fat(i)) return;
    key_[i] = std::min(key_[i], RunsBound(i));
    level_[i] = kBound;
    heapPos_[i] = heap_.size();
    heap_.push_back(Priority(i));
    SiftUp(heap_.size() - 1);
  }

  // Recounts the free run that ends next to a taken cell, walking away from
  // it from (x, y) in direction (dx, dy).
  void Shorten(int x, int y, int dx, int dy) {
    int n = 0;
    while (Free(x + n * dx, y + n * dy)) ++n;
    std::vector<std::uint8_t>& runs = dy == 0 ? rowRun_ : colRun_;
    std::vector<std::uint8_t>& starts = dy == 0 ? rowStart_ : colStart_;
    const int from = dy == 0 ? x : y, step = dy == 0 ? dx : dy;
    const int start = step < 0 ? from - (n - 1) : from;
    for (int k = 0; k < n; ++k) {
      const std::size_t i = Index(x + k * dx, y + k * dy);
      runs[i] = static_cast<std::uint8_t>(n);
      starts[i] = static_cast<std::uint8_t>(start);
      if (level_[i] == kSearch) level_[i] = kBound;
    }
  }

  void UpdateRow(int y) {
    for (int x = x0_; x < x1_;) {
      int end = x;
      while (end < x1_ && !taken_[Index(end, y)]) ++end;
      for (int i = x; i < end; ++i) {
        rowRun_[Index(i, y)] = static_cast<std::uint8_t>(end - x);
        rowStart_[Index(i, y)] = static_cast<std::uint8_t>(x);
      }
      if (end < x1_) rowRun_[Index(end, y)] = 0;
      x = end + 1;
    }
  }
  void UpdateColumn(int x) {
    for (int y = y0_; y < y1_;) {
      int end = y;
      while (end < y1_ && !taken_[Index(x, end)]) ++end;
      for (int i = y; i < end; ++i) {
        colRun_[Index(x, i)] = static_cast<std::uint8_t>(end - y);
        colStart_[Index(x, i)] = static_cast<std::uint8_t>(y);
      }
      if (end < y1_) colRun_[Index(x, end)] = 0;
      y = end + 1;
    }
  }

  struct Kept {
    std::uint8_t x, y, w, h;
  };
  struct StripEnd {
    int pos, left, right;
  };

  int x0_, y0_, x1_, y1_;
  // The largest free rectangle of the whole area at the start: no cell's
  // rectangle is larger, which spares the search of the many cells of a
  // large blank area whose runs promise more. It is found only when some
  // cell's runs promise a large area, where it matters; elsewhere the runs'
  // bound is seldom much above it.
  int areaCap_ = kMaxGridSize * kMaxGridSize;
  std::vector<std::uint8_t> taken_;
  std::vector<std::uint8_t> rowRun_, colRun_;
  std::vector<std::uint8_t> rowStart_, colStart_;  // where the cell's free runs begin
  std::vector<Kept> kept_;
  // What is known of a cell's search while the cells it depends on stay
  // free: its rectangle (kKept), or that it picks a thin strip (kWatched).
  enum Known : std::uint8_t { kUnknown, kKept, kWatched };
  std::vector<Known> known_;
  std::vector<std::size_t> forgotten_;
  // Which runs the current Take has walked (by the cell where each starts):
  // 2 x walk_ their cells and ends, 2 x walk_ + 1 also the crossing runs.
  std::vector<std::uint32_t> rowWalked_, colWalked_;
  std::uint32_t walk_ = 0;
  std::vector<int> key_;
  std::vector<Level> level_;
  std::vector<std::size_t> heapPos_;
  std::vector<std::uint64_t> heap_;
  // Scratch space of Largest and LargestAreas.
  std::vector<int> colUp_ = std::vector<int>(kMaxGridSize + 1), colDown_ = std::vector<int>(kMaxGridSize + 1),
                   rowLeft_ = std::vector<int>(kMaxGridSize + 1), rowRight_ = std::vector<int>(kMaxGridSize + 1);
  std::vector<int> tailLo_ = std::vector<int>(kMaxGridSize + 1), tailHi_ = std::vector<int>(kMaxGridSize + 1);
  std::vector<int> thick_ = std::vector<int>(kMaxGridSize + 2), start_ = std::vector<int>(kMaxGridSize + 2),
                   under_ = std::vector<int>(kMaxGridSize + 2);
  std::vector<StripEnd> topEnds_ = std::vector<StripEnd>(kMaxGridSize + 1),
                         bottomEnds_ = std::vector<StripEnd>(kMaxGridSize + 1);
};

// A clue cell that defines one word, waiting for its block.
// Looked up again whenever the search forgets it: while blocks of at least
// 2 x 2 are being taken only as far as needed (the areas of its largest fat
// and thin rectangles tell whether it can grow fat and how large), later its
// rectangle.
struct Candidate {
  int x, y;
  Rect rect;                // its rectangle, when `searched`
  int fatArea = 0;          // the area of its rectangle when that is at least 2 x 2, else 0
  std::uint32_t stamp = 0;  // counts the look-ups, so heap entries of older ones are skipped
  bool waiting = true;
  bool searched = false;
  int nextAtCell = -1;  // the next candidate on the same cell
};

// Candidates that can grow into blocks of at least 2 x 2: the largest area
// first and, among equal areas, the later candidate, as a scan in clue order
// keeping every candidate at least as large would pick.
struct HeapEntry {
  int area;
  std::size_t index;
  std::uint32_t stamp;
  bool operator<(const HeapEntry& o) const { return area != o.area ? area < o.area : index < o.index; }
};

bool OnGrid(int x, int y) { return x >= 0 && y >= 0 && x < kMaxGridSize && y < kMaxGridSize; }

}  // namespace

void TSkanwordShablon::UniteClueAreas(int x0, int y0, TClueBlocks& blocks, const TClueCells& clues, int yLimit,
                                      int xLimit) const {
  blocks.Clear();
  AreaSearch search(*this, x0, y0, xLimit, yLimit);
  std::vector<Candidate> candidates;
  std::vector<int> firstAtCell(kCellCount, -1);
  for (int i = 0; i < clues.Count(); ++i) {
    const int x = clues.X(i), y = clues.Y(i);
    if (clues.Words(i).size() >= 2) {
      blocks.Add(x, y, {x, y, 1, 1, false});
      continue;
    }
    Candidate c{x, y, {}};
    if (OnGrid(x, y)) {
      c.nextAtCell = firstAtCell[Index(x, y)];
      firstAtCell[Index(x, y)] = static_cast<int>(candidates.size());
    }
    candidates.push_back(c);
  }

  // Candidates whose rectangles the search has forgotten, to be looked up again.
  std::vector<std::size_t> stale(candidates.size());
  for (std::size_t i = 0; i < stale.size(); ++i) stale[i] = i;
  auto collectStale = [&] {
    for (const std::size_t cell : search.Forgotten())
      for (int i = firstAtCell[cell]; i >= 0; i = candidates[static_cast<std::size_t>(i)].nextAtCell)
        if (candidates[static_cast<std::size_t>(i)].waiting) stale.push_back(static_cast<std::size_t>(i));
    search.ClearForgotten();
  };
  auto lookUp = [&](std::size_t i) {
    Candidate& c = candidates[i];
    c.rect = search.LargestKept(c.x, c.y);
    c.searched = true;
    c.fatArea = c.rect.w > 1 && c.rect.h > 1 ? c.rect.Area() : 0;
    ++c.stamp;
  };
  // The same, searching only when the areas leave the shape of its
  // rectangle open: one cell, or a fat or a thin one of known area.
  auto glance = [&](std::size_t i) {
    Candidate& c = candidates[i];
    const AreaSearch::Areas areas = search.WatchedAreas(c.x, c.y);
    if (areas.fat == areas.thin) return lookUp(i);
    c.searched = areas.thin == 1;
    c.rect = {c.x, c.y, 1, 1};
    c.fatArea = areas.fat > areas.thin ? areas.fat : 0;
    ++c.stamp;
  };
  auto rectOf = [&](std::size_t i) -> const Rect& {
    if (!candidates[i].searched) lookUp(i);
    return candidates[i].rect;
  };
  auto file = [&](int x, int y, const Rect& r, bool spare) {
    blocks.Add(x, y, {r.x, r.y, r.w, r.h, spare});
  };
  // Files candidate i with rectangle r, taking its cells.
  auto settle = [&](std::size_t i, const Rect& r) {
    Candidate& c = candidates[i];
    c.waiting = false;
    file(c.x, c.y, r, false);
    search.Take(r);
    collectStale();
  };

  // Blocks of at least 2 x 2: the largest free one or the largest a clue can
  // grow into, until none is left. Clues that cannot grow stay 1 x 1; they are
  // filed in clue order as soon as their rectangles shrink to one cell.
  std::priority_queue<HeapEntry> heap;
  std::vector<std::size_t> fresh;
  for (;;) {
    Rect best;
    bool found = search.LargestFreeBlock(best);
    const int bestArea = found ? best.Area() : 0;
    std::sort(stale.begin(), stale.end());
    stale.erase(std::unique(stale.begin(), stale.end()), stale.end());
    fresh.swap(stale);
    stale.clear();
    for (const std::size_t i : fresh) {
      if (!candidates[i].waiting) continue;
      glance(i);
      const Candidate& c = candidates[i];
      if (c.searched && c.rect.w == 1 && c.rect.h == 1)
        settle(i, c.rect);
      else if (c.fatArea > 0)
        heap.push({c.fatArea, i, c.stamp});
    }
    auto outdated = [&](const HeapEntry& e) {
      return !candidates[e.index].waiting || candidates[e.index].stamp != e.stamp;
    };
    while (!heap.empty() && outdated(heap.top())) heap.pop();
    if (!heap.empty() && heap.top().area >= bestArea) {
      const std::size_t owner = heap.top().index;
      heap.pop();
      settle(owner, rectOf(owner));
    } else if (found) {
      file(best.x, best.y, best, true);
      search.Take(best);
      collectStale();
    } else {
      break;
    }
  }

  // The remaining clues have strips one cell thick. Their rectangles are kept
  // current after every taken block, and the short flat and short tall ones
  // are indexed in clue order.
  std::set<std::size_t> waiting, flat, tall;
  auto classify = [&](std::size_t i) {
    const Rect& r = candidates[i].rect;
    if (r.h == 1 && r.w <= 2)
      flat.insert(i);
    else
      flat.erase(i);
    if (r.w == 1 && r.h <= 2)
      tall.insert(i);
    else
      tall.erase(i);
  };
  for (std::size_t i = 0; i < candidates.size(); ++i)
    if (candidates[i].waiting) {
      rectOf(i);
      waiting.insert(i);
      classify(i);
    }
  auto settleStrip = [&](std::size_t i, const Rect& r) {
    waiting.erase(i);
    flat.erase(i);
    tall.erase(i);
    settle(i, r);
    for (const std::size_t j : stale)
      if (candidates[j].waiting) {
        lookUp(j);
        classify(j);
      }
    stale.clear();
  };
  while (!waiting.empty()) {
    // Passes in clue order filing every short flat strip met, until a pass
    // files none.
    bool filed = true;
    while (filed) {
      filed = false;
      for (auto it = flat.begin(); it != flat.end();) {
        const std::size_t i = *it;
        settleStrip(i, candidates[i].rect);
        filed = true;
        it = flat.upper_bound(i);
      }
    }
    if (waiting.empty()) break;
    if (!tall.empty()) {
      const std::size_t i = *tall.begin();
      settleStrip(i, candidates[i].rect);
      continue;
    }
    // The first clue gives way to the next one whose strip starts inside its own.
    const std::size_t first = *waiting.begin();
    Rect a = candidates[first].rect;
    for (auto it = std::next(waiting.begin()); it != waiting.end(); ++it) {
      const Rect& b = candidates[*it].rect;
      if (a.h == 1 && b.h == 1 && a.y == b.y && a.x <= b.x && b.x <= a.x + a.w) {
        a.w = b.x - a.x == 1 ? 2 : b.x - a.x;
        break;
      }
      if (a.w == 1 && b.w == 1 && a.x == b.x && a.y <= b.y && b.y <= a.y + a.h) {
        a.h = b.y - a.y == 1 ? 2 : b.y - a.y;
        break;
      }
    }
    settleStrip(first, a);
  }

  // Whatever is still free becomes spare blocks, which overlap freely.
  for (int x = search.X0(); x < search.X1(); ++x)
    for (int y = search.Y0(); y < search.Y1(); ++y)
      if (search.Free(x, y)) {
        const Rect r = search.LargestKept(x, y);
        file(r.x, r.y, r, true);
      }
}

}  // namespace wf
