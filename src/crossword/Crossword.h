#pragma once
// TCrossword: a template plus everything that fills it (words with answers and
// clue texts, the letter of every cell, the settings of letters and clues);
// TSkanword is the scanword kind the game plays. No widget code.
//
// Text is Windows-1251 bytes. Word indexes are 0-based positions in the word
// list; they are the word numbers the game and its saved games use.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "crossword/CrosswordStyle.h"
#include "crossword/Dictionary.h"
#include "template/Shablon.h"
#include "util/Errors.h"

namespace wf {

// Crossword kind codes of the file header.
inline constexpr int kKindClassic = 0;
inline constexpr int kKindScanword = 2;
inline constexpr int kKindCount = 13;  // codes 0..12 name a crossword class

// What the loader asks its caller when a word record of the file does not fit
// the grid (no such word, a clash with the letters in place, an answer placed
// twice), given the record's answer (Windows-1251): true goes on with the next
// record, false skips the rest. The load goes on either way. An empty question
// skips the rest, as a question nobody answers is answered Cancel.
using UnplacedWordQuestion = std::function<bool(const std::string& answer)>;

// Result codes of PlaceWord and AddWordByCells.
inline constexpr int kPlaceOk = 0;
inline constexpr int kPlaceMismatch = 2;    // does not fit the crossing letters
inline constexpr int kPlaceAnswerUsed = 4;  // the answer text is already in the grid

// ---------------------------------------------------------------------------
// One word of the crossword: where it lies, its answer and its clue text.
// The answer and the clue stay stored while their flags are off, as a
// cleared word keeps them; only the flags say whether they count.
struct TCrosswordWord {
  TTemplateWord head;        // first cell and path
  bool filled = false;       // the answer counts
  bool fixed = false;
  int dictionaryState = 0;
  bool hasClue = false;      // the clue text counts
  std::string answer;
  std::string clue;

  int Cells() const { return head.Length(); }
  bool operator==(const TCrosswordWord&) const = default;
};

// The word list, in word-number order.
class TCrosswordWords {
 public:
  int Count() const { return static_cast<int>(words_.size()); }
  const TCrosswordWord& Word(int i) const { return words_[static_cast<std::size_t>(i)]; }
  // Appends a word and returns its index.
  int Add(TCrosswordWord word);
  // Appends a new unfilled word without clue and returns its index.
  int AddWord(const TTemplateWord& head);
  void Delete(int i);
  void Clear();

  // Changes whenever a word is added or deleted.
  std::uint64_t Generation() const { return generation_; }

  // The first word whose first cell is (x, y) and whose path is `path`, or -1.
  int FindWord(int x, int y, std::string_view path) const;
  int FindWord(const TTemplateWord& word) const { return FindWord(word.x, word.y, word.path); }

  int Cells(int i) const { return Word(i).Cells(); }
  int X(int i) const { return Word(i).head.x; }
  int Y(int i) const { return Word(i).head.y; }
  const std::string& Path(int i) const { return Word(i).head.path; }
  const TTemplateWord& Head(int i) const { return Word(i).head; }
  // The word's cells with the given grid size for wrapping.
  TCoord CellsOf(int i, int width, int height) const;

  bool IsFilled(int i) const { return Word(i).filled; }
  bool HasClue(int i) const { return Word(i).hasClue; }
  void SetFilled(int i, bool on) { word(i).filled = on; }
  void SetFixed(int i, bool on) { word(i).fixed = on; }
  void SetDictionaryState(int i, int state) { word(i).dictionaryState = state; }
  void SetClueFlag(int i, bool on) { word(i).hasClue = on; }

  // The answer when filled, else "".
  std::string WordAnswer(int i) const { return IsFilled(i) ? Word(i).answer : std::string(); }
  // The clue text when the clue flag is set, else "".
  std::string WordClue(int i) const { return HasClue(i) ? Word(i).clue : std::string(); }
  // Non-empty s: the answer becomes s and the word is filled; a clue kept
  // without its flag is dropped. Empty s: only marks the word unfilled.
  void SetWordAnswer(int i, std::string_view s);
  // Non-empty s: the clue text becomes s and the clue flag is set (an
  // unfilled word drops its kept answer). Empty s: only clears the clue flag.
  void SetWordClue(int i, std::string_view s);

