#pragma once
// Builds a filled scanword grid from a word list: letter cells and blank cells,
// every maximal run of two or more letters a word of the list (3 to 12
// letters), every word pointed at by exactly one arrow from a neighbouring
// blank cell, at most two words per blank cell, no answer used twice and every
// letter cell in at least one word. Pure model code; the crossword file is
// written elsewhere from the result.
//
// Arrow kinds are those of the scanword template: the kind names where the
// clue cell lies relative to the first letter (x, y) of its word.
//   kind:            1        2            3        4            5            6            7
//   down word:   (x, y-1) (x-1, y-1)   (x-1, y)  (x-1, y+1)   (x+1, y+1)   (x+1, y)     (x+1, y-1)
//   across word: (x, y-1) (x-1, y-1)   (x-1, y)  (x-1, y+1)   (x+1, y+1)   (x, y+1)     (x+1, y-1)

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/WordList.h"

namespace wf::gen {

// The answers a grid may use, by length, with a bit set per length, position
// and letter for matching patterns. A synthetic lexicon accepts every string of
// 3 to 12 letters (for large benchmark grids).
class Lexicon {
 public:
  static constexpr int kLetters = 32;
  static constexpr int kMinLength = 3;
  static constexpr int kMaxLength = 12;
  using Bits = std::vector<std::uint64_t>;

  // Answers outside the alphabet or of another length are left out; of a
  // repeated answer the first entry counts. Only answers with a line of at
  // most `difficulty` (1..3) are taken; lines without one suit every level.
  explicit Lexicon(const std::vector<WordEntry>& words, int difficulty = kHardest);
  static Lexicon Synthetic();

  bool IsSynthetic() const { return synthetic_; }
  // True when the text (Windows-1251) is an answer of the lexicon.
  bool IsAnswer(std::string_view text) const;
  // The word-list index of an answer, or -1 (always -1 when synthetic).
  int EntryOf(std::string_view text) const;
  // The answer of a word-list index the lexicon holds.
  const std::string& Answer(int entry) const { return answers_[static_cast<std::size_t>(entry)]; }

  // The answers of one length, as word-list indexes, and the bits (over that
  // list) of those holding `letter` at `position`.
  const std::vector<int>& OfLength(int length) const { return byLength_[static_cast<std::size_t>(length)]; }
  const Bits& Having(int length, int position, int letter) const;

  // Letter index of a Windows-1251 character in the alphabet, or -1; and back.
  static int LetterIndex(char c);
  static char LetterChar(int index);

