/*
 * Checks how UniteClueAreas divides the blank cells of a scanword into blocks for the clues, with
 * spare blocks for what no clue gets. Hand-drawn grids pin single rules, and random grids compare
 * the result with LiteralUnite, a slow search that states the rules plainly. In both, arrows are
 * set first, NormaliseArrows and ClueCellWords turn them into a clue list, and the search reads
 * that list. Results are flattened and compared as text, so the order of filing counts as well as
 * the blocks.
 */
#include <gtest/gtest.h>

#include <random>

#include "template/GridFixture.h"
#include "template/Shablon.h"

using namespace wf;
using wf::test::MakeGrid;

namespace {

// A block with the cell it is filed under. The two positions can differ: a clue at (0, 1) may own
// a block whose corner is (0, 0).
struct Filed {
  int atX, atY;
  TClueBlock block;
};

// Keeps the order of the cells and, within a cell, of its blocks, so a change in filing order
// shows up in the comparison.
std::vector<Filed> Flatten(const TClueBlocks& blocks) {
  std::vector<Filed> out;
  for (int i = 0; i < blocks.Count(); ++i)
    for (const TClueBlock& b : blocks.Blocks(i)) out.push_back({blocks.X(i), blocks.Y(i), b});
  return out;
}

// One string for the whole result lets a single EXPECT_EQ compare everything and print both sides
// readably.
std::string Show(const std::vector<Filed>& filed) {
  std::string s;
  for (const Filed& f : filed)
    s += "(" + std::to_string(f.atX) + "," + std::to_string(f.atY) + ")->" + std::to_string(f.block.x) + "," +
         std::to_string(f.block.y) + " " + std::to_string(f.block.w) + "x" + std::to_string(f.block.h) +
         (f.block.spare ? " spare" : "") + "; ";
  return s;
}

// The clue-block rules written as repeated full searches, exactly as stated,
// without any of the shortcuts of the real search.
class LiteralUnite {
 public:
  struct R {
    int x, y, w, h;
    int Area() const { return w * h; }
  };

  // x0 and y0 are the first column and row of the window, xl and yl lie one past the last. Cells
  // are indexed as x * 200 + y, so both coordinates must stay below 200.
  LiteralUnite(const TSkanwordShablon& t, int x0, int y0, int xl, int yl) : t_(t), x0_(x0), y0_(y0), xl_(xl), yl_(yl) {
    taken_.assign(200 * 200, false);
  }

  // The window test comes first, so a cell outside it reaches neither the template nor taken_. The
  // growing loops in Largest rely on this to stop at the edge.
  bool Free(int x, int y) const {
    return x >= x0_ && y >= y0_ && x < xl_ && y < yl_ && !t_.IsLetterCell(x, y) && !t_.IsClueCell(x, y) &&
           !taken_[x * 200 + y];
  }

