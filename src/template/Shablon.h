#pragma once
// Templates: the bare grid of a crossword (letter cells, blank cells and, for
// scanwords, the arrows into the words), its word and cell lists, and the
// scanword template with its clue cells and clue blocks. No widget code.
//
// Coordinates are 0-based; x is the column (left to right), y the row (top
// to bottom). The cell store is a fixed 200 x 200 array; cells outside the
// current width and height are ignored.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "template/TemplateStyle.h"
#include "util/Errors.h"

namespace wf {

class TGraphCollection;

inline constexpr int kMaxGridSize = 200;

// Template kind codes (the first character of a template text is '0' + kind).
inline constexpr int kTemplateClassic = 0;
inline constexpr int kTemplateScanword = 2;

// Bits of TShablonCell::Flags.
enum CellFlag : std::uint16_t {
  cfLetter = 0x01,    // letter cell
  cfEnclosed = 0x02,  // blank cell not reachable from the border (MarkEnclosedBlanks)
  cfClue = 0x04,      // scanword clue cell (NormaliseArrows)
  cfNumbered = 0x08,  // carries a Number (other kinds; never in scanwords)
  cfArrows = 0x20,    // scanword: first letter of a word with a clue arrow; Data holds the arrow bits
  cfExtra = 0x40,     // reserved for other kinds
};

struct TShablonCell {
  std::uint16_t Flags = 0;
  std::uint32_t Data = 0;
  std::uint16_t Number = 0;
};

// ---------------------------------------------------------------------------
// Words of a template.

// Path step characters follow the numeric keypad.
inline constexpr char kStepAcross = '6';
inline constexpr char kStepDown = '2';

// x and y step of one path character ('5' and unknown characters do not move).
std::pair<int, int> PathStep(char step);

// A word named by its first cell and its path: one keypad step character per
// letter after the first ("6" across, "2" down; other kinds of crossword use
// the other directions too).
struct TTemplateWord {
  int x = 0;
  int y = 0;
  std::string path;

  static TTemplateWord Across(int x, int y, int length);
  static TTemplateWord Down(int x, int y, int length);
  int Length() const { return static_cast<int>(path.size()) + 1; }
  bool RunsAcross() const { return !path.empty() && path.front() == kStepAcross; }
  bool RunsDown() const { return !path.empty() && path.front() == kStepDown; }
  bool operator==(const TTemplateWord&) const = default;
};

// A list of words, in order, duplicates allowed.
using TShablonWords = std::vector<TTemplateWord>;

// The cells of one word in order, with the grid size used for wrapping.
class TCoord {
 public:
  TCoord() = default;
  TCoord(int width, int height) : width_(width), height_(height) {}
  // The first cell, then one cell per path character; every step wraps around
  // modulo the width (x) and the height (y).
  static TCoord FromPath(int x, int y, std::string_view path, int width, int height);

  int Count() const { return static_cast<int>(cells_.size()); }
  int X(int i) const { return cells_[static_cast<std::size_t>(i)].first; }
  int Y(int i) const { return cells_[static_cast<std::size_t>(i)].second; }
  void SetX(int i, int x) { cells_[static_cast<std::size_t>(i)].first = static_cast<std::uint8_t>(x); }
  void SetY(int i, int y) { cells_[static_cast<std::size_t>(i)].second = static_cast<std::uint8_t>(y); }
  void Add(int x, int y) { cells_.emplace_back(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)); }
  // Index of the cell, or -1.
  int Find(int x, int y) const;
  // The step characters between consecutive cells (the inverse of FromPath;
  // a step of width - 1 columns or height - 1 rows reads as a wrap-around step).
  std::string Path() const;

 private:
  std::vector<std::pair<std::uint8_t, std::uint8_t>> cells_;
  int width_ = 1;
  int height_ = 1;
};

// Items filed under grid cells: one entry per cell, in order of first filing,
// each holding its items in order of filing; an item is filed once per cell.
template <typename Item>
class TCellFiling {
 public:
  struct Entry {
    std::uint8_t x = 0, y = 0;
    std::vector<Item> items;
  };

