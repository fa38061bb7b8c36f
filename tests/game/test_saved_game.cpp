// Saving and resuming a game through the saved game file.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <csignal>
#include <filesystem>

#include "GameFixture.h"
#include "game/CrossGame.h"
#include "media/GraphCollection.h"
#include "platform/ProgramFolders.h"
#include "util/Global.h"
#include "util/Random.h"

namespace wf {
namespace {

using test::W;

// Fixture for tests that turn a game into bytes or a file and read it back into a second
// TCrossGame. StartTwoPlayer prepares players with known names, colours and kinds, so that their
// stored form can be written out by hand. Load points SaveFile at a file and resumes from it.
// Errors sent to ShownErrors arrive in the message recorder, where Msg helps to compare them with
// the expected text.
class SavedGameTest : public test::ScanwordGameTest {
 protected:
  // A two-player game against a strong computer, player 1 on turn.
  void StartTwoPlayer(TCrossGame& game) {
    // Mode and players are set before StartGame, because the computer's plan is drawn during the
    // start from the player kinds.
    game.TwoPlayerMode = 1;
    game.Player1.SetName(W("Дмитрий_10"));
    game.Player1.SetColour(5);
    game.Player2.SetName(W("Комп"));
    game.Player2.SetColour(2);
    game.Player2.Kind = kStrongComputer;
    game.CurrentPlayer = 1;
    ASSERT_TRUE(game.StartGame(crossword_, pictures_, wf::test::AskThroughMessages(), test::ShownErrors()));
  }

  bool Load(TCrossGame& game, const std::string& file) {
    game.SaveFile = file;
    return game.LoadGame(pictures_, wf::test::AskThroughMessages(), test::ShownErrors());
  }

