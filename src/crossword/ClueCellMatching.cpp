/*
 * Places the words one after another, letting a later word push earlier ones to other cells when
 * all of its own are full. chosen_ (word to option) and load_ (cell to words) describe the same
 * assignment from both sides, so Put and Remove change them together.
 */
#include "crossword/ClueCellMatching.h"

#include <algorithm>

namespace wf {

namespace {

class Matching {
 public:
  Matching(const std::vector<std::vector<int>>& options, std::size_t cellCount)
      : options_(options), chosen_(options.size(), -1), load_(cellCount) {}

  bool Assign(std::size_t w) {
    // The marks last for one search only; they stop it from going round in circles.
    seen_.assign(load_.size(), false);
    return Try(w);
  }

  std::vector<int> Chosen() const { return chosen_; }

 private:
  // A free cell is taken before anyone is displaced. If words 0, 1 and 2 have the options {3, 5},
  // {3} and {3}, the first two fill cell 3; word 2 then moves word 0 to cell 5, giving {1, 0, 0}.
  // A failed search leaves every word in its former cell.
  bool Try(std::size_t w) {
    const std::vector<int>& options = options_[w];
    // Cells being re-routed higher up the path are not offered again.
    for (std::size_t o = 0; o < options.size(); ++o) {
      const auto cell = static_cast<std::size_t>(options[o]);
      if (!seen_[cell] && load_[cell].size() < 2) return Put(w, o), true;
    }
    for (std::size_t o = 0; o < options.size(); ++o) {
      const auto cell = static_cast<std::size_t>(options[o]);
      if (seen_[cell]) continue;
      seen_[cell] = true;
      // Iterates over a copy, because Remove, Try and Put change the cell's own list.
      for (std::size_t other : std::vector<std::size_t>(load_[cell])) {
        Remove(other);
        if (Try(other)) return Put(w, o), true;
        Put(other, static_cast<std::size_t>(OptionOf(other, cell)));
      }
    }
    return false;
  }

  // Needed after Remove, which has already wiped the word's chosen_ entry. The cell must be among
  // the word's options.
  int OptionOf(std::size_t w, std::size_t cell) const {
    const auto& options = options_[w];
    return static_cast<int>(std::find(options.begin(), options.end(), static_cast<int>(cell)) - options.begin());
  }

  void Put(std::size_t w, std::size_t option) {
    chosen_[w] = static_cast<int>(option);
    load_[static_cast<std::size_t>(options_[w][option])].push_back(w);
  }

  void Remove(std::size_t w) {
    auto& on = load_[static_cast<std::size_t>(options_[w][static_cast<std::size_t>(chosen_[w])])];
    on.erase(std::find(on.begin(), on.end(), w));
    chosen_[w] = -1;
  }

  const std::vector<std::vector<int>>& options_;
  std::vector<int> chosen_;
  std::vector<std::vector<std::size_t>> load_;
  std::vector<bool> seen_;
};

}  // namespace

std::vector<int> MatchClueCells(const std::vector<std::vector<int>>& options, std::size_t cellCount) {
  Matching matching(options, cellCount);
  for (std::size_t w = 0; w < options.size(); ++w) matching.Assign(w);
  return matching.Chosen();
}

}  // namespace wf