  // Tries each width with its tallest block, then each height with its widest, and keeps the
  // largest area. In an open 4x2 area the widths give 1x2, 2x2, 3x2 and 4x2, the heights 4x1 and
  // 4x2, so 4x2 wins.
  R Largest(int sx, int sy) const {
    // The start is often a clue cell, which Free rejects. Letting it pass means a 1x1 block is
    // found at the least, so found[0] below exists.
    auto free = [&](int x, int y) { return (x == sx && y == sy) || Free(x, y); };
    auto rowFree = [&](int a, int w, int y) {
      for (int c = a; c < a + w; ++c)
        if (!free(c, y)) return false;
      return true;
    };
    auto colFree = [&](int b, int h, int x) {
      for (int r = b; r < b + h; ++r)
        if (!free(x, r)) return false;
      return true;
    };
    std::vector<R> found;
    for (int w = 1; w <= xl_ - x0_; ++w) {
      bool any = false;
      R best{};
      for (int a = sx - w + 1; a <= sx; ++a) {
        if (!rowFree(a, w, sy)) continue;
        int top = sy, bottom = sy;
        while (rowFree(a, w, top - 1)) --top;
        while (rowFree(a, w, bottom + 1)) ++bottom;
        // Strictly taller, so among equal heights the leftmost position stays.
        if (!any || bottom - top + 1 > best.h) best = {a, top, w, bottom - top + 1};
        any = true;
      }
      // A wider block would contain one of this width, so nothing wider can fit either.
      if (!any) break;
      found.push_back(best);
    }
    for (int h = 1; h <= yl_ - y0_; ++h) {
      bool any = false;
      R best{};
      for (int b = sy - h + 1; b <= sy; ++b) {
        if (!colFree(b, h, sx)) continue;
        int left = sx, right = sx;
        while (colFree(b, h, left - 1)) --left;
        while (colFree(b, h, right + 1)) ++right;
        if (!any || right - left + 1 > best.w) best = {left, b, right - left + 1, h};
        any = true;
      }
      if (!any) break;
      found.push_back(best);
    }
    // With >= the last of equal areas wins, and the heights were added last. A corner cell with a
    // free row of 3 and a free column of 3 therefore gets the 1x3 column, not the 3x1 row.
    R winner = found[0];
    for (const R& r : found)
      if (r.Area() >= winner.Area()) winner = r;
    return winner;
  }

  void Take(const R& r) {
    for (int x = r.x; x < r.x + r.w; ++x)
      for (int y = r.y; y < r.y + r.h; ++y)
        if (Free(x, y)) taken_[x * 200 + y] = true;
  }

