#pragma once
// What a computer opponent plays: the plan of words it will answer, drawn
// once per game, and the choice and making of one move. Chance comes from the
// program's one generator (util/Random.h), so a fixed seed fixes the plan.

#include <compare>
#include <functional>
#include <string>
#include <vector>

namespace wf {

// A word the computer answers, and how: a plan entry, or the move chosen.
struct ComputerMove {
  int word = -1;          // -1: nothing left to answer, the computer passes
  bool doubtful = false;  // answered as doubtful, else as certain
  auto operator<=>(const ComputerMove&) const = default;
};

// The words a computer player intends to answer, in play order.
using ComputerPlan = std::vector<ComputerMove>;

// Draws one number per word (rounded to single precision) and keeps the word
// by the level: 1 weak (0.65 certain, 0.15 doubtful), 2 normal (0.85 / 0.10),
// 3 strong (every word certain); level 0 or any other gives an empty plan.
// A plan of two or more entries is then shuffled by exactly 501 swaps.
ComputerPlan BuildComputerPlan(int level, int wordCount);

// The first plan entry whose word index is valid (0 <= n < wordCount) and
// whose word has no owner (`ownerOf` returns 0).
ComputerMove ChooseComputerMove(const ComputerPlan& plan, int wordCount, const std::function<int(int)>& ownerOf);

// The answer a computer gives for a word whose correct answer is `correct`:
// for a doubtful move, with chance 0.15 one letter at a random place is
// replaced by a random one of the 33 lower-case Cyrillic letters (which may
// equal the old letter). Windows-1251.
std::string ComputerAnswer(const std::string& correct, bool doubtful);

}  // namespace wf
