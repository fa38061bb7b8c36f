// crgtool score and resave over saved games made by the game itself.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "GameFixture.h"
#include "game/CrossGame.h"
#include "media/GraphCollection.h"
#include "platform/ProgramFolders.h"
#include "util/Global.h"

namespace wf {
namespace {

using test::W;

// Runs the real tool as a separate process, so a test sees only its exit code and the JSON on its
// standard output. The games are saved into the same temporary folder the tool runs in.
class CrgtoolGameTest : public test::ScanwordGameTest {
 protected:
  // Runs crgtool in the test folder; returns its exit code and parsed output.
  int Run(const QStringList& args, QJsonObject& out) {
    QProcess p;
    p.setWorkingDirectory(QString::fromStdString(folder_.Root()));
    // setProcessEnvironment replaces the whole environment, so the copy of the system's one keeps
    // what the tool inherits otherwise, with just the program folder redirected to the test's own.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("WF_PROGRAM_DIR", QString::fromStdString(folder_.Root()));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(WF_CRGTOOL), args);
    // ASSERT macros need a function returning void, so a timeout after 30 seconds is recorded here
    // and the method goes on.
    EXPECT_TRUE(p.waitForFinished(30000));
    // Output that is not valid JSON gives an empty object. out is replaced on each call, so
    // nothing from an earlier run remains in it.
    out = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    return p.exitCode();
  }
};

TEST_F(CrgtoolGameTest, ScoresAOnePlayerGameWithARelativeCrosswordPath) {
  TCrossGame game;
  ASSERT_TRUE(game.StartGame(folder_.Path("small.crg"), pictures_, wf::test::AskThroughMessages(), test::ShownErrors()));
  game.CrosswordFile = "small.crg";  // as a game started from the current folder stores it
  game.PlaceAnswer(0, W("кот"), false, kAnswerCertain);
  game.PlaceAnswer(4, W("слон"), false, kAnswerDoubtful);
  game.PlaceAnswer(6, W("жжжж"), false, kAnswerCertain);
  game.HintsTaken = 1;
  game.SavedSeconds = 230;
  game.SaveFile = folder_.Path("one.sve");
  ASSERT_TRUE(game.SaveGame(test::ShownErrors()));

  QJsonObject out;
  ASSERT_EQ(Run({"score", "one.sve"}, out), 0);
  EXPECT_TRUE(out["loaded"].toBool());
  EXPECT_TRUE(out["messages"].toArray().isEmpty());
  EXPECT_FALSE(out["twoPlayer"].toBool());
  EXPECT_TRUE(out["timed"].toBool());
  EXPECT_EQ(out["elapsed"].toInt(), 230);
  EXPECT_EQ(out["hints"].toInt(), 1);
  EXPECT_EQ(out["current"].toInt(), 0);
  // The sum is -50, so a negative total has to come through the JSON intact.
  EXPECT_EQ(out["expected"].toInt(), 20 * 2 + 10 - 100);
  const QJsonArray words = out["words"].toArray();
  ASSERT_EQ(words.size(), 8);
  EXPECT_EQ(words[4].toObject()["state"].toInt(), 1);
  EXPECT_EQ(words[4].toObject()["answer"].toString(), QString::fromUtf8("слон"));
  // Word 5 runs down through (0, 1), (0, 2) and (0, 3). Words 4 and 6 fill the first two of these
  // cells, but nothing fills the third, so the word is not completed by its crossings.
  EXPECT_EQ(words[5].toObject()["auto"].toBool(), false);
  const QJsonArray answers = out["answers"].toArray();
  ASSERT_EQ(answers.size(), 8);
  EXPECT_EQ(answers[0].toObject()["class"].toString(), "certainRight");
  EXPECT_EQ(answers[4].toObject()["class"].toString(), "doubtfulRight");
  EXPECT_EQ(answers[6].toObject()["class"].toString(), "certainWrong");
  EXPECT_EQ(answers[7].toObject()["class"].toString(), "none");
  // The text is the correct answer from the crossword, not the жжжж that was placed.
  EXPECT_EQ(answers[6].toObject()["text"].toString(), QString::fromUtf8("реоб"));
  const QString report = out["report"].toString();
  EXPECT_TRUE(report.startsWith(QString::fromUtf8("Всего очков: \t\t\t")));
  // The 230 saved seconds print as 3 minutes 50 seconds.
  EXPECT_TRUE(report.endsWith(QString::fromUtf8("\t\t3 мин. 50 сек.\r\nШтраф за просрочку времени: \t70 очков")));
  EXPECT_TRUE(out["two"].isNull());
}

TEST_F(CrgtoolGameTest, ScoresATwoPlayerGameAndResavesItByteForByte) {
  TCrossGame game;
  game.TwoPlayerMode = 1;
  game.CurrentPlayer = 1;
  game.Player2.Kind = kNormalComputer;
  ASSERT_TRUE(game.StartGame(folder_.Path("small.crg"), pictures_, wf::test::AskThroughMessages(), test::ShownErrors()));
  game.PlaceAnswer(0, W("кот"), false, kAnswerCertain);
  // An answer is credited to the current player, so the switch must come before word 7 is placed.
  game.CurrentPlayer = 2;
  game.PlaceAnswer(7, W("мнаа"), false, kAnswerDoubtful);
  game.Player1.TimeUsed = 200;
  game.SaveFile = folder_.Path("two.sve");
  ASSERT_TRUE(game.SaveGame(test::ShownErrors()));

  QJsonObject out;
  ASSERT_EQ(Run({"score", "two.sve"}, out), 0);
  EXPECT_TRUE(out["twoPlayer"].toBool());
  EXPECT_EQ(out["current"].toInt(), 2);
  EXPECT_EQ(out["report"].toString(), "");
  // This equals the score of player 2, whose turn it is: 4 letters plus 10 for a doubtful right
  // answer.
  EXPECT_EQ(out["expected"].toInt(), 10 + 4);
  const QJsonObject two = out["two"].toObject();
  // Player 1 gets 3 letters of кот plus 20 for a certain right answer, less 40 for 200 seconds of
  // play, which makes -17. Player 2 used no time and has 14.
  EXPECT_EQ(two["score"].toArray(), (QJsonArray{3 + 20 - 40, 4 + 10}));
  EXPECT_EQ(two["certainRight"].toArray(), (QJsonArray{1, 0}));
  EXPECT_EQ(two["doubtfulRight"].toArray(), (QJsonArray{0, 1}));
  EXPECT_EQ(two["time"].toArray(), (QJsonArray{200, 0}));
  EXPECT_EQ(two["penalty"].toArray(), (QJsonArray{-40, 0}));

  ASSERT_EQ(Run({"resave", "two.sve", "again.sve"}, out), 0);
  EXPECT_TRUE(out["saved"].toBool());
  std::string first, again;
  ASSERT_TRUE(ReadFileToString(folder_.Path("two.sve"), first, test::ShownErrors()));
  ASSERT_TRUE(ReadFileToString(folder_.Path("again.sve"), again, test::ShownErrors()));
  // Equal bytes mean that loading kept everything that saving writes, including the current player
  // and the times.
  EXPECT_EQ(again, first);
}

TEST_F(CrgtoolGameTest, ReportsADamagedFile) {
  ASSERT_TRUE(WriteStringToFile(folder_.Path("bad.sve"), "WORDFIEST", test::ShownErrors()));
  QJsonObject out;
  EXPECT_EQ(Run({"score", "bad.sve"}, out), 1);
  EXPECT_FALSE(out["loaded"].toBool());
  EXPECT_EQ(out["messages"].toArray(), (QJsonArray{QString::fromUtf8("Ошибка формата файла bad.sve")}));
  // Cut in the last word record: the crossword loads, the game does not.
  TCrossGame game;
  ASSERT_TRUE(game.StartGame(crossword_, pictures_, wf::test::AskThroughMessages(), test::ShownErrors()));
  const std::string bytes = game.SavedGameBytes();
  // Dropping a single byte is enough to make the load fail.
  ASSERT_TRUE(WriteStringToFile(folder_.Path("cut.sve"), bytes.substr(0, bytes.size() - 1), test::ShownErrors()));
  EXPECT_EQ(Run({"score", "cut.sve"}, out), 1);
  EXPECT_EQ(out["messages"].toArray(), (QJsonArray{QString::fromUtf8("Ошибка формата файла cut.sve")}));
  EXPECT_TRUE(out["words"].toArray().isEmpty()) << "a game that failed to load is not shown half-built";
  EXPECT_EQ(Run({"resave", "bad.sve", "out.sve"}, out), 1);
  EXPECT_FALSE(out["saved"].toBool());
  QJsonObject none;
  // A command without its file name ends with code 2, apart from code 1 for a file that does not
  // load.
  EXPECT_EQ(Run({"score"}, none), 2);
}

}  // namespace
}  // namespace wf
