// One game on a real scanword file: states, automatic completion, grids and
// masks, computer turns, clock, scoring figures and drawing of letters.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>

#include "GameFixture.h"
#include "crossword/CrosswordFile.h"
#include "crossword/CrosswordFixture.h"
#include "game/CrossGame.h"
#include "media/GraphCollection.h"
#include "platform/Clock.h"
#include "platform/ProgramFolders.h"
#include "util/Global.h"
#include "util/Random.h"

namespace wf {
namespace {

using test::W;

// Fixture built on the shared scanword fixture, which supplies the crossword path, the pictures, a
// temporary folder and the message recorder. A test creates its own TCrossGame, sets beforehand
// what the start reads, such as the player kinds, and then drives the game through PlaceAnswer,
// ClearAnswer and PassTurn. The checks read the word states and what follows from them: letter
// grids, masks, completed crossing words and scores. Words are addressed by index: 0, 4, 6 and 7
// run across rows 0 to 3, while 1, 2, 3 and 5 run down.
class GameTest : public test::ScanwordGameTest {
 protected:
  // Returns void because the ASSERT macros leave a function with a plain return. The check for
  // eight words guards the fixed word indexes used in the tests.
  void Start(TCrossGame& game) {
    ASSERT_TRUE(game.StartGame(crossword_, pictures_, wf::test::AskThroughMessages(), test::ShownErrors()));
    ASSERT_EQ(game.WordCount(), 8);
  }
};

TEST_F(GameTest, NewGameHasNoAnswers) {
  TCrossGame game;
  Start(game);
  EXPECT_EQ(game.CrosswordFile, crossword_);
  EXPECT_EQ(game.HintsTaken, 0);
  EXPECT_EQ(game.CurrentPlayer, 0);
  EXPECT_TRUE(game.TimedGame);
  for (int i = 0; i < game.WordCount(); ++i) {
    // A value-initialised WordState equals an unanswered word, and a WordMask built from a size
    // alone holds that many empty cells. The mask therefore has one cell per letter even when
    // nothing is entered.
    EXPECT_EQ(game.WordStates[static_cast<std::size_t>(i)], WordState{}) << i;
    EXPECT_EQ(game.Mask(i), WordMask(game.WordCells(i).size())) << i;
  }
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y) {
      EXPECT_EQ(game.CertainLetter(x, y), ' ');
      EXPECT_EQ(game.DoubtfulLetter(x, y), ' ');
    }
  // W gives text with one byte per letter, as the game stores it, so W("л")[0] in the tests below
  // is a whole letter and not half of a UTF-8 pair.
  EXPECT_EQ(game.CorrectAnswer(1), W("клен"));
  const TClueLayout& clues = game.Crossword->ClueLayout();
  ASSERT_EQ(clues.cells.Count(), 1);
  EXPECT_EQ(clues.cells.Words(0).size(), 2u) << "the clue cell defines a down and an across word";
  EXPECT_GE(clues.blocks.Count(), 1);
  EXPECT_TRUE(messages_->Texts().isEmpty());
}

TEST_F(GameTest, IndexesOutsideTheListReadAsNoAnswerAndWriteNothing) {
  TCrossGame game;
  Start(game);
  const auto before = game.WordStates;
  // With eight words the valid indexes are 0 to 7, so 8 is the first one past the end.
  for (int i : {-1, 8, 1000}) {
    EXPECT_EQ(game.AnswerState(i), kNoAnswer);
    EXPECT_FALSE(game.AutoFilled(i));
    EXPECT_EQ(game.Owner(i), 0);
    EXPECT_EQ(game.Answer(i), "");
    game.SetAnswerState(i, kAnswerCertain);
    game.SetAutoFilled(i, true);
    game.SetOwner(i, 1);
    game.SetAnswer(i, "x");
    game.PlaceAnswer(i, "x", false, kAnswerCertain);
  }
  // Comparing the whole list also shows that a write with a bad index did not land on some other
  // word.
  EXPECT_EQ(game.WordStates, before);
}

TEST_F(GameTest, LastAcrossAnswerCompletesEveryDownWordWithItsStateAndOwner) {
  TCrossGame game;
  Start(game);
  game.TwoPlayerMode = 1;
  game.CurrentPlayer = 1;
  // Rows 0, 1 and 2 are filled here. The down words still lack their letter in row 3, so none of
  // them may be completed yet.
  for (int w : {0, 4, 6}) game.PlaceAnswer(w, game.CorrectAnswer(w), false, kAnswerCertain);
  for (int w : {1, 2, 3, 5}) EXPECT_EQ(game.AnswerState(w), kNoAnswer) << w;

  game.CurrentPlayer = 2;
  // Row 3 supplies the last letter of four down words at once; column 1, for example, now reads к,
  // л, е, н, which is word 1. The completed words take the state and the player of this last
  // answer, so they are doubtful and belong to player 2, although player 1 entered their other
  // letters as certain.
  game.PlaceAnswer(7, game.CorrectAnswer(7), false, kAnswerDoubtful);
  for (int w : {1, 2, 3, 5}) {
    SCOPED_TRACE(w);
    EXPECT_EQ(game.AnswerState(w), kAnswerDoubtful);
    EXPECT_TRUE(game.AutoFilled(w));
    EXPECT_EQ(game.Owner(w), 2);
    EXPECT_EQ(game.Answer(w), game.CorrectAnswer(w));
  }
  // The mark is for words filled in by the game, so the row entered by hand does not get it, and
  // rows answered earlier keep their owner.
  EXPECT_FALSE(game.AutoFilled(7));
  EXPECT_EQ(game.Owner(0), 1);
  // Letters of the doubtful row and the completed columns: the certain grid keeps
  // the rows answered as certain, the column letters of row 3 stay doubtful.
  EXPECT_EQ(game.CertainLetter(1, 1), W("л")[0]);
  EXPECT_EQ(game.DoubtfulLetter(0, 3), W("м")[0]);
  EXPECT_EQ(game.CertainLetter(0, 3), ' ');

  // Clearing an automatically completed word keeps the mark and completes nothing.
  game.ClearAnswer(2);
  EXPECT_EQ(game.AnswerState(2), kNoAnswer);
  EXPECT_EQ(game.Owner(2), 0);
  EXPECT_EQ(game.Answer(2), "");
  EXPECT_TRUE(game.AutoFilled(2));
  // Certain are the rows 0, 4 and 6. Doubtful are word 7 and the completed words 1, 3 and 5,
  // because word 2 was cleared and no longer counts. The total stays at 8 whatever is answered.
  const auto counts = game.AnswerCounts();
  EXPECT_EQ(counts.certain, 3);
  EXPECT_EQ(counts.doubtful, 4);
  EXPECT_EQ(counts.words, 8);
}

TEST_F(GameTest, CompletionTakesDoubtfulLettersWhereNoCertainOne) {
  TCrossGame game;
  Start(game);
  // Word 5 (down at (0,1), "срм") crosses rows 1, 2 and 3.
  game.PlaceAnswer(4, game.CorrectAnswer(4), false, kAnswerDoubtful);
  game.PlaceAnswer(6, W("жжжж"), false, kAnswerCertain);
  game.PlaceAnswer(7, game.CorrectAnswer(7), false, kAnswerCertain);
  // Word 5 takes с from the doubtful row 1, and ж and м from the certain rows 2 and 3. Its state
  // follows the answer that completed it, so it is certain in spite of the doubtful first letter.
  // Measured against "срм" it is wrong: completion copies what the crossing words hold, not the
  // solution.
  EXPECT_EQ(game.Answer(5), W("сжм"));
  EXPECT_EQ(game.AnswerState(5), kAnswerCertain);
  EXPECT_EQ(game.ClassOf(5), WordClass::CertainWrong);
}

TEST_F(GameTest, DisagreeingCertainAnswersEarlierWordWins) {
  // Both orders of entry are tried, since the outcome must depend on the word index and not on
  // which answer came last.
  for (const bool downFirst : {false, true}) {
    SCOPED_TRACE(downFirst);
    TCrossGame game;
    Start(game);
    // Words 0 ("кот") and 1 ("клен") share the cell (1, 0).
    if (downFirst) game.PlaceAnswer(1, W("жлен"), false, kAnswerCertain);
    game.PlaceAnswer(0, W("кот"), false, kAnswerCertain);
    if (!downFirst) game.PlaceAnswer(1, W("жлен"), false, kAnswerCertain);
    // The lower index takes the certain grid, so к of word 0 stands there. The losing ж of word 1
    // is not dropped but kept in the doubtful grid.
    EXPECT_EQ(game.CertainLetter(1, 0), W("к")[0]);
    EXPECT_EQ(game.DoubtfulLetter(1, 0), W("ж")[0]);
    const WordMask down = game.Mask(1), across = game.Mask(0);
    ASSERT_GE(down.size(), 2u);
    // Both words show the shared cell as a conflict with the winning letter, even word 1, which
    // was entered with ж. Its next cell is not contested and stays plainly certain.
    EXPECT_EQ(down[0], (MaskCell{mkConflict, W("к")[0]}));
    EXPECT_EQ(down[1], (MaskCell{mkCertain, W("л")[0]}));
    EXPECT_EQ(across.front(), (MaskCell{mkConflict, W("к")[0]}));
  }
}

TEST_F(GameTest, MaskWithoutOwnAnswerShowsCrossingLettersAndChangesNothing) {
  TCrossGame game;
  Start(game);
  game.TwoPlayerMode = 1;
  game.CurrentPlayer = 1;
  game.PlaceAnswer(4, game.CorrectAnswer(4), false, kAnswerDoubtful);  // "слон" through (1,1)
  game.PlaceAnswer(1, W("клен"), false, kAnswerCertain);
  // The turn is handed over before the snapshot. If the mask were worked out by removing and
  // re-entering the answer, word 1 would come back owned by player 2 and the comparison of states
  // would fail.
  game.CurrentPlayer = 2;
  const auto states = game.WordStates;
  const auto certain = game.CertainLetters;
  // Of word 1 only (1,1) is held by a crossing answer (doubtful "л").
  EXPECT_EQ(game.MaskWithoutOwnAnswer(1), (WordMask{{}, {mkDoubtful, W("л")[0]}, {}, {}}));
  // Word 2 has no answer of its own to leave out, so the two masks must agree.
  EXPECT_EQ(game.MaskWithoutOwnAnswer(2), game.Mask(2));
  EXPECT_EQ(game.WordStates, states);
  EXPECT_EQ(game.CertainLetters, certain);
}

TEST_F(GameTest, AdvertisingPicturesFillEmptyClueBlocks) {
  struct Case {
    int pictures;
    std::string names;
  };
  // One picture and two pictures both give the single base name, while three add the numbered
  // names rekl_0 to rekl_2. The template then holds as many pictures as there are names: 0, 1, 1
  // and 4 for the four cases.
  for (const Case& c : {Case{0, ""}, Case{1, "rekl|"}, Case{2, "rekl|"}, Case{3, "rekl|rekl_0|rekl_1|rekl_2|"}}) {
    SCOPED_TRACE(c.pictures);
    TGraphCollection pictures;
    for (int p = 0; p < c.pictures; ++p) pictures.AddEmpty("ad" + std::to_string(p), 1, 8, 8);
    TCrossGame game;
    ASSERT_TRUE(game.StartGame(crossword_, pictures, wf::test::AskThroughMessages(), test::ShownErrors()));
    EXPECT_TRUE(game.Crossword->ClueStyle.EmptyOpr);
    EXPECT_EQ(game.Crossword->ClueStyle.EmptyOprFileName, c.names);
    EXPECT_EQ(game.Crossword->Template().Pictures().Count(), c.pictures == 0 ? 0 : (c.pictures > 2 ? 4 : 1));
    EXPECT_TRUE(game.Crossword->LetterStyle.NoPaint);
    EXPECT_FALSE(game.Crossword->ClueStyle.NoPaint);
  }
  // Names brought by the crossword file stay.
  const std::string own = folder_.Path("own.crg");
  // The last argument puts a picture name into the crossword file itself. The collection is not
  // empty, so the start has a picture it could offer and must still leave "pic|" alone.
  ASSERT_TRUE(test::WriteScanword(own, test::SmallGrid(), test::SmallGridArrows(), "pic|"));
  TGraphCollection pictures;
  pictures.AddEmpty("ad", 1, 8, 8);
  TCrossGame game;
  ASSERT_TRUE(game.StartGame(own, pictures, wf::test::AskThroughMessages(), test::ShownErrors()));
  EXPECT_EQ(game.Crossword->ClueStyle.EmptyOprFileName, "pic|");
}

TEST_F(GameTest, ClueAreasOnlyWhereClueCellsMayBeMerged) {
  const std::string separate = folder_.Path("separate.crg");
  // The final false forbids merging of clue cells. The clue cell is still found, but no block is
  // built from it, whereas the usual test file gives at least one.
  ASSERT_TRUE(test::WriteScanword(separate, test::SmallGrid(), test::SmallGridArrows(), "", false));
  TCrossGame game;
  ASSERT_TRUE(game.StartGame(separate, pictures_, wf::test::AskThroughMessages(), test::ShownErrors()));
  EXPECT_EQ(game.Crossword->ClueLayout().cells.Count(), 1);
  EXPECT_EQ(game.Crossword->ClueLayout().blocks.Count(), 0);
}

TEST_F(GameTest, StartRefusesMissingDamagedAndOtherKindsOfFilesAndSaysWhyItself) {
  // Empty data means that nothing is written, which is how the missing file gets a path without
  // existing.
  const auto file = [&](const char* name, const std::string& data) {
    const std::string path = folder_.Path(name);
    EXPECT_TRUE(data.empty() || WriteStringToFile(path, data, test::ShownErrors()));
    return path;
  };
  TCrosswordFileParts classic;
  classic.kind = kKindClassic;
  classic.width = classic.height = 3;
  std::string good;
  ASSERT_TRUE(ReadFileToString(crossword_, good, test::ShownErrors()));
  const std::string missing = file("none.crg", "");
  const std::string junk = file("junk.crg", "not a crossword at all");
  const std::string other = file("classic.crg", EncodeCrosswordFile(classic));
  const std::string cut = file("cut.crg", good.substr(0, 80));
  // The template text follows the header and the dictionary name; "9" is no template kind.
  std::string badTemplate = good;
  // Bytes 12 to 15 of the header hold the length of the dictionary name, so the header size plus
  // that length is the position of the first template character. With a name of 5 bytes it would
  // lie 5 bytes after the header. The rest of the file stays valid, so the refusal comes from the
  // template alone.
  badTemplate[kCrosswordHeaderSize + static_cast<std::size_t>(UnpackInt(good.substr(12, 4)))] = '9';
  const std::string damaged = file("template.crg", badTemplate);
  struct Case {
    std::string path;
    QStringList messages;
  };
  const auto text = [](const char* utf8, const std::string& path) {
    return QString::fromUtf8(utf8).arg(QString::fromStdString(path));
  };
  const Case cases[] = {
      {missing, {text("Не могу открыть файл %1!", missing)}},
      {junk, {text("Ошибка формата файла %1", junk)}},
      {other, {text("Кроссворд %1 не является сканвордом: играть можно только в сканворды!", other)}},
      {cut, {text("Ошибка формата файла %1", cut)}},
      // The template's own error, then the file named once.
      {damaged, {QString::fromUtf8("Несовместимый тип шаблона!"), text("Ошибка формата файла %1", damaged)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    TCrossGame game;
    // A separate list is used instead of ShownErrors, so that what StartGame reports can be told
    // apart from anything it would show on its own.
    Errors errors;
    EXPECT_FALSE(game.StartGame(c.path, pictures_, wf::test::AskThroughMessages(), errors));
    EXPECT_EQ(Texts(errors), c.messages);
    EXPECT_TRUE(messages_->Texts().isEmpty());  // the game shows nothing itself
  }
}

TEST_F(GameTest, ErrorsBeforeTheLoadersQuestionAreShownBeforeItIsAsked) {
  // No style file, and a word record that clashes with the letters in place.
  ASSERT_TRUE(QFile::remove(QString::fromStdString(folder_.Path("default.st2"))));
  TCrosswordFileParts parts = CrosswordFileParts(*test::Build(test::SmallSource()));
  // The record is decoded, changed and encoded again, so it stays well formed and only its letters
  // clash with those in the grid.
  TCrosswordWord clash = DecodeWordRecord(parts.records[2]);
  clash.answer = W("ЖУК");
  parts.records[2] = EncodeWordRecord(clash);
  const std::string path = folder_.Path("clash.crg");
  ASSERT_TRUE(WriteStringToFile(path, EncodeCrosswordFile(parts), test::ShownErrors()));
  TCrossGame game;
  Errors errors;
  // AskUnplacedWord gets the same list that StartGame fills, which lets it show and empty the
  // pending errors before it asks. With two lists the style error would stay behind in the second
  // one and miss its place ahead of the question. Neither problem stops the start.
  ASSERT_TRUE(game.StartGame(path, pictures_, AskUnplacedWord(*messages_, errors), errors));
  EXPECT_TRUE(errors.empty());  // the question showed them first
  ASSERT_EQ(messages_->Entries().size(), 2u);
  EXPECT_EQ(messages_->Texts()[0], FormatMsg(msg::kStyleReadError, {QString::fromStdString(folder_.Path("default.st2"))}));
  EXPECT_EQ(messages_->Entries()[1].kind, ScriptedMessages::Kind::Error);
  EXPECT_EQ(messages_->Texts()[1], FormatMsg(msg::kWordNotPlaced, {QString::fromUtf8("ЖУК")}));
}

TEST_F(GameTest, PlanLevelComesFromTheSecondPlayerElseTheFirst) {
  struct Case {
    std::uint8_t first, second;
    std::size_t entries;
  };
  // Without a computer player there is no plan; with one in either seat the plan has one entry per
  // word, 8 here. The kinds are set before Start because the plan is drawn there.
  for (const Case& c : {Case{0, 0, 0}, Case{3, 0, 8}, Case{0, 3, 8}, Case{1, 3, 8}}) {
    TCrossGame game;
    game.Player1.Kind = c.first;
    game.Player2.Kind = c.second;
    SeedRandom(24);
    Start(game);
    EXPECT_EQ(game.Plan.size(), c.entries) << int(c.first) << "/" << int(c.second);
  }
  // A fixed seed fixes the plan.
  TCrossGame a, b;
  a.Player2.Kind = b.Player2.Kind = 2;
  SeedRandom(7);
  Start(a);
  // The first start has used up random numbers, so the seed is set again to give the second the
  // same sequence.
  SeedRandom(7);
  Start(b);
  EXPECT_EQ(a.Plan, b.Plan);
}

TEST_F(GameTest, StrongComputerAnswersFreeWordsTurnByTurnThenPasses) {
  FixedClock clock(QTime(12, 0));
  // Now() reads this clock from here on. It is a local object, so the test takes it out again at
  // its end.
  SetClock(&clock);
  TCrossGame game;
  game.TwoPlayerMode = 1;
  game.Player2.Kind = kStrongComputer;
  game.CurrentPlayer = 1;
  SeedRandom(24);
  Start(game);
  ASSERT_EQ(game.Plan.size(), 8u);
  QTime turnStart = Now();

  // The person takes the computer's first planned word.
  const int first = game.Plan[0].word;
  game.PlaceAnswer(first, game.CorrectAnswer(first), false, kAnswerCertain);
  clock.AddSeconds(10);
  // PassTurn charges the time since turnStart to the player on turn, moves turnStart to the
  // present and switches players.
  game.PassTurn(turnStart);
  EXPECT_EQ(game.Player1.TimeUsed, 10);

  int moves = 0;
  while (game.CurrentPlayer == 2) {
    const ComputerMove move = game.ChooseComputerMove();
    // A negative word is the computer's pass and the way out of this loop.
    if (move.word < 0) break;
    EXPECT_EQ(game.Owner(move.word), 0);
    EXPECT_NE(move.word, first);
    game.MakeComputerAnswer(move);
    EXPECT_EQ(game.AnswerState(move.word), kAnswerCertain);
    EXPECT_EQ(game.ClassOf(move.word), WordClass::CertainRight);
    EXPECT_EQ(game.Owner(move.word), 2);
    clock.AddSeconds(1);
    game.PassTurn(turnStart);  // to the person
    ++moves;
    // The clock has not moved since the last pass, so the person is charged nothing and the
    // computer is on turn again.
    game.PassTurn(turnStart);  // the person passes back
  }
  EXPECT_GE(moves, 1);
  // Words completed by crossing letters count as answered too, so the number of moves can be
  // smaller than the seven words the person left.
  for (int i = 0; i < game.WordCount(); ++i) EXPECT_NE(game.AnswerState(i), kNoAnswer) << i;
  EXPECT_EQ(game.ChooseComputerMove().word, -1);
  // Each move lasted one second, so the time used equals the number of moves.
  EXPECT_EQ(game.Player2.TimeUsed, moves);

  // A word the person clears again can be taken by the computer.
  game.ClearAnswer(first);
  // The cleared word is now the sole one without an answer, so the choice is certain whatever the
  // plan's order.
  EXPECT_EQ(game.ChooseComputerMove().word, first);
  SetClock(nullptr);
}

TEST_F(GameTest, ClockAndTurnTimeDoNotWrap) {
  FixedClock clock(QTime(23, 59, 30));
  SetClock(&clock);
  TCrossGame game;
  Start(game);
  // The sum goes beyond both 65535 and the 86400 seconds of a day. Midnight to 20:00 is 72000
  // seconds, kept in RunSeconds, and the earlier 70000 are added on top to give 142000.
  game.SavedSeconds = 70000;
  EXPECT_EQ(game.TickClock(QTime(0, 0), QTime(20, 0)), 70000 + 72000);
  EXPECT_EQ(game.RunSeconds, 72000);
  EXPECT_EQ(game.ElapsedSeconds(), 142000);

  game.TwoPlayerMode = 1;
  game.CurrentPlayer = 1;
  QTime turnStart = Now();
  clock.Set(QTime(0, 0, 45));  // the turn ran across midnight
  game.PassTurn(turnStart);
  // From 23:59:30 it is 30 seconds to midnight and 45 more after it, 75 in all; a plain difference
  // of the two times would be negative.
  EXPECT_EQ(game.Player1.TimeUsed, 75);
  EXPECT_EQ(game.CurrentPlayer, 2);
  EXPECT_EQ(turnStart, QTime(0, 0, 45));
  game.Player2.TimeUsed = 5;
  // With two players the clock shows the time of the player on turn: 5 seconds used before plus 15
  // since 0:00:45.
  EXPECT_EQ(game.TickClock(turnStart, QTime(0, 1, 0)), 20);
  SetClock(nullptr);
}

TEST_F(GameTest, ScoringFiguresOfTheGame) {
  TCrossGame game;
  Start(game);
  game.PlaceAnswer(0, game.CorrectAnswer(0), false, kAnswerCertain);
  game.PlaceAnswer(4, W("жжжж"), false, kAnswerDoubtful);
  game.HintsTaken = 1;
  // A certain answer counts 20, a doubtful one 10 and a hint costs 100. The wrong word 4 still
  // brings its 10, so the figure does not give away that it is wrong.
  EXPECT_EQ(game.ExpectedPoints(), 20 + 10 - 100);
  const OnePlayerScore s = game.OnePlayerResult();
  EXPECT_EQ(s.words, 8);
  EXPECT_EQ(s.certainRight, 1);
  EXPECT_EQ(s.doubtfulWrong, 1);

  RecordingRichText answers;
  game.WriteAnswersPage(answers);
  EXPECT_EQ(answers.Runs().size(), 9u);  // the wrong word 4 adds what was entered
  EXPECT_EQ(answers.Runs()[0].text, QString::fromUtf8("кот, "));
  EXPECT_TRUE(answers.PlainText().contains(QString::fromUtf8(" (введено: жжжж), ")));

  game.TwoPlayerMode = 1;
  game.CurrentPlayer = 2;
  game.PlaceAnswer(7, game.CorrectAnswer(7), false, kAnswerCertain);
  // In a two-player game hints are counted per player, so the one in game.HintsTaken no longer
  // enters the figures.
  game.Player2.HintsTaken = 1;
  const PlayerTally t = game.CurrentPlayerTally();
  EXPECT_EQ(t.certain, 1);
  EXPECT_EQ(t.letters, 4);
  // Two-player points add one per letter: word 7 gives 20 and 4, less 100 for the hint. The tally
  // takes in only words owned by player 2, so words 0 and 4 are left out here.
  EXPECT_EQ(game.ExpectedPoints(), 20 + 4 - 100);
  // Words answered before the two-player switch have owner 0 and count for the second player.
  const TwoPlayerResult r = game.TwoPlayerResults();
  EXPECT_EQ(r.certainRight[1], 2);
  EXPECT_EQ(r.doubtfulWrong[1], 1);
  // Words 0 and 7 give 3 and 4 letters plus twice 20, less 100 for the hint, which makes -53. The
  // doubtful wrong word 4 adds nothing.
  EXPECT_EQ(r.score[1], 3 + 4 + 40 - 100);
}

TEST_F(GameTest, LettersAreDrawnCentredBlackOverYellow) {
  TCrossGame game;
  Start(game);
  game.PlaceAnswer(0, W("кот"), false, kAnswerCertain);
  game.PlaceAnswer(7, W("мнаа"), false, kAnswerDoubtful);
  QImage image(400, 400, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    // The 4 by 4 grid fills the image, so a cell is 100 pixels wide and high. The last argument
    // selects word 5, which runs down column 0 from row 1. The enclosing block ends the painter
    // before the pixels are read.
    game.PaintLetters(painter, QRectF(0, 0, 400, 400), 5);
  }
  // Counts the pixels of one cell that satisfy the predicate. Requiring more than 20 instead of an
  // exact number leaves room for differences in font and smoothing.
  const auto count = [&](int cx, int cy, auto pred) {
    int n = 0;
    for (int x = cx * 100; x < cx * 100 + 100; ++x)
      for (int y = cy * 100; y < cy * 100 + 100; ++y) n += pred(image.pixelColor(x, y)) ? 1 : 0;
    return n;
  };
  const auto dark = [](const QColor& c) { return c.red() < 80 && c.green() < 80 && c.blue() < 80; };
  const auto yellow = [](const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() < 80; };
  // Blue starts above 90 here and ends below 80 for dark, so a letter pixel is never taken for a
  // ring or the other way round.
  const auto navy = [](const QColor& c) { return c.red() < 40 && c.green() < 40 && c.blue() > 90 && c.blue() < 170; };
  EXPECT_GT(count(1, 0, dark), 20);
  EXPECT_EQ(count(1, 0, yellow), 0);
  EXPECT_GT(count(2, 3, yellow), 20);
  // Cell (2, 2) belongs to no answered word and must stay free of letters.
  EXPECT_EQ(count(2, 2, dark) + count(2, 2, yellow), 0);
  EXPECT_GT(count(0, 2, navy), 20) << "rings mark the selected word";
  EXPECT_EQ(count(1, 2, navy), 0);
}

}  // namespace
}  // namespace wf