  int Count() const { return static_cast<int>(entries_.size()); }
  const Entry& At(int i) const { return entries_[static_cast<std::size_t>(i)]; }
  int X(int i) const { return At(i).x; }
  int Y(int i) const { return At(i).y; }
  // Files the item under (x, y): creates the entry when absent; the item is
  // appended unless the entry holds it already.
  void Add(int x, int y, const Item& item) {
    int i = Find(x, y);
    if (i < 0) {
      if (index_.empty()) index_.assign(kCells, 0);
      entries_.push_back(Entry{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), {}});
      i = Count() - 1;
      if (InStore(x, y)) index_[Slot(x, y)] = i + 1;
    }
    std::vector<Item>& items = entries_[static_cast<std::size_t>(i)].items;
    if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
  }
  // Index of the entry for (x, y), or -1.
  int Find(int x, int y) const { return index_.empty() || !InStore(x, y) ? -1 : index_[Slot(x, y)] - 1; }
  void Delete(int i) {
    entries_.erase(entries_.begin() + i);
    std::fill(index_.begin(), index_.end(), 0);
    for (int j = 0; j < Count(); ++j)
      if (InStore(X(j), Y(j))) index_[Slot(X(j), Y(j))] = j + 1;
  }
  void Clear() {
    entries_.clear();
    index_.clear();
  }

 private:
  static constexpr std::size_t kCells = static_cast<std::size_t>(kMaxGridSize) * kMaxGridSize;
  static bool InStore(int x, int y) { return x >= 0 && y >= 0 && x < kMaxGridSize && y < kMaxGridSize; }
  static std::size_t Slot(int x, int y) {
    return static_cast<std::size_t>(x) * kMaxGridSize + static_cast<std::size_t>(y);
  }

  std::vector<Entry> entries_;
  std::vector<int> index_;  // 200 x 200 cell -> entry + 1; empty until the first Add
};

// The clue cells of a scanword, each with the words whose clue it holds (one
// or two), by the cell.
class TClueCells : public TCellFiling<TTemplateWord> {
 public:
  const std::vector<TTemplateWord>& Words(int i) const { return At(i).items; }
  // The first clue cell within one cell of the word's first cell in both
  // directions that holds the word, or -1.
  int FindNear(const TTemplateWord& word) const;
};

// The smallest rectangle of used cells: [MinX, MaxX1) x [MinY, MaxY1).
struct TGridBox {
  int MinX = 0, MinY = 0, MaxX1 = 1, MaxY1 = 1;
  bool operator==(const TGridBox&) const = default;
};

