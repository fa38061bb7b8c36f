#pragma once
// Turns a generated grid into the scanword source of the crossword model
// (crossword/ScanwordSource.h): the grid rows, one clue per answer, options,
// key-word cells and pictures; and writes that source in its text form.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "crossword/ScanwordSource.h"
#include "generator/ScanwordGenerator.h"
#include "generator/WordList.h"

namespace wf::gen {

struct SourceOptions {
  int version = 2;                 // file format version, 1 or 2
  bool canUnite = true;            // clues may take merged blocks of blank cells
  bool sparePictures = true;       // spare blocks get pictures
  std::string sparePictureNames;   // "|"-separated, Windows-1251
  int fontSize = 8;
  // Clues are chosen for this difficulty (1..3) among each answer's lines;
  // `seed` picks among lines of equal fit.
  int difficulty = 2;
  unsigned seed = 1;
  // Letters (Windows-1251) the key-word cells spell, in order; empty for none.
  std::string keyword;
  // Answer (Windows-1251) -> picture name: that word's clue is the picture.
  std::map<std::string, std::string> pictureClues;
  // (picture name, file path) stored in the crossword file; the drawings of
  // picture clues whose answer the grid does not hold are left out.
  std::vector<std::pair<std::string, std::string>> pictures;
  // (picture name, file path) of drawings for the spare blocks, used when
  // `sparePictureNames` is empty and the grid has blank cells without a clue:
  // the first three whose drawing is no picture clue of the grid (the first
  // fills one-cell blocks, the others take turns in larger ones).
  std::vector<std::pair<std::string, std::string>> spareDrawings;
};

// The source of `grid`: blanks that serve a word become clue cells ("#"), the
// others plain blank cells ("."); clues come from the lines of `words` that
// hold each answer, by difficulty ("Слово N" for synthetic answers). False with `error` set when a
// key-word letter is not in the grid.
bool MakeSource(const Scanword& grid, const std::vector<WordEntry>& words, const SourceOptions& options,
                ScanwordSource& out, std::string& error);

// The blank cells of the built crossword that no clue takes: where clues
// take merged blocks, the cells of the spare blocks (each shows a spare
// picture); otherwise every blank without a clue (the enclosed ones show a
// spare picture, the others what lies under the grid). -1 when the source
// does not build.
int SpareCellsOf(const ScanwordSource& source);

// The UTF-8 text form that ParseScanwordSource reads back.
std::string SourceText(const ScanwordSource& source);

}  // namespace wf::gen