 private:
  TCrosswordWord& word(int i) { return words_[static_cast<std::size_t>(i)]; }
  std::vector<TCrosswordWord> words_;
  std::uint64_t generation_ = 0;
  mutable std::unordered_map<std::string, int> index_;  // x, y, path -> first word
  mutable bool indexValid_ = true;
};

// The result of ParseClueText.
struct TParsedClue {
  std::string text;          // the clue text without its directives, or a picture name
  bool isPicture = false;    // "&I": text names a picture
  TFormatParameters format;  // the crossword's clue format changed by the directives
};

// ---------------------------------------------------------------------------
class TCrossword {
 public:
  // An empty crossword of the kind: 1 x 1 with one blank cell, its template
  // made by CreateTemplate(kind), style defaults, word mode 0.
  explicit TCrossword(int kind);
  virtual ~TCrossword();
  TCrossword(const TCrossword&) = delete;
  TCrossword& operator=(const TCrossword&) = delete;

  // Path of the crossword file; set by the caller before LoadCrossword.
  std::string FileName;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Resizing sets the letters of the added columns (rows) to " " and resizes
  // the template. Values are clamped to 1..200.
  void SetWidth(int width);
  void SetHeight(int height);
  int Kind() const { return kind_; }

  TShablon& Template() { return *template_; }
  const TShablon& Template() const { return *template_; }

  // Letter string of a cell; a cell without a letter holds " ".
  const std::string& GetLetter(int x, int y) const { return letters_[LetterIndex(x, y)]; }
  void SetLetter(int x, int y, std::string s) { letters_[LetterIndex(x, y)] = std::move(s); }
  bool IsCellEmpty(int x, int y) const { return GetLetter(x, y) == " "; }
  bool IsAnswerUsed(const std::string& text) const { return usedAnswers_.count(text) != 0; }

  // Word list shortcuts.
  int WordCount() const { return Words.Count(); }
  int FindWord(int x, int y, std::string_view path) const { return Words.FindWord(x, y, path); }
  int FindWord(const TTemplateWord& word) const { return Words.FindWord(word); }
  std::string WordAnswer(int i) const { return Words.WordAnswer(i); }
  std::string WordClue(int i) const { return Words.WordClue(i); }
  void SetWordAnswer(int i, std::string_view s) { Words.SetWordAnswer(i, s); }
  void SetWordClue(int i, std::string_view s) { Words.SetWordClue(i, s); }

  // Rebuilds the word list from the template: first cells in reading order,
  // an across word before a down word of the same first cell. In a word mode
  // other than 0 the list stays empty.
  void BuildWordList();
  // Writes the answer's units into the word's cells, adds it to the used
  // answers and marks the word filled, not fixed, with no valid clue.
  void WriteWord(int i, const std::string& answer);
  // Loads a picture section (the picture collection's record layout) into the
  // template's pictures; marks the arrow pictures stale.
  virtual void LoadPictures(std::string_view section);
  // Reads the file named by FileName (see CrosswordFile.h for the layout).
  // True when it was read. False for a missing file or a wrong magic (no
  // error), after the read error, or for a damaged file after the template's
  // own error and "Ошибка чтения шаблона кроссворда!" where the template
  // text is damaged, and "Ошибка формата файла %s" last. A word record that
  // does not fit is put to `askUnplaced`.
  bool LoadCrossword(const UnplacedWordQuestion& askUnplaced, Errors& errors);
  // Word indexes in clue order (mode 0); the base kind lists none.
  virtual void ClueOrder(std::vector<int>& out, int mode) const;
  // Where the clues go; the base kind has no clue cells.
  virtual const TClueLayout& ClueLayout() const;
  // Mask data of word i: a cell's letter counts only while a filled crossing
  // word holds it.
  std::string CrossingMask(int i) const;
  // kPlaceOk, kPlaceMismatch or kPlaceAnswerUsed. A filled word is cleared first.
  int PlaceWord(int i, const std::string& answer);
  // Clears word i (an index beyond the list does nothing): cells keep only the
  // letters of filled crossing words.
  void ClearWord(int i);
  std::string CrossingMaskOfCells(const TCoord& cells) const;
  // Replaces the word with the cells' first cell and path by a new word at the
  // end of the list. Returns a result code; `newIndex` gets the index on kPlaceOk.
  int AddWordByCells(const TCoord& cells, const std::string& answer, int* newIndex);
  void DeleteWordByCells(const TCoord& cells);
  // Applies the crossword file's word records in order; a record that fails
  // is put to `askUnplaced` (true goes on, false skips the rest). True unless
  // the rest was skipped.
  bool ApplyWordRecords(const std::vector<TCrosswordWord>& records, const UnplacedWordQuestion& askUnplaced);
  // Places one record's answer into its word (word mode 0) or adds its word
  // (other modes), then takes its fixed flag and clue. False when it failed.
  bool ApplyWordRecord(const TCrosswordWord& record);
  // Word mode 0: the template's words through the cell; otherwise the listed
  // words whose cells contain it.
  void WordsAtCell(int x, int y, TShablonWords& out) const;

