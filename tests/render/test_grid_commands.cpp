// The template's drawing commands: kinds, order and coordinates.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ScanwordFixture.h"
#include "render/ComExport.h"
#include "render/GridCommands.h"
#include "render/Replay.h"

namespace wf {
namespace {

using test::MakeScanword;

std::vector<int> IndexesOf(const TComExport& list, int kind) {
  std::vector<int> out;
  for (int i = 0; i < static_cast<int>(list.Count()); ++i)
    if (list.Kind(i) == kind) out.push_back(i);
  return out;
}

// Letter cells over columns 2..10 and rows 1..8 of a 12 x 10 grid.
std::unique_ptr<TSkanword> BoxedLetters() {
  std::vector<std::string> rows(10, std::string(12, '#'));
  for (int y = 1; y <= 8; ++y)
    for (int x = 2; x <= 10; ++x) rows[y][x] = '.';
  return MakeScanword(rows);
}

TEST(GridCommands, DrawingSizeAndFirstCellOfABoxedGrid) {
  auto sw = BoxedLetters();
  TShablon& t = sw->Template();
  EXPECT_EQ(DrawingSize(t), QSize(907, 807));
  TComExport list;
  BuildTemplateCommands(*sw, list);
  const std::vector<int> cells = IndexesOf(list, kComCell);
  ASSERT_EQ(cells.size(), 72u);
  const int first = cells.front();
  EXPECT_EQ(list.Param(first), kStyleLetter);
  EXPECT_EQ(list.X(first), 0);
  EXPECT_EQ(list.Y(first), 0);
  EXPECT_EQ(CanvasPoint(t, list.X(first), list.Y(first)), QPoint(3, 3));
  // Columns outer, rows inner: the second command is cell (2, 2).
  EXPECT_EQ(list.Y(cells[1]), -100000);
  EXPECT_EQ(CanvasPoint(t, list.X(cells[8]), list.Y(cells[8])), QPoint(103, 3));
  EXPECT_EQ(list.Kind(0), kComCaption);
}

TEST(GridCommands, WideOutlineWidensTheDrawingOnlyWhenWiderThanTheLines) {
  auto sw = MakeScanword(std::vector<std::string>(10, std::string(10, '.')));
  TShablon& t = sw->Template();
  t.Style.WideOutline.Show = true;
  t.Style.WideOutline.Width = 20;
  EXPECT_EQ(DrawingSize(t), QSize(1020, 1020));
  EXPECT_EQ(CanvasPoint(t, 0, 0), QPoint(10, 10));
  t.Style.WideOutline.Width = 5;
  EXPECT_EQ(DrawingSize(t), QSize(1007, 1007));
  t.Style.Scale = 2;
  EXPECT_EQ(DrawingSize(t), QSize(2014, 2014));
}

TEST(GridCommands, OutlinePathsGoClockwiseAndJoinCornerCells) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    bool outlineOnly;
    std::vector<std::string> paths;
  };
  const std::string square = std::string("\0\0\x04", 3) + "666" + "222" + "444" + "888";
  const Case cases[] = {
      {"square", {"...", "...", "..."}, true, {square}},
      {"corner", {".#", "#."}, true, {std::string("\0\0\x04", 3) + "62624848"}},
      {"hole kept inside", {"...", ".#.", "..."}, true, {square}},
      {"hole outlined", {"...", ".#.", "..."}, false, {square, std::string("\1\0\x01", 3) + "4268"}},
  };
  for (const Case& c : cases) {
    auto sw = MakeScanword(c.rows);
    TShablon& t = sw->Template();
    t.Style.WideOutline.OutlineOnly = c.outlineOnly;
    t.MarkEnclosedBlanks();
    EXPECT_EQ(OutlinePaths(t), c.paths) << c.name;
  }
}

TEST(GridCommands, OutlineCommandsCarryPathAndBox) {
  auto sw = MakeScanword({"#...", "#..."});
  TShablon& t = sw->Template();
  t.Style.WideOutline.Show = true;
  TComExport list;
  BuildTemplateCommands(*sw, list);
  const std::vector<int> outlines = IndexesOf(list, kComOutline);
  ASSERT_EQ(outlines.size(), 1u);
  const int i = outlines[0];
  EXPECT_EQ(list.X(i), 1);
  EXPECT_EQ(list.Y(i), 0);
  EXPECT_EQ(list.W(i), 1);  // min x of the box
  EXPECT_EQ(list.Text(i), std::string("\1\0\x04", 3) + "666" "22" "444" "88");
  // The outline comes before the cells.
  EXPECT_LT(i, IndexesOf(list, kComCell).front());
}

TEST(GridCommands, BlankCellsDependOnEnclosureAndShowOutside) {
  // (0, 0) blank on the border; (2, 2) blank walled in by letters.
  const std::vector<std::string> rows = {"#....", ".....", "..#..", ".....", "....."};
  for (bool showOutside : {false, true}) {
    auto sw = MakeScanword(rows);
    TShablon& t = sw->Template();
    t.Style.Addishen.CanUnite = false;
    t.Style.ShowOutside = showOutside;
    TComExport list;
    BuildTemplateCommands(*sw, list);
    std::set<std::pair<int, int>> blanks;
    for (int i : IndexesOf(list, kComCell))
      if (list.Param(i) == kStyleBlank) blanks.insert({list.X(i) / 100000, -list.Y(i) / 100000});
    std::set<std::pair<int, int>> expected = {{2, 2}};
    if (showOutside) expected.insert({0, 0});
    EXPECT_EQ(blanks, expected) << showOutside;
  }
}

