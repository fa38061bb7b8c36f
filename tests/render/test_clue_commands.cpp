// The clue commands of a scanword: areas, two-word cells, show types, spare
// pictures.

#include <gtest/gtest.h>

#include "ScanwordFixture.h"
#include "render/ClueText.h"
#include "render/ComExport.h"
#include "render/CrosswordDraw.h"
#include "render/GridCommands.h"

namespace wf {
namespace {

using test::MakeScanword;
using test::SetWord;
using test::U;
using test::W;

std::string Unbroken(const std::string& text) {
  std::string out;
  for (const std::string& line : SplitLines(text)) out += (out.empty() ? "" : " ") + line;
  return out;
}

struct Clues {
  TComExport list;
  std::vector<int> texts, lines, pictures;
};

void Collect(TSkanword& sw, Clues& c) {
  BuildClueCommands(sw, c.list);
  for (int i = 0; i < static_cast<int>(c.list.Count()); ++i) {
    if (c.list.Kind(i) == kComText) c.texts.push_back(i);
    if (c.list.Kind(i) == kComLine) c.lines.push_back(i);
    if (c.list.Kind(i) == kComPicture) c.pictures.push_back(i);
  }
}

// Clue (0, 0) defines the across word from (1, 0) and the down word from (0, 1).
std::unique_ptr<TSkanword> TwoWordCell() {
  auto sw = MakeScanword({"#....", ".####", ".####", ".####"}, {{1, 0, 3 * 8}, {0, 1, 1}});
  SetWord(*sw, 1, 0, '6', "река", "Река");
  SetWord(*sw, 0, 1, '2', "дом", "Жилище");
  sw->ClueFormat.Hyphenation = false;
  return sw;
}

TEST(ClueCommands, TwoWordsShareTheCellWithALineBetween) {
  auto sw = TwoWordCell();
  Clues c;
  Collect(*sw, c);
  ASSERT_EQ(c.texts.size(), 2u);
  ASSERT_EQ(c.lines.size(), 1u);
  const TComExport& l = c.list;
  EXPECT_LT(c.texts[0], c.lines[0]);
  EXPECT_LT(c.lines[0], c.texts[1]);
  // Upper half, pen width 7: area 86 x 36 at (7, -7).
  EXPECT_EQ(l.X(c.texts[0]), 7000);
  EXPECT_EQ(l.Y(c.texts[0]), -7000);
  EXPECT_EQ(l.W(c.texts[0]), 86000);
  EXPECT_EQ(l.H(c.texts[0]), 36000);
  EXPECT_EQ(l.Y(c.texts[1]), -57000);
  EXPECT_EQ(l.Name(c.texts[0]), "SKANWORD_OPR");
  EXPECT_EQ(l.Offset1(c.texts[0]), 3500);
  EXPECT_TRUE(l.Centre(c.texts[0]));
  EXPECT_EQ(Unbroken(l.Text(c.texts[0])), W("Река"));
  EXPECT_EQ(Unbroken(l.Text(c.texts[1])), W("Жилище"));
  // The kept format is in points.
  EXPECT_EQ(l.Format(c.texts[0])->FontSize, 7);
  const int line = c.lines[0];
  EXPECT_EQ(l.Name(line), "CHAR_POLE");
  EXPECT_EQ(std::make_pair(l.X(line), l.Y(line)), std::make_pair(0, -50000));
  EXPECT_EQ(std::make_pair(l.W(line), l.H(line)), std::make_pair(100000, -50000));
}

TEST(ClueCommands, ShowTypes) {
  struct Case {
    int type;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {0, "Река", "Жилище"},   {1, "1", "2"},           {2, "1. Река", "2. Жилище"},
      {3, "Река (4)", "Жилище (3)"}, {4, "рк", "дм"},
  };
  for (const Case& k : cases) {
    auto sw = TwoWordCell();
    sw->ClueStyle.OprShowType = k.type;
    Clues c;
    Collect(*sw, c);
    ASSERT_EQ(c.texts.size(), 2u) << k.type;
    EXPECT_EQ(U(Unbroken(c.list.Text(c.texts[0]))), k.first) << k.type;
    EXPECT_EQ(U(Unbroken(c.list.Text(c.texts[1]))), k.second) << k.type;
  }
}

TEST(ClueCommands, ShowTypeFourDropsTheBuiltInVowels) {
  auto sw = MakeScanword({"#......", "#######"}, {{1, 0, 3 * 8}});
  SetWord(*sw, 1, 0, '6', "молоко", "Напиток");
  sw->ClueStyle.OprShowType = 4;
  Clues c;
  Collect(*sw, c);
  ASSERT_EQ(c.texts.size(), 1u);
  EXPECT_EQ(U(c.list.Text(c.texts[0])), "млк");
  // Capital answers lose the same letters.
  SetWord(*sw, 1, 0, '6', "МОЛОКО", "Напиток");
  Clues capitals;
  Collect(*sw, capitals);
  EXPECT_EQ(U(capitals.list.Text(capitals.texts[0])), "МЛК");
}

TEST(ClueCommands, ShuffledAnswerKeepsItsLetters) {
  auto sw = TwoWordCell();
  sw->ClueStyle.OprShowType = 5;
  Clues c;
  Collect(*sw, c);
  ASSERT_EQ(c.texts.size(), 2u);
  std::string shown = c.list.Text(c.texts[0]), answer = W("река");
  std::sort(shown.begin(), shown.end());
  std::sort(answer.begin(), answer.end());
  EXPECT_EQ(shown, answer);
}

TEST(ClueCommands, NothingForHiddenCluesThreeWordCellsAndWordsWithoutClues) {
  auto hidden = TwoWordCell();
  hidden->ClueStyle.NoPaint = true;
  Clues none;
  Collect(*hidden, none);
  EXPECT_EQ(none.list.Count(), 0u);

  // Clue (1, 1) defines three words: no text.
  auto three = MakeScanword({"##.#", "##..", "#..#", "#.##"}, {{2, 0, 4}, {2, 1, 3 * 8}, {1, 2, 1}});
  ASSERT_GE(SetWord(*three, 2, 0, '2', "кот", "Зверь"), 0);
  ASSERT_GE(SetWord(*three, 2, 1, '6', "ум", "Разум"), 0);
  ASSERT_GE(SetWord(*three, 1, 2, '2', "ор", "Крик"), 0);
  Clues threeWords;
  Collect(*three, threeWords);
  EXPECT_TRUE(threeWords.texts.empty());

  auto unclued = MakeScanword({"#....", "#####"}, {{1, 0, 3 * 8}});
  Clues empty;
  Collect(*unclued, empty);
  EXPECT_TRUE(empty.texts.empty());
}

TEST(ClueCommands, OneWordFillsItsClueBlock) {
  // Clue (1, 1) of the down word from (0, 0) (kind 5) grows over the free
  // 3 x 3 (the letters on the right keep it inside the drawn rectangle).
  auto sw = MakeScanword({".###.", ".###.", ".###."}, {{0, 0, 5}});
  SetWord(*sw, 0, 0, '2', "дом", "Жилище");
  ASSERT_TRUE(sw->Template().Style.Addishen.CanUnite);
  Clues c;
  Collect(*sw, c);
  ASSERT_EQ(c.texts.size(), 1u);
  const int t = c.texts[0];
  EXPECT_EQ(std::make_pair(c.list.X(t), c.list.Y(t)), std::make_pair(107000, -7000));
  EXPECT_EQ(std::make_pair(c.list.W(t), c.list.H(t)), std::make_pair(286000, 286000));
  sw->Template().Style.Addishen.CanUnite = false;
  Clues single;
  Collect(*sw, single);
  ASSERT_EQ(single.texts.size(), 1u);
  const int s = single.texts[0];
  EXPECT_EQ(std::make_pair(single.list.X(s), single.list.Y(s)), std::make_pair(107000, -107000));
  EXPECT_EQ(std::make_pair(single.list.W(s), single.list.H(s)), std::make_pair(86000, 86000));
}

TEST(ClueCommands, PictureCluesAndSparePictures) {
  // Clue (0, 0) of the across word from (1, 0), clue (0, 1) of the unclued
  // across word from (0, 2); the blank cells between are spare.
  auto sw = MakeScanword({"#....", "#####", "....."}, {{1, 0, 3 * 8}, {0, 2, 1 * 8}});
  SetWord(*sw, 1, 0, '6', "река", "&Iriver.bmp");
  sw->Template().Style.Addishen.CanUnite = false;
  sw->ClueStyle.EmptyOpr = true;
  sw->ClueStyle.EmptyOprFileName = "||first|second";
  sw->Template().MarkEnclosedBlanks();
  sw->Template().Style.ShowOutside = true;
  Clues c;
  Collect(*sw, c);
  ASSERT_FALSE(c.pictures.empty());
  EXPECT_EQ(c.list.Text(c.pictures[0]), "river.bmp");
  EXPECT_TRUE(c.texts.empty());
  // Every other blank cell gets the first name, one cell in size.
  ASSERT_EQ(c.pictures.size(), 1u + 4u);
  for (std::size_t k = 1; k < c.pictures.size(); ++k) {
    EXPECT_EQ(c.list.Text(c.pictures[k]), "first");
    EXPECT_EQ(c.list.W(c.pictures[k]), 86000);
  }
}

// The scanword moved right and down by blank columns and rows that hold no
// clue, with blank ones after it too: the same words, answers and clues.
std::unique_ptr<TSkanword> WithBlankMargins(const TSkanword& sw, int left, int top, int right, int bottom) {
  const TSkanwordShablon& t = sw.Template();
  std::vector<std::string> rows(t.Height() + top + bottom, std::string(t.Width() + left + right, '#'));
  std::vector<test::FixtureArrow> arrows;
  for (int y = 0; y < t.Height(); ++y)
    for (int x = 0; x < t.Width(); ++x) {
      if (t.IsLetterCell(x, y)) rows[y + top][x + left] = '.';
      if (t.HasArrows(x, y)) arrows.push_back({x + left, y + top, t.ArrowData(x, y)});
    }
  auto moved = MakeScanword(rows, arrows);
  EXPECT_EQ(moved->WordCount(), sw.WordCount());
  for (int i = 0; i < sw.WordCount(); ++i) {
    moved->SetWordAnswer(i, sw.WordAnswer(i));
    moved->SetWordClue(i, sw.WordClue(i));
  }
  moved->Template().Style = t.Style;
  moved->ClueStyle = sw.ClueStyle;
  moved->ClueFormat = sw.ClueFormat;
  return moved;
}

std::vector<std::string> Commands(TSkanword& sw) {
  TComExport list;
  BuildCrosswordCommands(sw, list);
  std::vector<std::string> out;
  for (int i = 0; i < static_cast<int>(list.Count()); ++i) out.push_back(list.Raw(i));
  return out;
}

TEST(ClueCommands, BlankMarginsMoveNoClueAndGrowNone) {
  // The drawing starts at the first used cell: the clue texts, their blocks
  // and the spare pictures stay with the cells they belong to.
  for (const bool unite : {true, false}) {
    SCOPED_TRACE(unite);
    auto sw = test::MakeLatticeScanword(7, 6);
    sw->Template().Style.Addishen.CanUnite = unite;
    sw->Template().Style.ShowOutside = true;
    sw->ClueStyle.EmptyOpr = true;
    sw->ClueStyle.EmptyOprFileName = "spare|big";
    auto moved = WithBlankMargins(*sw, 2, 1, 1, 2);
    EXPECT_EQ(Commands(*moved), Commands(*sw));
    EXPECT_EQ(moved->ClueLayout().blocks.Count(), sw->ClueLayout().blocks.Count());
  }
}

}  // namespace
}  // namespace wf
