/*
 * Keeps three things in step: the letters in the grid, the word list and the set of answers in
 * use. With WordMode 0 the template dictates the words and answers are put into them; otherwise
 * words are created and deleted by their cells, and a per-cell index of word heads answers which
 * words cross where. Placing an answer tests it against the letters of filled crossing words, then
 * against the used answers, and only then writes. Stored records go through the same checks. The
 * scanword adds the clue layout and the clue order derived from it.
 */
#include "crossword/Crossword.h"

#include <algorithm>

#include "media/GraphCollection.h"

namespace wf {

namespace {

int ClampSize(int n) { return std::clamp(n, 1, kMaxGridSize); }

}  // namespace

TCrossword::TCrossword(int kind)
    : kind_(kind),
      template_(CreateTemplate(kind)),
      letters_(static_cast<std::size_t>(kMaxGridSize) * kMaxGridSize, std::string(" ")) {
  // ParseClueText starts every clue from this copy of the style and lets the clue's directives
  // override it.
  ClueFormat.FontName = ClueStyle.FontName;
  ClueFormat.FontSize = ClueStyle.FontSize;
  ClueFormat.Color = ClueStyle.FontColor;
  ClueFormat.Style = static_cast<std::uint8_t>((ClueStyle.Bold ? kFontBold : 0) | (ClueStyle.Italic ? kFontItalic : 0));
}

TCrossword::~TCrossword() = default;

void TCrossword::SetWidth(int width) {
  width = ClampSize(width);
  if (width == width_) return;
  // Shrinking leaves the letters beyond the edge where they are, so columns that come back are
  // blanked first. Going from 10 to 8 and back to 10 blanks columns 8 and 9.
  for (int x = width_; x < width; ++x)
    for (int y = 0; y < height_; ++y) SetLetter(x, y, " ");
  width_ = width;
  template_->SetWidth(width);
}

void TCrossword::SetHeight(int height) {
  height = ClampSize(height);
  if (height == height_) return;
  // Rows that come back are blanked for the same reason as columns in SetWidth.
  for (int y = height_; y < height; ++y)
    for (int x = 0; x < width_; ++x) SetLetter(x, y, " ");
  height_ = height;
  template_->SetHeight(height);
}

// A word is met at each of its cells, so a five-cell word turns up five times and FindWord lets it
// in once. In the other modes the list stays empty here and is filled by AddWordByCells.
void TCrossword::BuildWordList() {
  Words.Clear();
  if (WordMode != 0) return;
  TShablonWords here;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (!template_->IsLetterCell(x, y)) continue;
      WordsAtCell(x, y, here);
      for (const TTemplateWord& w : here)
        if (Words.FindWord(w) < 0) Words.AddWord(w);
    }
  }
}

void TCrossword::WordsAtCell(int x, int y, TShablonWords& out) const {
  if (WordMode == 0) {
    template_->WordsThroughCell(x, y, out);
    return;
  }
  out = WordsOnCell(x, y);
}

// The index is rebuilt as a whole when it is out of date, for the list generation and grid size
// noted with it. The result refers into the index, so adding or deleting a word may change it
// under the caller; WordsAtCell hands out a copy instead.
const TShablonWords& TCrossword::WordsOnCell(int x, int y) const {
  static const TShablonWords kNone;
  if (template_->OutOfRange(x, y)) return kNone;
  if (!CellWordIndexCurrent()) {
    cellWords_.heads.assign(letters_.size(), {});
    cellWords_.generation = Words.Generation();
    cellWords_.width = width_;
    cellWords_.height = height_;
    for (int i = 0; i < Words.Count(); ++i) AddToCellWordIndex(i, true);
  }
  return cellWords_.heads[LetterIndex(x, y)];
}

// Adds word i's head to the lists of its cells (once per cell), or removes
// the first occurrence of it.
void TCrossword::AddToCellWordIndex(int i, bool add) const {
  // Cells and head are read from the word list, so word i must be in it: call this after adding a
  // word but before deleting one.
  const TCoord cells = Words.CellsOf(i, width_, height_);
  const TTemplateWord head = Words.Head(i);
  for (int j = 0; j < cells.Count(); ++j) {
    if (cells.Find(cells.X(j), cells.Y(j)) < j) continue;  // a cell met again after wrapping around
    auto& heads = cellWords_.heads[LetterIndex(cells.X(j), cells.Y(j))];
    if (add) {
      heads.push_back(head);
    } else if (auto it = std::find(heads.begin(), heads.end(), head); it != heads.end()) {
      heads.erase(it);
    }
  }
}

