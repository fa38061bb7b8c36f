// The crosswords the program ships: each starts as a game without a message,
// and each word has a clue that does not give its answer away (nor shares its
// root), and an answer of the alphabet's letters. Each reads like a magazine
// scanword: few three-letter words and words up to the grid's size in the
// large grids, few blank cells without a clue, no answer, clue or picture
// twice. Together they show every kind of scanword the game draws.

#include <gtest/gtest.h>

#include <QDir>
#include <set>

#include "TestSupport.h"
#include "crossword/CrosswordFile.h"
#include "generator/SharedRoot.h"
#include "render/ComExport.h"
#include "render/CrosswordDraw.h"
#include "game/CrossGame.h"
#include "generator/WordList.h"
#include "media/GraphCollection.h"
#include "platform/ProgramFolders.h"
#include "util/Global.h"

using wf::test::U;
using wf::test::W;

namespace {

std::vector<std::string> ShippedCrosswords() {
  const QDir dir(QString::fromStdString(wf::CrossFolder()));
  std::vector<std::string> paths;
  for (const QString& name : dir.entryList({"*.crg"}, QDir::Files, QDir::Name))
    paths.push_back(dir.filePath(name).toStdString());
  return paths;
}

// What one shipped crossword shows.
struct Features {
  int width = 0, height = 0, version = 0;
  bool unite = false, sparePictures = false, background = false, keyword = false, pictureClue = false;
  int blankCells = 0, clueCells = 0, twoClueCells = 0, openCells = 0;
  int words = 0, threeLetterWords = 0, longestWord = 0, longWords = 0, spareCells = 0;
};

}  // namespace

