#pragma once
// The authoring word list: answers with their clues, read from a UTF-8 text file
// of "answer|difficulty|clue" lines (difficulty 1 easy, 2 medium, 3 hard; an
// answer may have several lines, one per clue) or of the older "answer|clue"
// lines ("#" starts a comment line). Answers and clues are kept as
// Windows-1251 bytes, like every text of the model.

#include <string>
#include <string_view>
#include <vector>

#include "util/Errors.h"

namespace wf::gen {

struct WordEntry {
  std::string answer;  // lower case, letters of the crossword alphabet
  std::string clue;    // may be empty for synthetic lists
  // 1..3 from an "answer|difficulty|clue" line; 0 when the line gives none
  // ("answer|clue"), -1 when its difficulty field is not 1, 2 or 3.
  int difficulty = 0;
  int line = 0;        // 1-based line in the source file, 0 when made in code
};

inline constexpr int kEasiest = 1;
inline constexpr int kHardest = 3;

// The letters an answer may use: the default crossword alphabet (no "ё").
const std::string& AnswerAlphabet();

// Parses the text of a list, one entry per line. Lines that are not comments
// and hold no "|" are read as an answer without a clue; a line with two or more
// "|" has a difficulty field between the first two. Nothing is validated here.
std::vector<WordEntry> ParseWordList(std::string_view utf8Text);
// Reads and parses a file; false when the file is missing or cannot be read
// (the read error added to `errors`).
bool ReadWordList(const std::string& path, std::vector<WordEntry>& out, Errors& errors);

// The line (index into `words`) whose clue suits a crossword of `difficulty`
// (1..3) best for `answer`: one of that difficulty, else the nearest easier,
// else the nearest harder; lines without a difficulty count as medium. Among
// equals `salt` chooses. -1 when no line has the answer.
int ChooseClueLine(const std::vector<WordEntry>& words, std::string_view answer, int difficulty, unsigned salt);

// True when a word of the clue (a run of letters, compared without case and
// with "ё" as "е") begins with the answer's stem: the whole answer for up to
// four letters, otherwise all but its last two letters, at least four.
bool ClueGivesAwayAnswer(std::string_view answer, std::string_view clue);
// True when a blank ("...") of a fill-in clue follows a preposition that
// takes neither the nominative nor the accusative ("Против ... нет приема"):
// the answer that fills it would have to be in another case.
bool BlankAfterObliquePreposition(std::string_view clue);

// Longest clue (in characters) that still reads in one clue cell.
inline constexpr std::size_t kLongestClue = 25;

// Problems of a list that is to be shipped, one line of UTF-8 text each
// ("line 12: ..."): answers of other than 3..12 letters of the alphabet,
// a difficulty field that is not 1..3, an answer repeated on lines without a
// difficulty, empty or overlong clues, clues that contain the answer, and clue
// texts used twice (for one answer or for two, whatever their case).
std::vector<std::string> CheckWordList(const std::vector<WordEntry>& words);

}  // namespace wf::gen
