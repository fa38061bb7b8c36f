/*
 * Carries a filled grid over to the crossword model. MakeSource resets the source, copies the
 * options, then adds pictures, grid rows, clues and key-word cells in turn; SpareCellsOf and
 * SourceText work on such a finished source, the first by building it and counting, the second by
 * printing it. Answers, clues and picture names stay in Windows-1251 inside the source and become
 * UTF-8 only when SourceText prints them.
 */
#include "generator/GeneratedSource.h"

#include <memory>
#include <set>

#include "util/Cp1251.h"

namespace wf::gen {

namespace {

// Spare drawings a generated source names at most: one for one-cell blocks,
// two to take turns in larger ones.
constexpr int kSpareDrawings = 3;

}  // namespace

// A word's entry of 0 or more means it came from a list, so `words` must be the list the grid was
// generated from. When this returns false, `out` is already filled except for the rest of the
// key-word cells, so callers must go by the result.
bool MakeSource(const Scanword& grid, const std::vector<WordEntry>& words, const SourceOptions& options,
                ScanwordSource& out, std::string& error) {
  out = ScanwordSource();
  out.version = options.version;
  out.canUnite = options.canUnite;
  out.sparePictures = options.sparePictures;
  out.sparePictureNames = options.sparePictureNames;
  out.clueFormat.FontSize = options.fontSize;
  std::set<std::string> placedAnswers, clueDrawings;
  for (const PlacedWord& w : grid.words) placedAnswers.insert(w.answer);
  for (const auto& [answer, name] : options.pictureClues)
    if (placedAnswers.count(answer)) clueDrawings.insert(name);
  // A picture-clue drawing whose answer is not in the grid is not stored.
  std::set<std::string> unplacedDrawings, stored;
  for (const auto& [answer, name] : options.pictureClues)
    if (!placedAnswers.count(answer)) unplacedDrawings.insert(name);
  // One drawing may serve several answers: it stays as long as one of them is placed. Names that
  // belong to no picture clue pass as well.
  for (const auto& [name, file] : options.pictures)
    if (!unplacedDrawings.count(name) || clueDrawings.count(name)) {
      out.pictures.emplace_back(name, file);
      stored.insert(name);
    }
  if (out.sparePictures && out.sparePictureNames.empty() && grid.SpareBlankCount() > 0) {
    int taken = 0;
    for (const auto& [name, file] : options.spareDrawings) {
      if (taken == kSpareDrawings) break;
      if (clueDrawings.count(name)) continue;
      // The separator goes before every name but the first: with a, b, c, d on offer and b a clue
      // drawing of this grid, the result is "a|c|d".
      out.sparePictureNames += (taken++ ? "|" : "") + name;
      // A drawing already stored from the pictures is named above but not stored a second time.
      if (stored.insert(name).second) out.pictures.emplace_back(name, file);
    }
  }
  std::set<int> clueCells;
  for (const PlacedWord& w : grid.words) clueCells.insert(w.clueY * grid.width + w.clueX);
  for (int y = 0; y < grid.height; ++y) {
    std::string row;
    for (int x = 0; x < grid.width; ++x)
      row += grid.IsLetter(x, y) ? grid.Letter(x, y) : clueCells.count(y * grid.width + x) ? '#' : '.';
    out.grid.push_back(std::move(row));
  }
  // Counts only words left without a picture or a list clue, so their numbers run 1, 2, 3 without
  // gaps.
  int synthetic = 0;
  for (const PlacedWord& w : grid.words) {
    std::string clue;
    // A picture clue wins over any text clue. For the others the word's position shifts the seed,
    // so neighbouring words do not share one, yet the same grid and seed give the same clues
    // again.
    if (auto it = options.pictureClues.find(w.answer); it != options.pictureClues.end()) clue = "&I" + it->second;
    else if (const int line = w.entry >= 0 ? ChooseClueLine(words, w.answer, options.difficulty, options.seed + static_cast<unsigned>(w.x * 31 + w.y)) : -1; line >= 0)
      clue = words[static_cast<std::size_t>(line)].clue;
    else clue = Cp1251("Слово ") + std::to_string(++synthetic);
    out.clues[w.answer] = clue;
  }
  // Key-word cells: each letter taken from a different letter cell, the cells
  // picked in a stride across the grid so that they spread out.
  std::set<int> taken;
  const int cells = grid.width * grid.height;
  // 7919 is prime, so for sides up to 200 the stride shares no factor with the cell count and
  // `cells` steps visit each cell once. In a 9 x 9 grid it is 7919 % 81 = 62, so the first cells
  // tried are (8,6) and (7,4). A remainder of 0 would never leave the first cell, hence the 1.
  const int stride = 7919 % cells ? 7919 % cells : 1;
  // Kept from letter to letter: each search goes on from the last cell taken instead of starting
  // over at the corner.
  int at = 0;
  for (char letter : options.keyword) {
    bool found = false;
    for (int k = 0; k < cells && !found; ++k) {
      at = (at + stride) % cells;
      if (grid.letters[static_cast<std::size_t>(at)] == letter && !taken.count(at)) {
        taken.insert(at);
        out.keywordCells.emplace_back(at % grid.width, at / grid.width);
        found = true;
      }
    }
    // A full round found no free cell, which also happens when the key word repeats a letter more
    // often than the grid holds it.
    if (!found) {
      error = "the key word letter " + Cp1251ToUtf8(std::string(1, letter)) + " is not in the grid";
      return false;
    }
  }
  return true;
}

int SpareCellsOf(const ScanwordSource& source) {
  // The pictures do not change which cells are spare: built without them.
  ScanwordSource bare = source;
  bare.pictures.clear();
  std::string error;
  const std::unique_ptr<TSkanword> built = BuildScanword(bare, error);
  if (!built) return -1;
  TSkanwordShablon& t = built->Template();
  const int w = built->Width(), h = built->Height();
  int spare = 0;
  if (source.canUnite) {
    const TClueBlocks& blocks = built->ClueLayout().blocks;
    // Counts cells rather than blocks: a spare block of 2 x 2 adds 4.
    for (int b = 0; b < blocks.Count(); ++b)
      for (const TClueBlock& block : blocks.Blocks(b)) spare += block.spare ? block.w * block.h : 0;
    return spare;
  }
  // Without clue blocks a blank joined to the border shows no picture, only
  // what lies under the grid: it counts as much.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) spare += !t.IsLetterCell(x, y) && !t.IsClueCell(x, y);
  return spare;
}

std::string SourceText(const ScanwordSource& source) {
  auto flag = [](bool on) { return std::string(on ? "yes" : "no"); };
  std::string text = "[options]\n";
  text += "format = " + std::to_string(source.version) + "\n";
  text += "unite = " + flag(source.canUnite) + "\n";
  text += "spare-pictures = " + flag(source.sparePictures) + "\n";
  if (!source.sparePictureNames.empty()) text += "spare-picture-names = " + Cp1251ToUtf8(source.sparePictureNames) + "\n";
  text += "font-size = " + std::to_string(source.clueFormat.FontSize) + "\n";
  text += "\n[grid]\n";
  for (const std::string& row : source.grid) text += Cp1251ToUtf8(row) + "\n";
  text += "\n[clues]\n";
  for (const auto& [answer, clue] : source.clues) text += Cp1251ToUtf8(answer) + " = " + Cp1251ToUtf8(clue) + "\n";
  if (!source.keywordCells.empty()) {
    text += "\n[keyword]\n";
    for (const auto& [x, y] : source.keywordCells) text += std::to_string(x) + " " + std::to_string(y) + "\n";
  }
  if (!source.pictures.empty()) {
    text += "\n[pictures]\n";
    // The path is written as it is, without the conversion the name gets.
    for (const auto& [name, file] : source.pictures) text += Cp1251ToUtf8(name) + " = " + file + "\n";
  }
  return text;
}

}  // namespace wf::gen