TEST(ShippedCrosswords, StartWithoutMessageAndEveryWordIsSound) {
  wf::SetProgramFolder(qEnvironmentVariable("WF_PROGRAM_DIR").toStdString());
  wf::TGraphCollection pictures;
  pictures.FileName = wf::ProgramFolder() + "graph2.dat";
  ASSERT_TRUE(pictures.LoadFromFile(wf::test::ShownErrors()));
  const auto paths = ShippedCrosswords();
  ASSERT_GE(paths.size(), 10u);
  const std::string& alphabet = wf::gen::AnswerAlphabet();
  std::vector<Features> shipped;
  std::set<std::string> answers, drawings;
  int placements = 0;
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    wf::test::CapturedMessages messages;
    wf::TCrossGame game;
    ASSERT_TRUE(game.StartGame(path, pictures, wf::test::AskThroughMessages(), wf::test::ShownErrors()));
    EXPECT_TRUE(messages->Texts().isEmpty()) << messages->Texts().join("\n").toStdString();
    const wf::TSkanword& sw = *game.Crossword;
    ASSERT_GT(sw.WordCount(), 0);
    Features f;
    f.width = sw.Width();
    f.height = sw.Height();
    std::string head;
    ASSERT_TRUE(wf::ReadFileToString(path, head, wf::test::ShownErrors(), 1));
    f.version = static_cast<unsigned char>(head[28]);
    f.unite = sw.Template().Style.Addishen.CanUnite;
    f.sparePictures = sw.ClueStyle.EmptyOpr;
    f.background = !sw.Template().Style.Addishen.BackgroundPicture.empty();
    f.keyword = !sw.Template().KeywordCells.empty();
    std::set<std::string> clues, answersHere, pictureBytes;
    f.words = sw.WordCount();
    for (int i = 0; i < sw.WordCount(); ++i) {
      const std::string answer = sw.WordAnswer(i), clue = sw.WordClue(i);
      SCOPED_TRACE(U(answer));
      EXPECT_TRUE(sw.Words.IsFilled(i));
      EXPECT_TRUE(sw.Words.HasClue(i));
      ASSERT_FALSE(clue.empty());
      EXPECT_EQ(answer.find_first_not_of(alphabet), std::string::npos);
      EXPECT_TRUE(clues.insert(clue).second) << "clue twice: " << U(clue);
      EXPECT_TRUE(answersHere.insert(answer).second) << "answer twice";
      f.threeLetterWords += answer.size() == 3;
      f.longestWord = std::max(f.longestWord, static_cast<int>(answer.size()));
      f.longWords += answer.size() >= 9;
      answers.insert(answer);
      ++placements;
      if (clue.rfind("&I", 0) == 0) {
        f.pictureClue = true;
        const int picture = sw.Template().Pictures().IndexOfName(clue.substr(2));
        ASSERT_GE(picture, 0) << U(clue);
        const std::string& bytes = sw.Template().Pictures().PictureAt(picture).Bytes();
        EXPECT_TRUE(pictureBytes.insert(bytes).second) << "the same drawing twice: " << U(clue);
        drawings.insert(bytes);
      } else {
        EXPECT_FALSE(wf::gen::ClueGivesAwayAnswer(answer, clue)) << U(clue);
        EXPECT_FALSE(wf::gen::ClueSharesRoot(answer, clue)) << U(clue);
      }
    }
    // A magazine keeps three-letter words a minority and prints words up to
    // the size of the grid in the large ones: one as long as a row or column
    // allows (the clue cell before it, 12 letters at most) and several of
    // nine letters or more (one per 150 cells, at least two).
    if (f.width >= 13 && f.height >= 13) {
      EXPECT_LE(f.threeLetterWords * 4, f.words) << f.threeLetterWords << " of " << f.words;
      EXPECT_GE(f.longestWord, std::min(12, std::min(f.width, f.height) - 1));
      EXPECT_GE(f.longWords, std::max(2, f.width * f.height / 150));
    }
    // The key word shows in the shipped style: its cells are drawn numbered.
    if (!sw.Template().KeywordCells.empty()) {
      wf::TComExport commands;
      wf::BuildCrosswordCommands(*game.Crossword, commands);
      int keywordCells = 0;
      for (std::size_t c = 0; c < commands.Count(); ++c)
        keywordCells += commands.Kind(static_cast<int>(c)) == wf::kComKeywordCell;
      EXPECT_EQ(keywordCells * 2, static_cast<int>(sw.Template().KeywordCells.size()));
    }
    const wf::TClueCells& clueCells = game.Crossword->ClueLayout().cells;
    f.clueCells = clueCells.Count();
    for (int c = 0; c < clueCells.Count(); ++c) f.twoClueCells += clueCells.Words(c).size() == 2;
    // Open cells: blanks joined to the border that carry no clue; the grid
    // leaves them unpainted, so a background picture shows there.
    game.Crossword->Template().MarkEnclosedBlanks();
    // Spare cells, which show a picture: where clues take merged areas, the
    // cells of the spare blocks; otherwise the enclosed blanks with no clue.
    std::set<std::pair<int, int>> clueCellSet, spareSet;
    for (int c = 0; c < clueCells.Count(); ++c) clueCellSet.emplace(clueCells.X(c), clueCells.Y(c));
    const wf::TClueBlocks& blocks = game.Crossword->ClueLayout().blocks;
    for (int a = 0; a < blocks.Count(); ++a)
      for (const wf::TClueBlock& block : blocks.Blocks(a)) {
        if (!block.spare) continue;
        for (int dy = 0; dy < block.h; ++dy)
          for (int dx = 0; dx < block.w; ++dx) spareSet.emplace(block.x + dx, block.y + dy);
      }
    for (int y = 0; y < f.height; ++y)
      for (int x = 0; x < f.width; ++x) {
        const bool blank = !sw.Template().IsLetterCell(x, y), open = blank && !sw.Template().IsEnclosed(x, y);
        f.blankCells += blank;
        f.openCells += open;
        if (!f.unite) f.spareCells += blank && !open && !clueCellSet.count({x, y});
      }
    if (f.unite) f.spareCells = static_cast<int>(spareSet.size());
    // Blank cells without a clue are few, and each shows a drawing the
    // crossword itself names (the game fills only blocks left without one
    // with its banner pictures), none of them a picture clue there. Without
    // merged blocks a blank joined to the border shows no picture: only a
    // background picture may show through such cells.
    EXPECT_LE(f.spareCells * 20, f.width * f.height) << f.spareCells << " spare cells";
    if (!f.unite && !f.background) {
      EXPECT_EQ(f.openCells, 0);
    }
    if (f.spareCells > 0) {
      wf::TSkanword own;
      own.FileName = path;
      ASSERT_TRUE(own.LoadCrossword([](const std::string&) { return false; }, wf::test::ShownErrors()));
      EXPECT_TRUE(own.ClueStyle.EmptyOpr);
      std::vector<std::string> names;
      std::string rest = own.ClueStyle.EmptyOprFileName + "|";
      for (std::size_t bar; (bar = rest.find('|')) != std::string::npos; rest.erase(0, bar + 1))
        if (bar > 0) names.push_back(rest.substr(0, bar));
      EXPECT_FALSE(names.empty()) << "spare cells without a drawing";
      for (const std::string& name : names) {
        const int picture = sw.Template().Pictures().IndexOfName(name);
        ASSERT_GE(picture, 0) << U(name);
        EXPECT_FALSE(pictureBytes.count(sw.Template().Pictures().PictureAt(picture).Bytes()))
            << "a picture clue's drawing in a spare block: " << U(name);
      }
    }
    shipped.push_back(f);
  }
  // At least a dozen drawings serve as picture clues; the set repeats few
  // answers.
  EXPECT_GE(drawings.size(), 12u);
  EXPECT_GE(answers.size() * 4, static_cast<std::size_t>(placements) * 3) << answers.size() << " of " << placements;
  auto any = [&](auto pred) { return std::any_of(shipped.begin(), shipped.end(), pred); };
  EXPECT_TRUE(any([](const Features& f) { return f.width == 9 && f.height == 9; }));
  EXPECT_TRUE(any([](const Features& f) { return f.width == 25 && f.height == 35; }));
  EXPECT_TRUE(any([](const Features& f) { return f.version == 1; }));
  EXPECT_TRUE(any([](const Features& f) { return f.unite && f.sparePictures; }));
  EXPECT_TRUE(any([](const Features& f) { return !f.unite; }));
  EXPECT_TRUE(any([](const Features& f) { return f.background && !f.unite && f.openCells >= 10; }));
  EXPECT_TRUE(any([](const Features& f) { return f.keyword; }));
  EXPECT_TRUE(any([](const Features& f) { return f.pictureClue; }));
  // One crossword has two words in nine clue cells of ten or more, and no
  // blank cell without a clue.
  EXPECT_TRUE(any([](const Features& f) {
    return f.clueCells == f.blankCells && f.twoClueCells * 10 >= f.clueCells * 9;
  }));
}