  QString Msg(const char* utf8, const std::string& path) {
    return QString::fromUtf8(utf8).arg(QString::fromStdString(path));
  }
};

TEST_F(SavedGameTest, OnePlayerGameBeforeAnyAnswer) {
  TCrossGame game;
  ASSERT_TRUE(game.StartGame(crossword_, pictures_, wf::test::AskThroughMessages(), test::ShownErrors()));
  game.TimedGame = false;
  game.RunSeconds = 42;
  const std::string bytes = game.SavedGameBytes();
  // The seconds lie at bytes 18 to 21 and the length of the player block at 25 to 28, which is 0
  // for one player. The header is padded to 256 bytes; the length of the crossword path follows at
  // 256 and the path itself at 260.
  std::string expected = "WORDFIESTA" + std::string(8, '\0') + PackInt(42) + std::string(3, '\0') + PackInt(0);
  expected.resize(256, '\0');
  expected += PackInt(static_cast<std::int32_t>(crossword_.size())) + crossword_;
  // A word record is the answer's length in four bytes, the state and the automatic mark. No
  // answer is state 2. The explicit size 6 is needed because the literal starts with zero bytes
  // and would otherwise give an empty string.
  for (int i = 0; i < 8; ++i) expected += std::string("\0\0\0\0\2\0", 6);
  EXPECT_EQ(bytes, expected);
}

TEST_F(SavedGameTest, TwoPlayerGameLayout) {
  TCrossGame game;
  StartTwoPlayer(game);
  game.PlaceAnswer(0, W("кот"), false, kAnswerCertain);
  game.Player1.TimeUsed = 65;
  game.CurrentPlayer = 2;
  const std::string bytes = game.SavedGameBytes();
  // Byte 23 holds the two-player mode and byte 24 the player on turn.
  EXPECT_EQ(bytes[23], 1);
  EXPECT_EQ(bytes[24], 2);
  const std::size_t n = crossword_.size();
  // A player is stored with length-prefixed texts, here a name of 10 letters and an empty picture
  // reference, then the colour and the seconds used. That makes 29 bytes for this player and 23
  // for the second, whose name has 4 letters.
  const std::string p1 = std::string(1, '\0') + PackInt(10) + W("Дмитрий_10") + PackInt(0) + "\5" + PackInt(65) +
                         std::string(5, '\0');
  const std::string p2 = std::string(1, '\0') + PackInt(4) + W("Комп") + PackInt(0) + "\2" + PackInt(0) +
                         std::string("\0\3\0\0\0", 5);
  const std::string block = "\2" + p1 + p2;
  // The stored length covers the leading byte and both players: 1 + 29 + 23 = 53. The block stands
  // between the crossword path and the words.
  EXPECT_EQ(UnpackInt(bytes.substr(25, 4)), static_cast<std::int32_t>(block.size()));
  EXPECT_EQ(bytes.substr(260 + n, block.size()), block);
  // With two players a word record gains a last byte for the owner. Word 0 is certain (0), entered
  // by hand (0) and owned by player 1; the unanswered words have state 2 and owner 0.
  std::string words = PackInt(3) + W("кот") + std::string("\0\0\1", 3);
  for (int i = 1; i < 8; ++i) words += std::string("\0\0\0\0\2\0\0", 7);
  EXPECT_EQ(bytes.substr(260 + n + block.size()), words);
}

TEST_F(SavedGameTest, SaveResumeSaveKeepsEverythingButTheSeconds) {
  TCrossGame game;
  StartTwoPlayer(game);
  game.PlaceAnswer(0, W("кот"), false, kAnswerCertain);
  game.CurrentPlayer = 2;
  game.PlaceAnswer(6, W("реоб"), false, kAnswerCertain);
  game.PlaceAnswer(7, W("мнаа"), false, kAnswerDoubtful);
  game.PlaceAnswer(4, W("слон"), false, kAnswerDoubtful);  // completes the down words for player 2
  ASSERT_TRUE(game.AutoFilled(5));
  // This gives a word with the automatic mark but without an answer, a combination that could not
  // be worked out again from the letters and must come from the file.
  game.ClearAnswer(5);  // cleared again: no answer, state 2, the mark stays
  game.Player1.TimeUsed = 30;
  game.Player2.HintsTaken = 1;
  game.SaveFile = folder_.Path("game.sve");
  ASSERT_TRUE(game.SaveGame(test::ShownErrors()));

  TCrossGame resumed;
  // Seeded just before loading, so that the plan drawn there can be rebuilt further down.
  SeedRandom(5);
  ASSERT_TRUE(Load(resumed, game.SaveFile));
  EXPECT_EQ(resumed.Player1.Name, W("Дмитрий_10"));
  EXPECT_EQ(resumed.Player2.Kind, kStrongComputer);
  EXPECT_EQ(resumed.CurrentPlayer, 2);
  EXPECT_EQ(resumed.AnswerState(5), kNoAnswer);
  EXPECT_TRUE(resumed.AutoFilled(5));
  EXPECT_EQ(resumed.Owner(7), 2);
  // The letter grids of the resumed game must match its answers: к comes from the certain word 0
  // and м from the doubtful word 7.
  EXPECT_EQ(resumed.CertainLetter(1, 0), W("к")[0]);
  EXPECT_EQ(resumed.DoubtfulLetter(0, 3), W("м")[0]);
  // The computer plays from a plan drawn afresh.
  SeedRandom(5);
  // The same seed, level 3 and eight words must give the same plan, which shows that loading draws
  // it in this very way.
  EXPECT_EQ(resumed.Plan, BuildComputerPlan(3, 8));

  resumed.RunSeconds = 17;
  std::string again = resumed.SavedGameBytes();
  std::string first;
  ASSERT_TRUE(ReadFileToString(game.SaveFile, first, test::ShownErrors()));
  EXPECT_EQ(UnpackInt(again.substr(18, 4)), 17);
  // The seconds are the one field meant to differ. They are overwritten with the old four bytes,
  // so any other difference makes the comparison fail.
  again.replace(18, 4, first.substr(18, 4));
  EXPECT_EQ(again, first);
}

TEST_F(SavedGameTest, OnePlayerResumeKeepsClockHintsAndTimedFlag) {
  TCrossGame game;
  ASSERT_TRUE(game.StartGame(crossword_, pictures_, wf::test::AskThroughMessages(), test::ShownErrors()));
  game.PlaceAnswer(6, W("реоб"), false, kAnswerCertain);
  game.HintsTaken = 2;
  game.SavedSeconds = 70000;
  game.RunSeconds = 5;
  game.TimedGame = false;
  game.SaveFile = folder_.Path("one.sve");
  ASSERT_TRUE(game.SaveGame(test::ShownErrors()));
  TCrossGame resumed;
  ASSERT_TRUE(Load(resumed, game.SaveFile));
  // Earlier and current seconds are stored as one sum, 70000 + 5, and come back as SavedSeconds
  // while the new run starts from zero. The value is above 65535, so a two-byte field could not
  // hold it.
  EXPECT_EQ(resumed.SavedSeconds, 70005);
  EXPECT_EQ(resumed.ElapsedSeconds(), 70005);
  EXPECT_EQ(resumed.HintsTaken, 2);
  EXPECT_FALSE(resumed.TimedGame);
  EXPECT_EQ(resumed.TwoPlayerMode, 0);
  EXPECT_EQ(resumed.Answer(6), W("реоб"));
  EXPECT_TRUE(resumed.Plan.empty());
  EXPECT_TRUE(messages_->Texts().isEmpty());
}

TEST_F(SavedGameTest, DamagedFilesGiveTheirMessages) {
  TCrossGame game;
  ASSERT_TRUE(game.StartGame(crossword_, pictures_, wf::test::AskThroughMessages(), test::ShownErrors()));
  std::string good = game.SavedGameBytes();

  std::string wrongMagic = good;
  wrongMagic.replace(0, 4, "WORT");
  const std::string missing = folder_.Path("gone.crg");
  // The path's length is packed anew with the path, so the word records are still found and the
  // missing crossword is the sole damage.
  std::string missingCrossword = good.substr(0, 256) + PackInt(static_cast<std::int32_t>(missing.size())) + missing +
                                 good.substr(260 + crossword_.size());
  // Word 0 has three cells; its record holds an answer of 100 letters.
  const std::size_t firstWord = 260 + crossword_.size();
  // Confirms that the offset really hits the record of word 0, whose answer is still empty, before
  // a longer one is put in its place.
  ASSERT_EQ(UnpackInt(good.substr(firstWord, 4)), 0);
  // Length and letters agree with each other, so the record can be read; what is wrong is that 100
  // letters do not fit into three cells.
  std::string longAnswer = good.substr(0, firstWord) + PackInt(100) + std::string(100, W("к")[0]) + good.substr(firstWord + 4);
  struct Case {
    const char* name;
    std::string data;
    QStringList messages;
  };
  const std::string sve = folder_.Path("bad.sve");
  const Case cases[] = {
      {"truncated", good.substr(0, good.size() - 1), {Msg("Ошибка формата файла %1", sve)}},
      {"header only", good.substr(0, 100), {Msg("Ошибка формата файла %1", sve)}},
      {"wrong magic", wrongMagic, {Msg("Ошибка формата файла %1", sve)}},
      {"answer longer than its word", longAnswer, {Msg("Ошибка формата файла %1", sve)}},
      {"missing crossword", missingCrossword, {Msg("Не могу открыть файл %1!", missing), Msg("Ошибка формата файла %1", sve)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteStringToFile(sve, c.data, test::ShownErrors()));
    // Messages of the previous case are dropped, so the comparison sees those of this load alone.
    messages_->Clear();
    TCrossGame resumed;
    EXPECT_FALSE(Load(resumed, sve));
    EXPECT_EQ(messages_->Texts(), c.messages);
  }

  messages_->Clear();
  TCrossGame nothing;
  EXPECT_FALSE(Load(nothing, folder_.Path("no such.sve")));
  EXPECT_FALSE(Load(nothing, ""));
  EXPECT_TRUE(messages_->Texts().isEmpty()) << "a missing file fails silently";
}

// A write that fails part-way (here: the file size limit) must leave the
// previous saved game as it was.
TEST_F(SavedGameTest, FailedSaveKeepsThePreviousFile) {
  // The first save succeeds and its bytes are kept for comparison. The answer placed afterwards
  // changes the content, so even a partly overwritten file would be noticed.
  TCrossGame game;
  ASSERT_TRUE(game.StartGame(crossword_, pictures_, wf::test::AskThroughMessages(), test::ShownErrors()));
  game.SaveFile = folder_.Path("keep.sve");
  ASSERT_TRUE(game.SaveGame(test::ShownErrors()));
  std::string before;
  ASSERT_TRUE(ReadFileToString(game.SaveFile, before, test::ShownErrors()));

  game.PlaceAnswer(0, W("кот"), false, kAnswerCertain);
  bool saved = true;
  {
    // A saved game is longer than its 256-byte header, so a limit of 100 bytes stops the write in
    // the middle. The limit applies to the whole process and is held only for this block; the
    // result is carried out of it so that the checks run without the limit.
    wf::test::ScopedFileSizeLimit limit(100);
    ASSERT_TRUE(limit.Active());
    saved = game.SaveGame(test::ShownErrors());
  }

  EXPECT_FALSE(saved);
  EXPECT_EQ(messages_->Texts(), QStringList{Msg("Ошибка записи в файл %1", game.SaveFile)});
  std::string after;
  ASSERT_TRUE(ReadFileToString(game.SaveFile, after, test::ShownErrors()));
  EXPECT_EQ(after, before);
  // The pattern also matches names that begin with keep.sve and go on, hidden ones included, so a
  // count of one means that just the saved game is there.
  EXPECT_EQ(QDir(QString::fromStdString(folder_.Root())).entryList(QStringList{"keep.sve*"}, QDir::Files | QDir::Hidden).size(), 1)
      << "no half-written file is left behind";
}

TEST_F(SavedGameTest, SaveIntoAPathThatCannotBeAFolderFails) {
  TCrossGame game;
  ASSERT_TRUE(game.StartGame(crossword_, pictures_, wf::test::AskThroughMessages(), test::ShownErrors()));
  ASSERT_TRUE(WriteStringToFile(folder_.Path("plain"), "a file, not a folder", test::ShownErrors()));
  game.SaveFile = folder_.Path("plain/game.sve");
  EXPECT_FALSE(game.SaveGame(test::ShownErrors()));
  EXPECT_EQ(messages_->Texts(), QStringList{Msg("Ошибка записи в файл %1", game.SaveFile)});
  // The failed save must not clear the way by replacing the plain file with a folder.
  std::string kept;
  ASSERT_TRUE(ReadFileToString(folder_.Path("plain"), kept, test::ShownErrors()));
  EXPECT_EQ(kept, "a file, not a folder");
}

TEST_F(SavedGameTest, SaveIntoReadOnlyFolderKeepsTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  TCrossGame game;
  ASSERT_TRUE(game.StartGame(crossword_, pictures_, wf::test::AskThroughMessages(), test::ShownErrors()));
  const std::string dir = folder_.Path("ro");
  std::filesystem::create_directory(dir);
  game.SaveFile = dir + "/game.sve";
  ASSERT_TRUE(game.SaveGame(test::ShownErrors()));
  std::string before;
  ASSERT_TRUE(ReadFileToString(game.SaveFile, before, test::ShownErrors()));
  // Without write permission no entry can be created or renamed in the folder, though game.sve
  // itself could still be opened for writing. The expected failure thus rests on the save needing
  // a new file beside the old one.
  std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  game.PlaceAnswer(0, W("кот"), false, kAnswerCertain);
  EXPECT_FALSE(game.SaveGame(test::ShownErrors()));
  // Write permission is given back at once, so that the folder and its content can be removed
  // later.
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
  std::string after;
  ASSERT_TRUE(ReadFileToString(game.SaveFile, after, test::ShownErrors()));
  EXPECT_EQ(after, before);
}

// A saved game naming its crossword by `stored` instead of the path it was
// started with.
std::string WithCrosswordPath(const std::string& bytes, const std::string& started, const std::string& stored) {
  // The first 256 bytes stay, the length is packed for the new path, and the tail starts after the
  // old one: at 280 if `started` has 20 characters. `started` must be the very path stored in
  // `bytes`, or the word records would be cut at the wrong place.
  return bytes.substr(0, 256) + PackInt(static_cast<std::int32_t>(stored.size())) + stored +
         bytes.substr(260 + started.size());
}

TEST_F(SavedGameTest, CrosswordPathIsFoundBesideTheSaveThenInTheCrosswordFolder) {
  // Two crosswords of one name: one beside the saved game, one in cross/ of
  // the program folder, told apart by their word counts.
  const std::string saves = folder_.Path("saves"), cross = folder_.Path("cross");
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(saves + "/sub")) && QDir().mkpath(QString::fromStdString(cross)));
  ASSERT_TRUE(test::WriteScanword(saves + "/sub/a.crg", test::SmallGrid(), test::SmallGridArrows()));
  ASSERT_TRUE(test::WriteScanword(cross + "/a.crg", {"#кот"}, {{1, 0, 3u << 3}}));
  ASSERT_TRUE(test::WriteScanword(cross + "/only.crg", {"#кот"}, {{1, 0, 3u << 3}}));
  TCrossGame game;
  ASSERT_TRUE(game.StartGame(crossword_, pictures_, wf::test::AskThroughMessages(), test::ShownErrors()));
  const std::string bytes = game.SavedGameBytes();
  const std::string sve = saves + "/game.sve";
  // Started from another working folder, as the game may be.
  const std::filesystem::path before = std::filesystem::current_path();
  // The working folder belongs to the whole process, so it is remembered before and set back at
  // the end. Here it is the folder above saves, which makes a lookup relative to it give a
  // different result from one beside the saved game.
  std::filesystem::current_path(folder_.Root());