// Unit j of the mask belongs to cell j and is set only if some filled word other than excludeWord
// passes through that cell. A five-cell word crossed by one filled word at its third cell gets
// just unit 2. Letters held by the excluded word alone do not count, so a word never restricts its
// own replacement.
std::string TCrossword::MaskOfCells(const TCoord& cells, int excludeWord) const {
  TMask mask(std::string(), Dictionary.UnitKind);
  mask.SetUnitCount(cells.Count());
  TShablonWords through;
  for (int j = 0; j < cells.Count(); ++j) {
    const int x = cells.X(j), y = cells.Y(j);
    if (template_->OutOfRange(x, y) || IsCellEmpty(x, y)) continue;
    WordsAtCell(x, y, through);
    for (const TTemplateWord& w : through) {
      const int k = Words.FindWord(w);
      if (k >= 0 && k != excludeWord && Words.IsFilled(k)) {
        mask.SetUnit(j, GetLetter(x, y));
        break;
      }
    }
  }
  return mask.data;
}

std::string TCrossword::CrossingMask(int i) const {
  if (i < 0 || i >= Words.Count()) return {};
  return MaskOfCells(Words.CellsOf(i, width_, height_), i);
}

std::string TCrossword::CrossingMaskOfCells(const TCoord& cells) const {
  // The cells need not form a listed word yet; self is then -1 and no word is left out.
  const int self = cells.Count() > 0 ? Words.FindWord(cells.X(0), cells.Y(0), cells.Path()) : -1;
  return MaskOfCells(cells, self);
}

// Answers are split into units by the dictionary's UnitKind, not into bytes. A cell whose unit is
// empty gets a space, which wipes any older letter there.
void TCrossword::WriteUnits(const TCoord& cells, const std::string& answer) {
  const TMask units(answer, Dictionary.UnitKind);
  for (int j = 0; j < cells.Count(); ++j) {
    const int x = cells.X(j), y = cells.Y(j);
    if (template_->OutOfRange(x, y)) continue;
    std::string unit = units.Unit(j);
    SetLetter(x, y, unit.empty() ? std::string(" ") : std::move(unit));
  }
}

// Tests neither the crossing letters nor whether the answer is in use; PlaceWord does both
// beforehand. The fixed mark, dictionary state and clue flag of the former answer are dropped.
void TCrossword::WriteWord(int i, const std::string& answer) {
  if (i < 0 || i >= Words.Count()) return;
  WriteUnits(Words.CellsOf(i, width_, height_), answer);
  usedAnswers_.insert(answer);
  Words.SetWordAnswer(i, answer);
  Words.SetFixed(i, false);
  Words.SetDictionaryState(i, 0);
  Words.SetClueFlag(i, false);
}

int TCrossword::PlaceWord(int i, const std::string& answer) {
  if (i < 0 || i >= Words.Count()) return kPlaceMismatch;
  // Clearing first releases the old answer, so the same one can be placed again. It also means
  // that a refusal below leaves the word empty, not with its former answer.
  if (Words.IsFilled(i)) ClearWord(i);
  if (!TMask(CrossingMask(i), Dictionary.UnitKind).Matches(answer)) return kPlaceMismatch;
  if (IsAnswerUsed(answer)) return kPlaceAnswerUsed;
  WriteWord(i, answer);
  return kPlaceOk;
}

void TCrossword::ClearWord(int i) {
  if (i < 0 || i >= Words.Count()) return;
  const TCoord cells = Words.CellsOf(i, width_, height_);
  // Taken before the loop, since the mask is read from the very letters the loop overwrites.
  const TMask mask(CrossingMask(i), Dictionary.UnitKind);
  for (int j = 0; j < cells.Count(); ++j) {
    if (template_->OutOfRange(cells.X(j), cells.Y(j))) continue;
    // A cell keeps its letter only while a filled crossing word holds it.
    SetLetter(cells.X(j), cells.Y(j), mask.IsUnknown(j) ? std::string(" ") : mask.Unit(j));
  }
  // Must come before SetFilled(i, false): the test needs the filled state to know that there is an
  // answer to release.
  if (Words.IsFilled(i)) usedAnswers_.erase(Words.WordAnswer(i));
  Words.SetDictionaryState(i, 0);
  Words.SetFilled(i, false);
  Words.SetFixed(i, false);
  Words.SetClueFlag(i, false);
}

