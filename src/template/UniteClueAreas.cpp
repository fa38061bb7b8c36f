// Clue blocks: every clue of a scanword grows from its cell into a rectangle
// of free blank cells, and the blank cells no clue takes become spare blocks.
//
// The rules are those of repeated full searches (every step looks for the
// largest rectangle around every seed again). The search here gives the same
// rectangles while doing far less work: one seed's rectangle is found from
// the free runs of its row and column in O(runs^2); a seed's answer is kept
// until a taken block touches the cells it looked at; and the scan for the
// largest free rectangle skips every cell whose row run times column run
// cannot beat the best so far.

#include <algorithm>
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

class AreaSearch {
 public:
  AreaSearch(const TSkanwordShablon& t, int x0, int y0, int xLimit, int yLimit)
      : x0_(std::max(x0, 0)),
        y0_(std::max(y0, 0)),
        x1_(std::min(xLimit, t.Width())),
        y1_(std::min(yLimit, t.Height())),
        taken_(static_cast<std::size_t>(kMaxGridSize) * kMaxGridSize, 1) {
    for (int x = x0_; x < x1_; ++x)
      for (int y = y0_; y < y1_; ++y) taken_[Index(x, y)] = t.IsLetterCell(x, y) || t.IsClueCell(x, y);
  }

  int X0() const { return x0_; }
  int Y0() const { return y0_; }
  int X1() const { return x1_; }
  int Y1() const { return y1_; }

  bool Free(int x, int y) const {
    return x >= x0_ && y >= y0_ && x < x1_ && y < y1_ && !taken_[Index(x, y)];
  }

  // Marks the rectangle taken; true when some cell was free before.
  bool Take(const Rect& r) {
    bool changed = false;
    for (int x = r.x; x < r.x + r.w; ++x)
      for (int y = r.y; y < r.y + r.h; ++y)
        if (Free(x, y)) {
          taken_[Index(x, y)] = 1;
          changed = true;
        }
    return changed;
  }

  // The largest rectangle around the seed (which counts as free): the best of
  // the horizontal strips of each width 1, 2, ... through the seed, grown up
  // and down, then of the vertical strips of each height, grown left and
  // right. Among equal areas the later candidate wins; within one strip size
  // the first (leftmost, topmost) of the tallest (widest) wins.
  Rect Largest(int sx, int sy, Box* looked = nullptr) const {
    auto free = [&](int x, int y) { return (x == sx && y == sy) || Free(x, y); };
    auto run = [&](int x, int y, int dx, int dy) {
      int n = 0;
      for (x += dx, y += dy; free(x, y); x += dx, y += dy) ++n;
      return n;
    };
    const int left = run(sx, sy, -1, 0), right = run(sx, sy, 1, 0);
    const int up = run(sx, sy, 0, -1), down = run(sx, sy, 0, 1);
    Box box{sx - left - 1, sy - up - 1, sx + right + 1, sy + down + 1};

    // Column runs above and below the seed row, for the columns of its row run.
    const int across = left + right + 1;
    std::vector<int> colUp(static_cast<std::size_t>(across)), colDown(static_cast<std::size_t>(across));
    for (int i = 0; i < across; ++i) {
      const int x = sx - left + i;
      colUp[static_cast<std::size_t>(i)] = run(x, sy, 0, -1);
      colDown[static_cast<std::size_t>(i)] = run(x, sy, 0, 1);
      box.y0 = std::min(box.y0, sy - colUp[static_cast<std::size_t>(i)] - 1);
      box.y1 = std::max(box.y1, sy + colDown[static_cast<std::size_t>(i)] + 1);
    }
    const int along = up + down + 1;
    std::vector<int> rowLeft(static_cast<std::size_t>(along)), rowRight(static_cast<std::size_t>(along));
    for (int i = 0; i < along; ++i) {
      const int y = sy - up + i;
      rowLeft[static_cast<std::size_t>(i)] = run(sx, y, -1, 0);
      rowRight[static_cast<std::size_t>(i)] = run(sx, y, 1, 0);
      box.x0 = std::min(box.x0, sx - rowLeft[static_cast<std::size_t>(i)] - 1);
      box.x1 = std::max(box.x1, sx + rowRight[static_cast<std::size_t>(i)] + 1);
    }
    if (looked) *looked = box;

    Rect winner;
    bool haveWinner = false;
    auto consider = [&](const Rect& r) {
      if (!haveWinner || r.Area() >= winner.Area()) winner = r;
      haveWinner = true;
    };
    // For each strip length the first of the longest grown strips: strips are
    // enumerated by start ascending, so a strictly longer one replaces.
    auto strips = [&](int before, const std::vector<int>& lo, const std::vector<int>& hi, bool horizontal) {
      const int n = static_cast<int>(lo.size());
      std::vector<Rect> best(static_cast<std::size_t>(n) + 1);
      std::vector<int> grown(static_cast<std::size_t>(n) + 1, -1);
      for (int a = 0; a <= before; ++a) {  // strip start, as an index into the run
        int minLo = 1 << 30, minHi = 1 << 30;
        for (int b = a; b < n; ++b) {
          minLo = std::min(minLo, lo[static_cast<std::size_t>(b)]);
          minHi = std::min(minHi, hi[static_cast<std::size_t>(b)]);
          if (b < before) continue;  // the strip must contain the seed
          const int len = b - a + 1;
          const int thick = 1 + minLo + minHi;
          if (thick > grown[static_cast<std::size_t>(len)]) {
            grown[static_cast<std::size_t>(len)] = thick;
            best[static_cast<std::size_t>(len)] =
                horizontal ? Rect{sx - before + a, sy - minLo, len, thick} : Rect{sx - minLo, sy - before + a, thick, len};
          }
        }
      }
      for (int len = 1; len <= n; ++len) consider(best[static_cast<std::size_t>(len)]);
    };
    strips(left, colUp, colDown, true);
    strips(up, rowLeft, rowRight, false);
    return winner;
  }

