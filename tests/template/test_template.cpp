#include <gtest/gtest.h>

#include "TestSupport.h"
#include "template/GridFixture.h"
#include "template/Shablon.h"
#include "util/Cp1251.h"

using namespace wf;
using wf::test::CapturedMessages;
using wf::test::GridText;
using wf::test::MakeGrid;

TEST(Coord, PathWrapsAroundAndReadsBack) {
  const TCoord across = TCoord::FromPath(4, 1, "66", 5, 3);
  ASSERT_EQ(across.Count(), 3);
  EXPECT_EQ(across.X(1), 0);  // "6" from the last column wraps to column 0
  EXPECT_EQ(across.X(2), 1);
  EXPECT_EQ(across.Path(), "66");
  const TCoord diagonal = TCoord::FromPath(0, 0, "3214789", 10, 10);
  EXPECT_EQ(diagonal.Path(), "3214789");
  EXPECT_EQ(diagonal.Find(1, 1), 1);
  EXPECT_EQ(diagonal.Find(9, 9), -1);
}

TEST(ClueCells, FileOncePerCellAndFindNear) {
  const TTemplateWord a{1, 3, "6"}, b{6, 5, "22"}, c{2, 4, "2"};
  TClueCells list;
  list.Add(2, 3, a);
  list.Add(5, 5, b);
  list.Add(2, 3, a);  // already held: not filed twice
  list.Add(2, 3, c);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Words(0), (std::vector<TTemplateWord>{a, c}));
  EXPECT_EQ(list.Find(5, 5), 1);
  EXPECT_EQ(list.Find(0, 0), -1);
  const TTemplateWord far{3, 3, "26"};
  list.Add(4, 4, far);
  EXPECT_EQ(list.FindNear(far), 2);
  EXPECT_EQ(list.FindNear(TTemplateWord{3, 3, "6"}), -1);  // same first cell, other path
  EXPECT_EQ(list.FindNear(c), 0);
  const TTemplateWord twoAway{5, 5, "6"};
  list.Add(7, 7, twoAway);
  EXPECT_EQ(list.FindNear(twoAway), -1);
  list.Delete(0);
  EXPECT_EQ(list.Find(5, 5), 0);
  EXPECT_EQ(list.Find(2, 3), -1);
}

TEST(Template, ResizingClearsNewColumnsOnlyWhenGrowing) {
  TSkanwordShablon t(12, 3);
  for (int x = 0; x < 12; ++x) t.SetLetterCell(x, 1, true);
  t.SetWidth(10);
  EXPECT_TRUE(t.IsLetterCell(10, 1));  // untouched, only invisible
  t.SetLetterCell(11, 1, false);       // outside the size: ignored
  EXPECT_TRUE(t.IsLetterCell(11, 1));
  t.SetWidth(12);
  EXPECT_FALSE(t.IsLetterCell(10, 1));
  EXPECT_FALSE(t.IsLetterCell(11, 1));
  EXPECT_TRUE(t.IsLetterCell(9, 1));
  t.SetHeight(250);
  EXPECT_EQ(t.Height(), 200);
}

TEST(Template, BoundingBoxOfLetterAndClueCells) {
  TSkanwordShablon empty(1, 1);
  EXPECT_EQ(empty.BoundingBox(), (TGridBox{0, 0, 1, 1}));
  auto t = MakeGrid({"......", "......", "..##..", "......"});
  EXPECT_EQ(t->BoundingBox(), (TGridBox{2, 2, 4, 3}));
  t->SetArrows(2, 2, ArrowBits(0, 1));  // clue cell above the word
  EXPECT_EQ(t->BoundingBox(), (TGridBox{2, 1, 4, 3}));
}

TEST(Template, KeywordNumbersCountFromTheBeginNumber) {
  TSkanwordShablon t(5, 5);
  t.KeywordCells = std::string("\x01\x02\x03\x04", 4);
  EXPECT_EQ(t.KeywordNumber(1, 2), 1);
  EXPECT_EQ(t.KeywordNumber(3, 4), 2);
  EXPECT_EQ(t.KeywordNumber(0, 0), -1);
  t.Style.KeywordBeginNumber = 5;
  EXPECT_EQ(t.KeywordNumber(3, 4), 6);
}

TEST(Template, EnclosedBlanks) {
  // A blank pocket walled in by letters is enclosed; the pocket on the right
  // reaches the border through one blank cell and is not.
  auto t = MakeGrid({
      "#####.#",
      "#..#..#",
      "#..#..#",
      "#######",
  });
  t->MarkEnclosedBlanks();
  EXPECT_EQ(GridText(*t), (std::vector<std::string>{
                              "#####.#",
                              "#EE#..#",
                              "#EE#..#",
                              "#######",
                          }));
  // A clue cell walls like a letter and keeps the flag itself.
  t->SetArrows(5, 1, ArrowBits(0, 0));
  t->SetClueCell(5, 0, true);
  t->MarkEnclosedBlanks();
  EXPECT_TRUE(t->IsEnclosed(5, 0));
  EXPECT_TRUE(t->IsEnclosed(4, 1));
  EXPECT_TRUE(t->IsEnclosed(5, 2));
}

