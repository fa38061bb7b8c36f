#pragma once
// Scanword files for the game's tests, written with the crossword model's own
// writer: a grid of letters ('#' marks a clue cell), every word filled with the
// letters of its cells and given a clue.

#include <gtest/gtest.h>

#include <QString>
#include <ostream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "crossword/CrosswordFile.h"
#include "crossword/Crossword.h"
#include "media/GraphCollection.h"
#include "platform/ProgramFolders.h"
#include "util/Global.h"

namespace wf::test {

struct Arrow {
  int x, y;
  unsigned bits;  // bits 0..2 down kind, 3..5 across kind
};

// Writes the scanword to `path`; `rows` are UTF-8, one character per cell.
inline bool WriteScanword(const std::string& path, const std::vector<std::string>& rows,
                          const std::vector<Arrow>& arrows = {}, const std::string& emptyOprNames = "",
                          bool canUnite = true) {
  std::vector<std::string> cells;
  for (const std::string& r : rows) cells.push_back(W(r.c_str()));
  const int height = static_cast<int>(cells.size());
  const int width = static_cast<int>(cells[0].size());
  TSkanword s;
  s.SetWidth(width);
  s.SetHeight(height);
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) s.Template().SetLetterCell(x, y, cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] != '#');
  for (const Arrow& a : arrows) s.Template().SetArrows(a.x, a.y, a.bits);
  s.Template().Normalise();
  s.BuildWordList();
  for (int i = 0; i < s.WordCount(); ++i) {
    const TCoord c = s.Words.CellsOf(i, width, height);
    std::string answer;
    for (int k = 0; k < c.Count(); ++k) answer += cells[static_cast<std::size_t>(c.Y(k))][static_cast<std::size_t>(c.X(k))];
    s.WriteWord(i, answer);
    s.SetWordClue(i, "clue " + std::to_string(i));
  }
  s.ClueStyle.EmptyOprFileName = emptyOprNames;
  s.Template().Style.Addishen.CanUnite = canUnite;
  return WriteCrosswordFile(s, path, ShownErrors());
}

// An empty style file in the program folder: the built-in looks, no message.
inline bool WriteStyleFile(const std::string& programFolder) {
  return WriteStringToFile(programFolder + "default.st2", "[SHABLON_MAIN]\r\n", ShownErrors());
}

// A 4 x 4 scanword with a clue cell at the top left. Word numbers:
// 0 across (1,0) "кот", 1 down (1,0) "клен", 2 down (2,0) "оооа", 3 down (3,0) "тнба",
// 4 across (0,1) "слон", 5 down (0,1) "срм", 6 across (0,2) "реоб", 7 across (0,3) "мнаа".
inline const std::vector<std::string>& SmallGrid() {
  static const std::vector<std::string> rows = {"#кот", "слон", "реоб", "мнаа"};
  return rows;
}
inline std::vector<Arrow> SmallGridArrows() { return {{1, 0, 3u << 3}, {0, 1, 1u}}; }

// Tests over the small scanword in a program folder of their own, with every
// message recorded.
class ScanwordGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProgramFolder(folder_.Root());
    ASSERT_TRUE(WriteStyleFile(folder_.Root()));
    crossword_ = folder_.Path("small.crg");
    ASSERT_TRUE(WriteScanword(crossword_, SmallGrid(), SmallGridArrows()));
  }

  TempFolder folder_;
  CapturedMessages messages_;
  TGraphCollection pictures_;
  std::string crossword_;
};

}  // namespace wf::test

// Readable texts in assertion messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
