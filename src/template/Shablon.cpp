/*
 * Keeps a crossword grid in a fixed store of cells indexed column first and derives the rest from
 * its flags: words as keypad paths, the enclosed blanks, the used rectangle and a text block that
 * can be read back. Resizing and loading both go through ClearRect, which wipes cells and stamps a
 * new shape revision. The setters stamp one only when a letter, clue, arrow or data value really
 * changes. Clue and arrow access is virtual, so the fill, the box search and the text writer here
 * also serve the scanword template. Coordinates passed to the raw cell accessors must already lie
 * inside the store.
 */
#include "template/Shablon.h"

#include <algorithm>

#include "media/GraphCollection.h"
#include "util/ConstRus.h"

namespace wf {

namespace {

// A digit byte of the template text block: the character 48 + value.
char DigitByte(int value) { return static_cast<char>(static_cast<unsigned char>(48 + value)); }

}  // namespace

// --- words -----------------------------------------------------------------

TTemplateWord TTemplateWord::Across(int x, int y, int length) {
  // A path holds one step fewer than the word has letters: length 5 gives "6666". Length 1 or less
  // gives an empty path, for which neither RunsAcross nor RunsDown is true.
  return {x, y, std::string(static_cast<std::size_t>(std::max(length - 1, 0)), kStepAcross)};
}

TTemplateWord TTemplateWord::Down(int x, int y, int length) {
  return {x, y, std::string(static_cast<std::size_t>(std::max(length - 1, 0)), kStepDown)};
}

// Rows grow downwards, so the keypad's lower keys 1, 2 and 3 add 1 to y and the upper keys 7, 8
// and 9 subtract 1.
std::pair<int, int> PathStep(char step) {
  switch (step) {
    case '1': return {-1, 1};
    case '2': return {0, 1};
    case '3': return {1, 1};
    case '4': return {-1, 0};
    case '6': return {1, 0};
    case '7': return {-1, -1};
    case '8': return {0, -1};
    case '9': return {1, -1};
    default: return {0, 0};
  }
}

// --- TCoord ----------------------------------------------------------------

TCoord TCoord::FromPath(int x, int y, std::string_view path, int width, int height) {
  // A size below 1 is raised to 1, as the modulo below would otherwise divide by zero.
  TCoord coord(std::max(width, 1), std::max(height, 1));
  coord.Add(x, y);
  for (char step : path) {
    const auto [dx, dy] = PathStep(step);
    // C++ keeps the sign of a remainder, so the width is added before the second modulo: from x =
    // 0 a step left on width 10 gives -1, then 9.
    x = ((x + dx) % coord.width_ + coord.width_) % coord.width_;
    y = ((y + dy) % coord.height_ + coord.height_) % coord.height_;
    coord.Add(x, y);
  }
  return coord;
}

// A path may cross itself; the earliest position of the cell is returned.
int TCoord::Find(int x, int y) const {
  for (std::size_t i = 0; i < cells_.size(); ++i)
    if (cells_[i].first == x && cells_[i].second == y) return static_cast<int>(i);
  return -1;
}

namespace {

// -1, 0 or +1 for a step of `d` on an axis of `size` cells with wrap-around.
int AxisStep(int d, int size) {
  // On 10 cells, going from 9 to 0 gives d = -9 and reads as +1, while 0 to 9 gives 9 and reads as
  // -1. On 2 cells both moves read as +1, which still leads to the right cell. Jumps that are no
  // single step give 0.
  if (d == 0) return 0;
  if (d == 1 || d == -(size - 1)) return 1;
  if (d == -1 || d == size - 1) return -1;
  return 0;
}

}  // namespace

std::string TCoord::Path() const {
  static const char kKeypad[3][3] = {{'7', '8', '9'}, {'4', '5', '6'}, {'1', '2', '3'}};  // [dy + 1][dx + 1]
  std::string path;
  for (std::size_t i = 1; i < cells_.size(); ++i) {
    const int dx = AxisStep(cells_[i].first - cells_[i - 1].first, width_);
    const int dy = AxisStep(cells_[i].second - cells_[i - 1].second, height_);
    path += kKeypad[dy + 1][dx + 1];
  }
  return path;
}

// --- TClueCells --------------------------------------------------------------

int TClueCells::FindNear(const TTemplateWord& word) const {
  for (int i = 0; i < Count(); ++i) {
    const Entry& e = At(i);
    // The cheap distance test comes first, so word lists are compared only for neighbouring
    // entries. The comparison includes the path, so an across and a down word from the same cell
    // stay distinct.
    if (std::abs(e.x - word.x) > 1 || std::abs(e.y - word.y) > 1) continue;
    if (std::find(e.items.begin(), e.items.end(), word) != e.items.end()) return i;
  }
  return -1;
}

// --- TShablon ----------------------------------------------------------------

namespace {

int ClampSize(int n) { return std::clamp(n, 1, kMaxGridSize); }
// Tests the fixed store, not the current size, so cells hidden by shrinking still pass; OutOfRange
// is the test for the visible grid.
bool InStore(int x, int y) { return x >= 0 && y >= 0 && x < kMaxGridSize && y < kMaxGridSize; }

// The enclosed and numbered bits are left out: changing them must not make a shape look new.
constexpr std::uint16_t kShapeFlags = cfLetter | cfClue | cfArrows;

}  // namespace

// One counter serves all templates, which keeps revisions unique across them. It is raised before
// use, so 0 is never handed out.
void TShablon::ShapeChanged() {
  static std::uint64_t lastRevision = 0;
  shapeRevision_ = ++lastRevision;
}

TShablon::TShablon(int width, int templateKind, int height)
    : width_(ClampSize(width)),
      height_(ClampSize(height)),
      templateKind_(templateKind),
      cells_(static_cast<std::size_t>(kMaxGridSize) * kMaxGridSize),
      pictures_(std::make_unique<TGraphCollection>()),
      arrowPictures_(std::make_unique<TGraphCollection>()) {
  // The store already holds blank cells; this call gives the new template its first revision.
  ClearRect(0, 0, width_ - 1, height_ - 1, false);
}

// Defined here because deleting the picture collections needs the complete TGraphCollection, which
// the header only forward declares.
TShablon::~TShablon() = default;

void TShablon::SetWidth(int width) {
  width = ClampSize(width);
  if (width == width_) return;
  const int old = width_;
  width_ = width;  // store first so the clamp of ClearRect admits the new columns
  // Needed for shrinking, where the range below is empty and ClearRect stamps nothing: from 10 to
  // 6 it would run from column 10 to 5. Growing back to 10 then clears columns 6 to 9, so old
  // content does not reappear.
  ShapeChanged();
  ClearRect(old, 0, width - 1, height_ - 1, false);
}

void TShablon::SetHeight(int height) {
  height = ClampSize(height);
  if (height == height_) return;
  const int old = height_;
  height_ = height;
  ShapeChanged();
  ClearRect(0, old, width_ - 1, height - 1, false);
}

bool TShablon::IsLetterCell(int x, int y) const { return InStore(x, y) && (cell(x, y).Flags & cfLetter) != 0; }

void TShablon::SetLetterCell(int x, int y, bool on) {
  // The range test must come first, since IsLetterCell would also answer for hidden cells.
  if (OutOfRange(x, y) || IsLetterCell(x, y) == on) return;
  auto& f = cell(x, y).Flags;
  f = static_cast<std::uint16_t>(on ? (f | cfLetter) : (f & ~cfLetter));
  ShapeChanged();
}

bool TShablon::IsEnclosed(int x, int y) const { return InStore(x, y) && (cell(x, y).Flags & cfEnclosed) != 0; }

void TShablon::SetEnclosed(int x, int y, bool on) {
  if (!InStore(x, y)) return;
  auto& f = cell(x, y).Flags;
  f = static_cast<std::uint16_t>(on ? (f | cfEnclosed) : (f & ~cfEnclosed));
}

bool TShablon::IsClueCell(int, int) const { return false; }
void TShablon::SetClueCell(int, int, bool) {}
bool TShablon::HasArrows(int, int) const { return false; }
void TShablon::SetArrowFlag(int, int, bool) {}
std::uint32_t TShablon::ArrowData(int, int) const { return 0; }
void TShablon::SetArrows(int, int, std::uint32_t) {}

void TShablon::SetFlags(int x, int y, std::uint16_t flags) {
  auto& f = cell(x, y).Flags;
  // The XOR leaves just the bits that differ, so a rewrite with equal shape bits keeps the
  // revision.
  if ((f ^ flags) & kShapeFlags) ShapeChanged();
  f = flags;
}

void TShablon::SetData(int x, int y, std::uint32_t data) {
  auto& d = cell(x, y).Data;
  if (d != data) ShapeChanged();
  d = data;
}

int TShablon::KeywordNumber(int x, int y) const {
  for (std::size_t i = 0; i + 1 < KeywordCells.size(); i += 2) {
    // Bytes are read as unsigned because columns and rows above 127 would otherwise compare as
    // negative. A match at byte 4 with KeywordBeginNumber 1 gives 4 / 2 + 1 = 3; an odd last byte
    // is ignored.
    if (static_cast<unsigned char>(KeywordCells[i]) == x && static_cast<unsigned char>(KeywordCells[i + 1]) == y)
      return static_cast<int>(i / 2) + Style.KeywordBeginNumber;
  }
  return -1;
}

void TShablon::WordsThroughCell(int, int, TShablonWords& out) const { out.clear(); }

bool TShablon::LoadTemplateText(std::string_view text, int x0, int y0, Errors& errors) {
  if (text.size() <= 2) {
    errors.push_back({msg::kTemplateFormatError});
    return false;
  }
  if (text[0] != '2' && text[0] != '0') {
    errors.push_back({msg::kTemplateKindError});
    return false;
  }
  const int w = static_cast<unsigned char>(text[1]) - 48;
  const int h = static_cast<unsigned char>(text[2]) - 48;
  // Besides emptying the target, this stamps the revision for the direct flag and data writes
  // below. A later format error leaves the cells read so far in place.
  ClearRect(x0, y0, x0 + w - 1, y0 + h - 1, false);
  std::size_t cursor = 3;
  for (int x = x0; x < x0 + w; ++x) {
    for (int y = y0; y < y0 + h; ++y) {
      if (cursor >= text.size()) {
        errors.push_back({msg::kTemplateFormatError});
        return false;
      }
      const auto byte = static_cast<unsigned char>(text[cursor]);
      if (!OutOfRange(x, y)) {
        TShablonCell& c = cell(x, y);
        if (byte == 0x02) {
          c.Flags = static_cast<std::uint16_t>(c.Flags & ~cfLetter);
        } else {
          c.Flags |= cfLetter;
          if (byte == 0x04) {
            ++cursor;
            if (cursor >= text.size()) {
              errors.push_back({msg::kTemplateFormatError});
              return false;
            }
            // Written directly rather than through SetArrows, whose check depends on neighbouring
            // cells that may not have been read yet.
            c.Flags |= cfArrows;
            c.Data = static_cast<unsigned char>(text[cursor]);
          }
        }
      }
      ++cursor;
    }
  }
  return true;
}

std::string TShablon::TemplateText(int x0, int y0, int x1, int y1) const {
  std::string text;
  text += static_cast<char>('0' + templateKind_);
  text += DigitByte(x1 - x0 + 1);
  text += DigitByte(y1 - y0 + 1);
  // Columns form the outer loop because LoadTemplateText reads in that order. Clue and enclosed
  // flags are not written.
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) {
      if (HasArrows(x, y)) {
        text += '\x04';
        text += static_cast<char>(ArrowData(x, y) & 0xFF);
      } else {
        text += IsLetterCell(x, y) ? '\x01' : '\x02';
      }
    }
  }
  return text;
}