TEST(Template, EnclosedBlanksFollowWindingPaths) {
  // The scan-line fill must reach every cell of a winding open region.
  auto t = MakeGrid({
      ".#######",
      "...#...#",
      "##.#.#.#",
      "#..#.#.#",
      "#.##.#.#",
      "#....#..",
      "########",
  });
  t->MarkEnclosedBlanks();
  for (const std::string& row : GridText(*t)) EXPECT_EQ(row.find('E'), std::string::npos) << row;
}

TEST(TemplateText, ReadsCellsColumnByColumn) {
  CapturedMessages messages;
  TSkanwordShablon t(3, 2);
  // 2 x 1: letter at (0, 0), blank at (1, 0).
  ASSERT_TRUE(t.LoadTemplateText(std::string("2") + char(50) + char(49) + "\x01\x02", 0, 0, test::ShownErrors()));
  EXPECT_TRUE(t.IsLetterCell(0, 0));
  EXPECT_FALSE(t.IsLetterCell(1, 0));
  // Column-major with an arrow byte, read unchecked.
  const std::string text = std::string("2") + char(49 + 2) + char(49 + 1) + "\x04\x09\x01\x02\x02\x07\x02";
  ASSERT_TRUE(t.LoadTemplateText(text, 0, 0, test::ShownErrors()));
  EXPECT_TRUE(t.IsLetterCell(0, 0));
  EXPECT_TRUE(t.IsLetterCell(0, 1));
  EXPECT_FALSE(t.IsLetterCell(1, 0));
  EXPECT_TRUE(t.IsLetterCell(2, 0));  // any byte but 0x02 is a letter
  EXPECT_EQ(t.ArrowData(0, 0), 9u);
  EXPECT_EQ(t.TemplateText(0, 0, 2, 1), std::string("2") + char(51) + char(50) + "\x04\x09\x01\x02\x02\x01\x02");
  EXPECT_TRUE(messages->Texts().isEmpty());
}

TEST(TemplateText, CellsOutsideTheSizeSkipOneByte) {
  CapturedMessages messages;
  TSkanwordShablon t(1, 1);
  // 2 x 1 into a 1 x 1 template: the second cell's byte 0x04 is skipped alone.
  ASSERT_TRUE(t.LoadTemplateText(std::string("2") + char(50) + char(49) + "\x01\x04", 0, 0, test::ShownErrors()));
  EXPECT_TRUE(t.IsLetterCell(0, 0));
}

TEST(TemplateText, MalformedBlocksAreRefusedWithTheirMessage) {
  struct Case {
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"", "Неверный формат шаблона!"},
      {"2" + std::string(1, char(50)), "Неверный формат шаблона!"},
      {std::string("5") + char(49) + char(49) + "\x01", "Несовместимый тип шаблона!"},
      {std::string("2") + char(50) + char(50) + "\x01\x01\x01", "Неверный формат шаблона!"},  // one cell short
      {std::string("2") + char(49) + char(49) + "\x04", "Неверный формат шаблона!"},          // arrow byte missing
  };
  for (const Case& c : cases) {
    TSkanwordShablon t(2, 2);
    Errors errors;
    EXPECT_FALSE(t.LoadTemplateText(c.text, 0, 0, errors)) << c.message;
    EXPECT_EQ(Texts(errors), QStringList{QString::fromUtf8(c.message)});
  }
  TSkanwordShablon classic(1, 1);
  Errors errors;
  EXPECT_TRUE(classic.LoadTemplateText(std::string("0") + char(49) + char(49) + "\x01", 0, 0, errors));
  EXPECT_TRUE(errors.empty());
}

TEST(TemplateFactory, ScanwordKindMakesTheScanwordTemplate) {
  auto scanword = CreateTemplate(2);
  ASSERT_NE(dynamic_cast<TSkanwordShablon*>(scanword.get()), nullptr);
  EXPECT_EQ(scanword->Width(), 1);
  EXPECT_FALSE(scanword->Style.BlankCells.NoPaint);
  EXPECT_EQ(scanword->Style.BlankCells.BrushColor.value, 0xC0C0C0);
  auto other = CreateTemplate(0);
  EXPECT_EQ(dynamic_cast<TSkanwordShablon*>(other.get()), nullptr);
  other->SetClueCell(0, 0, true);  // the base template has no clue cells
  EXPECT_FALSE(other->IsClueCell(0, 0));
}
