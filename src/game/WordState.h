#pragma once
// The state of one word in a game: how it is answered, by whom, and the
// answer; and its mask, what the letter grids show in its cells.

#include <cstdint>
#include <string>
#include <vector>

namespace wf {

// How a word is answered; the values are those of the saved game file.
enum AnswerStatus : std::uint8_t {
  kAnswerCertain = 0,   // answered and marked certain
  kAnswerDoubtful = 1,  // answered and marked doubtful
  kNoAnswer = 2,
};

struct WordState {
  AnswerStatus status = kNoAnswer;
  // Completed because every one of its cells held letters of crossing answers.
  bool autoFilled = false;
  std::uint8_t owner = 0;  // 0 nobody (always in a one-player game), 1 or 2 the player
  std::string answer;      // one letter per cell, in the word's cell order; empty without an answer
  bool operator==(const WordState&) const = default;
};

// What the two letter grids hold in one cell of a word.
enum MaskKind : std::uint8_t {
  mkEmpty = 0,     // no letter in either grid
  mkCertain = 1,   // a certain letter (or both grids agree)
  mkDoubtful = 2,  // only a doubtful letter
  mkConflict = 3,  // the grids hold different letters
};

// One cell of a word's mask: its kind and the letter shown (the certain one
// where there is one, else the doubtful one; ' ' when empty).
struct MaskCell {
  MaskKind kind = mkEmpty;
  char letter = ' ';
  bool operator==(const MaskCell&) const = default;
};

// A word's mask, a cell per letter in the word's order.
using WordMask = std::vector<MaskCell>;

}  // namespace wf