// The first cell and the path identify the word; unknown cells change nothing.
void TCrossword::DeleteWordByCells(const TCoord& cells) {
  if (cells.Count() == 0) return;
  const int i = Words.FindWord(cells.X(0), cells.Y(0), cells.Path());
  if (i < 0) return;
  ClearWord(i);
  // Asked before the list changes, because afterwards the generation no longer tells whether the
  // index was good. A current index is patched and given the new generation, which spares a full
  // rebuild. It stores heads, not word numbers, so the entries of other words stay right whatever
  // their numbers become.
  const bool current = CellWordIndexCurrent();
  if (current) AddToCellWordIndex(i, false);
  Words.Delete(i);
  if (current) cellWords_.generation = Words.Generation();
}

int TCrossword::AddWordByCells(const TCoord& cells, const std::string& answer, int* newIndex) {
  if (cells.Count() == 0) return kPlaceMismatch;
  // A word already on these cells goes first, so that its answer and its own letters do not block
  // the new one. It is not brought back if the new answer is refused.
  DeleteWordByCells(cells);
  if (!TMask(CrossingMaskOfCells(cells), Dictionary.UnitKind).Matches(answer)) return kPlaceMismatch;
  if (IsAnswerUsed(answer)) return kPlaceAnswerUsed;
  WriteUnits(cells, answer);
  usedAnswers_.insert(answer);
  // Same patching as in DeleteWordByCells, except that the head can be entered only once the word
  // has its index.
  const bool current = CellWordIndexCurrent();
  const int i = Words.AddWord(TTemplateWord{cells.X(0), cells.Y(0), cells.Path()});
  if (current) {
    cellWords_.generation = Words.Generation();
    AddToCellWordIndex(i, true);
  }
  Words.SetWordAnswer(i, answer);
  Words.SetFixed(i, false);
  Words.SetDictionaryState(i, 0);
  Words.SetClueFlag(i, false);
  if (newIndex) *newIndex = i;
  return kPlaceOk;
}

bool TCrossword::ApplyWordRecord(const TCrosswordWord& record) {
  const int x = record.head.x, y = record.head.y;
  const std::string& path = record.head.path;
  int i = -1;
  if (WordMode == 0) {
    i = Words.FindWord(x, y, path);
    if (i < 0 || PlaceWord(i, record.answer) != kPlaceOk) return false;
  } else {
    // The first cell is used as stored: one outside the grid does not fit.
    if (template_->OutOfRange(x, y)) return false;
    if (AddWordByCells(TCoord::FromPath(x, y, path, width_, height_), record.answer, &i) != kPlaceOk) return false;
  }
  // Set after placing, because placing resets both flags.
  Words.SetFixed(i, record.fixed);
  Words.SetClueFlag(i, record.hasClue);
  if (record.hasClue) Words.SetWordClue(i, record.clue);
  return true;
}

// Without a question callback, or when it answers no, the first record that does not fit ends the
// loading. Records placed before it stay in the grid.
bool TCrossword::ApplyWordRecords(const std::vector<TCrosswordWord>& records,
                                  const UnplacedWordQuestion& askUnplaced) {
  for (const TCrosswordWord& record : records) {
    if (ApplyWordRecord(record)) continue;
    if (!askUnplaced || !askUnplaced(record.answer)) return false;
  }
  return true;
}

void TCrossword::LoadPictures(std::string_view section) {
  template_->Pictures().Clear();
  template_->Pictures().LoadFromString(section);
  template_->ArrowPicturesStale = true;
}

// This base class has no clue cells, hence an empty order here and an empty layout below.
void TCrossword::ClueOrder(std::vector<int>& out, int) const { out.clear(); }

const TClueLayout& TCrossword::ClueLayout() const {
  static const TClueLayout kNone;
  return kNone;
}

