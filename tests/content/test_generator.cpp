// The scanword generator: every grid it makes obeys the scanword rules, the
// same seed gives the same grid, and the check that guards it finds faults.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "TestSupport.h"
#include "crossword/ScanwordSource.h"
#include "generator/GeneratedSource.h"
#include "generator/ScanwordGenerator.h"
#include "util/Cp1251.h"

using wf::test::W;
namespace gen = wf::gen;

namespace {

// The list is read on the first call and then shared by the tests. Nouns() is built from it, and
// the tests hand the same list to MakeSource along with grids filled from Nouns().
const std::vector<gen::WordEntry>& Words() {
  static const std::vector<gen::WordEntry> words = [] {
    std::vector<gen::WordEntry> w;
    // The ShownErrors temporary lives to the end of this statement, so a read error is shown after
    // ReadWordList has returned.
    gen::ReadWordList(WF_SOURCE_DIR "/data/words/ru-nouns.txt", w, wf::test::ShownErrors());
    return w;
  }();
  return words;
}

const gen::Lexicon& Nouns() {
  // Words() finishes its own static before the lexicon is built, so the list is destroyed after
  // the lexicon at exit.
  static const gen::Lexicon lexicon(Words());
  return lexicon;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

// A grid from rows: letters as they are, '#' a blank; arrows from `arrows`
// (cell -> arrow byte) and words from the runs, as the generator lays them out.
gen::Scanword GridOf(const std::vector<const char*>& rows, const std::vector<std::tuple<int, int, int>>& arrows) {
  // Fills in size, letters and arrows only; g.words stays as constructed, so a check on such a
  // grid has to work from the cells.
  gen::Scanword g;
  std::vector<std::string> cp;
  // In Windows-1251 a Cyrillic letter is one byte, so a byte position is a column: "#кот" is 4
  // bytes here but 7 in UTF-8.
  for (const char* r : rows) cp.push_back(W(r));
  g.height = static_cast<int>(cp.size());
  // The first row sets the width, so there must be at least one row and the others must be as
  // long; otherwise the cells below shift against the row-by-row index.
  g.width = static_cast<int>(cp[0].size());
  for (const auto& row : cp)
    for (char c : row) g.letters.push_back(c == '#' ? 0 : c);
  g.arrows.assign(g.letters.size(), 0);
  // Cells are stored row by row: in a grid 4 wide, the cell (0, 1) has index 1 * 4 + 0 = 4.
  for (const auto& [x, y, bits] : arrows) g.arrows[static_cast<std::size_t>(y * g.width + x)] = static_cast<std::uint8_t>(bits);
  return g;
}

}  // namespace

TEST(Generator, GridsObeyTheRules) {
  struct Case {
    int width, height;
    std::uint32_t seed;
    bool twoClues;
    int spareBlocks;
  } cases[] = {{9, 9, 1, false, 0}, {9, 9, 7, false, 0},  {12, 10, 3, false, 2},
               {10, 8, 5, true, 0}, {15, 15, 2, false, 1}, {6, 4, 1, false, 0}};
  for (const Case& c : cases) {
    gen::GeneratorOptions o;
    o.width = c.width;
    o.height = c.height;
    o.seed = c.seed;
    o.twoCluesEverywhere = c.twoClues;
    if (c.twoClues) o.candidates = 1;
    o.spareBlocks = c.spareBlocks;
    gen::Scanword grid;
    // A failure ends the test here, because the checks below would read a grid that was not made.
    ASSERT_TRUE(gen::GenerateScanword(Nouns(), o, grid)) << c.width << "x" << c.height << " seed " << c.seed;
    EXPECT_EQ(grid.width, c.width);
    EXPECT_EQ(grid.height, c.height);
    const auto problems = gen::CheckScanword(grid, Nouns());
    EXPECT_TRUE(problems.empty()) << c.width << "x" << c.height << " seed " << c.seed << "\n" << Joined(problems);
    for (const auto& w : grid.words) EXPECT_GE(w.entry, 0) << wf::Cp1251ToUtf8(w.answer);
    // Clue cells are a minority and most of them carry a word.
    EXPECT_LT(grid.BlankCount(), c.width * c.height / 2);
    // The integer halves are strict bounds: 9 x 9 gives 81 / 2 = 40, so at most 39 blanks pass,
    // and of 20 blanks at most 9 may be spare.
    EXPECT_LT(grid.SpareBlankCount(), grid.BlankCount() / 2);
  }
}

// From 13 x 13 up a carved grid keeps runs for long answers whole: one as
// long as the grid allows per 400 cells, then 11, 10, 9 letters per 300.
TEST(Generator, LargeGridsHoldLongWords) {
  // 25 x 35 is 875 cells, giving two runs of 12, then 11 and 10. 21 x 21 is 441 cells, giving one
  // of 12 and one of 11. 13 x 13 has only 169 cells but still gets one, cut to 10 when that is the
  // longest run allowed. A side of 12 or less, or a limit of 7, gives none.
  struct Sized {
    int width, height, longestRun;
    std::vector<int> runs;
  } sizes[] = {{9, 9, 12, {}},      {12, 20, 12, {}},     {13, 13, 7, {}},           {13, 13, 12, {12}},
               {13, 13, 10, {10}},  {21, 21, 12, {12, 11}}, {25, 35, 12, {12, 12, 11, 10}}};
  for (const Sized& c : sizes)
    EXPECT_EQ(gen::DefaultLongRuns(c.width, c.height, c.longestRun), c.runs) << c.width << "x" << c.height;

  // The long words stay through the lengthening of short ones.
  struct Case {
    int side;
    std::uint32_t seed;
    // Without a value the generator uses its default runs; a given list replaces them. So {10, 9,
    // 9} must leave three answers of nine letters or more, while side 21 has the default runs 12
    // and 11 and must leave two.
    std::optional<std::vector<int>> runs;
    int longest, longWords;  // the longest answer, answers of 9 letters or more
  } cases[] = {{13, 1, std::nullopt, 12, 1}, {13, 2, std::nullopt, 12, 1}, {15, 3, std::vector<int>{10, 9, 9}, 10, 3},
               {21, 4, std::nullopt, 12, 2}};
  for (const Case& c : cases) {
    gen::GeneratorOptions o;
    o.width = o.height = c.side;
    o.seed = c.seed;
    o.longestRun = 12;
    o.longRuns = c.runs;
    o.candidates = 2;
    gen::Scanword grid;
    ASSERT_TRUE(gen::GenerateScanword(Nouns(), o, grid)) << c.side << " seed " << c.seed;
    EXPECT_TRUE(gen::CheckScanword(grid, Nouns()).empty()) << Joined(gen::CheckScanword(grid, Nouns()));
    int longest = 0, longWords = 0;
    for (const auto& w : grid.words) {
      // Answers are Windows-1251 text, so size() counts letters.
      longest = std::max(longest, static_cast<int>(w.answer.size()));
      longWords += w.answer.size() >= 9;
    }
    // These are lower bounds, since the ordinary fill may add long answers of its own.
    EXPECT_GE(longest, c.longest) << c.side << " seed " << c.seed;
    EXPECT_GE(longWords, c.longWords) << c.side << " seed " << c.seed;
  }
}

// Clue cells serving one word, per blank cell of the grid.
double SingleClueShare(const gen::Scanword& grid) {
  // Counts the words that take their clue from each cell, then the cells with a count of exactly
  // one. Blanks that serve no word still count in the divisor, so spare cells lower the share. The
  // grid must have at least one blank.
  std::vector<int> load(grid.letters.size(), 0);
  for (const auto& w : grid.words) ++load[static_cast<std::size_t>(w.clueY * grid.width + w.clueX)];
  return static_cast<double>(std::count(load.begin(), load.end(), 1)) / grid.BlankCount();
}

TEST(Generator, TwoClueGridsAndFixedLayouts) {
  gen::GeneratorOptions o;
  o.width = o.height = 10;
  o.longestRun = 5;
  o.candidates = 1;
  o.twoCluesEverywhere = true;
  gen::Scanword grid;
  ASSERT_TRUE(gen::GenerateScanword(Nouns(), o, grid));
  EXPECT_TRUE(gen::CheckScanword(grid, Nouns()).empty()) << Joined(gen::CheckScanword(grid, Nouns()));
  // With no spare blanks and at most two words per clue cell, a single-clue share below 0.4 means
  // that over 60 percent of the clue cells serve two words.
  EXPECT_EQ(grid.SpareBlankCount(), 0);
  EXPECT_LT(SingleClueShare(grid), 0.4);  // the carving generator leaves over half

  // A fixed layout is filled as it stands; its right-hand clue cell (9, 3)
  // and bottom ones can only serve words by bent or diagonal arrows.
  o = {};
  // '.' is a letter cell and '#' a blank one. The rows hold 19 blanks and form 37 runs of three or
  // more letters, 18 across and 19 down; a lone letter in one direction is no word there.
  o.layout = {"#.#...#...", "....#...#.", "......#...", ".#.#...#.#", ".....#....",
              "#.#.....#.", "....#.....", "...#......", ".#....#...", "...#......"};
  o.width = o.height = 10;
  o.candidates = 1;
  ASSERT_TRUE(gen::GenerateScanword(Nouns(), o, grid));
  EXPECT_TRUE(gen::CheckScanword(grid, Nouns()).empty()) << Joined(gen::CheckScanword(grid, Nouns()));
  // The layout is indexed by row first, the grid by column first.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_EQ(grid.IsLetter(x, y), o.layout[y][x] == '.') << x << "," << y;
  EXPECT_EQ(grid.SpareBlankCount(), 0);
  // With 37 words on 19 clue cells and none spare, 18 cells serve two words and exactly one serves
  // a single word, which gives 1 / 19.
  EXPECT_NEAR(SingleClueShare(grid), 1.0 / 19, 1e-9);
  EXPECT_TRUE(std::any_of(grid.words.begin(), grid.words.end(), [](const gen::PlacedWord& w) {
    return w.clueX == 9 && w.clueY == 3 && w.arrowKind != 1;
  }));

  // A layout that breaks the rules (a run of two letters) is refused.
  o.layout[0] = "#..#......";
  EXPECT_FALSE(gen::GenerateScanword(Nouns(), o, grid));

  // '?' cells are laid out around the given ones; open '-' cells stay blank
  // and serve no word.
  o = {};
  const std::string free(8, '?');
  // The parts add up to 8 cells a row: 1 + 5 + 2, 6 + 2 and 7 + 1. The resize below then adds five
  // rows of free cells.
  o.layout = {"#" + free.substr(3) + "--", free.substr(2) + "--", free.substr(1) + "-"};
  o.layout.resize(8, free);
  o.width = o.height = 8;
  o.longestRun = 5;
  o.candidates = 1;
  ASSERT_TRUE(gen::GenerateScanword(Nouns(), o, grid));
  EXPECT_TRUE(gen::CheckScanword(grid, Nouns()).empty()) << Joined(gen::CheckScanword(grid, Nouns()));
  EXPECT_FALSE(grid.IsLetter(0, 0));
  // These are the five '-' cells of the layout as column and row; the loop must change with the
  // layout.
  for (const auto& [x, y] : {std::pair{6, 0}, {7, 0}, {6, 1}, {7, 1}, {7, 2}}) {
    EXPECT_FALSE(grid.IsLetter(x, y));
    for (const auto& w : grid.words) EXPECT_FALSE(w.clueX == x && w.clueY == y) << wf::Cp1251ToUtf8(w.answer);
  }
  // Exactly the five '-' cells are spare, so the other blanks, the given '#' at (0, 0) among them,
  // each serve a word.
  EXPECT_EQ(grid.SpareBlankCount(), 5);
}

TEST(Generator, SameSeedSameGridOtherSeedOtherGrid) {
  gen::GeneratorOptions o;
  o.width = 11;
  o.height = 9;
  o.seed = 42;
  gen::Scanword a, b, c;
  ASSERT_TRUE(gen::GenerateScanword(Nouns(), o, a));
  // The options are unchanged, so a random state carried over from the first call would show up as
  // a different grid.
  ASSERT_TRUE(gen::GenerateScanword(Nouns(), o, b));
  o.seed = 43;
  ASSERT_TRUE(gen::GenerateScanword(Nouns(), o, c));
  EXPECT_EQ(a.letters, b.letters);
  EXPECT_EQ(a.arrows, b.arrows);
  EXPECT_NE(a.letters, c.letters);
}

TEST(Generator, SyntheticAnswersFillTheLargestGrid) {
  gen::GeneratorOptions o;
  o.width = 200;
  o.height = 200;
  // The check below must use the lexicon that filled the grid, as these answers need not be in the
  // noun list. More than 10000 words in 200 * 200 = 40000 cells means over one word per four
  // cells.
  const gen::Lexicon synthetic = gen::Lexicon::Synthetic();
  gen::Scanword grid;
  ASSERT_TRUE(gen::GenerateScanword(synthetic, o, grid));
  EXPECT_TRUE(gen::CheckScanword(grid, synthetic).empty());
  EXPECT_GT(grid.words.size(), 10000u);
}

TEST(Generator, RefusesGridsOutsideTheSizeLimits) {
  gen::Scanword grid;
  // One side breaks a limit while the other is acceptable, so both limits are tried on width and
  // on height. Sides of 200 and a height of 4 succeed in other tests here.
  for (auto [w, h] : {std::pair{3, 9}, {9, 3}, {201, 10}, {10, 201}}) {
    gen::GeneratorOptions o;
    o.width = w;
    o.height = h;
    EXPECT_FALSE(gen::GenerateScanword(Nouns(), o, grid)) << w << "x" << h;
  }
}

TEST(Generator, CheckFindsBrokenGrids) {
  // Arrow bytes: down kind + 8 x across kind; kind 3 is the cell on the left.
  struct Case {
    // The first grid reads "кот" across and "кит" down, both from the clue cell on the left. The
    // faulty ones mostly change one thing: "кот" in both directions is a repeated answer, and a
    // lone "я" belongs to no word. In the "сом" grid "сом", "сок" and "бор" all take the cell (0,
    // 0), one word too many.
    std::vector<const char*> rows;
    // Column, row and arrow byte of a word's first letter. 3 << 3 | 3 is 27 and starts a word both
    // ways; 3 << 3 is 24 and leaves the down word without an arrow. A byte of 0 starts nothing, so
    // the last grid stays valid.
    std::vector<std::tuple<int, int, int>> arrows;
    // Part of the expected problem text; empty means that the grid must pass.
    const char* fault;
  } cases[] = {
      {{"#кот", "#и##", "#т##"}, {{1, 0, 3 << 3 | 3}}, ""},
      {{"#кот", "#и##", "#т##"}, {{1, 0, 3 << 3}}, "no arrow"},
      {{"#кот", "#и##", "#т##"}, {{1, 0, 3 << 3 | 3}, {2, 0, 1}}, "starts no word"},
      {{"#кот", "#о##", "#т##"}, {{1, 0, 3 << 3 | 3}}, "used twice"},
      {{"#кош", "#и##", "#т##"}, {{1, 0, 3 << 3 | 3}}, "not an answer"},
      {{"#кот#", "#и##я", "#т###"}, {{1, 0, 3 << 3 | 3}}, "letter in no word"},
      {{"#сом", "бор#", "#к##"}, {{1, 0, 3 << 3 | 3}, {0, 1, 1 << 3}}, "more than two words"},
      {{"кот#", "и###", "т###"}, {{0, 0, 3 << 3 | 3}}, "outside the grid"},
      {{"##кот", "##и##", "##т##"}, {{2, 0, 3 << 3 | 3}, {3, 0, 0}}, ""},
  };
  for (const Case& c : cases) {
    const auto problems = gen::CheckScanword(GridOf(c.rows, c.arrows), Nouns());
    if (*c.fault == 0) {
      EXPECT_TRUE(problems.empty()) << c.rows[0] << "\n" << Joined(problems);
    } else {
      // One mistake may cause several problems, so it is enough that one of them contains the
      // text.
      bool found = false;
      for (const auto& p : problems) found = found || p.find(c.fault) != std::string::npos;
      EXPECT_TRUE(found) << c.fault << " in\n" << Joined(problems);
    }
  }
}

TEST(Generator, SourceBuildsAGameCrossword) {
  gen::GeneratorOptions o;
  o.width = 10;
  o.height = 9;
  o.seed = 3;
  o.spareBlocks = 1;
  gen::Scanword grid;
  ASSERT_TRUE(gen::GenerateScanword(Nouns(), o, grid));
  gen::SourceOptions so;
  so.keyword = W("кот");
  wf::ScanwordSource source;
  std::string error;
  ASSERT_TRUE(gen::MakeSource(grid, Words(), so, source, error)) << error;
  ASSERT_EQ(source.keywordCells.size(), 3u);
  // The set drops repeated cells, so a size of 3 proves that no cell serves two letters of the key
  // word.
  std::set<std::pair<int, int>> distinct(source.keywordCells.begin(), source.keywordCells.end());
  EXPECT_EQ(distinct.size(), 3u);
  // The cells follow the order of the key word: index 1 is its second letter.
  EXPECT_EQ(grid.Letter(source.keywordCells[1].first, source.keywordCells[1].second), W("о")[0]);
  auto built = wf::BuildScanword(source, error);
  ASSERT_TRUE(built) << error;
  // The text form reads back to the same source.
  wf::ScanwordSource reread;
  ASSERT_TRUE(wf::ParseScanwordSource(gen::SourceText(source), "", reread, error)) << error;
  EXPECT_EQ(reread.grid, source.grid);
  EXPECT_EQ(reread.clues, source.clues);
  EXPECT_EQ(reread.keywordCells, source.keywordCells);
  so.keyword = W("ъъъъъъъъъъъъъъъъъъъъ");
  // Each letter of the key word needs a cell of its own, and this grid has too few "ъ" for that,
  // so the call must fail.
  EXPECT_FALSE(gen::MakeSource(grid, Words(), so, source, error));
}

TEST(Generator, ListsWithDifficultiesGiveWordsAndCluesByLevel) {
  const auto words = gen::ParseWordList(
      "кот|Мурлыка\n"             // old form: every level, counts as medium
      "лес|1|Много деревьев\n"
      "лес|3|Зеленый друг\n"
      "лес | 2 | Бор или роща\n"
      "мох|3|Болотная подушка\n"
      "сом|5|Усач\n");
  ASSERT_EQ(words.size(), 6u);
  EXPECT_EQ(words[0].difficulty, 0);
  // The fourth line has spaces around its bars; level and clue must come out trimmed.
  EXPECT_EQ(words[3].difficulty, 2);
  EXPECT_EQ(words[3].clue, W("Бор или роща"));
  EXPECT_EQ(words[5].difficulty, -1);
  const auto problems = gen::CheckWordList(words);
  ASSERT_EQ(problems.size(), 1u) << Joined(problems);
  EXPECT_NE(problems[0].find("line 6"), std::string::npos);

  // The second argument is the level. "кот" with difficulty 0 fits level 1 and "лес" has a line
  // for it, while "мох" has only a level 3 line and enters just the hard lexicon.
  const gen::Lexicon easy(words, 1), hard(words, 3);
  EXPECT_TRUE(easy.IsAnswer(W("кот")));
  EXPECT_TRUE(easy.IsAnswer(W("лес")));
  EXPECT_FALSE(easy.IsAnswer(W("мох")));
  EXPECT_TRUE(hard.IsAnswer(W("мох")));

  struct Case {
    const char* answer;
    int difficulty;
    int line;  // 0-based index of the chosen line, -1 none
  } cases[] = {{"лес", 1, 1}, {"лес", 2, 3}, {"лес", 3, 2}, {"мох", 1, 4}, {"кот", 3, 0}, {"еж", 2, -1}};
  // A line of the asked level is taken where there is one, so "лес" gives 1, 3 and 2 for levels 1
  // to 3. "мох" at level 1 falls back to its only line, 4, and an answer missing from the list
  // gives -1.
  for (const Case& c : cases)
    EXPECT_EQ(gen::ChooseClueLine(words, W(c.answer), c.difficulty, 7), c.line) << c.answer << " " << c.difficulty;
}

TEST(Generator, AvoidedAnswersGiveWayAndProgressCanStop) {
  gen::GeneratorOptions o;
  o.width = o.height = 11;
  o.seed = 5;
  o.candidates = 2;
  gen::Scanword first, second;
  ASSERT_TRUE(gen::GenerateScanword(Nouns(), o, first));
  for (const gen::PlacedWord& w : first.words) o.avoided.push_back(w.entry);
  // The binary_search below needs this order.
  std::sort(o.avoided.begin(), o.avoided.end());
  std::vector<int> told;
  o.progress = [&](int done, int total) {
    told.push_back(done);
    EXPECT_EQ(total, 2);
    return true;
  };
  ASSERT_TRUE(gen::GenerateScanword(Nouns(), o, second));
  // The callback hears 0 before any candidate is done and then the count after each of the two.
  EXPECT_EQ(told, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(gen::CheckScanword(second, Nouns()).empty());
  const auto shared = std::count_if(second.words.begin(), second.words.end(), [&](const gen::PlacedWord& w) {
    return std::binary_search(o.avoided.begin(), o.avoided.end(), w.entry);
  });
  // The seed is the same as for the first grid, so without the avoided list the answers would
  // repeat. Avoiding is a preference and not a ban: of 40 words, up to 9 may be shared.
  EXPECT_LT(shared, static_cast<long>(second.words.size()) / 4);

  // Returning false at the first finished candidate stops the run, and the call fails although one
  // candidate was complete.
  o.progress = [](int done, int) { return done < 1; };
  EXPECT_FALSE(gen::GenerateScanword(Nouns(), o, second));
}

// Picture answers are placed after the fill where it left them out; the
// source names spare drawings for blank cells without a clue, never a drawing that already serves as a picture clue, and stores no
// drawing of a picture clue whose answer is not in the grid.
TEST(Generator, PictureAnswersArePlacedAndSpareCellsGetOtherDrawings) {
  const char* pictured[] = {"дом", "рыба", "елка", "зонт", "мяч", "луна", "гриб", "ключ", "сова", "лиса"};
  gen::GeneratorOptions o;
  o.width = o.height = 13;
  o.seed = 3;
  o.longestRun = 12;
  o.spareBlocks = 1;
  o.candidates = 2;
  gen::SourceOptions so;
  for (const char* answer : pictured) {
    // Preferred answers are given as lexicon entries. EntryOf yields -1 for a word the lexicon
    // lacks, which the count after the loop rules out.
    o.preferred.push_back(Nouns().EntryOf(W(answer)));
    so.pictureClues[W(answer)] = W(answer);
    so.pictures.emplace_back(W(answer), std::string("/drawings/") + answer + ".jpg");
    // Each drawing is offered both as a picture clue and as a spare one, so MakeSource has to keep
    // the two uses apart.
    so.spareDrawings.emplace_back(W(answer), std::string("/drawings/") + answer + ".jpg");
  }
  ASSERT_EQ(std::count(o.preferred.begin(), o.preferred.end(), -1), 0);
  gen::Scanword grid;
  ASSERT_TRUE(gen::GenerateScanword(Nouns(), o, grid));
  EXPECT_TRUE(gen::CheckScanword(grid, Nouns()).empty()) << Joined(gen::CheckScanword(grid, Nouns()));
  std::set<std::string> placed;
  for (const gen::PlacedWord& w : grid.words)
    if (so.pictureClues.count(w.answer)) placed.insert(w.answer);
  EXPECT_GE(placed.size(), 4u);
  // At least one drawing must be left unplaced, and there must be a spare cell, or the checks on
  // spare drawings would have nothing to test.
  ASSERT_LT(placed.size(), std::size(pictured));
  ASSERT_GT(grid.SpareBlankCount(), 0);

  wf::ScanwordSource source;
  std::string error;
  ASSERT_TRUE(gen::MakeSource(grid, Words(), so, source, error)) << error;
  std::vector<std::string> spare;
  // Expects the first three unplaced drawings in the order offered. If "дом", "рыба", "зонт" and
  // "мяч" were placed, the names would be "елка|луна|гриб".
  for (const char* answer : pictured)
    if (!placed.count(W(answer)) && spare.size() < 3) spare.push_back(W(answer));
  std::string names;
  for (const std::string& name : spare) names += (names.empty() ? "" : "|") + name;
  EXPECT_EQ(source.sparePictureNames, names);
  std::set<std::string> stored;
  for (const auto& [name, file] : source.pictures) EXPECT_TRUE(stored.insert(name).second) << "stored twice";
  std::set<std::string> expected(placed.begin(), placed.end());
  expected.insert(spare.begin(), spare.end());
  // Four placed and three spare drawings would make seven stored ones; the other three of the ten
  // must be absent.
  EXPECT_EQ(stored, expected);

  // Names the crossword gives win.
  so.sparePictureNames = W("своя");
  // The given name is kept as it stands, though no drawing offered here bears it.
  ASSERT_TRUE(gen::MakeSource(grid, Words(), so, source, error)) << error;
  EXPECT_EQ(source.sparePictureNames, W("своя"));
}