void TShablon::Normalise() {}

// Marks every non-letter cell as enclosed, then floods inwards from the four edges and clears the
// mark on what it reaches. During the flood the mark doubles as "not visited yet".
void TShablon::MarkEnclosedBlanks() {
  const int w = width_, h = height_;
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y)
      if (!IsLetterCell(x, y)) SetEnclosed(x, y, true);
  auto wall = [&](int x, int y) { return IsLetterCell(x, y) || IsClueCell(x, y); };
  std::vector<std::pair<int, int>> stack;
  auto fill = [&](int sx, int sy) {
    if (wall(sx, sy) || !IsEnclosed(sx, sy)) return;
    stack.clear();
    stack.emplace_back(sx, sy);
    while (!stack.empty()) {
      auto [x, y] = stack.back();
      stack.pop_back();
      // A cell can be pushed more than once, so a seed whose run was cleared meanwhile is dropped
      // here. Runs are cleared whole, so one cell tells for its entire run.
      if (wall(x, y) || !IsEnclosed(x, y)) continue;
      while (x > 0 && !wall(x - 1, y)) --x;
      bool aboveOpen = false, belowOpen = false;
      for (; x < w && !wall(x, y); ++x) {
        SetEnclosed(x, y, false);
        if (y > 0) {
          const bool open = !wall(x, y - 1);
          // Only the first cell of each open stretch in the next row is pushed: above a run of
          // four cells, open, open, wall, open gives two seeds.
          if (open && !aboveOpen) stack.emplace_back(x, y - 1);
          aboveOpen = open;
        }
        if (y + 1 < h) {
          const bool open = !wall(x, y + 1);
          if (open && !belowOpen) stack.emplace_back(x, y + 1);
          belowOpen = open;
        }
      }
    }
  };
  for (int x = 0; x < w; ++x) {
    fill(x, 0);
    fill(x, h - 1);
  }
  for (int y = 0; y < h; ++y) {
    fill(0, y);
    fill(w - 1, y);
  }
}

