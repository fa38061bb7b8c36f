// The scanword template: arrows, words as letter runs, clue cells.

#include "template/Shablon.h"

namespace wf {

namespace {

// Indexed by arrow kind 1 to 7: the step (dx, dy) from a word's first letter to its clue cell.
// Entry 0 is filler for "no arrow".
constexpr std::pair<int, int> kDownOffsets[8] = {{0, 0},  {0, -1}, {-1, -1}, {-1, 0},
                                                 {-1, 1}, {1, 1},  {1, 0},   {1, -1}};
// Differs from the down table only at kind 6. The cell right of an across word's start is its
// second letter, so the clue sits below instead; for a down word it is the other way round.
constexpr std::pair<int, int> kAcrossOffsets[8] = {{0, 0},  {0, -1}, {-1, -1}, {-1, 0},
                                                   {-1, 1}, {1, 1},  {0, 1},   {1, -1}};

}  // namespace

// Kinds outside 1 to 7 give {0, 0}, the letter cell itself, so callers must test the kind first.
std::pair<int, int> DownClueOffset(int kind) { return kind >= 1 && kind <= 7 ? kDownOffsets[kind] : std::pair{0, 0}; }
std::pair<int, int> AcrossClueOffset(int kind) {
  return kind >= 1 && kind <= 7 ? kAcrossOffsets[kind] : std::pair{0, 0};
}

// Only the first block filed under the cell is looked at; a spare one counts as no clue block.
const TClueBlock* TClueBlocks::ClueBlockAt(int x, int y) const {
  const int i = Find(x, y);
  if (i < 0) return nullptr;
  const TClueBlock& first = Blocks(i).front();
  return first.spare ? nullptr : &first;
}

TSkanwordShablon::TSkanwordShablon(int width, int height) : TShablon(width, kTemplateScanword, height) {
  Style.BlankCells.NoPaint = false;
  Style.BlankCells.BrushColor = TColorValue{0xC0C0C0, 0, {0, 0, 0}};
}

bool TSkanwordShablon::IsClueCell(int x, int y) const {
  // The bound is the storage limit, not Width() and Height(), so flags beyond the current size can
  // still be read.
  return x >= 0 && y >= 0 && x < kMaxGridSize && y < kMaxGridSize && (cell(x, y).Flags & cfClue) != 0;
}

void TSkanwordShablon::SetClueCell(int x, int y, bool on) {
  // Writing the value already held returns before ShapeChanged, which lets NormaliseArrows run
  // repeatedly without raising the revision.
  if (x < 0 || y < 0 || x >= kMaxGridSize || y >= kMaxGridSize || IsClueCell(x, y) == on) return;
  auto& f = cell(x, y).Flags;
  f = static_cast<std::uint16_t>(on ? (f | cfClue) : (f & ~cfClue));
  ShapeChanged();
}

bool TSkanwordShablon::HasArrows(int x, int y) const {
  return x >= 0 && y >= 0 && x < kMaxGridSize && y < kMaxGridSize && (cell(x, y).Flags & cfArrows) != 0;
}

void TSkanwordShablon::SetArrowFlag(int x, int y, bool on) {
  if (x < 0 || y < 0 || x >= kMaxGridSize || y >= kMaxGridSize || HasArrows(x, y) == on) return;
  auto& f = cell(x, y).Flags;
  f = static_cast<std::uint16_t>(on ? (f | cfArrows) : (f & ~cfArrows));
  ShapeChanged();
}

// Data counts as arrows only while cfArrows is set.
std::uint32_t TSkanwordShablon::ArrowData(int x, int y) const { return HasArrows(x, y) ? cell(x, y).Data : 0; }

void TSkanwordShablon::SetArrows(int x, int y, std::uint32_t bits) {
  if (OutOfRange(x, y)) return;
  std::uint32_t value = 0;
  if (bits != 0) {
    const int v = DownArrowKind(bits);
    const int h = AcrossArrowKind(bits);
    // Each direction is checked on its own, so one bad arrow does not cost the other. Kind 3, for
    // example, survives only if bit 2 of the mask is set.
    const int keptV = v != 0 && (ArrowMaskVertical(x, y) >> (v - 1) & 1) ? v : 0;
    const int keptH = h != 0 && (ArrowMaskHorizontal(x, y) >> (h - 1) & 1) ? h : 0;
    value = ArrowBits(keptV, keptH);
  }
  SetData(x, y, value);
  // When neither arrow survives, value is 0 and the flag goes too.
  SetArrowFlag(x, y, value != 0);
}

void TSkanwordShablon::WordsThroughCell(int x, int y, TShablonWords& out) const {
  out.clear();
  if (OutOfRange(x, y) || !IsLetterCell(x, y)) return;
  int x0 = x, x1 = x;
  while (x0 > 0 && IsLetterCell(x0 - 1, y)) --x0;
  while (x1 + 1 < Width() && IsLetterCell(x1 + 1, y)) ++x1;
  // A lone letter is no word. Letters at x = 2 to 5 give Across(2, y, 4).
  if (x1 > x0) out.push_back(TTemplateWord::Across(x0, y, x1 - x0 + 1));
  int y0 = y, y1 = y;
  while (y0 > 0 && IsLetterCell(x, y0 - 1)) --y0;
  while (y1 + 1 < Height() && IsLetterCell(x, y1 + 1)) ++y1;
  if (y1 > y0) out.push_back(TTemplateWord::Down(x, y0, y1 - y0 + 1));
}

namespace {

// Bit k - 1 for every kind whose clue cell lies inside the grid on a blank.
template <typename Template>
int ClueCellMask(const Template& t, int x, int y, const std::pair<int, int> (&offsets)[8]) {
  int mask = 0;
  for (int k = 1; k <= 7; ++k) {
    const int cx = x + offsets[k].first, cy = y + offsets[k].second;
    // For a down word starting at (0, 0) only kinds 5 and 6 stay on the grid, so the mask is at
    // most 16 + 32 = 48.
    if (!t.OutOfRange(cx, cy) && !t.IsLetterCell(cx, cy)) mask |= 1 << (k - 1);
  }
  return mask;
}

}  // namespace

int TSkanwordShablon::ArrowMaskVertical(int x, int y) const {
  // Only the first letter of a run of two or more can carry an arrow; elsewhere the mask is 0 and
  // SetArrows drops the arrow.
  const bool starts = !OutOfRange(x, y) && IsLetterCell(x, y) && (y == 0 || !IsLetterCell(x, y - 1)) &&
                      y + 1 < Height() && IsLetterCell(x, y + 1);
  return starts ? ClueCellMask(*this, x, y, kDownOffsets) : 0;
}

int TSkanwordShablon::ArrowMaskHorizontal(int x, int y) const {
  const bool starts = !OutOfRange(x, y) && IsLetterCell(x, y) && (x == 0 || !IsLetterCell(x - 1, y)) &&
                      x + 1 < Width() && IsLetterCell(x + 1, y);
  return starts ? ClueCellMask(*this, x, y, kAcrossOffsets) : 0;
}

void TSkanwordShablon::NormaliseArrows() {
  const int w = Width(), h = Height();
  // Which arrows a cell may keep depends on the letter cells alone, so the
  // arrows are settled first and the clue flags follow from them; a template
  // already normal is written nothing and keeps its shape revision.
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) SetArrows(x, y, ArrowData(x, y));
  // One entry per cell, column by column, so several arrows naming the same clue cell simply mark
  // it again.
  std::vector<bool> clue(static_cast<std::size_t>(w) * h, false);
  const auto mark = [&](int x, int y) {
    if (!OutOfRange(x, y)) clue[static_cast<std::size_t>(x) * h + y] = true;
  };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint32_t bits = ArrowData(x, y);
      if (const int v = DownArrowKind(bits)) mark(x + kDownOffsets[v].first, y + kDownOffsets[v].second);
      if (const int k = AcrossArrowKind(bits)) mark(x + kAcrossOffsets[k].first, y + kAcrossOffsets[k].second);
    }
  }
  // This also clears clue flags that no arrow points at any more.
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) SetClueCell(x, y, clue[static_cast<std::size_t>(x) * h + y]);
}

