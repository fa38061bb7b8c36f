#pragma once
// The authoring word list: answers with their clues, read from a UTF-8 text file
// of "answer|clue" lines ("#" starts a comment line). Answers and clues are
// kept as Windows-1251 bytes, like every text of the model.

#include <string>
#include <string_view>
#include <vector>

namespace wf::gen {

struct WordEntry {
  std::string answer;  // lower case, letters of the crossword alphabet
  std::string clue;    // may be empty for synthetic lists
  int line = 0;        // 1-based line in the source file, 0 when made in code
};

// The letters an answer may use: the default crossword alphabet (no "ё").
const std::string& AnswerAlphabet();

// Parses the text of a list. Lines that are not comments and hold no "|" are
// read as an answer without a clue. Nothing is validated here.
std::vector<WordEntry> ParseWordList(std::string_view utf8Text);
// Reads and parses a file; false when the file cannot be read.
bool ReadWordList(const std::string& path, std::vector<WordEntry>& out);

// True when a word of the clue (a run of letters, compared without case and
// with "ё" as "е") begins with the answer's stem: the whole answer for up to
// four letters, otherwise all but its last two letters, at least four.
bool ClueGivesAwayAnswer(std::string_view answer, std::string_view clue);

// Longest clue (in characters) that still reads in one clue cell.
inline constexpr std::size_t kLongestClue = 25;

// Problems of a list that is to be shipped, one line of UTF-8 text each
// ("line 12: ..."): answers of other than 3..12 letters of the alphabet,
// repeated answers, empty or overlong clues, clues that contain the answer.
std::vector<std::string> CheckWordList(const std::vector<WordEntry>& words);

}  // namespace wf::gen