 private:
  Lexicon() = default;
  bool synthetic_ = false;
  std::vector<std::string> answers_;  // word-list index -> answer
  std::vector<std::vector<int>> byLength_ = std::vector<std::vector<int>>(kMaxLength + 1);
  // [length][position * kLetters + letter]
  std::vector<std::vector<Bits>> having_ = std::vector<std::vector<Bits>>(kMaxLength + 1);
  std::vector<std::pair<std::string, int>> index_;  // sorted answer -> entry
};

struct Scanword;

struct GeneratorOptions {
  int width = 9;
  int height = 9;
  std::uint32_t seed = 1;
  // Longest run of letters the first layout aims for (3..12); shorter runs
  // make more clue cells and fill more easily.
  int longestRun = 7;
  // Chance (0..1) that a free cell becomes a clue cell once its runs allow it.
  double blankRate = 0.5;
  // Chance (0..1) that the first layout takes a clue cell that leaves a
  // three-letter word; repairs take such cells only where nothing else cuts.
  double threeLetterRate = 0.1;
  // Fill steps per try; after a failed try the layout gets one more clue cell
  // in the word that failed most, up to `repairs` times, before a new layout.
  long stepsPerTry = 0;  // 0: chosen from the size
  int repairs = 0;       // 0: chosen from the size
  int layouts = 20;
  // Grids made from different streams of the seed, of which the one with the
  // fewest clue and spare cells is kept.
  int candidates = 8;
  // Aim at blanks that each serve two words, by arrows of any of the seven
  // kinds: layouts are annealed towards that and filled without cuts; of the
  // candidates the grid with the fewest one-word clue cells wins.
  bool twoCluesEverywhere = false;
  // A fixed layout, one string a row ('#' a clue cell, '-' an open blank that
  // carries no clue, '?' a cell the annealing of two-clue layouts decides,
  // anything else a letter cell); when given, it is only filled, never cut,
  // and its clue cells are matched to the words. Empty: make one.
  std::vector<std::string> layout;
  // With a layout: its '?' cells are carved like a grid without one (the top
  // row and left column alternating, long runs cut), its other cells kept.
  bool carveLayout = false;
  // Runs of letters laid out before the carving and never cut, each ending at
  // the right or bottom edge, so that long answers stand in the grid: their
  // lengths (longer than `longestRun` or 12 are dropped).
  // Unset: DefaultLongRuns of the size and `longestRun`; empty: none.
  std::optional<std::vector<int>> longRuns;
  // How many 2 x 2 blocks of blank cells to open; the corner cell of each
  // serves no word and is a spare cell (it takes a picture, or joins a clue
  // block where clue cells may unite).
  int spareBlocks = 0;
  // Word-list indexes tried first wherever they fit (answers with picture
  // clues, say); no promise that they are placed.
  std::vector<int> preferred;
  // Word-list indexes, sorted, tried last (answers of other crosswords of a
  // set, say).
  std::vector<int> avoided;
  // Blanks tried as letter cells after the fill, to lengthen three-letter
  // words and use spare cells; -1: twice the cells of the grid.
  long lengthenTries = -1;
  // The blank cells of a finished grid that show a spare picture, by which
  // candidate grids are compared; unset: the blanks without a clue.
  std::function<int(const Scanword&)> spareCells;
  // Told after each candidate grid (done of total); returning false stops the
  // generation, which then fails.
  std::function<bool(int done, int total)> progress;
};

struct PlacedWord {
  int x = 0, y = 0;     // first letter
  bool down = false;
  std::string answer;   // Windows-1251
  int entry = -1;       // index in the word list, -1 for synthetic answers
  int clueX = 0, clueY = 0;
  int arrowKind = 0;    // 1..7, see the table above
};

struct Scanword {
  int width = 0, height = 0;
  // Per cell, index y * width + x: the letter (Windows-1251) or 0 for a blank.
  std::vector<char> letters;
  // Per cell: the arrow byte of a first letter (down kind + 8 x across kind).
  std::vector<std::uint8_t> arrows;
  // In word-number order: first cells row by row, across before down.
  std::vector<PlacedWord> words;

  bool IsLetter(int x, int y) const { return letters[static_cast<std::size_t>(y * width + x)] != 0; }
  char Letter(int x, int y) const { return letters[static_cast<std::size_t>(y * width + x)]; }
  std::uint8_t Arrow(int x, int y) const { return arrows[static_cast<std::size_t>(y * width + x)]; }
  // Blank cells that no arrow uses (they take spare pictures).
  int SpareBlankCount() const;
  int BlankCount() const;
};

// The long runs a carved grid of this size gets unless told otherwise: from
// 13 x 13 up one run as long as the grid allows (its longer side less the clue
// cell, at most 12 letters and at most `longestRun`) for every 400 cells, and
// runs of 11, 10 and 9 letters in turn, one for every 300 cells; none in
// smaller grids. Where layouts with them all fail to fill, later layouts keep
// only the longest, and the last ones none.
std::vector<int> DefaultLongRuns(int width, int height, int longestRun);

// The clue cell of arrow `kind` for a word starting at (x, y).
void ClueCellOf(bool down, int kind, int x, int y, int& clueX, int& clueY);

// Fills `out` and returns true, or returns false when no grid was found within
// the attempts. The same lexicon, options and seed give the same grid.
bool GenerateScanword(const Lexicon& lexicon, const GeneratorOptions& options, Scanword& out);

// Every fault of a grid against the rules above, one line each; the lexicon
// decides which runs are words (empty when the grid is sound).
std::vector<std::string> CheckScanword(const Scanword& grid, const Lexicon& lexicon);

}  // namespace wf::gen