// ---------------------------------------------------------------------------
// The template of a crossword.
class TShablon {
 public:
  TShablon(int width, int templateKind, int height);
  virtual ~TShablon();
  TShablon(const TShablon&) = delete;
  TShablon& operator=(const TShablon&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Growing clears the new columns (rows) in every row (column); shrinking
  // leaves the cells beyond the new size untouched but invisible. Values are
  // clamped to 1..200.
  void SetWidth(int width);
  void SetHeight(int height);
  // Scale x Width of the style: the size of one cell in drawing units.
  int CellWidth() const { return Style.Scale * Style.Width; }
  int CellHeight() const { return Style.Scale * Style.Width; }

  // Cell queries expect x < Width() and y < Height() (see OutOfRange), except
  // SetLetterCell, which ignores cells outside the size.
  bool IsLetterCell(int x, int y) const;
  void SetLetterCell(int x, int y, bool on);
  bool IsEnclosed(int x, int y) const;
  void SetEnclosed(int x, int y, bool on);
  // Clue cells and arrows: the base template has none (false, 0, writes ignored).
  virtual bool IsClueCell(int x, int y) const;
  virtual void SetClueCell(int x, int y, bool on);
  virtual bool HasArrows(int x, int y) const;
  virtual void SetArrowFlag(int x, int y, bool on);
  virtual std::uint32_t ArrowData(int x, int y) const;
  virtual void SetArrows(int x, int y, std::uint32_t bits);
  // 1-based position of the cell in KeywordCells plus KeywordBeginNumber - 1,
  // or -1 when the cell is not a key-word cell.
  int KeywordNumber(int x, int y) const;

  // Clears `out`, then lists the words through the cell (base template: none).
  virtual void WordsThroughCell(int x, int y, TShablonWords& out) const;
  // Reads a template text block with its top-left at (x0, y0): kind character
  // ("2" or "0"), chr(48 + w), chr(48 + h), then the cells column by column,
  // 0x02 blank, 0x04 + arrow byte letter with arrows, any other byte letter.
  // Arrow bytes are stored unchecked (normalise afterwards). False after
  // adding "Неверный формат шаблона!" or "Несовместимый тип шаблона!" to `errors`.
  bool LoadTemplateText(std::string_view text, int x0, int y0, Errors& errors);
  // The rectangle (x0, y0) .. (x1, y1), inclusive, as a template text block.
  std::string TemplateText(int x0, int y0, int x1, int y1) const;
  // Recomputes the derived flags (scanword: NormaliseArrows).
  virtual void Normalise();
  // Sets cfEnclosed on exactly the blank cells that no 4-connected path of
  // non-letter, non-clue cells joins to the border; clue cells keep it.
  void MarkEnclosedBlanks();
  // The rectangle of letter and clue cells, the part of the grid that is
  // drawn; (0, 0, 1, 1) when there is none. Scanwords normalise first.
  virtual TGridBox BoundingBox();
  // The same of the cells as their flags stand.
  TGridBox UsedBox() const;

  std::uint16_t Flags(int x, int y) const { return cell(x, y).Flags; }
  void SetFlags(int x, int y, std::uint16_t flags);
  std::uint32_t Data(int x, int y) const { return cell(x, y).Data; }
  void SetData(int x, int y, std::uint32_t data);
  std::uint16_t Number(int x, int y) const { return cell(x, y).Number; }
  void SetNumber(int x, int y, std::uint16_t number) { cell(x, y).Number = number; }
  // Resets every cell of (x0, y0) .. (x1, y1) (x1, y1 clamped to the size) and
  // sets its letter flag to `on`. An empty range does nothing.
  void ClearRect(int x0, int y0, int x1, int y1, bool on);
  // True when the cell lies outside the current size.
  bool OutOfRange(int x, int y) const { return x < 0 || y < 0 || x >= width_ || y >= height_; }

  // Changes whenever the size, a letter cell, a clue cell or an arrow changes
  // (not for the enclosed flag or a number), and never comes back: two equal
  // revisions, of this template or another, mean the same shape. Rewriting
  // what is already there leaves it as it was.
  std::uint64_t ShapeRevision() const { return shapeRevision_; }

  // Template file name stored with the crossword; not used by the game.
  std::string FileName;
  // The key word's cells: two raw bytes (x, y) per letter, in key-word order.
  std::string KeywordCells;
  // Every looks setting; defaults are the built-in values.
  TShablonStyle Style;

  // Named pictures of this crossword ("background", clue pictures, stored arrows).
  TGraphCollection& Pictures() { return *pictures_; }
  const TGraphCollection& Pictures() const { return *pictures_; }
  // The 14 prepared arrow pictures STRELKA_V_1..7 and STRELKA_H_1..7.
  TGraphCollection& ArrowPictures() { return *arrowPictures_; }
  const TGraphCollection& ArrowPictures() const { return *arrowPictures_; }
  // Set whenever the arrow style or the stored pictures change; the renderer
  // prepares the arrow pictures again before it draws and clears the flag.
  bool ArrowPicturesStale = true;

 protected:
  // Every writer of a cell's letter, clue or arrow flag or its data calls
  // this when it changes one.
  void ShapeChanged();
  TShablonCell& cell(int x, int y) { return cells_[static_cast<std::size_t>(x) * kMaxGridSize + static_cast<std::size_t>(y)]; }
  const TShablonCell& cell(int x, int y) const {
    return cells_[static_cast<std::size_t>(x) * kMaxGridSize + static_cast<std::size_t>(y)];
  }

 private:
  int width_;
  int height_;
  int templateKind_;
  std::vector<TShablonCell> cells_;  // [x][y], 200 x 200
  std::uint64_t shapeRevision_ = 0;
  std::unique_ptr<TGraphCollection> pictures_;
  std::unique_ptr<TGraphCollection> arrowPictures_;
};

// ---------------------------------------------------------------------------
// Scanword arrows. The low byte of Data of a word-start cell: bits 0..2 the
// kind of the arrow into the down word starting there, bits 3..5 that of the
// across word. The kind says where the word's clue cell lies.

// Offset (dx, dy) from a word's first letter to its clue cell; kind 1..7.
std::pair<int, int> DownClueOffset(int kind);
std::pair<int, int> AcrossClueOffset(int kind);
inline int DownArrowKind(std::uint32_t bits) { return static_cast<int>(bits & 7u); }
inline int AcrossArrowKind(std::uint32_t bits) { return static_cast<int>((bits >> 3) & 7u); }
inline std::uint32_t ArrowBits(int downKind, int acrossKind) {
  return static_cast<std::uint32_t>(downKind) + 8u * static_cast<std::uint32_t>(acrossKind);
}

// One block of UniteClueAreas: a rectangle of cells (top-left x, y, w x h)
// that a clue takes, or a spare block of blank cells no clue uses.
struct TClueBlock {
  int x = 0, y = 0, w = 1, h = 1;
  bool spare = false;
  bool operator==(const TClueBlock&) const = default;
  bool Contains(int cx, int cy) const { return cx >= x && cx < x + w && cy >= y && cy < y + h; }
};

// The blocks of UniteClueAreas by the cell each is filed under, in order of
// first filing: a clue's block under its clue cell, a spare block under its
// own top-left cell (several spare blocks may share that cell).
class TClueBlocks : public TCellFiling<TClueBlock> {
 public:
  const std::vector<TClueBlock>& Blocks(int i) const { return At(i).items; }
  // The block of the clue cell (x, y), or nullptr when none is filed there.
  const TClueBlock* ClueBlockAt(int x, int y) const;
};

// Where a scanword's clues go: its clue cells with their words and, when the
// template lets clues unite (CanUnite), the blocks they take within the drawn
// part of the grid (UsedBox), with the spare blocks no clue takes.
struct TClueLayout {
  TClueCells cells;
  TClueBlocks blocks;  // empty unless the clues unite
};

class TSkanwordShablon : public TShablon {
 public:
  // Scanword defaults: blank cells painted, filled with RGB 192, 192, 192.
  TSkanwordShablon(int width, int height);

