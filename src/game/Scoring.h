#pragma once
// Scoring of a finished game: word classes, the one-player points with
// bonuses and time penalty and its report, the two-player results, and the
// expected points of the status bar. Pure arithmetic over word states; the
// game (TCrossGame) gathers the states and calls these.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/RichText.h"
#include "game/WordState.h"

namespace wf {

enum class WordClass { CertainRight, DoubtfulRight, CertainWrong, DoubtfulWrong, None };

// The class of an answer in `answerState` (0 certain, 1 doubtful, 2 none),
// compared byte for byte with the correct answer.
WordClass ClassifyWord(AnswerStatus answerState, std::string_view answer, std::string_view correct);
// "certainRight", "doubtfulRight", "certainWrong", "doubtfulWrong" or "none".
const char* WordClassName(WordClass c);

// Seconds allowed per word before the time penalty starts.
inline constexpr int kSecondsPerWord = 20;
// Points of a right answer given as certain and as doubtful; a wrong certain
// answer costs as much as a right one brings, a wrong doubtful one nothing.
inline constexpr int kCertainPoints = 20;
inline constexpr int kDoubtfulPoints = 10;
// The most one word can bring: a certain answer plus the bonuses 2 and 3.
inline constexpr int kMaxPointsPerWord = kCertainPoints + 2 + 3;
inline constexpr int kHintCost = 100;

// The points of the answers and hints, before letters, bonuses and time.
int AnswerPoints(int certainRight, int certainWrong, int doubtfulRight, int hints);

struct OnePlayerScore {
  // Inputs.
  int words = 0;
  int certainRight = 0, certainWrong = 0, doubtfulRight = 0, doubtfulWrong = 0;
  int hints = 0;
  int seconds = 0;
  bool timed = false;
  // Results.
  int base = 0;
  int twoThirdsBonus = 0;
  int wholeBonus = 0;
  int penalty = 0;  // 0 or more; subtracted from the total
  int total = 0;
  double share = 0;  // total as a percentage of 25 points per word

  int Right() const { return certainRight + doubtfulRight; }
  int Wrong() const { return certainWrong + doubtfulWrong; }
  int AllowedSeconds() const { return kSecondsPerWord * words; }
};

OnePlayerScore ScoreOnePlayer(const std::vector<WordClass>& classes, int hints, int seconds, bool timed);

// Appends the one-player report: every piece in black, blue or red, then the
// caret to the start.
void WriteResultReport(const OnePlayerScore& score, RichTextSink& sink);

struct AnsweredWord {
  std::string correct;  // Windows-1251
  WordClass wordClass = WordClass::None;
  std::string entered;  // what the player entered (Windows-1251), empty for none
};
// Appends each correct answer followed by ", " in the colour of its class:
// certain right blue, doubtful right green, wrong red, no answer black. A
// wrong answer is followed by what the player entered: "лес (введено: лис), ".
// The green is a darker shade of lime, readable on white (contrast above 4:1).
void WriteAnswersPage(const std::vector<AnsweredWord>& words, RichTextSink& sink);

// Results of both players; index 0 is the first player, 1 the second.
struct TwoPlayerResult {
  std::array<std::int32_t, 2> score{};
  std::array<std::int32_t, 2> certainRight{}, doubtfulRight{};
  std::array<std::int32_t, 2> certainWrong{}, doubtfulWrong{};
  std::array<std::uint8_t, 2> hints{};
  std::array<std::int32_t, 2> time{};
  std::array<std::int32_t, 2> penalty{};  // 0 or less; already added to the score
};

struct OwnedWord {
  WordClass wordClass = WordClass::None;
  std::uint8_t owner = 0;  // 1 first player; anything else counts for the second
  int letters = 0;         // cells of the word
};
struct PlayerTotals {
  std::uint8_t hints = 0;
  std::int32_t timeUsed = 0;
};

// Letter points for right words, 20/10/-20 by class, -100 per hint and, in a
// timed game, one point per second over the whole crossword's allowance, for
// each player separately. No bonuses.
TwoPlayerResult ScoreTwoPlayers(const std::vector<OwnedWord>& words, const PlayerTotals& first,
                                const PlayerTotals& second, bool timed);

// The current player's figures in a two-player game.
struct PlayerTally {
  int certain = 0;   // owned words in state 0
  int doubtful = 0;  // owned words in state 1
  int letters = 0;   // letters of all owned words
  int hints = 0;
};

// Status-bar estimates; the answers are not compared with the correct ones.
int ExpectedPointsOnePlayer(int certain, int doubtful, int hints);
int ExpectedPointsTwoPlayer(const PlayerTally& tally);

}  // namespace wf
