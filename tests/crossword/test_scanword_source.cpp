/*
 * Follows a scanword from its text form to a finished file. Text is parsed into a ScanwordSource,
 * the builder finds the words in the grid and gives each a neighbouring clue cell, and the writer
 * stores the result for TSkanword to load again. A clue cell has room for two words, so the choice
 * for one word can depend on the others, which the matching test checks on bare numbers. Refusals
 * are compared by their exact text, so rewording a message breaks these tests.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "crossword/ClueCellMatching.h"
#include "crossword/CrosswordFixture.h"
#include "media/GraphCollection.h"

using namespace wf;
using namespace wf::test;

TEST(ScanwordSource, ParsesTheTextForm) {
  // The text mixes in awkward input on purpose: one grid row ends in CR LF and must lose the CR,
  // and the clue has a second equals sign, which stays in the value because only the first one
  // splits the line.
  const std::string text =
      "; comment\n"
      "[options]\n"
      "format = 1\n"
      "unite = no\n"
      "spare-pictures = yes\n"
      "spare-picture-names = рекл|logo\n"
      "font = Times New Roman\n"
      "font-size = 11\n"
      "bold = yes\n"
      "colour = 0x0000FF\n"
      "line-limit = 12\n"
      "\n"
      "[grid]\n"
      "#КОТ\n"
      "#А#О\r\n"
      "#ШОК\n"
      ".А..\n"
      "[clues]\n"
      "КОТ = Домашний = мурлыка\n"
      "[keyword]\n"
      "1 0\n"
      "[pictures]\n"
      "background = back.bmp\n";
  ScanwordSource s;
  std::string error;
  ASSERT_TRUE(ParseScanwordSource(text, "/data", s, error)) << error;
  EXPECT_EQ(s.version, 1);
  EXPECT_FALSE(s.canUnite);
  EXPECT_EQ(U(s.sparePictureNames), "рекл|logo");
  EXPECT_EQ(s.clueFormat.FontName, "Times New Roman");
  EXPECT_EQ(s.clueFormat.FontSize, 11);
  EXPECT_EQ(s.clueFormat.Style, kFontBold);
  EXPECT_EQ(s.clueFormat.Color.value, 0xFF);
  EXPECT_EQ(s.clueFormat.LineLimit, 12);
  ASSERT_EQ(s.grid.size(), 4u);
  EXPECT_EQ(U(s.grid[1]), "#А#О");
  EXPECT_EQ(U(s.clues.at(W("КОТ"))), "Домашний = мурлыка");
  EXPECT_EQ(s.keywordCells, (std::vector<std::pair<int, int>>{{1, 0}}));
  // The relative picture name is joined to the folder passed to the parser, here /data.
  EXPECT_EQ(s.pictures, (std::vector<std::pair<std::string, std::string>>{{"background", "/data/back.bmp"}}));
}

TEST(ScanwordSource, ParseErrorsNameTheLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"[grid]\n#КОТ\n#А\n", "line 3: grid rows differ in length"},
      {"[grid]\n# КОТ\n", "line 2: spaces in a grid row"},
      {"[options]\nunite = maybe\n", "line 2: unite is yes or no"},
      {"[options]\ncolor-depth = 3\n", "line 2: unknown option color-depth"},
      {"[clues]\nКОТ\n", "line 2: expected NAME = VALUE"},
      {"[clues]\nКОТ = a\nКОТ = b\n", "line 3: a second clue for КОТ"},
      {"[keyword]\n1\n", "line 2: expected a key-word cell as X Y"},
      {"[grids]\n", "line 1: unknown section [grids]"},
      {"#КОТ\n", "line 1: text before the first section"},
      {"[options]\n", "no [grid] section"},
      {"[grid]\n#日本\n", "line 2: a grid character has no Windows-1251 form"},
  };
  for (const auto& [text, message] : cases) {
    ScanwordSource s;
    std::string error;
    EXPECT_FALSE(ParseScanwordSource(text, "", s, error)) << text;
    EXPECT_EQ(error, message) << text;
  }
}

TEST(ScanwordSource, DerivesTheNearestClueCellOfEveryWord) {
  auto sk = Build(SmallSource());
  ASSERT_TRUE(sk);
  TSkanwordShablon& t = sk->Template();
  EXPECT_EQ(t.ArrowData(1, 0), ArrowBits(3, 3));  // both words of (1, 0) from (0, 0)
  EXPECT_EQ(t.ArrowData(3, 0), ArrowBits(4, 0));  // ТОК from (2, 1), the only clue cell it has
  // The first argument is the kind for the down word and the second for the across word, with 0
  // for none. Kind 3 is the cell to the left of the first letter, so this cell starts an across
  // word with its clue at (0, 2).
  EXPECT_EQ(t.ArrowData(1, 2), ArrowBits(0, 3));
  for (int i = 0; i < sk->WordCount(); ++i) EXPECT_TRUE(sk->Words.HasClue(i)) << i;
}

TEST(ScanwordSource, AClueCellTakesAtMostTwoWords) {
  // Each of the three words can only have its clue at (1, 1).
  ScanwordSource crowded = Source({"..А.", ".#БВ", ".Г..", ".Д.."}, {{"АБ", "a"}, {"БВ", "b"}, {"ГД", "c"}});
  std::string error;
  EXPECT_EQ(BuildScanword(crowded, error), nullptr);
  EXPECT_EQ(error, "the down word at 1,2 finds no clue cell with room: a clue cell carries at most two words");
  // When the first word can move to another cell, it does.
  ScanwordSource roomy = Source({"#.А.", ".#БВ", ".Г..", ".Д.."}, {{"АБ", "a"}, {"БВ", "b"}, {"ГД", "c"}});
  // The edit turns the top row into ".#А.", which puts a second clue cell directly left of АБ. АБ
  // can then use (1, 0), leaving (1, 1) to БВ and ГД.
  roomy.grid[0][0] = '.';
  roomy.grid[0][1] = '#';  // (1, 0): a clue cell of АБ (kind 3 is (1, 0))
  auto sk = Build(roomy);
  ASSERT_TRUE(sk);
  TClueCells clues;
  sk->Template().ClueCellWords(clues);
  ASSERT_EQ(clues.Count(), 2);
  EXPECT_EQ(clues.Words(clues.Find(1, 1)).size(), 2u);
}

TEST(ClueCellMatching, MovesEarlierWordsAlongChainsToMakeRoom) {
  struct Case {
    std::vector<std::vector<int>> options;  // per word: clue cells, best first
    std::vector<int> chosen;                // per word: option taken, -1 none
  } cases[] = {
      {{{0, 1}, {0}, {0}}, {1, 0, 0}},
      // The last word moves word 1 to cell 1, which moves word 2 on to cell 2.
      {{{0, 1}, {0, 1}, {1, 2}, {0}, {0}}, {1, 1, 1, 0, 0}},
      {{{0}, {0}, {0}, {1}}, {0, 0, -1, 0}},
      {{{}, {0}}, {-1, 0}},
  };
  // The result holds positions in each word's option list, not cell numbers: in the second case
  // word 2 gets 1, which means cell 2. A word that cannot be placed gets -1 without pushing out
  // earlier words or stopping later ones, as the third case shows.
  for (const Case& c : cases) EXPECT_EQ(MatchClueCells(c.options, 3), c.chosen) << c.options.size() << " words";
}

TEST(ScanwordSource, RefusedGrids) {
  // Each case breaks one rule. In the fourth, both КОТ rows are sound words by themselves, and the
  // error points at the second one, in row 2.
  const struct {
    std::vector<std::string> rows;
    std::map<std::string, std::string> clues;
    std::string error;
  } cases[] = {
      {{".КОТ"}, {{"КОТ", "a"}}, "the across word at 1,0 has no clue cell (#) beside its first letter"},
      {{"#КОТ", "Я..."}, {{"КОТ", "a"}}, "the letter at 0,1 belongs to no word"},
      {{"#КОТ", "#..."}, {}, "the across word at 1,0 (КОТ) has no clue"},
      {{"#КОТ", "....", "#КОТ"}, {{"КОТ", "a"}}, "the across word at 1,2: the answer КОТ is used twice"},
      {{"#КОТ", "#..."}, {{"КОТ", "a"}, {"ПЁС", "b"}}, "the clue for ПЁС answers no word of the grid"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(BuildScanword(Source(c.rows, c.clues), error), nullptr) << c.error;
    EXPECT_EQ(error, c.error);
  }
  ScanwordSource badKeyword = SmallSource();
  badKeyword.keywordCells = {{0, 0}};
  std::string error;
  EXPECT_EQ(BuildScanword(badKeyword, error), nullptr);
  EXPECT_EQ(error, "the key-word cell 0,0 is not a letter cell");
}

TEST(ScanwordSource, WrittenFileCarriesOptionsKeywordAndPictures) {
  TempFolder folder;
  CapturedMessages messages;
  {
    TGraphCollection pictures;  // a picture file to store
    pictures.AddEmpty("x", 1, 8, 8);
    // The picture has to exist on disk before the scanword is written, because the writer fails
    // when a listed file is missing, as the last check shows.
    ASSERT_TRUE(WriteStringToFile(folder.Path("back.bmp"), pictures.PictureAt(0).Bytes(), ShownErrors()));
  }
  ScanwordSource s = SmallSource();
  s.canUnite = false;
  s.sparePictureNames = "a|b";
  s.keywordCells = {{1, 0}, {3, 2}};
  s.pictures = {{"background", folder.Path("back.bmp")}};
  std::string error;
  ASSERT_TRUE(WriteScanwordFile(s, folder.Path("out.crg"), error, ShownErrors())) << error;
  TSkanword sk;
  sk.FileName = folder.Path("out.crg");
  ASSERT_TRUE(sk.LoadCrossword(AskThroughMessages(), ShownErrors()));
  EXPECT_TRUE(messages->Texts().isEmpty());
  EXPECT_FALSE(sk.Template().Style.Addishen.CanUnite);
  EXPECT_EQ(sk.ClueStyle.EmptyOprFileName, "a|b");
  // Key-word letters are numbered from 1 in the order of keywordCells, so the second entry, (3,
  // 2), has number 2.
  EXPECT_EQ(sk.Template().KeywordNumber(3, 2), 2);
  // The style refers to the picture by its name in the list, not by its path on disk.
  EXPECT_EQ(sk.Template().Style.Addishen.BackgroundPicture, "background");
  s.pictures = {{"background", folder.Path("missing.bmp")}};
  EXPECT_FALSE(WriteScanwordFile(s, folder.Path("out2.crg"), error, ShownErrors()));
}