  bool IsClueCell(int x, int y) const override;
  void SetClueCell(int x, int y, bool on) override;
  bool HasArrows(int x, int y) const override;
  void SetArrowFlag(int x, int y, bool on) override;
  std::uint32_t ArrowData(int x, int y) const override;
  // Keeps only the kinds the grid allows at (x, y) (ArrowMask*); Data becomes
  // the surviving bits and the arrow flag is set when they are not 0.
  void SetArrows(int x, int y, std::uint32_t bits) override;
  // The across run through a letter cell (if at least 2 long), then the down run.
  void WordsThroughCell(int x, int y, TShablonWords& out) const override;
  void Normalise() override { NormaliseArrows(); }
  TGridBox BoundingBox() override;

  // Bit k - 1 set when a down (across) word starts at (x, y) and the clue cell
  // of kind k lies inside the grid and is not a letter cell; 0 when no such
  // word starts there.
  int ArrowMaskVertical(int x, int y) const;
  int ArrowMaskHorizontal(int x, int y) const;
  // Drops the arrows the grid does not allow and recomputes every cfClue.
  void NormaliseArrows();
  // Clue cells in order of filing (arrow cells row by row, left to right; down
  // word before across word), each with its words. `out` is cleared first.
  void ClueCellWords(TClueCells& out) const;
  // Lets each clue of `clues` (a ClueCellWords list) grow into a block of free
  // blank cells inside [x0, xLimit) x [y0, yLimit) and files the blank cells
  // left over as spare blocks; `blocks` is cleared first. The template is not
  // changed.
  void UniteClueAreas(int x0, int y0, TClueBlocks& blocks, const TClueCells& clues, int yLimit, int xLimit) const;
  // The clue layout of the template as it stands (see TClueLayout).
  TClueLayout LayOutClues() const;
};

// The template of a crossword kind, 1 x 1: a TSkanwordShablon for kind 2, a
// plain TShablon of that template kind for the others.
std::unique_ptr<TShablon> CreateTemplate(int crosswordKind);

}  // namespace wf
