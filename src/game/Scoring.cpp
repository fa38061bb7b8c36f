/*
 * Turns answers into points and writes the results as coloured text. ClassifyWord sorts each word
 * into a class, and the two scoring functions count those classes and pass the counts to
 * AnswerPoints, the formula they share with the expected-points functions. Bonuses exist only in
 * the one-player score, while points for letters exist only with two players. WriteResultReport
 * prints a finished OnePlayerScore, and WriteAnswersPage lists the words from their classes.
 */
#include "game/Scoring.h"

#include "util/ConstRus.h"
#include "util/Cp1251.h"

namespace wf {
namespace {

const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
// Lime darkened to a contrast of 4.4:1 against the white page.
const QColor kLime(0, 140, 0);

// part x 100 / whole in floating point; an empty crossword gives 0.
double Percent(double part, int whole) { return whole > 0 ? part * 100.0 / whole : 0.0; }

QString Num(long long v) { return QString::number(v); }

// "\r\n", ten dashes, "\r\n": the separator between the report's groups.
QString Separator() { return QStringLiteral("\r\n----------\r\n"); }

// A count with its share of all words: "%d (%f%%)" after the given tabs.
QString CountWithShare(const char* tabs, int count, int words) {
  return QString::fromLatin1(tabs) + FormatMsg("%d (%f%%)", {Num(count), FormatPoints(Percent(count, words))});
}

}  // namespace

// The comparison is exact, byte for byte, so both texts need the same encoding and letter case. A
// word in any other state is None even if its text happens to be correct.
WordClass ClassifyWord(AnswerStatus answerState, std::string_view answer, std::string_view correct) {
  switch (answerState) {
    case 0:
      return answer == correct ? WordClass::CertainRight : WordClass::CertainWrong;
    case 1:
      return answer == correct ? WordClass::DoubtfulRight : WordClass::DoubtfulWrong;
    default:
      return WordClass::None;
  }
}

const char* WordClassName(WordClass c) {
  switch (c) {
    case WordClass::CertainRight: return "certainRight";
    case WordClass::DoubtfulRight: return "doubtfulRight";
    case WordClass::CertainWrong: return "certainWrong";
    case WordClass::DoubtfulWrong: return "doubtfulWrong";
    case WordClass::None: break;
  }
  return "none";
}

OnePlayerScore ScoreOnePlayer(const std::vector<WordClass>& classes, int hints, int seconds, bool timed) {
  OnePlayerScore s;
  s.words = static_cast<int>(classes.size());
  s.hints = hints;
  s.seconds = seconds;
  s.timed = timed;
  // Unanswered words raise no counter but are still part of s.words, so they lower the shares and
  // the chance of a bonus.
  for (WordClass c : classes) {
    switch (c) {
      case WordClass::CertainRight: ++s.certainRight; break;
      case WordClass::CertainWrong: ++s.certainWrong; break;
      case WordClass::DoubtfulRight: ++s.doubtfulRight; break;
      case WordClass::DoubtfulWrong: ++s.doubtfulWrong; break;
      case WordClass::None: break;
    }
  }
  const int e = s.Right();
  s.base = AnswerPoints(s.certainRight, s.certainWrong, s.doubtfulRight, hints);
  // The cast avoids an integer division, which would give 0 for anything short of a full solution.
  // With 2 of 3 words right the ratio is about 0.667 and the bonus is 4.
  if (s.words > 0 && static_cast<double>(e) / s.words >= 0.66) s.twoThirdsBonus = 2 * e;
  // Added on top of the previous bonus: 10 right words out of 10 bring 20 + 30 = 50. An empty
  // crossword passes this test too, but three times zero adds nothing.
  if (e == s.words) s.wholeBonus = 3 * e;
  // One point for each second over the limit; finishing exactly on it costs nothing.
  if (timed && seconds > s.AllowedSeconds()) s.penalty = seconds - s.AllowedSeconds();
  s.total = s.base + s.twoThirdsBonus + s.wholeBonus - s.penalty;
  // The share follows the total, so it goes below zero when wrong answers, hints or lateness
  // outweigh the points.
  s.share = Percent(s.total, kMaxPointsPerWord * s.words);
  return s;
}

// Labels are black and figures coloured, each appended as its own run, so the order of these calls
// is the layout of the report. The leading tabs line the figures up behind labels of different
// length.
void WriteResultReport(const OnePlayerScore& s, RichTextSink& sink) {
  const int n = s.words;
  const auto black = [&](const QString& t) { sink.Append(t, kBlack); };
  const auto blue = [&](const QString& t) { sink.Append(t, kBlue); };
  const auto red = [&](const QString& t) { sink.Append(t, kRed); };

  black(Text(msg::kTotalPointsSp));
  blue(QStringLiteral("\t\t\t") + Num(s.total));
  blue(FormatMsg(" (%f%%)", {FormatPoints(s.share)}));
  black(Separator() + Text(msg::kRightWordsSp));
  blue(CountWithShare("\t", s.Right(), n));
  black(Text(msg::kReportOfThemCertain));
  blue(CountWithShare("\t\t", s.certainRight, n));
  black(Text(msg::kReportWithDoubt));
  blue(CountWithShare("\t\t\t", s.doubtfulRight, n));
  black(Separator() + Text(msg::kWrongWordsSp));
  red(CountWithShare("\t", s.Wrong(), n));
  black(Text(msg::kReportNotDoubted));
  red(CountWithShare("\t", s.certainWrong, n));
  black(Text(msg::kReportWereDoubtful));
  red(CountWithShare("\t\t", s.doubtfulWrong, n));
  black(Separator() + Text(msg::kBonusTwoThirdsSp));
  blue(QStringLiteral("\t\t") + Num(s.twoThirdsBonus));
  black(Text(msg::kReportBonusWhole));
  blue(QStringLiteral("\t") + Num(s.wholeBonus));
  black(Text(msg::kReportHintsTaken));
  red(QStringLiteral("\t\t\t") + Num(s.hints));
  black(Separator() + Text(msg::kTimeSpentSp));
  // The limit colours the time even in an untimed game, where no penalty line follows. In a timed
  // game the same colour serves the penalty, which is therefore red just when it is above zero.
  const QColor timeColour = s.seconds <= s.AllowedSeconds() ? kBlue : kRed;
  // 125 seconds are shown as 2 minutes and 5 seconds.
  sink.Append(FormatMsg(msg::kTabMinSec, {s.seconds / 60, s.seconds % 60}), timeColour);
  if (s.timed) {
    black(Text(msg::kReportTimePenalty));
    sink.Append(FormatMsg(msg::kTabPoints, {static_cast<long long>(s.penalty)}), timeColour);
  }
  sink.MoveCaretToStart();
}

void WriteAnswersPage(const std::vector<AnsweredWord>& words, RichTextSink& sink) {
  for (const AnsweredWord& w : words) {
    QColor colour = kBlack;
    switch (w.wordClass) {
      case WordClass::CertainRight: colour = kBlue; break;
      case WordClass::DoubtfulRight: colour = kLime; break;
      case WordClass::CertainWrong:
      case WordClass::DoubtfulWrong: colour = kRed; break;
      case WordClass::None: break;
    }
    const bool wrong = w.wordClass == WordClass::CertainWrong || w.wordClass == WordClass::DoubtfulWrong;
    // Only a wrong word with some text entered gets the second part that quotes the player's
    // answer. A wrong word without text is still red, but ends with the plain separator like the
    // others.
    if (!wrong || w.entered.empty()) {
      sink.Append(FromCp1251(w.correct) + QStringLiteral(", "), colour);
      continue;
    }
    sink.Append(FromCp1251(w.correct), colour);
    sink.Append(FormatMsg(msg::kEnteredAnswer, {FromCp1251(w.entered)}) + QStringLiteral(", "), kBlack);
  }
}

TwoPlayerResult ScoreTwoPlayers(const std::vector<OwnedWord>& words, const PlayerTotals& first,
                                const PlayerTotals& second, bool timed) {
  TwoPlayerResult r;
  r.hints = {first.hints, second.hints};
  r.time = {first.timeUsed, second.timeUsed};
  for (const OwnedWord& w : words) {
    if (w.wordClass == WordClass::None) continue;
    // Owner 1 maps to index 0 and any other owner to index 1. Unanswered words were passed over
    // above, so their owner has no effect.
    const int p = w.owner == 1 ? 0 : 1;
    switch (w.wordClass) {
      // A right word earns its letters here, doubtful or not; the points for the word itself come
      // from the counts after the loop.
      case WordClass::CertainRight: ++r.certainRight[p]; r.score[p] += w.letters; break;
      case WordClass::DoubtfulRight: ++r.doubtfulRight[p]; r.score[p] += w.letters; break;
      case WordClass::CertainWrong: ++r.certainWrong[p]; break;
      case WordClass::DoubtfulWrong: ++r.doubtfulWrong[p]; break;
      case WordClass::None: break;
    }
  }
  // The allowance covers all words of the crossword, not just those the player answered, and each
  // player's time is held against the whole of it. The product is formed in 64 bits so that it
  // cannot overflow an int.
  const std::int64_t allowed = static_cast<std::int64_t>(kSecondsPerWord) * static_cast<std::int64_t>(words.size());
  for (int p = 0; p < 2; ++p) {
    r.score[p] += AnswerPoints(r.certainRight[p], r.certainWrong[p], r.doubtfulRight[p], r.hints[p]);
    // Kept as a negative number, unlike the one-player penalty, and so added to the score below:
    // 600 seconds allowed and 650 used give -50.
    if (timed && r.time[p] > allowed) r.penalty[p] = static_cast<std::int32_t>(allowed - r.time[p]);
    r.score[p] += r.penalty[p];
  }
  return r;
}

// A certain wrong answer takes away exactly what a certain right one brings, so 3 right and 1
// wrong count as 2. Doubtful wrong answers have no parameter because they cost nothing.
int AnswerPoints(int certainRight, int certainWrong, int doubtfulRight, int hints) {
  return (certainRight - certainWrong) * kCertainPoints + doubtfulRight * kDoubtfulPoints - hints * kHintCost;
}

// Passing 0 for the wrong answers treats each entered word as right, so this is what the player
// would get if no answer proved false. Bonuses and time penalty are left out.
int ExpectedPointsOnePlayer(int certain, int doubtful, int hints) { return AnswerPoints(certain, 0, doubtful, hints); }

int ExpectedPointsTwoPlayer(const PlayerTally& t) {
  // Letters are added separately, as ScoreTwoPlayers does for right words.
  return AnswerPoints(t.certain, 0, t.doubtful, t.hints) + t.letters;
}

}  // namespace wf
