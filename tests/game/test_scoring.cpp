// Points, bonuses, penalties and the report of a finished game.

#include <gtest/gtest.h>

#include <cmath>

#include "TestSupport.h"
#include "game/Scoring.h"

namespace wf {
namespace {

using test::W;

// Pins down the scoring rules with worked totals, then checks the report and the answers page as
// text runs with colours. Classes turns five counts into a list of word classes, which
// ScoreOnePlayer reduces to totals; the report tests pass that score on to WriteResultReport with
// a recording sink. The answers page and the two-player score take their own word records instead.
// Expected totals are written out as numbers or sums, so a changed point value shows up here as a
// failure.
std::vector<WordClass> Classes(int certainRight, int certainWrong, int doubtfulRight, int doubtfulWrong, int none) {
  std::vector<WordClass> v;
  v.insert(v.end(), certainRight, WordClass::CertainRight);
  v.insert(v.end(), certainWrong, WordClass::CertainWrong);
  v.insert(v.end(), doubtfulRight, WordClass::DoubtfulRight);
  v.insert(v.end(), doubtfulWrong, WordClass::DoubtfulWrong);
  v.insert(v.end(), none, WordClass::None);
  return v;
}

// The tests' own copies of the expected colours. The contrast test measures these values, and the
// answers page tests tie them to what is really written, so a colour change has to be made in both
// places.
const QColor kBlack(0, 0, 0), kBlue(0, 0, 255), kRed(255, 0, 0), kLime(0, 140, 0);

TEST(Scoring, ClassifiesByStateAndExactBytes) {
  EXPECT_EQ(ClassifyWord(kAnswerCertain, W("кот"), W("кот")), WordClass::CertainRight);
  EXPECT_EQ(ClassifyWord(kAnswerCertain, W("Кот"), W("кот")), WordClass::CertainWrong);  // no case folding
  EXPECT_EQ(ClassifyWord(kAnswerDoubtful, W("кот"), W("кот")), WordClass::DoubtfulRight);
  EXPECT_EQ(ClassifyWord(kAnswerDoubtful, W("кит"), W("кот")), WordClass::DoubtfulWrong);
  // The state decides before the letters do: without an answer state even matching text counts as
  // no answer.
  EXPECT_EQ(ClassifyWord(kNoAnswer, W("кот"), W("кот")), WordClass::None);
}

TEST(Scoring, OnePlayerTotalsAndShare) {
  struct Case {
    const char* name;
    std::vector<WordClass> classes;
    int hints, seconds;
    bool timed;
    int twoThirds, whole, penalty, total;
    double share;
  };
  // A certain right word gives 20, a doubtful right one 10, a certain wrong one -20, a doubtful
  // wrong one 0 and a hint -100. The fifth case is thus 60 - 40 + 40 - 100, plus a bonus of 2 for
  // each of its 7 right words, which makes -26. The share is taken of 25 points a word: -26 of 250
  // is -10.4 %. With 100 words, 66 right ones are enough for the two-thirds bonus. The time
  // allowance is 20 seconds a word, so 230 seconds for 10 words cost 30 points.
  const Case cases[] = {
      {"20 of 30 certain", Classes(20, 0, 0, 0, 10), 0, 0, false, 40, 0, 0, 440, 58.666666},
      {"all right in time", Classes(8, 0, 0, 0, 0), 0, 160, true, 16, 24, 0, 200, 100.0},
      {"66 of 100 earns the bonus", Classes(66, 0, 0, 0, 34), 0, 0, false, 132, 0, 0, 1452, 58.08},
      {"65 of 100 does not", Classes(65, 0, 0, 0, 35), 0, 0, false, 0, 0, 0, 1300, 52.0},
      {"wrong, doubtful and hints", Classes(3, 2, 4, 1, 0), 1, 0, false, 14, 0, 0, -26, -10.4},
      {"timed 10 words 230 s", Classes(0, 0, 0, 0, 10), 0, 230, true, 0, 0, 30, -30, -12.0},
      {"untimed over the allowance", Classes(0, 0, 0, 0, 10), 0, 230, false, 0, 0, 0, 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const OnePlayerScore s = ScoreOnePlayer(c.classes, c.hints, c.seconds, c.timed);
    EXPECT_EQ(s.twoThirdsBonus, c.twoThirds);
    EXPECT_EQ(s.wholeBonus, c.whole);
    EXPECT_EQ(s.penalty, c.penalty);
    EXPECT_EQ(s.total, c.total);
    // The table gives the shares with few decimals, so they are compared with a tolerance.
    EXPECT_NEAR(s.share, c.share, 1e-4);
  }
  RecordingRichText sink;
  WriteResultReport(ScoreOnePlayer(Classes(20, 0, 0, 0, 10), 0, 0, false), sink);
  EXPECT_TRUE(sink.PlainText().startsWith(QString::fromUtf8("Всего очков: \t\t\t440 (58.67%)")));
}

TEST(Scoring, EmptyCrosswordScoresZeroWithoutDividingByZero) {
  // With no words the possible points are zero, so the share cannot be a plain quotient. The 5
  // seconds of a timed game must not show up as a lost total either.
  const OnePlayerScore s = ScoreOnePlayer({}, 0, 5, true);
  EXPECT_EQ(s.share, 0.0);
  RecordingRichText sink;
  WriteResultReport(s, sink);
  EXPECT_TRUE(sink.PlainText().contains("0 (0.00%)"));
}

TEST(Scoring, ReportPiecesInOrderWithColours) {
  // 30 words: 20 certain right, 2 certain wrong, 3 doubtful right, 1 doubtful wrong, 1 hint, 4:10 in a timed game.
  const OnePlayerScore s = ScoreOnePlayer(Classes(20, 2, 3, 1, 4), 1, 250, true);
  RecordingRichText sink;
  WriteResultReport(s, sink);
  // The first term joins 20 certain right and 2 certain wrong words, 20 * 20 - 2 * 20. The
  // doubtful right ones add 30, the hint takes 100, and the bonus is 2 * 23 because 23 of 30 words
  // are right.
  ASSERT_EQ(s.total, 20 * 18 + 30 - 100 + 46);
  const QString expected = QString::fromUtf8(
      "Всего очков: \t\t\t336 (44.80%)\r\n----------\r\n"
      "Правильно угаданных слов: \t23 (76.67%)\r\n"
      "- из них уверенно: \t\t20 (66.67%)\r\n"
      "- с сомнением: \t\t\t3 (10.00%)\r\n----------\r\n"
      "Неправильно угаданных слов: \t3 (10.00%)\r\n"
      "- в которых не сомневались: \t2 (6.67%)\r\n"
      "- бывших под сомнением: \t\t1 (3.33%)\r\n----------\r\n"
      "Премия за 2/3 кроссворда: \t\t46\r\n"
      "Премия за весь кроссворд: \t0\r\n"
      "Взято подсказок: \t\t\t1\r\n----------\r\n"
      "Затрачено времени: \t\t4 мин. 10 сек.\r\n"
      "Штраф за просрочку времени: \t0 очков");
  EXPECT_EQ(sink.PlainText(), expected);

  // Labels are black, and the values alone carry a meaning: errors and the hint are red, the rest
  // blue. Neighbouring runs of one colour are not joined by the sink, so the number of pieces
  // counts too.
  const std::vector<QColor> colours = {kBlack, kBlue, kBlue, kBlack, kBlue, kBlack, kBlue, kBlack, kBlue,
                                       kBlack, kRed,  kBlack, kRed, kBlack, kRed, kBlack, kBlue, kBlack,
                                       kBlue,  kBlack, kRed, kBlack, kBlue, kBlack, kBlue};
  ASSERT_EQ(sink.Runs().size(), colours.size());
  for (std::size_t i = 0; i < colours.size(); ++i) EXPECT_EQ(sink.Runs()[i].colour, colours[i]) << i;
}

TEST(Scoring, TimeLineRedOverAllowanceAndPenaltyLineOnlyWhenTimed) {
  const auto lastRuns = [](bool timed) {
    RecordingRichText sink;
    WriteResultReport(ScoreOnePlayer(Classes(0, 0, 0, 0, 10), 0, 230, timed), sink);
    return sink.Runs();
  };
  const auto timed = lastRuns(true);
  ASSERT_GE(timed.size(), 3u);
  // The last two runs are the penalty's label and value, so the time value is third from the end.
  EXPECT_EQ(timed[timed.size() - 3].text, QString::fromUtf8("\t\t3 мин. 50 сек."));
  EXPECT_EQ(timed[timed.size() - 3].colour, kRed);
  EXPECT_EQ(timed.back().text, QString::fromUtf8("\t30 очков"));
  EXPECT_EQ(timed.back().colour, kRed);

  const auto untimed = lastRuns(false);
  EXPECT_EQ(untimed.back().text, QString::fromUtf8("\t\t3 мин. 50 сек."));
  // Going over the allowance turns the time red even when it costs nothing.
  EXPECT_EQ(untimed.back().colour, kRed);
  EXPECT_EQ(untimed.size(), timed.size() - 2);
}

// The page's colours read on white: each at least 3:1 (WCAG relative luminance).
TEST(Scoring, AnswersPageColoursContrastWithWhite) {
  const auto luminance = [](const QColor& c) {
    // Undoes the sRGB curve for one channel from 0 to 1, with a straight line near black and a
    // power above it.
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  // White has luminance 1, hence 1.05 on top. Pure lime would reach only about 1.4, while the
  // darker green gets about 4.4.
  for (const QColor& c : {kBlue, kLime, kRed, kBlack}) EXPECT_GE(1.05 / (luminance(c) + 0.05), 3.0) << c.name().toStdString();
  // Darkening the green must not shift its hue.
  EXPECT_EQ(kLime.hue(), QColor(0, 255, 0).hue());
}

// A wrong answer shows what the player entered beside the right one.
TEST(Scoring, AnswersPageShowsWrongEntries) {
  RecordingRichText sink;
  WriteAnswersPage({{W("лес"), WordClass::CertainWrong, W("лис")}, {W("кот"), WordClass::CertainRight, W("кот")}}, sink);
  EXPECT_EQ(sink.PlainText(), QString::fromUtf8("лес (введено: лис), кот, "));
  // The wrong word takes two runs, the right answer in red and the entry in black; the right word
  // takes one.
  ASSERT_EQ(sink.Runs().size(), 3u);
  EXPECT_EQ(sink.Runs()[0].colour, kRed);
  EXPECT_EQ(sink.Runs()[1].colour, kBlack);
}

TEST(Scoring, AnswersPageColoursEveryWordAndEndsWithSeparator) {
  RecordingRichText sink;
  WriteAnswersPage({{W("кот"), WordClass::CertainRight, ""},
                    {W("дом"), WordClass::DoubtfulRight, ""},
                    {W("лес"), WordClass::CertainWrong, ""},
                    {W("сад"), WordClass::DoubtfulWrong, ""},
                    {W("мир"), WordClass::None, ""}},
                   sink);
  // With an empty entry no bracket is written, even for the wrong words, so each word stays a
  // single run that includes its separator.
  EXPECT_EQ(sink.PlainText(), QString::fromUtf8("кот, дом, лес, сад, мир, "));
  const std::vector<QColor> colours = {kBlue, kLime, kRed, kRed, kBlack};
  ASSERT_EQ(sink.Runs().size(), colours.size());
  for (std::size_t i = 0; i < colours.size(); ++i) EXPECT_EQ(sink.Runs()[i].colour, colours[i]) << i;
}

TEST(Scoring, TwoPlayersLetterPointsAndOwnAllowance) {
  // 4 words, allowance 80 s each. Player 1: a right 5-letter word (certain) and a doubtful
  // wrong one; player 2: a doubtful right 3-letter word and a word owned by nobody (counts
  // for player 2) that is certain wrong; one hint for player 2.
  const std::vector<OwnedWord> words = {{WordClass::CertainRight, 1, 5},
                                        {WordClass::DoubtfulWrong, 1, 4},
                                        {WordClass::DoubtfulRight, 2, 3},
                                        {WordClass::CertainWrong, 0, 6}};
  // Each pair is hints, then seconds. The allowance comes from all 4 words, not from the words a
  // player owns, so 100 seconds are 20 over.
  const TwoPlayerResult r = ScoreTwoPlayers(words, {0, 70}, {1, 100}, true);
  EXPECT_EQ(r.certainRight[0], 1);
  EXPECT_EQ(r.doubtfulWrong[0], 1);
  EXPECT_EQ(r.doubtfulRight[1], 1);
  EXPECT_EQ(r.certainWrong[1], 1);
  EXPECT_EQ(r.penalty[0], 0);
  // The two-player penalty is stored as a negative number, unlike the one-player one, and is added
  // to the score.
  EXPECT_EQ(r.penalty[1], -20);
  EXPECT_EQ(r.score[0], 5 + 20);
  // A right word brings its letters besides the usual points: 3 + 10, then -20 for the wrong word,
  // -100 for the hint and -20 for time.
  EXPECT_EQ(r.score[1], 3 + 10 - 20 - 100 - 20);
  EXPECT_EQ(r.hints[1], 1);
  EXPECT_EQ(r.time[1], 100);

  const TwoPlayerResult untimed = ScoreTwoPlayers(words, {0, 70}, {1, 100}, false);
  EXPECT_EQ(untimed.penalty[1], 0);

  // Default words count as unanswered, and both times lie within the allowance, so nothing is
  // added or taken.
  const TwoPlayerResult empty = ScoreTwoPlayers(std::vector<OwnedWord>(4), {0, 10}, {0, 20}, true);
  EXPECT_EQ(empty.score[0], 0);
  EXPECT_EQ(empty.score[1], 0);
}

TEST(Scoring, ExpectedPoints) {
  // The arguments are certain words, doubtful words and hints: 60 + 20 - 100.
  EXPECT_EQ(ExpectedPointsOnePlayer(3, 2, 1), -20);
  // Here the letter total, 17, stands between the doubtful words and the hints.
  EXPECT_EQ(ExpectedPointsTwoPlayer({2, 1, 17, 1}), 40 + 10 + 17 - 100);
}

}  // namespace
}  // namespace wf
