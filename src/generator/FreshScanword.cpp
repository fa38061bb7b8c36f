/*
 * Turns a word list and a request into a scanword file in three stages: fill a grid from a
 * lexicon, build a source from the grid, write it to the path. A failed stage ends the run with an
 * error entry, and `stopped` tells a user's stop from a failed generation.
 */
#include "generator/FreshScanword.h"

#include <algorithm>

#include "crossword/ScanwordSource.h"
#include "generator/GeneratedSource.h"
#include "generator/ScanwordGenerator.h"
#include "util/ConstRus.h"

namespace wf::gen {

int FreshSide(FreshSize size) {
  switch (size) {
    case FreshSize::kSmall: return 9;
    case FreshSize::kMedium: return 13;
    case FreshSize::kLarge: return 17;
  }
  // Reached just for a value outside the enumeration; it gets the small side.
  return 9;
}

GeneratorOptions FreshOptions(int side, unsigned seed) {
  GeneratorOptions options;
  options.width = options.height = side;
  options.seed = seed;
  // Keeps a run at least one cell shorter than the side: 8 for a side of 9, unless the lexicon's
  // limit is lower.
  options.longestRun = std::min(Lexicon::kMaxLength, side - 1);
  options.candidates = 6;
  return options;
}

std::string ShippedWordListPath(const std::string& programFolder) { return programFolder + "words/ru-nouns.txt"; }

bool MakeFreshScanword(const std::vector<WordEntry>& words, const FreshRequest& request, const std::string& path,
                       const std::function<bool(int done, int total)>& progress, Errors& errors, bool& stopped) {
  stopped = false;
  // The clamped value serves both the lexicon and the source options, so the two agree even for an
  // out-of-range request.
  const int difficulty = std::clamp(request.difficulty, kEasiest, kHardest);
  const Lexicon lexicon(words, difficulty);
  GeneratorOptions options = FreshOptions(FreshSide(request.size), request.seed);
  bool wasStopped = false;
  options.progress = [&](int done, int total) {
    // The stop is latched: after one refusal the generator keeps getting false, even if the
    // caller's callback later returns true. An empty callback cannot stop the run.
    if (progress && !progress(done, total)) wasStopped = true;
    return !wasStopped;
  };
  Scanword grid;
  if (!GenerateScanword(lexicon, options, grid)) {
    stopped = wasStopped;
    errors.push_back({stopped ? msg::kScanwordStopped : msg::kScanwordNotMade});
    return false;
  }
  SourceOptions sourceOptions;
  sourceOptions.difficulty = difficulty;
  sourceOptions.seed = request.seed;
  ScanwordSource source;
  std::string why;
  // Writing is attempted only after the source has been made. Failures here leave `stopped` false.
  if (!MakeSource(grid, words, sourceOptions, source, why) || !WriteScanwordFile(source, path, why, errors)) {
    errors.push_back({msg::kScanwordNotWritten, path});
    return false;
  }
  return true;
}

}  // namespace wf::gen
