#pragma once
// Authoring scanwords: a readable source (the grid of answer letters and clue
// cells, one clue per answer, options, key-word cells, pictures), the
// derivation of every word's arrow, and the crossword file made from it.
// The text form is described in docs/crossword-source.md; programs that make
// scanwords (the content generator) fill a ScanwordSource directly.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "crossword/Crossword.h"

namespace wf {

struct ScanwordSource {
  // Rows top to bottom, Windows-1251: '#' a clue cell (a blank cell that may
  // carry clues), '.' a blank cell that carries none, any other byte a letter
  // cell holding that letter. All rows have the same length, 1..200.
  std::vector<std::string> grid;
  // Answer -> clue text, both Windows-1251. Every word of the grid needs one.
  std::map<std::string, std::string> clues;
  int version = 2;                 // file format version, 1 or 2
  bool canUnite = true;            // clues may take merged blocks of blank cells
  bool sparePictures = true;       // spare blocks get pictures
  std::string sparePictureNames;   // picture names for spare blocks, "|"-separated
  TFormatParameters clueFormat = DefaultClueFormat();
  std::vector<std::pair<int, int>> keywordCells;  // (x, y) in key-word order
  // (picture name, native file path) stored in the file's picture section.
  std::vector<std::pair<std::string, std::string>> pictures;

  static TFormatParameters DefaultClueFormat();
};

// Parses the UTF-8 text form. Relative picture paths are taken from `folder`.
// On failure returns false and sets `error` ("line N: ...").
bool ParseScanwordSource(std::string_view text, const std::string& folder, ScanwordSource& out, std::string& error);

// The scanword in memory: letter cells, the arrow of every word (its nearest
// clue cell, a clue cell carrying at most two words), answers and clues.
// nullptr with `error` set when the source is refused (a word without a clue
// cell or without a clue, a letter in no word, an answer used twice, ...).
std::unique_ptr<TSkanword> BuildScanword(const ScanwordSource& source, std::string& error);

// BuildScanword, then the crossword file. False with `error` set on failure;
// a write error is added to `errors` as well.
bool WriteScanwordFile(const ScanwordSource& source, const std::string& path, std::string& error, Errors& errors);

}  // namespace wf