  // Clue directives (&H, &I, &W, &S, &L, &Z) applied to a copy of ClueFormat.
  TParsedClue ParseClueText(std::string_view clue) const;

  TWorkDictionary Dictionary;
  TCrosswordWords Words;
  TCrosswordMainStyle LetterStyle;
  TRtfParameters RtfFormats[2];
  TSkanwordOpr ClueStyle;
  TFormatParameters ClueFormat;
  // 0: the words are those of the template; otherwise the file's records alone.
  int WordMode = 0;
  // 1 when the style file's SKANWORD_OPR section applies to this kind.
  std::uint8_t ClueStyleFlag = 0;
  // Stored from the file header; 1 or 2.
  std::uint8_t FormatVersion = 2;

 protected:
  // Mask data of the cells: a letter counts while a filled word other than
  // `excludeWord` passes through its cell.
  std::string MaskOfCells(const TCoord& cells, int excludeWord) const;
  void WriteUnits(const TCoord& cells, const std::string& answer);
  static std::size_t LetterIndex(int x, int y) {
    return static_cast<std::size_t>(x) * kMaxGridSize + static_cast<std::size_t>(y);
  }

 private:
  // Word modes other than 0: the heads of the words through each cell, in
  // list order; kept up to date by AddWordByCells and DeleteWordByCells and
  // rebuilt when the list or the size changed otherwise.
  const TShablonWords& WordsOnCell(int x, int y) const;
  struct CellWordIndex {
    std::vector<TShablonWords> heads;  // [x * 200 + y]
    std::uint64_t generation = ~0ull;
    int width = 0, height = 0;
  };
  bool CellWordIndexCurrent() const {
    return cellWords_.generation == Words.Generation() && cellWords_.width == width_ && cellWords_.height == height_;
  }
  void AddToCellWordIndex(int i, bool add) const;
  mutable CellWordIndex cellWords_;
  int width_ = 1;
  int height_ = 1;
  int kind_;
  std::unique_ptr<TShablon> template_;
  std::vector<std::string> letters_;  // [x * 200 + y]
  std::set<std::string> usedAnswers_;
};

// The scanword: clue cells inside the grid, a TSkanwordShablon template.
class TSkanword : public TCrossword {
 public:
  TSkanword();

  TSkanwordShablon& Template() { return static_cast<TSkanwordShablon&>(TCrossword::Template()); }
  const TSkanwordShablon& Template() const { return static_cast<const TSkanwordShablon&>(TCrossword::Template()); }

  // Also sets the background picture name when the section holds "background",
  // and switches the arrow style to the stored pictures ("saved").
  void LoadPictures(std::string_view section) override;
  // Mode 0: the words named by the clue cells, clue cells row by row, left to
  // right, in the order ClueCellWords files them.
  void ClueOrder(std::vector<int>& out, int mode) const override;
  // The template's clue layout (TSkanwordShablon::LayOutClues), worked out
  // when first asked for and again only after the template's shape or its
  // CanUnite changed; the game, the drawing and the view's clicks all read
  // this one.
  const TClueLayout& ClueLayout() const override;

 private:
  mutable TClueLayout clueLayout_;
  mutable std::uint64_t clueLayoutRevision_ = 0;  // the shape it was worked out for; 0 none yet
  mutable bool clueLayoutUnites_ = false;
};

}  // namespace wf
