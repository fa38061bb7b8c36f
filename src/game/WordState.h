#pragma once
// The state of one word in a game: how it is answered, by whom, and the answer.

#include <cstdint>
#include <string>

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

}  // namespace wf
