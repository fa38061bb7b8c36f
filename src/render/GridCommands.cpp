/*
 * Turns a template's grid into drawing commands appended to a TComExport, where a later command is
 * drawn over an earlier one. BuildTemplateCommands normalises the template and marks its enclosed
 * blanks before it takes the bounding box, then adds one layer after another, ending with the
 * arrows. CellCorner places cells, blocks and arrows relative to that box, while outline paths
 * keep grid coordinates and travel with the box corner. OutlineTracer remembers the edges it has
 * walked, so one tracer serves one call of Paths.
 */
#include "render/GridCommands.h"

#include <exception>
#include <set>
#include <tuple>

#include "crossword/Crossword.h"
#include "render/ComExport.h"
#include "render/Units.h"
#include "template/Shablon.h"
#include "util/ConstRus.h"
#include "util/Cp1251.h"

namespace wf {

namespace {

// Edge codes of an outline path.
constexpr int kEdgeBottom = 1;
constexpr int kEdgeRight = 2;
constexpr int kEdgeTop = 4;
constexpr int kEdgeLeft = 8;

struct Corner {
  std::int32_t x, y;
};

// Top-left corner of a cell relative to the box, in command coordinates.
Corner CellCorner(const TShablon& shablon, const TGridBox& box, int x, int y) {
  // Grid rows count downwards but command Y grows upwards, hence the minus. With a cell width of
  // 20 and a box starting at (1, 1), cell (3, 2) lands at (40000, -20000).
  const std::int32_t cell = shablon.CellWidth() * 1000;
  return {(x - box.MinX) * cell, -((y - box.MinY) * cell)};
}

// Cells the outline goes around: letter and clue cells, and, when only the
// outer border is outlined, the enclosed blanks (so holes get no outline).
class OutlineTracer {
 public:
  explicit OutlineTracer(const TShablon& shablon)
      : shablon_(shablon), outlineOnly_(shablon.Style.WideOutline.OutlineOnly) {}

  std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    for (int y = 0; y < shablon_.Height(); ++y)
      for (int x = 0; x < shablon_.Width(); ++x) {
        if (!IsUsed(x, y)) continue;
        // Testing all four edges also finds the separate paths around holes; visited_ keeps an
        // edge already on a path from starting another.
        for (int edge : {kEdgeTop, kEdgeBottom, kEdgeLeft, kEdgeRight}) {
          if (IsOutlineEdge(x, y, edge) && !visited_.count({x, y, edge})) paths.push_back(Trace(x, y, edge));
        }
      }
    return paths;
  }

 private:
  bool IsUsed(int x, int y) const {
    // Callers ask about cells one step outside the grid; these count as unused, which closes the
    // outline at the border.
    if (shablon_.OutOfRange(x, y)) return false;
    if (shablon_.IsLetterCell(x, y) || shablon_.IsClueCell(x, y)) return true;
    return outlineOnly_ && shablon_.IsEnclosed(x, y);
  }

  bool IsOutlineEdge(int x, int y, int edge) const {
    switch (edge) {
      case kEdgeTop: return !IsUsed(x, y - 1);
      case kEdgeBottom: return !IsUsed(x, y + 1);
      case kEdgeLeft: return !IsUsed(x - 1, y);
      default: return !IsUsed(x + 1, y);
    }
  }