TEST(GridCommands, UnitedCluesCoverEveryBlankCellWithBlocks) {
  // Clue cells at (0, 0) and (0, 2), plus free blank cells on the right.
  const std::vector<std::string> rows = {"#..##", "#..##", "#....", ".....", "....."};
  auto sw = MakeScanword(rows, {{1, 0, 3 * 8}, {0, 3, 1}});
  TShablon& t = sw->Template();
  ASSERT_TRUE(t.Style.Addishen.CanUnite);
  TComExport list;
  BuildTemplateCommands(*sw, list);
  for (int i : IndexesOf(list, kComCell)) EXPECT_EQ(list.Param(i), kStyleLetter);
  std::multiset<std::pair<int, int>> covered;
  for (int i : IndexesOf(list, kComBlock)) {
    EXPECT_EQ(list.Param(i), kStyleBlank);
    const int x0 = list.X(i) / 100000, y0 = -list.Y(i) / 100000;
    for (int x = x0; x < x0 + list.W(i); ++x)
      for (int y = y0; y < y0 + list.H(i); ++y) covered.insert({x, y});
  }
  std::multiset<std::pair<int, int>> blanks;
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 5; ++y)
      if (rows[y][x] == '#') blanks.insert({x, y});
  EXPECT_EQ(covered, blanks);
}

TEST(GridCommands, KeywordCellsAndTable) {
  auto sw = MakeScanword({"...", "..."});
  TShablon& t = sw->Template();
  t.KeywordCells = std::string("\2\1\0\0", 4);
  t.Style.KeywordCells.NoPaint = false;
  EXPECT_EQ(DrawingSize(t), QSize(307, 407));
  TComExport list;
  BuildTemplateCommands(*sw, list);
  EXPECT_EQ(IndexesOf(list, kComCell).size(), 4u);  // the key-word cells are not plain letters
  const std::vector<int> keys = IndexesOf(list, kComKeywordCell);
  ASSERT_EQ(keys.size(), 4u);
  // In the grid, columns outer: (0, 0) then (2, 1).
  EXPECT_EQ(std::make_pair(list.W(keys[0]), list.H(keys[0])), std::make_pair(0, 0));
  EXPECT_EQ(std::make_pair(list.W(keys[1]), list.H(keys[1])), std::make_pair(2, 1));
  // The table one row below the grid, in key-word order.
  EXPECT_EQ(list.X(keys[2]), 0);
  EXPECT_EQ(list.Y(keys[2]), -300000);
  EXPECT_EQ(list.W(keys[2]), 2);
  EXPECT_EQ(list.X(keys[3]), 100000);
  EXPECT_EQ(list.W(keys[3]), 0);
}

TEST(GridCommands, BackgroundCommandComesFirst) {
  auto sw = MakeScanword({"..", ".."});
  sw->Template().Style.Addishen.BackgroundPicture = "  background ";
  TComExport list;
  BuildTemplateCommands(*sw, list);
  ASSERT_GE(list.Count(), 2u);
  EXPECT_EQ(list.Kind(1), kComBackground);
  EXPECT_EQ(list.Text(1), "background");
}

struct ArrowCommand {
  int x, y, bits;
  bool operator==(const ArrowCommand&) const = default;
};

std::vector<ArrowCommand> ArrowCommands(TSkanword& sw) {
  TComExport list;
  BuildTemplateCommands(sw, list);
  std::vector<ArrowCommand> out;
  for (int i : IndexesOf(list, kComArrows)) out.push_back({list.X(i), list.Y(i), list.W(i)});
  return out;
}

TEST(ArrowCommands, SideArrowOfATwoWordCellMovesTowardsItsClue) {
  // Clue (0, 0): across word from (1, 0) (kind 3, a side arrow) and down word
  // from (0, 1) (kind 1): the side arrow goes up a quarter cell.
  auto up = MakeScanword({"#..", "..#", ".##"}, {{1, 0, 3 * 8}, {0, 1, 1}});
  EXPECT_EQ(ArrowCommands(*up), (std::vector<ArrowCommand>{{100000, 25000, 24}, {0, -100000, 1}}));
  // Clue (1, 1): down word from (0, 0) whose clue lies down-right (kind 5) and
  // across word from (2, 1) (kind 3): the side arrow goes down a quarter cell.
  auto down = MakeScanword({".###", ".#..", ".###"}, {{0, 0, 5}, {2, 1, 3 * 8}});
  EXPECT_EQ(ArrowCommands(*down), (std::vector<ArrowCommand>{{0, 0, 5}, {200000, -125000, 24}}));
}

TEST(ArrowCommands, OneWordCellsAndBothArrowsOfOneCell) {
  // (1, 1) starts an across word (clue (0, 1), kind 3) and a down word (clue
  // (1, 0), kind 1): two commands at the same corner with masked bits.
  auto sw = MakeScanword({"##", "#.", "#."}, {});
  auto both = MakeScanword({"###", "#..", "#.#"}, {{1, 1, 1 + 3 * 8}});
  const std::vector<ArrowCommand> got = ArrowCommands(*both);
  EXPECT_EQ(got, (std::vector<ArrowCommand>{{100000, -100000, 1}, {100000, -100000, 24}}));
  EXPECT_TRUE(ArrowCommands(*sw).empty());
}

}  // namespace
}  // namespace wf
