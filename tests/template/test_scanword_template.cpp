#include <gtest/gtest.h>

#include "template/GridFixture.h"
#include "template/Shablon.h"

using namespace wf;
using wf::test::GridText;
using wf::test::MakeGrid;

namespace {
}  // namespace

TEST(ScanwordWords, RunsOfTwoOrMoreLettersAcrossThenDown) {
  auto t = MakeGrid({
      "###.",
      "#..#",
      "#...",
  });
  TShablonWords words;
  t->WordsThroughCell(0, 0, words);
  EXPECT_EQ(words, (TShablonWords{TTemplateWord{0, 0, "66"}, TTemplateWord{0, 0, "22"}}));
  t->WordsThroughCell(1, 0, words);
  EXPECT_EQ(words, (TShablonWords{TTemplateWord{0, 0, "66"}}));
  t->WordsThroughCell(3, 1, words);  // a lone letter belongs to no word
  EXPECT_TRUE(words.empty());
  t->WordsThroughCell(1, 1, words);  // a blank cell
  EXPECT_TRUE(words.empty());
}

TEST(ScanwordArrows, ClueCellOffsetsOfEveryKind) {
  // kind -> offset of the clue cell from the first letter; kind 6 differs.
  const std::pair<int, int> down[8] = {{0, 0}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {1, 1}, {1, 0}, {1, -1}};
  const std::pair<int, int> across[8] = {{0, 0}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {1, 1}, {0, 1}, {1, -1}};
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(DownClueOffset(k), down[k]) << k;
    EXPECT_EQ(AcrossClueOffset(k), across[k]) << k;
  }
  EXPECT_EQ(ArrowBits(3, 3), 0x1Bu);
  EXPECT_EQ(DownArrowKind(0x1B), 3);
  EXPECT_EQ(AcrossArrowKind(0x1B), 3);
}

TEST(ScanwordArrows, MasksAllowClueCellsOnBlanksInsideTheGrid) {
  // A down word starting at (1, 1), with blanks all around but a letter at (2, 2).
  auto t = MakeGrid({
      "....",
      ".#..",
      ".##.",
      ".#..",
  });
  EXPECT_EQ(t->ArrowMaskVertical(1, 1), 0b1101111);   // all but kind 5 at (2, 2)
  EXPECT_EQ(t->ArrowMaskHorizontal(1, 1), 0);         // no across word starts there
  EXPECT_EQ(t->ArrowMaskVertical(1, 2), 0);           // inside the down word
  EXPECT_EQ(t->ArrowMaskHorizontal(1, 2), 0b1011110); // kind 1 above and kind 6 below are letters
  // In row 0 and column 0 the kinds reaching outside are not allowed.
  auto corner = MakeGrid({"##", "#."});
  EXPECT_EQ(corner->ArrowMaskVertical(0, 0), 0b0010000);    // only kind 5 at (1, 1)
  EXPECT_EQ(corner->ArrowMaskHorizontal(0, 0), 0b0010000);  // kind 6 would be (0, 1), a letter
}

TEST(ScanwordArrows, SetArrowsKeepsOnlyAllowedKinds) {
  // (0, 1) starts a down word and no across word.
  auto t = MakeGrid({
      "...",
      "#..",
      "#..",
  });
  t->SetArrows(0, 1, 0x1B);  // down 3 (left: outside) and across 3
  EXPECT_EQ(t->ArrowData(0, 1), 0u);
  EXPECT_FALSE(t->HasArrows(0, 1));
  t->SetArrows(0, 1, ArrowBits(1, 3));
  EXPECT_EQ(t->ArrowData(0, 1), 1u);  // down 1 kept, the across kind dropped
  EXPECT_TRUE(t->HasArrows(0, 1));
  t->SetArrows(0, 1, 0);
  EXPECT_FALSE(t->HasArrows(0, 1));
  EXPECT_EQ(t->Data(0, 1), 0u);
}