  void Run(const TClueCells& clues, TClueBlocks& blocks) {
    blocks.Clear();
    auto file = [&](int x, int y, const R& r, bool spare) { blocks.Add(x, y, {r.x, r.y, r.w, r.h, spare}); };
    std::vector<std::pair<int, int>> cands;
    // A cell with two or more words keeps its single cell and never competes for space. It needs
    // no Take, as a clue cell is not Free.
    for (int i = 0; i < clues.Count(); ++i) {
      if (clues.Words(i).size() >= 2)
        file(clues.X(i), clues.Y(i), {clues.X(i), clues.Y(i), 1, 1}, false);
      else
        cands.emplace_back(clues.X(i), clues.Y(i));
    }
    // Erasing moves the next candidate to index i, so loops that settle must not advance i
    // afterwards.
    auto settle = [&](std::size_t i, const R& r) {
      file(cands[i].first, cands[i].second, r, false);
      Take(r);
      cands.erase(cands.begin() + static_cast<long>(i));
    };
    // Each pass files one block at least two cells wide and high, the largest there is, then
    // measures everything again because the taken cells shrink the others.
    for (;;) {
      R best{};
      int area = 0;
      bool found = false;
      int owner = -1;
      for (int x = x0_; x < xl_; ++x)
        for (int y = y0_; y < yl_; ++y) {
          if (!Free(x, y)) continue;
          const R r = Largest(x, y);
          if (r.w > 1 && r.h > 1 && r.Area() > area) best = r, area = r.Area(), found = true;
        }
      for (std::size_t i = 0; i < cands.size();) {
        const R r = Largest(cands[i].first, cands[i].second);
        if (r.w == 1 && r.h == 1) {
          settle(i, r);
          continue;
        }
        // With >= a clue beats a spare block of the same area, and a later clue beats an earlier
        // one. The scan of free cells above uses > and keeps its first find.
        if (r.w > 1 && r.h > 1 && r.Area() >= area) best = r, area = r.Area(), found = true, owner = static_cast<int>(i);
        ++i;
      }
      if (!found) break;
      if (owner >= 0) {
        settle(static_cast<std::size_t>(owner), best);
      } else {
        file(best.x, best.y, best, true);
        Take(best);
      }
    }
    // When this starts, the largest block of each remaining clue is a strip one cell wide or high.
    // Flat strips of one or two cells go first, repeated until none is left, since each one
    // settled can shorten another.
    while (!cands.empty()) {
      bool again = true;
      while (again) {
        again = false;
        for (std::size_t i = 0; i < cands.size();) {
          const R r = Largest(cands[i].first, cands[i].second);
          if (r.h == 1 && (r.w == 1 || r.w == 2)) {
            settle(i, r);
            again = true;
          } else {
            ++i;
          }
        }
      }
      if (cands.empty()) break;
      bool tall = false;
      for (std::size_t i = 0; i < cands.size() && !tall; ++i) {
        const R r = Largest(cands[i].first, cands[i].second);
        if (r.w == 1 && (r.h == 1 || r.h == 2)) {
          settle(i, r);
          tall = true;
        }
      }
      // Only one short upright strip is settled before the flat ones get another turn.
      if (tall) continue;
      R a = Largest(cands[0].first, cands[0].second);
      // A long strip is cut where the first overlapping strip of another clue begins, but not
      // below two cells. With clues at columns 0 and 3 of an otherwise free row of four, the
      // strips start at 0 and 1. The difference of 1 becomes a width of 2, which leaves two cells
      // for the other clue.
      for (std::size_t j = 1; j < cands.size(); ++j) {
        const R b = Largest(cands[j].first, cands[j].second);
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
    // Nothing is taken here, so each leftover cell is measured against the same free cells, and
    // crossing strips may share a cell.
    for (int x = x0_; x < xl_; ++x)
      for (int y = y0_; y < yl_; ++y)
        if (Free(x, y)) file(Largest(x, y).x, Largest(x, y).y, Largest(x, y), true);
  }

 private:
  const TSkanwordShablon& t_;
  int x0_, y0_, xl_, yl_;
  std::vector<bool> taken_;
};

// NormaliseArrows must run first, since it marks the clue cells that the search has to keep out of
// the blocks.
std::vector<Filed> Unite(TSkanwordShablon& t) {
  t.NormaliseArrows();
  TClueCells clues;
  TClueBlocks blocks;
  t.ClueCellWords(clues);
  t.UniteClueAreas(0, 0, blocks, clues, t.Height(), t.Width());
  return Flatten(blocks);
}

}  // namespace

TEST(UniteClueAreas, AClueGrowsIntoTheLargestFreeBlock) {
  auto t = MakeGrid({"....", "....", "####"});
  t->SetArrows(0, 2, ArrowBits(0, 1));  // clue at (0, 1)
  const auto filed = Unite(*t);
  ASSERT_EQ(filed.size(), 1u) << Show(filed);
  EXPECT_EQ(filed[0].atX, 0);
  EXPECT_EQ(filed[0].atY, 1);
  EXPECT_EQ(Show(filed), "(0,1)->0,0 4x2; ");
}

TEST(UniteClueAreas, TwoCluesShareTheFreeCells) {
  auto t = MakeGrid({
      "..#..",
      "..#..",
      "###..",
  });
  t->SetArrows(2, 0, ArrowBits(6, 0));  // down word, clue at (3, 0)
  t->SetArrows(0, 2, ArrowBits(0, 1));  // across word, clue at (0, 1)
  // The clue at (3, 0) can have 2x3 = 6 cells and the one at (0, 1) only 2x2 = 4, so the larger is
  // filed first.
  EXPECT_EQ(Show(Unite(*t)), "(3,0)->3,0 2x3; (0,1)->0,0 2x2; ");
}

TEST(UniteClueAreas, TwoWordCellsStayOneCellAndLeftoversAreSpare) {
  auto t = MakeGrid({
      "...",
      "###",
      "#..",
  });
  t->SetArrows(0, 1, ArrowBits(1, 1));  // both words of (0, 1) have their clue at (0, 0)
  EXPECT_EQ(Show(Unite(*t)), "(0,0)->0,0 1x1; (1,0)->1,0 2x1 spare; (1,2)->1,2 2x1 spare; ");
}

TEST(UniteClueAreas, FreeBlocksWithoutAClueAreSpare) {
  auto t = MakeGrid({
      "###",
      "#..",
      "#..",
      "#.#",
  });
  // Column 1 alone would give 1x3 = 3 cells, but 2x2 = 4 is larger, so (1, 3) is left over by
  // itself.
  EXPECT_EQ(Show(Unite(*t)), "(1,1)->1,1 2x2 spare; (1,3)->1,3 1x1 spare; ");
}

TEST(UniteClueAreas, TheTemplateIsLeftAsItWas) {
  auto t = MakeGrid({"....", "....", "####"});
  t->SetArrows(0, 2, ArrowBits(0, 1));
  Unite(*t);
  TClueCells clues;
  TClueBlocks blocks;
  t->ClueCellWords(clues);
  t->UniteClueAreas(0, 0, blocks, clues, t->Height(), t->Width());  // a second run gives the same
  EXPECT_EQ(Show(Flatten(blocks)), "(0,1)->0,0 4x2; ");
  EXPECT_FALSE(t->IsClueCell(1, 1));
}

TEST(UniteClueAreas, MatchesTheLiteralRulesOnRandomGrids) {
  std::mt19937 random(12345);
  for (int round = 0; round < 400; ++round) {
    // Sides run from 3 to 10 and letters fill 35 to 79 percent. The fixed seed gives the same
    // grids on every run.
    const int w = 3 + static_cast<int>(random() % 8), h = 3 + static_cast<int>(random() % 8);
    const int density = 35 + static_cast<int>(random() % 45);
    std::vector<std::string> rows(static_cast<std::size_t>(h), std::string(static_cast<std::size_t>(w), '.'));
    for (auto& row : rows)
      for (char& c : row) c = static_cast<int>(random() % 100) < density ? '#' : '.';
    // Some grids keep their letters in a corner or around a hole, leaving one
    // large blank area, where shortcuts in the search matter most.
    const int cw = 1 + static_cast<int>(random() % static_cast<unsigned>(w));
    const int ch = 1 + static_cast<int>(random() % static_cast<unsigned>(h));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool outsideCorner = x >= cw || y >= ch;
        const bool insideHole = x >= w - cw && y >= h - ch && x < w - 1 && y < h - 1;
        if ((round % 4 == 1 && outsideCorner) || (round % 4 == 2 && insideHole))
          rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '.';
      }
    auto t = MakeGrid(rows);
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) {
        // Bit k - 1 allows kind k, so 0b1011110 offers kinds 2, 3, 4, 5 and 7. An empty mask gives
        // 0, no arrow.
        auto pick = [&](int mask) {
          if (!mask) return 0;
          std::vector<int> kinds;
          for (int k = 1; k <= 7; ++k)
            if (mask >> (k - 1) & 1) kinds.push_back(k);
          return kinds[random() % kinds.size()];
        };
        const int v = pick(t->ArrowMaskVertical(x, y)), a = pick(t->ArrowMaskHorizontal(x, y));
        t->SetArrows(x, y, ArrowBits(v, a));
      }
    t->NormaliseArrows();
    TClueCells clues;
    TClueBlocks fast, literal;
    t->ClueCellWords(clues);
    // Some rounds cut the window on either side, which leaves clues outside it in the list. With
    // sides of at least 3 the window still keeps one cell or more each way.
    const int x0 = round % 3 == 0 ? static_cast<int>(random() % 2) : 0;
    const int y0 = round % 3 == 0 ? static_cast<int>(random() % 2) : 0;
    const int xl = round % 5 == 0 ? w - 1 : w, yl = round % 5 == 0 ? h - 1 : h;
    t->UniteClueAreas(x0, y0, fast, clues, yl, xl);
    // The limits are passed here as right, bottom, while UniteClueAreas takes bottom, right.
    LiteralUnite(*t, x0, y0, xl, yl).Run(clues, literal);
    std::string grid;
    for (const auto& row : rows) grid += row + "\n";
    ASSERT_EQ(Show(Flatten(fast)), Show(Flatten(literal))) << grid;
  }
}