 private:
  static std::size_t Index(int x, int y) {
    return static_cast<std::size_t>(x) * kMaxGridSize + static_cast<std::size_t>(y);
  }
  int x0_, y0_, x1_, y1_;
  std::vector<std::uint8_t> taken_;
};

// A clue cell that defines one word, with its remembered rectangle.
struct Candidate {
  int x, y;
  Rect rect;
  Box looked;
  bool known = false;
};

}  // namespace

void TSkanwordShablon::UniteClueAreas(int x0, int y0, TCoordList& blocks, const TCoordList& clues, int yLimit,
                                      int xLimit) const {
  blocks.Clear();
  AreaSearch search(*this, x0, y0, xLimit, yLimit);
  std::vector<Candidate> candidates;
  for (int i = 0; i < clues.Count(); ++i) {
    if (clues.Strings(i).size() >= 2)
      blocks.Add(clues.X(i), clues.Y(i), EncodeClueBlock({clues.X(i), clues.Y(i), 1, 1, false}));
    else
      candidates.push_back({clues.X(i), clues.Y(i), {}, {}, false});
  }

  auto rectOf = [&](Candidate& c) -> const Rect& {
    if (!c.known) {
      c.rect = search.Largest(c.x, c.y, &c.looked);
      c.known = true;
    }
    return c.rect;
  };
  auto take = [&](const Rect& r) {
    if (!search.Take(r)) return;
    for (Candidate& c : candidates)
      if (c.known && c.looked.Touches(r)) c.known = false;
  };
  auto file = [&](int x, int y, const Rect& r, bool spare) {
    blocks.Add(x, y, EncodeClueBlock({r.x, r.y, r.w, r.h, spare}));
  };
  // Files candidate i with rectangle r (taking its cells) and drops it.
  auto settle = [&](std::size_t i, Rect r) {
    const Candidate c = candidates[i];
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
    file(c.x, c.y, r, false);
    take(r);
  };

  // Blocks of at least 2 x 2: the largest free one or the largest a clue can
  // grow into, until none is left. Clues that cannot grow stay 1 x 1.
  const int cols = search.X1() - search.X0(), rows = search.Y1() - search.Y0();
  std::vector<int> rowRun(static_cast<std::size_t>(std::max(cols * rows, 0)));
  std::vector<int> colRun(rowRun.size());
  auto runIndex = [&](int x, int y) {
    return static_cast<std::size_t>(x - search.X0()) * static_cast<std::size_t>(rows) + static_cast<std::size_t>(y - search.Y0());
  };
  for (;;) {
    // Free run lengths through every cell bound the rectangles around it.
    for (int y = search.Y0(); y < search.Y1(); ++y) {
      for (int x = search.X0(); x < search.X1();) {
        int end = x;
        while (end < search.X1() && search.Free(end, y)) ++end;
        for (int i = x; i < end; ++i) rowRun[runIndex(i, y)] = end - x;
        x = end == x ? x + 1 : end;
      }
    }
    for (int x = search.X0(); x < search.X1(); ++x) {
      for (int y = search.Y0(); y < search.Y1();) {
        int end = y;
        while (end < search.Y1() && search.Free(x, end)) ++end;
        for (int i = y; i < end; ++i) colRun[runIndex(x, i)] = end - y;
        y = end == y ? y + 1 : end;
      }
    }
    Rect best;
    int bestArea = 0;
    bool found = false;
    int owner = -1;
    for (int x = search.X0(); x < search.X1(); ++x) {
      for (int y = search.Y0(); y < search.Y1(); ++y) {
        if (!search.Free(x, y)) continue;
        const int across = rowRun[runIndex(x, y)], along = colRun[runIndex(x, y)];
        if (across < 2 || along < 2 || across * along <= bestArea) continue;
        const Rect r = search.Largest(x, y);
        if (r.w > 1 && r.h > 1 && r.Area() > bestArea) {
          best = r;
          bestArea = r.Area();
          found = true;
        }
      }
    }
    for (std::size_t i = 0; i < candidates.size();) {
      const Rect r = rectOf(candidates[i]);
      if (r.w == 1 && r.h == 1) {
        settle(i, r);
        if (owner > static_cast<int>(i)) --owner;
        continue;
      }
      if (r.w > 1 && r.h > 1 && r.Area() >= bestArea) {
        best = r;
        bestArea = r.Area();
        found = true;
        owner = static_cast<int>(i);
      }
      ++i;
    }
    if (!found) break;
    if (owner >= 0) {
      settle(static_cast<std::size_t>(owner), best);
    } else {
      file(best.x, best.y, best, true);
      take(best);
    }
  }

  // The remaining clues have strips one cell thick.
  while (!candidates.empty()) {
    bool filed = true;
    while (filed) {
      filed = false;
      for (std::size_t i = 0; i < candidates.size();) {
        const Rect r = rectOf(candidates[i]);
        if (r.h == 1 && r.w <= 2) {
          settle(i, r);
          filed = true;
        } else {
          ++i;
        }
      }
    }
    if (candidates.empty()) break;
    bool tall = false;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      const Rect r = rectOf(candidates[i]);
      if (r.w == 1 && r.h <= 2) {
        settle(i, r);
        tall = true;
        break;
      }
    }
    if (tall) continue;
    // The first clue gives way to the next one whose strip starts inside its own.
    Rect a = rectOf(candidates[0]);
    for (std::size_t j = 1; j < candidates.size(); ++j) {
      const Rect b = rectOf(candidates[j]);
      if (a.h == 1 && b.h == 1 && a.y == b.y && a.x <= b.x && b.x <= a.x + a.w) {
        a.w = b.x - a.x == 1 ? 2 : b.x - a.x;
        break;
      }
      if (a.w == 1 && b.w == 1 && a.x == b.x && a.y <= b.y && b.y <= a.y + a.h) {
        a.h = b.y - a.y == 1 ? 2 : b.y - a.y;
        break;
      }
    }
    settle(0, a);
  }

  // Whatever is still free becomes spare blocks, which overlap freely.
  for (int x = search.X0(); x < search.X1(); ++x)
    for (int y = search.Y0(); y < search.Y1(); ++y)
      if (search.Free(x, y)) {
        const Rect r = search.Largest(x, y);
        file(r.x, r.y, r, true);
      }
}

}  // namespace wf
