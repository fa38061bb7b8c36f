// The crosswords the program ships: each starts as a game without a message,
// and each word has a clue that does not give its answer away, and an answer
// of the alphabet's letters. Together they show every kind of scanword the
// game draws.

#include <gtest/gtest.h>

#include <QDir>
#include <set>

#include "TestSupport.h"
#include "crossword/CrosswordFile.h"
#include "game/GameUnit.h"
#include "generator/WordList.h"
#include "media/GraphCollectionUnit.h"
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
};

}  // namespace

TEST(ShippedCrosswords, StartWithoutMessageAndEveryWordIsSound) {
  wf::SetProgramFolder(qEnvironmentVariable("WF_PROGRAM_DIR").toStdString());
  wf::TGraphCollection pictures;
  pictures.FileName = wf::ProgramFolder() + "graph2.dat";
  ASSERT_TRUE(pictures.LoadFromFile());
  const auto paths = ShippedCrosswords();
  ASSERT_GE(paths.size(), 10u);
  const std::string& alphabet = wf::gen::AnswerAlphabet();
  std::vector<Features> shipped;
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    wf::test::CapturedMessages messages;
    wf::TCrossGame game;
    ASSERT_TRUE(game.StartGame(path, pictures));
    EXPECT_TRUE(messages->Texts().isEmpty()) << messages->Texts().join("\n").toStdString();
    const wf::TSkanword& sw = *game.Crossword;
    ASSERT_GT(sw.WordCount(), 0);
    Features f;
    f.width = sw.Width();
    f.height = sw.Height();
    std::string head;
    ASSERT_TRUE(wf::ReadFileToString(path, head, 1));
    f.version = static_cast<unsigned char>(head[28]);
    f.unite = sw.Template().Style.Addishen.CanUnite;
    f.sparePictures = sw.ClueStyle.EmptyOpr;
    f.background = !sw.Template().Style.Addishen.BackgroundPicture.empty();
    f.keyword = !sw.Template().KeywordCells.empty();
    std::map<std::pair<int, int>, int> load;
    for (int i = 0; i < sw.WordCount(); ++i) {
      const std::string answer = sw.WordAnswer(i), clue = sw.WordClue(i);
      SCOPED_TRACE(U(answer));
      EXPECT_TRUE(sw.Words.IsFilled(i));
      EXPECT_TRUE(sw.Words.HasClue(i));
      ASSERT_FALSE(clue.empty());
      EXPECT_EQ(answer.find_first_not_of(alphabet), std::string::npos);
      if (clue.rfind("&I", 0) == 0) {
        f.pictureClue = true;
        EXPECT_GE(sw.Template().Pictures().IndexOfName(clue.substr(2)), 0) << U(clue);
      } else {
        EXPECT_FALSE(wf::gen::ClueGivesAwayAnswer(answer, clue)) << U(clue);
      }
    }
    wf::TCoordList clueCells;
    sw.Template().ClueCellWords(clueCells);
    f.clueCells = clueCells.Count();
    for (int c = 0; c < clueCells.Count(); ++c) f.twoClueCells += clueCells.Strings(c).size() == 2;
    // Open cells: blanks joined to the border that carry no clue; the grid
    // leaves them unpainted, so a background picture shows there.
    game.Crossword->Template().MarkEnclosedBlanks();
    for (int y = 0; y < f.height; ++y)
      for (int x = 0; x < f.width; ++x) {
        f.blankCells += !sw.Template().IsLetterCell(x, y);
        f.openCells += !sw.Template().IsLetterCell(x, y) && !sw.Template().IsEnclosed(x, y);
      }
    shipped.push_back(f);
  }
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
