#pragma once
// A fresh scanword from a word list, in one call: the game's "new scanword"
// command and `crgtool generate` without a word list use it. Model code: the
// caller runs it on whatever thread it likes and is told the progress.

#include <functional>
#include <string>
#include <vector>

#include "generator/ScanwordGenerator.h"
#include "generator/WordList.h"

namespace wf::gen {

enum class FreshSize { kSmall, kMedium, kLarge };

struct FreshRequest {
  FreshSize size = FreshSize::kSmall;
  int difficulty = kEasiest;  // 1..3
  unsigned seed = 1;
};

// Width and height of a size: 9 x 9, 13 x 13, 17 x 17.
int FreshSide(FreshSize size);

// The generator settings of a fresh scanword of `side` x `side` cells.
GeneratorOptions FreshOptions(int side, unsigned seed);

// The word list that ships in the program folder: "words/ru-nouns.txt" there.
std::string ShippedWordListPath(const std::string& programFolder);

// Generates a scanword for `request` from `words` and writes it as a crossword
// file at `path`. `progress` (may be empty) is told done of total steps and
// may return false to stop. False with what went wrong added to `errors` when
// no grid was found, the generation was stopped or the file could not be
// written (the write error, then "Не удалось записать сканворд %s");
// `stopped` tells the stop apart.
bool MakeFreshScanword(const std::vector<WordEntry>& words, const FreshRequest& request, const std::string& path,
                       const std::function<bool(int done, int total)>& progress, Errors& errors, bool& stopped);

}  // namespace wf::gen