  // Walks clockwise, keeping the used cells on the right-hand side.
  std::string Trace(int x, int y, int edge) {
    std::string path;
    // Each coordinate takes one byte, so it must stay within 0 to 255; BuildTemplateCommands reads
    // it back as unsigned.
    path += static_cast<char>(x);
    path += static_cast<char>(y);
    path += static_cast<char>(edge);
    // No two edges lead to the same next edge, so the first one met again is the start and the
    // path is closed. A lone cell at (0, 0) starts on its top edge and gives the steps 6248.
    while (visited_.insert({x, y, edge}).second) {
      switch (edge) {
        case kEdgeTop:  // walking right
          path += '6';
          // The diagonal cell must be tested first: when it is used, the top of the cell ahead is
          // no outline edge. Cells touching only at a corner therefore share one path. The other
          // three cases mirror this one.
          if (IsUsed(x + 1, y - 1)) std::tie(x, y, edge) = std::make_tuple(x + 1, y - 1, kEdgeLeft);
          else if (IsUsed(x + 1, y)) x += 1;
          else edge = kEdgeRight;
          break;
        case kEdgeRight:  // walking down
          path += '2';
          if (IsUsed(x + 1, y + 1)) std::tie(x, y, edge) = std::make_tuple(x + 1, y + 1, kEdgeTop);
          else if (IsUsed(x, y + 1)) y += 1;
          else edge = kEdgeBottom;
          break;
        case kEdgeBottom:  // walking left
          path += '4';
          if (IsUsed(x - 1, y + 1)) std::tie(x, y, edge) = std::make_tuple(x - 1, y + 1, kEdgeRight);
          else if (IsUsed(x - 1, y)) x -= 1;
          else edge = kEdgeLeft;
          break;
        default:  // left edge, walking up
          path += '8';
          if (IsUsed(x - 1, y - 1)) std::tie(x, y, edge) = std::make_tuple(x - 1, y - 1, kEdgeBottom);
          else if (IsUsed(x, y - 1)) y -= 1;
          else edge = kEdgeTop;
          break;
      }
    }
    return path;
  }

  const TShablon& shablon_;
  bool outlineOnly_;
  std::set<std::tuple<int, int, int>> visited_;
};

bool IsSideArrow(bool down, int kind) { return down ? (kind == 3 || kind == 6) : kind == 3; }

// Whether the other word's clue lies below its first letter's row, so the
// side arrow of this word goes to the lower quarter.
bool OtherPointsUp(bool down, int kind) { return down ? (kind == 4 || kind == 5) : (kind == 4 || kind == 5 || kind == 6); }

struct ArrowWord {
  int x, y;
  bool down;
  int bits;  // arrow data masked to the word's direction
  int Kind() const { return down ? DownArrowKind(bits) : AcrossArrowKind(bits); }
};

}  // namespace

std::vector<std::string> OutlinePaths(const TShablon& shablon) { return OutlineTracer(shablon).Paths(); }

void BuildArrowCommands(const TSkanwordShablon& shablon, const TClueCells& clues, const TGridBox& box,
                        TComExport& out) {
  const std::int32_t quarter = shablon.CellWidth() * 1000 / 4;
  for (int c = 0; c < clues.Count(); ++c) {
    std::vector<ArrowWord> words;
    for (const TTemplateWord& word : clues.Words(c)) {
      const int x = word.x, y = word.y;
      if (shablon.OutOfRange(x, y) || !shablon.HasArrows(x, y)) continue;
      const bool down = word.RunsDown();
      // One number can hold the arrows of both directions: 0x2B splits into 0x03 for the word
      // running down and 0x28 for the one running across.
      const int data = static_cast<int>(shablon.ArrowData(x, y));
      words.push_back({x, y, down, down ? (data & 0x07) : (data & 0xF8)});
    }
    for (std::size_t k = 0; k < words.size(); ++k) {
      const ArrowWord& w = words[k];
      Corner at = CellCorner(shablon, box, w.x, w.y);
      // Only words kept above count, so a clue cell whose third word has no arrow is treated as
      // one of two words. A positive shift raises the arrow; at a cell width of 20 it is 5000.
      if (words.size() == 2 && IsSideArrow(w.down, w.Kind())) {
        const ArrowWord& other = words[1 - k];
        at.y += OtherPointsUp(other.down, other.Kind()) ? -quarter : quarter;
      }
      out.AddArrows(at.x, at.y, w.bits);
    }
  }
}