namespace {

// The three characters after a W, S or L directive as a number; 100 when they
// are not one. Stored in a byte.
std::uint8_t DirectiveNumber(std::string_view digits) {
  // "+50" gives 50, "999" is cut to 255 and "-05" to 0, while "5 0" or a lone sign gives 100.
  std::size_t i = 0;
  bool negative = false;
  if (i < digits.size() && (digits[i] == '+' || digits[i] == '-')) negative = digits[i++] == '-';
  if (i == digits.size()) return 100;
  int value = 0;
  for (; i < digits.size(); ++i) {
    if (digits[i] < '0' || digits[i] > '9') return 100;
    value = value * 10 + (digits[i] - '0');
  }
  return static_cast<std::uint8_t>(std::clamp(negative ? -value : value, 0, 255));
}

}  // namespace

// Reads the leading & directives one by one and keeps the rest as text. "&h+&w080River" turns
// hyphenation on, sets WidthPercent to 80 and leaves "River". An unknown directive is skipped with
// its letter, and a lone "&" at the end counts as text.
TParsedClue TCrossword::ParseClueText(std::string_view clue) const {
  while (clue.size() >= 2 && clue.substr(clue.size() - 2) == "\r\n") clue.remove_suffix(2);
  TParsedClue result;
  result.format = ClueFormat;
  std::string_view text = clue;
  for (;;) {
    if (text.size() <= 1 || text[0] != '&') break;
    const char directive = static_cast<char>(text[1] >= 'a' && text[1] <= 'z' ? text[1] - 32 : text[1]);
    text.remove_prefix(2);
    if (directive == 'H') {
      result.format.Hyphenation = !text.empty() && text[0] == '+';
      if (!text.empty()) text.remove_prefix(1);
    } else if (directive == 'I') {
      // Ends the parsing: whatever follows is kept as it stands, even if it begins with another &.
      result.isPicture = true;
      break;
    } else if (directive == 'W' || directive == 'S' || directive == 'L') {
      // Three digits and at least one character after them are required. "&W080" with nothing
      // behind it yields an empty text and leaves the width as it was.
      if (text.size() < 4) {
        text = {};
        break;
      }
      const std::uint8_t value = DirectiveNumber(text.substr(0, 3));
      text.remove_prefix(3);
      if (directive == 'W') result.format.WidthPercent = value;
      if (directive == 'S') result.format.LineLimit = value;
      if (directive == 'L') result.format.LineSpacingPercent = value;
    } else if (directive == 'Z') {
      result.format.ManualBreaks = true;
    }
  }
  result.text = std::string(text);
  return result;
}

// --- TSkanword -----------------------------------------------------------------

TSkanword::TSkanword() : TCrossword(kKindScanword) { ClueStyleFlag = 1; }

void TSkanword::LoadPictures(std::string_view section) {
  // Comes first, since the lookup below searches the pictures just loaded.
  TCrossword::LoadPictures(section);
  TSkanwordShablon& t = Template();
  if (t.Pictures().IndexOfName("background") >= 0) t.Style.Addishen.BackgroundPicture = "background";
  t.Style.Arrows.FileName = "saved";
  t.ArrowPicturesStale = true;
}

// Goes through the clue cells row by row from the top left, and within a cell in the order the
// layout gives its words. Words missing from the word list are left out, and a mode other than 0
// gives an empty order.
void TSkanword::ClueOrder(std::vector<int>& out, int mode) const {
  out.clear();
  if (mode != 0) return;
  const TSkanwordShablon& t = Template();
  const TClueCells& clues = ClueLayout().cells;
  for (int y = 0; y < Height(); ++y) {
    for (int x = 0; x < Width(); ++x) {
      if (t.IsLetterCell(x, y)) continue;
      const int k = clues.Find(x, y);
      if (k < 0) continue;
      for (const TTemplateWord& word : clues.Words(k))
        if (const int i = FindWord(word); i >= 0) out.push_back(i);
    }
  }
}

const TClueLayout& TSkanword::ClueLayout() const {
  const TSkanwordShablon& t = Template();
  const bool unites = t.Style.Addishen.CanUnite;
  // The layout is kept until the template's shape revision or the CanUnite setting differs from
  // the one it was made for. The returned reference shows the new layout after such a change, so a
  // caller that needs the old one must copy it.
  if (clueLayoutRevision_ != t.ShapeRevision() || clueLayoutUnites_ != unites) {
    clueLayout_ = t.LayOutClues();
    clueLayoutRevision_ = t.ShapeRevision();
    clueLayoutUnites_ = unites;
  }
  return clueLayout_;
}

}  // namespace wf
