// Clue blocks: every clue of a scanword grows from its cell into a rectangle
// of free blank cells, and the blank cells no clue takes become spare blocks.
//
// The rules are those of repeated full searches (every step looks for the
// largest rectangle around every seed again). The search here gives the same
// rectangles while doing far less work:
// - one seed's rectangle is found from the free runs of its row and column
//   in O(runs^2) instead of trying every strip cell by cell;
// - a seed's rectangle is kept until a taken block touches a cell the search
//   looked at (only seeds within the farthest reach of the kept searches
//   can be touched, so only those are checked);
// - the scan for the largest free rectangle skips every cell whose bound
//   cannot beat the best so far: first its row run times its column run,
//   then the area of its largest rectangle (LargestArea), which is cheap;
//   only the cell that wins is searched in full for which rectangle it is;
// - the runs are updated only in the rows and columns of each taken block,
//   and every cell knows where its runs start, so the runs around a seed
//   cost one step each.

#include <algorithm>
#include <queue>
#include <set>
#include <utility>
#include <vector>

#include "template/ShablonUnit.h"

namespace wf {

namespace {

struct Rect {
  int x = 0, y = 0, w = 1, h = 1;
  int Area() const { return w * h; }
};

// The cells a search looked at, inclusive.
struct Box {
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  bool Touches(const Rect& r) const { return r.x <= x1 && r.x + r.w - 1 >= x0 && r.y <= y1 && r.y + r.h - 1 >= y0; }
};

std::size_t Index(int x, int y) { return static_cast<std::size_t>(x) * kMaxGridSize + static_cast<std::size_t>(y); }

class AreaSearch {
 public:
  AreaSearch(const TSkanwordShablon& t, int x0, int y0, int xLimit, int yLimit)
      : x0_(std::max(x0, 0)),
        y0_(std::max(y0, 0)),
        x1_(std::max(std::min(xLimit, t.Width()), x0_)),
        y1_(std::max(std::min(yLimit, t.Height()), y0_)),
        taken_(kCells, 1),
        rowRun_(kCells, 0),
        colRun_(kCells, 0),
        rowStart_(kCells, 0),
        colStart_(kCells, 0),
        cache_(kCells),
        stamp_(kCells, 0) {
    for (int x = x0_; x < x1_; ++x)
      for (int y = y0_; y < y1_; ++y) taken_[Index(x, y)] = t.IsLetterCell(x, y) || t.IsClueCell(x, y);
    for (int y = y0_; y < y1_; ++y) UpdateRow(y);
    for (int x = x0_; x < x1_; ++x) UpdateColumn(x);
    for (int x = x0_; x < x1_; ++x)
      for (int y = y0_; y < y1_; ++y) Offer(x, y);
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

  // The seeds whose kept rectangles Take has forgotten since the last call.
  std::vector<std::pair<int, int>> TakeForgotten() {
    std::vector<std::pair<int, int>> out;
    out.swap(forgotten_);
    return out;
  }

  int X0() const { return x0_; }
  int Y0() const { return y0_; }
  int X1() const { return x1_; }
  int Y1() const { return y1_; }

  bool Free(int x, int y) const { return x >= x0_ && y >= y0_ && x < x1_ && y < y1_ && !taken_[Index(x, y)]; }

  // Marks the rectangle taken and forgets the rectangles it may change.
  void Take(const Rect& r) {
    bool changed = false;
    for (int x = r.x; x < r.x + r.w; ++x)
      for (int y = r.y; y < r.y + r.h; ++y)
        if (Free(x, y)) {
          taken_[Index(x, y)] = 1;
          changed = true;
        }
    if (!changed) return;
    // The runs that reached into the block now end at its edges.
    for (int y = std::max(r.y, y0_); y < std::min(r.y + r.h, y1_); ++y) {
      Shorten(r.x - 1, y, -1, 0);
      Shorten(r.x + r.w, y, 1, 0);
    }
    for (int x = std::max(r.x, x0_); x < std::min(r.x + r.w, x1_); ++x) {
      Shorten(x, r.y - 1, 0, -1);
      Shorten(x, r.y + r.h, 0, 1);
    }
    // Only seeds within the farthest reach of a kept search can have looked
    // at the block.
    const int xa = std::max(r.x - reach_, 0), xb = std::min(r.x + r.w + reach_, kMaxGridSize);
    const int ya = std::max(r.y - reach_, 0), yb = std::min(r.y + r.h + reach_, kMaxGridSize);
    for (int x = xa; x < xb; ++x)
      for (int y = ya; y < yb; ++y) {
        Cached& c = cache_[Index(x, y)];
        if (c.known && c.looked.Touches(r)) {
          c.known = false;
          forgotten_.push_back({x, y});
          --keptReaching_[static_cast<std::size_t>(c.reach)];
          Offer(x, y);
        }
      }
    while (reach_ > 0 && keptReaching_[static_cast<std::size_t>(reach_)] == 0) --reach_;
  }

  // The largest free rectangle of at least 2 x 2, the first in column order
  // among equal areas; false when there is none. Cells wait in a queue by an
  // upper bound of their area (row run times column run); at the top a cell
  // is queued again under its LargestArea, and only when it reaches the top
  // with that is its rectangle searched.
  bool LargestFreeBlock(Rect& out) {
    while (!queue_.empty()) {
      const Entry top = queue_.top();
      const std::size_t i = Index(top.x, top.y);
      if (top.stamp != stamp_[i] || !Free(top.x, top.y)) {
        queue_.pop();
        continue;
      }
      if (top.level == Entry::kArea) {
        out = cache_[i].rect;
        return true;
      }
      queue_.pop();
      if (top.level == Entry::kRuns) {
        queue_.push({LargestArea(top.x, top.y), top.x, top.y, Entry::kBound, top.stamp});
        continue;
      }
      const Rect& r = LargestKept(top.x, top.y);
      if (r.w > 1 && r.h > 1) queue_.push({r.Area(), top.x, top.y, Entry::kArea, top.stamp});
    }
    return false;
  }

  // The largest rectangle around the seed, remembered until a taken block
  // touches what its search looked at.
  const Rect& LargestKept(int sx, int sy) {
    Cached& c = cache_[Index(sx, sy)];
    if (!c.known) {
      c.rect = Largest(sx, sy, &c.looked);
      c.known = true;
      c.reach = std::max({sx - c.looked.x0, c.looked.x1 - sx, sy - c.looked.y0, c.looked.y1 - sy});
      ++keptReaching_[static_cast<std::size_t>(c.reach)];
      reach_ = std::max(reach_, c.reach);
    }
    return c.rect;
  }

  // Fills colUp_/colDown_ with the free runs above and below the seed row for
  // each column of the seed's row run, the seed counted free; returns the
  // box of cells these runs looked at, their ends included. The cells of the
  // run other than the seed are free, so their runs are read off directly.
  Box GatherAcross(int sx, int sy) {
    const int left = RunBeside(sx, sy, -1, 0), right = RunBeside(sx, sy, 1, 0);
    const auto n = static_cast<std::size_t>(left + right + 1);
    colUp_.resize(n);
    colDown_.resize(n);
    Box box{sx - left - 1, sy, sx + right + 1, sy};
    for (std::size_t i = 0; i < n; ++i) {
      const int x = sx - left + static_cast<int>(i);
      const std::size_t c = Index(x, sy);
      const int u = colUp_[i] = x == sx ? RunBeside(x, sy, 0, -1) : sy - colStart_[c];
      const int d = colDown_[i] = x == sx ? RunBeside(x, sy, 0, 1) : colStart_[c] + colRun_[c] - 1 - sy;
      box.y0 = std::min(box.y0, sy - u - 1);
      box.y1 = std::max(box.y1, sy + d + 1);
    }
    return box;
  }

  // The same for the rows of the seed's column run: rowLeft_/rowRight_.
  Box GatherAlong(int sx, int sy) {
    const int up = RunBeside(sx, sy, 0, -1), down = RunBeside(sx, sy, 0, 1);
    const auto n = static_cast<std::size_t>(up + down + 1);
    rowLeft_.resize(n);
    rowRight_.resize(n);
    Box box{sx, sy - up - 1, sx, sy + down + 1};
    for (std::size_t i = 0; i < n; ++i) {
      const int y = sy - up + static_cast<int>(i);
      const std::size_t c = Index(sx, y);
      const int l = rowLeft_[i] = y == sy ? RunBeside(sx, y, -1, 0) : sx - rowStart_[c];
      const int r = rowRight_[i] = y == sy ? RunBeside(sx, y, 1, 0) : rowStart_[c] + rowRun_[c] - 1 - sx;
      box.x0 = std::min(box.x0, sx - l - 1);
      box.x1 = std::max(box.x1, sx + r + 1);
    }
    return box;
  }

  // The area of the largest rectangle around the seed (which counts as
  // free), without finding which one Largest picks. Every such rectangle is
  // a vertical strip through the seed grown left and right as far as its
  // least row runs allow (a column's cells lie next to each other in memory,
  // so its row runs are the quick ones to gather). A strip that can be
  // lengthened without lowering either least run is beaten by the longer
  // one, so only strips whose ends sit where a least run drops are tried:
  // few, unless the runs form a long staircase.
  int LargestArea(int sx, int sy) {
    GatherAlong(sx, sy);
    const int at = RunBeside(sx, sy, 0, -1);
    const int n = static_cast<int>(rowLeft_.size());
    auto leftRun = [&](int i) { return rowLeft_[static_cast<std::size_t>(i)]; };
    auto rightRun = [&](int i) { return rowRight_[static_cast<std::size_t>(i)]; };
    // The strip ends on one side of the seed, with the least runs between
    // each end and the seed.
    auto ends = [&](int step, std::vector<StripEnd>& out) {
      out.clear();
      int left = leftRun(at), right = rightRun(at);
      for (int i = at;; i += step) {
        const int next = i + step;
        const bool last = next < 0 || next >= n;
        if (last || leftRun(next) < left || rightRun(next) < right) out.push_back({i, left, right});
        if (last) break;
        left = std::min(left, leftRun(next));
        right = std::min(right, rightRun(next));
      }
    };
    ends(-1, topEnds_);
    ends(1, bottomEnds_);
    int best = 0;
    for (const StripEnd& t : topEnds_)
      for (const StripEnd& b : bottomEnds_)
        best = std::max(best, (b.pos - t.pos + 1) * (1 + std::min(t.left, b.left) + std::min(t.right, b.right)));
    return best;
  }

  // The largest rectangle around the seed (which counts as free): the best of
  // the horizontal strips of each width 1, 2, ... through the seed, grown up
  // and down, then of the vertical strips of each height, grown left and
  // right. Among equal areas the later candidate wins; within one strip size
  // the first (leftmost, topmost) of the tallest (widest) wins.
  Rect Largest(int sx, int sy, Box* looked) {
    const Box across = GatherAcross(sx, sy), along = GatherAlong(sx, sy);
    if (looked)
      *looked = {std::min(across.x0, along.x0), std::min(across.y0, along.y0), std::max(across.x1, along.x1),
                 std::max(across.y1, along.y1)};
    const int left = RunBeside(sx, sy, -1, 0), up = RunBeside(sx, sy, 0, -1);

    Rect winner;
    bool haveWinner = false;
    // For each strip length the first of the thickest grown strips: strips
    // are enumerated by start ascending, so only a strictly thicker one
    // replaces. `before` is the seed's position within the run.
    auto strips = [&](int before, const std::vector<int>& lo, const std::vector<int>& hi, bool horizontal) {
      const int n = static_cast<int>(lo.size());
      best_.assign(static_cast<std::size_t>(n) + 1, Rect{});
      thick_.assign(static_cast<std::size_t>(n) + 1, -1);
      for (int a = 0; a <= before; ++a) {
        int minLo = 1 << 30, minHi = 1 << 30;
        for (int b = a; b < n; ++b) {
          minLo = std::min(minLo, lo[static_cast<std::size_t>(b)]);
          minHi = std::min(minHi, hi[static_cast<std::size_t>(b)]);
          if (b < before) continue;  // the strip must contain the seed
          const auto len = static_cast<std::size_t>(b - a + 1);
          const int thick = 1 + minLo + minHi;
          if (thick > thick_[len]) {
            thick_[len] = thick;
            best_[len] = horizontal ? Rect{sx - before + a, sy - minLo, static_cast<int>(len), thick}
                                    : Rect{sx - minLo, sy - before + a, thick, static_cast<int>(len)};
          }
        }
      }
      for (int len = 1; len <= n; ++len) {
        const Rect& r = best_[static_cast<std::size_t>(len)];
        if (!haveWinner || r.Area() >= winner.Area()) winner = r;
        haveWinner = true;
      }
    };
    strips(left, colUp_, colDown_, true);
    strips(up, rowLeft_, rowRight_, false);
    return winner;
  }

 private:
  static constexpr std::size_t kCells = static_cast<std::size_t>(kMaxGridSize) * kMaxGridSize;

  struct Cached {
    Rect rect;
    Box looked;
    int reach = 0;  // the farthest the search looked from its seed
    bool known = false;
  };

  struct Entry {
    // What the key is: row run times column run, LargestArea, or the area
    // of the searched rectangle.
    enum Level : std::uint8_t { kRuns, kBound, kArea };
    int key;  // upper bound of the area, or the area itself once searched
    int x, y;
    Level level;
    std::uint32_t stamp;
    // Larger keys first; among equal keys the first cell in column order, and
    // a searched area before a bound of the same cell.
    bool operator<(const Entry& o) const {
      if (key != o.key) return key < o.key;
      if (Index(x, y) != Index(o.x, o.y)) return Index(x, y) > Index(o.x, o.y);
      return level < o.level;
    }
  };

  // Queues a free cell anew under its current bound; earlier entries of the
  // cell become stale.
  void Offer(int x, int y) {
    const std::size_t i = Index(x, y);
    ++stamp_[i];
    if (!Free(x, y) || rowRun_[i] < 2 || colRun_[i] < 2) return;
    queue_.push({rowRun_[i] * colRun_[i], x, y, Entry::kRuns, stamp_[i]});
  }

  // Recounts the free run that ends next to a taken cell, walking away from
  // it from (x, y) in direction (dx, dy), and queues its cells anew.
  void Shorten(int x, int y, int dx, int dy) {
    int n = 0;
    while (Free(x + n * dx, y + n * dy)) ++n;
    std::vector<int>& runs = dy == 0 ? rowRun_ : colRun_;
    std::vector<int>& starts = dy == 0 ? rowStart_ : colStart_;
    const int from = dy == 0 ? x : y, step = dy == 0 ? dx : dy;
    const int start = step < 0 ? from - (n - 1) : from;
    for (int k = 0; k < n; ++k) {
      const std::size_t i = Index(x + k * dx, y + k * dy);
      runs[i] = n;
      starts[i] = start;
      Offer(x + k * dx, y + k * dy);
    }
  }

  void UpdateRow(int y) {
    for (int x = x0_; x < x1_;) {
      int end = x;
      while (end < x1_ && !taken_[Index(end, y)]) ++end;
      for (int i = x; i < end; ++i) {
        rowRun_[Index(i, y)] = end - x;
        rowStart_[Index(i, y)] = x;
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
        colRun_[Index(x, i)] = end - y;
        colStart_[Index(x, i)] = y;
      }
      if (end < y1_) colRun_[Index(x, end)] = 0;
      y = end + 1;
    }
  }

  int x0_, y0_, x1_, y1_;
  // The farthest reach of the kept searches, and how many reach each distance.
  int reach_ = 0;
  std::vector<int> keptReaching_ = std::vector<int>(kMaxGridSize + 2, 0);
  std::vector<std::uint8_t> taken_;
  std::vector<int> rowRun_, colRun_;
  std::vector<int> rowStart_, colStart_;  // where the cell's free runs begin
  std::vector<Cached> cache_;
  std::vector<std::pair<int, int>> forgotten_;
  std::vector<std::uint32_t> stamp_;
  std::priority_queue<Entry> queue_;
  // Scratch space of Largest and LargestArea.
  std::vector<int> colUp_, colDown_, rowLeft_, rowRight_, thick_;
  std::vector<Rect> best_;
  struct StripEnd {
    int pos, left, right;
  };
  std::vector<StripEnd> topEnds_, bottomEnds_;
};

// A clue cell that defines one word, waiting for its block.
struct Candidate {
  int x, y;
  Rect rect;                // its kept rectangle, looked up again whenever the search forgets it
  std::uint32_t stamp = 0;  // counts the look-ups, so heap entries of older rectangles are skipped
  bool waiting = true;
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

constexpr std::size_t kCellCount = static_cast<std::size_t>(kMaxGridSize) * kMaxGridSize;

bool OnGrid(int x, int y) { return x >= 0 && y >= 0 && x < kMaxGridSize && y < kMaxGridSize; }

}  // namespace

void TSkanwordShablon::UniteClueAreas(int x0, int y0, TCoordList& blocks, const TCoordList& clues, int yLimit,
                                      int xLimit) const {
  blocks.Clear();
  AreaSearch search(*this, x0, y0, xLimit, yLimit);
  std::vector<Candidate> candidates;
  std::vector<int> firstAtCell(kCellCount, -1);
  for (int i = 0; i < clues.Count(); ++i) {
    const int x = clues.X(i), y = clues.Y(i);
    if (clues.Strings(i).size() >= 2) {
      blocks.Add(x, y, EncodeClueBlock({x, y, 1, 1, false}));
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
    for (const auto& [x, y] : search.TakeForgotten()) {
      if (!OnGrid(x, y)) continue;
      for (int i = firstAtCell[Index(x, y)]; i >= 0; i = candidates[static_cast<std::size_t>(i)].nextAtCell)
        if (candidates[static_cast<std::size_t>(i)].waiting) stale.push_back(static_cast<std::size_t>(i));
    }
  };
  auto lookUp = [&](std::size_t i) {
    Candidate& c = candidates[i];
    c.rect = search.LargestKept(c.x, c.y);
    ++c.stamp;
  };
  auto file = [&](int x, int y, const Rect& r, bool spare) {
    blocks.Add(x, y, EncodeClueBlock({r.x, r.y, r.w, r.h, spare}));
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
      lookUp(i);
      const Rect& r = candidates[i].rect;
      if (r.w == 1 && r.h == 1)
        settle(i, r);
      else if (r.w > 1 && r.h > 1)
        heap.push({r.Area(), i, candidates[i].stamp});
    }
    auto outdated = [&](const HeapEntry& e) {
      return !candidates[e.index].waiting || candidates[e.index].stamp != e.stamp;
    };
    while (!heap.empty() && outdated(heap.top())) heap.pop();
    if (!heap.empty() && heap.top().area >= bestArea) {
      const std::size_t owner = heap.top().index;
      heap.pop();
      settle(owner, candidates[owner].rect);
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