void BuildTemplateCommands(TCrossword& crossword, TComExport& out) {
  TShablon& shablon = crossword.Template();
  shablon.Normalise();
  shablon.MarkEnclosedBlanks();
  const TGridBox box = shablon.BoundingBox();
  const TShablonStyle& s = shablon.Style;
  out.AddCaption(Cp1251(msg::kCdrExportTemplate));

  const std::string background = TrimBytes(s.Addishen.BackgroundPicture);
  if (!background.empty()) out.AddBackground(background);

  if (s.WideOutline.Show) {
    for (const std::string& path : OutlinePaths(shablon))
      out.AddOutline(static_cast<unsigned char>(path[0]), static_cast<unsigned char>(path[1]), box.MinX, box.MinY, path);
  }

  for (int x = box.MinX; x < box.MaxX1; ++x)
    for (int y = box.MinY; y < box.MaxY1; ++y) {
      // Clue cells pass this test too and get the blank style. With CanUnite set no single cells
      // are added; a scanword gets united blocks further down instead.
      if (shablon.IsLetterCell(x, y) || s.Addishen.CanUnite) continue;
      if (!s.ShowOutside && !shablon.IsEnclosed(x, y)) continue;
      const Corner at = CellCorner(shablon, box, x, y);
      out.AddCell(at.x, at.y, kStyleBlank);
    }

  const bool keywords = !s.KeywordCells.NoPaint;
  for (int x = box.MinX; x < box.MaxX1; ++x)
    for (int y = box.MinY; y < box.MaxY1; ++y) {
      if (!shablon.IsLetterCell(x, y)) continue;
      // A letter cell with a key-word number waits for the next pass, so it is added once and
      // after its plain neighbours.
      if (!keywords || shablon.KeywordNumber(x, y) < 0) {
        const Corner at = CellCorner(shablon, box, x, y);
        out.AddCell(at.x, at.y, kStyleLetter);
      }
    }

  if (keywords) {
    for (int x = box.MinX; x < box.MaxX1; ++x)
      for (int y = box.MinY; y < box.MaxY1; ++y) {
        if (shablon.KeywordNumber(x, y) < 0) continue;
        const Corner at = CellCorner(shablon, box, x, y);
        out.AddKeywordCell(at.x, at.y, x, y);
      }
    if (s.KeywordShowTable) {
      const std::int32_t cell = shablon.CellWidth() * 1000;
      const std::string& cells = shablon.KeywordCells;
      // Each key-word letter takes an x byte and a y byte; a single byte left over is ignored, so
      // five bytes give two cells. With a height of 10 and a box starting at row 0, the table lies
      // 11 cells down, leaving one empty row below the grid.
      for (std::size_t n = 1; 2 * n <= cells.size(); ++n) {
        const int kx = static_cast<unsigned char>(cells[2 * n - 2]), ky = static_cast<unsigned char>(cells[2 * n - 1]);
        out.AddKeywordCell(static_cast<std::int32_t>(n - 1) * cell, -((shablon.Height() + 1) * cell), kx, ky);
      }
    }
  }

  // The cast gives null for a template of another class, which then needs neither clue blocks nor
  // arrows.
  auto* scanword = dynamic_cast<TSkanwordShablon*>(&shablon);
  if (!scanword) return;
  const TClueLayout& clues = crossword.ClueLayout();
  if (s.Addishen.CanUnite) {
    const TClueBlocks& blocks = clues.blocks;
    out.AddCaption(Cp1251(msg::kCdrExportTemplate));
    for (int b = 0; b < blocks.Count(); ++b)
      for (const TClueBlock& block : blocks.Blocks(b)) {
        const Corner at = CellCorner(shablon, box, block.x, block.y);
        out.AddBlock(at.x, at.y, kStyleBlank, block.w, block.h);
      }
  }
  out.AddCaption(Cp1251(msg::kCdrExportTemplate));
  BuildArrowCommands(*scanword, clues.cells, box, out);
}

}  // namespace wf