TEST(ScanwordArrows, NormaliseDropsForbiddenArrowsAndMarksClueCells) {
  auto t = MakeGrid({
      "#.#",
      "#.#",
      "..#",
  });
  // Loaded unchecked, as a file would give them.
  t->SetFlags(0, 0, cfLetter | cfArrows);
  t->SetData(0, 0, ArrowBits(1, 0));  // down arrow from row -1: dropped
  t->SetFlags(2, 0, cfLetter | cfArrows);
  t->SetData(2, 0, ArrowBits(3, 0));  // clue cell at (1, 0)
  t->SetClueCell(1, 2, true);          // stale: cleared
  t->NormaliseArrows();
  EXPECT_FALSE(t->HasArrows(0, 0));
  EXPECT_EQ(t->ArrowData(2, 0), 3u);
  EXPECT_EQ(GridText(*t), (std::vector<std::string>{"#C#", "#.#", "..#"}));
}

TEST(ScanwordTemplate, ShapeRevisionChangesWithTheShapeAlone) {
  // An across word from (1, 0) with its clue at (0, 0).
  const std::vector<std::string> rows = {".###", "...#", "...#"};
  const auto normal = [&] {
    auto t = MakeGrid(rows);
    t->SetArrows(1, 0, ArrowBits(0, 3));
    t->NormaliseArrows();
    return t;
  };
  auto t = normal();
  const std::uint64_t revision = t->ShapeRevision();
  // Asking, normalising a normal template and rewriting what is there change nothing.
  t->NormaliseArrows();
  t->BoundingBox();
  t->MarkEnclosedBlanks();
  t->SetNumber(0, 2, 7);
  t->SetLetterCell(1, 0, true);
  t->SetArrows(1, 0, ArrowBits(0, 3));
  t->SetFlags(1, 0, t->Flags(1, 0));
  t->SetWidth(4);
  EXPECT_EQ(t->ShapeRevision(), revision);
  EXPECT_NE(normal()->ShapeRevision(), revision) << "another template never shares a revision";

  const struct {
    const char* name;
    void (*edit)(TSkanwordShablon&);
  } edits[] = {
      {"letter cell", [](TSkanwordShablon& g) { g.SetLetterCell(0, 2, true); }},
      {"arrow", [](TSkanwordShablon& g) { g.SetArrows(1, 0, 0); }},
      {"clue cell", [](TSkanwordShablon& g) { g.SetClueCell(0, 2, true); }},
      {"flags", [](TSkanwordShablon& g) { g.SetFlags(0, 2, cfLetter); }},
      {"data", [](TSkanwordShablon& g) { g.SetData(3, 0, 1); }},
      {"width", [](TSkanwordShablon& g) { g.SetWidth(3); }},
      {"height", [](TSkanwordShablon& g) { g.SetHeight(4); }},
      {"cleared", [](TSkanwordShablon& g) { g.ClearRect(0, 0, 0, 0, false); }},
      {"text", [](TSkanwordShablon& g) {
         Errors errors;
         g.LoadTemplateText(g.TemplateText(0, 0, 1, 1), 2, 1, errors);
       }},
  };
  for (const auto& e : edits) {
    auto g = normal();
    const std::uint64_t before = g->ShapeRevision();
    e.edit(*g);
    EXPECT_NE(g->ShapeRevision(), before) << e.name;
  }
}

TEST(ScanwordArrows, ClueCellWordsFileDownBeforeAcross) {
  // (1, 1) starts an across and a down word, both with their clue at (0, 0)
  // (kind 2); (2, 0) is the clue of the across word at (3, 0).
  auto t = MakeGrid({
      "...##",
      ".####",
      ".#...",
  });
  t->SetArrows(1, 1, ArrowBits(2, 2));
  t->SetArrows(3, 0, ArrowBits(0, 3));  // across word at (3, 0), clue at (2, 0)
  t->NormaliseArrows();
  TClueCells clues;
  t->ClueCellWords(clues);
  ASSERT_EQ(clues.Count(), 2);
  EXPECT_EQ(clues.X(0), 2);  // filed in the order of the arrow cells, row by row
  EXPECT_EQ(clues.Y(0), 0);
  EXPECT_EQ(clues.Words(0), (std::vector<TTemplateWord>{{3, 0, "6"}}));
  EXPECT_EQ(clues.X(1), 0);
  EXPECT_EQ(clues.Y(1), 0);
  EXPECT_EQ(clues.Words(1), (std::vector<TTemplateWord>{{1, 1, "2"}, {1, 1, "666"}}));
}