  const struct {
    const char* stored;
    int words;  // 0: does not load
    std::string message;
  } cases[] = {
      {"sub/a.crg", 8, ""},                        // beside the saved game first
      {"only.crg", 1, ""},                         // then in cross/
      {"small.crg", 0, saves + "/small.crg"},      // not the working folder
      {"/dev/zero", 0, "/dev/zero"},               // absolute, but no regular file
      {"", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // The bytes always carry the records of eight words. For only.crg, with its single word, the
    // first record is enough and the remaining ones do not prevent loading.
    ASSERT_TRUE(WriteStringToFile(sve, WithCrosswordPath(bytes, crossword_, c.stored), test::ShownErrors()));
    messages_->Clear();
    TCrossGame resumed;
    EXPECT_EQ(Load(resumed, sve), c.words != 0);
    if (c.words != 0) {
      EXPECT_EQ(resumed.WordCount(), c.words);
      // The resolved location is used for reading only. Keeping the stored form lets a saved game
      // and its crossword be moved together.
      EXPECT_EQ(resumed.CrosswordFile, c.stored) << "saved again as it was stored";
    } else if (!c.message.empty()) {
      // The first message names the path that was tried, so a relative name appears with the
      // folder of the saved game in front.
      EXPECT_EQ(messages_->Texts(), QStringList({Msg("Не могу открыть файл %1!", c.message), Msg("Ошибка формата файла %1", sve)}));
    }
  }
  // An absolute path stays as it is.
  ASSERT_TRUE(WriteStringToFile(sve, bytes, test::ShownErrors()));
  TCrossGame resumed;
  EXPECT_TRUE(Load(resumed, sve));
  // Nothing has been played since loading, so saving must give back the same bytes, path and
  // seconds included.
  EXPECT_EQ(resumed.SavedGameBytes(), bytes);
  std::filesystem::current_path(before);
}

}  // namespace
}  // namespace wf