TGridBox TSkanwordShablon::BoundingBox() {
  // Normalising first may change flags and data, which is why this method is not const.
  NormaliseArrows();
  return TShablon::BoundingBox();
}

void TSkanwordShablon::ClueCellWords(TClueCells& out) const {
  out.Clear();
  TShablonWords words;
  const int w = Width(), h = Height();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!HasArrows(x, y)) continue;
      const std::uint32_t bits = ArrowData(x, y);
      WordsThroughCell(x, y, words);
      auto file = [&](int kind, const std::pair<int, int> (&offsets)[8], char step) {
        if (kind == 0) return;
        const int cx = x + offsets[kind].first, cy = y + offsets[kind].second;
        if (OutOfRange(cx, cy)) return;
        for (const TTemplateWord& word : words) {
          // A word that merely passes through, or runs in the other direction, is not this
          // arrow's. An arrow with no matching word files nothing.
          if (word.x != x || word.y != y || word.path.empty() || word.path[0] != step) continue;
          out.Add(cx, cy, word);
        }
      };
      file(DownArrowKind(bits), kDownOffsets, kStepDown);
      file(AcrossArrowKind(bits), kAcrossOffsets, kStepAcross);
    }
  }
}

TClueLayout TSkanwordShablon::LayOutClues() const {
  TClueLayout layout;
  // The cells must be filled first, since uniting reads them. With CanUnite off, no blocks are
  // added.
  ClueCellWords(layout.cells);
  if (Style.Addishen.CanUnite) {
    // Cells outside the drawn rectangle are never shown: no clue grows into them.
    const TGridBox box = UsedBox();
    // The limits are exclusive and passed with y before x, the reverse of the starting corner.
    UniteClueAreas(box.MinX, box.MinY, layout.blocks, layout.cells, box.MaxY1, box.MaxX1);
  }
  return layout;
}

}  // namespace wf
