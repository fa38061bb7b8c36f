#pragma once
// Gives every word of a scanword one clue cell out of those beside its first
// letter, no cell more than two words: augmenting paths over each word's
// options in their order of preference, so that preferred cells win wherever
// the other words leave room.

#include <cstddef>
#include <vector>

namespace wf {

// Arrow kinds in order of preference for a word's clue cell: the cell just
// before the word, then the sides, then the diagonals.
inline constexpr int kDownArrowPreference[7] = {1, 3, 6, 2, 7, 4, 5};
inline constexpr int kAcrossArrowPreference[7] = {3, 1, 6, 2, 4, 7, 5};

// options[w]: the clue cells (indexes below cellCount) word w may take, best
// first. Returns, per word, the index into its options of the cell it takes,
// or -1 when no cell has room for it; words are placed in order, and a word
// placed once keeps a cell (perhaps another) whatever comes after it.
std::vector<int> MatchClueCells(const std::vector<std::vector<int>>& options, std::size_t cellCount);

}  // namespace wf