TGridBox TShablon::BoundingBox() { return UsedBox(); }

TGridBox TShablon::UsedBox() const {
  const int w = width_, h = height_;
  auto used = [&](int x, int y) { return IsLetterCell(x, y) || IsClueCell(x, y); };
  auto columnUsed = [&](int x) {
    for (int y = 0; y < h; ++y)
      if (used(x, y)) return true;
    return false;
  };
  auto rowUsed = [&](int y) {
    for (int x = 0; x < w; ++x)
      if (used(x, y)) return true;
    return false;
  };
  TGridBox box;
  int x = 0;
  while (x < w && !columnUsed(x)) ++x;
  // Past this point a used cell is certain to exist, so the three searches below can stop without
  // a bounds test.
  if (x == w) return box;  // no used cell at all
  box.MinX = x;
  for (x = w - 1; !columnUsed(x); --x) {
  }
  // The upper bounds are exclusive: used columns 2 to 5 give MinX 2 and MaxX1 6.
  box.MaxX1 = x + 1;
  int y = 0;
  while (!rowUsed(y)) ++y;
  box.MinY = y;
  for (y = h - 1; !rowUsed(y); --y) {
  }
  box.MaxY1 = y + 1;
  return box;
}

void TShablon::ClearRect(int x0, int y0, int x1, int y1, bool on) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, width_ - 1);
  y1 = std::min(y1, height_ - 1);
  if (x0 <= x1 && y0 <= y1) ShapeChanged();
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) {
      // The whole cell is replaced, so arrow data and number go along with the flags.
      cell(x, y) = TShablonCell{};
      if (on) cell(x, y).Flags = cfLetter;
    }
  }
}

// --- factory -----------------------------------------------------------------

std::unique_ptr<TShablon> CreateTemplate(int crosswordKind) {
  // Both start at 1 x 1 and need SetWidth and SetHeight before a text is loaded, since loading
  // does not resize and skips cells outside the grid.
  if (crosswordKind == 2) return std::make_unique<TSkanwordShablon>(1, 1);
  return std::make_unique<TShablon>(1, kTemplateClassic, 1);
}

}  // namespace wf
