/*
 * Turns random draws into a computer opponent's play. A plan of word indexes is drawn and shuffled
 * first, each move then takes the first planned word that is still free, and the answer text may
 * get one letter overwritten. Choosing a move does not shorten the plan, so an answered word drops
 * out because the owner callback reports it as taken.
 */
#include "game/ComputerPlan.h"

#include <utility>

#include "util/Cp1251.h"
#include "util/Random.h"

namespace wf {
namespace {

constexpr int kPlanSwaps = 501;
constexpr double kMistakeChance = 0.15;

}  // namespace

ComputerPlan BuildComputerPlan(int level, int wordCount) {
  ComputerPlan plan;
  if (level < 1 || level > 3) return plan;
  for (int n = 0; n < wordCount; ++n) {
    // The number is drawn at level 3 too, where it goes unused. At level 1 a draw of 0.7 makes the
    // word doubtful and 0.9 leaves it out.
    const double x = static_cast<float>(RandomReal());
    switch (level) {
      case 1:
        if (x < 0.65) plan.push_back({n, false});
        else if (x < 0.8) plan.push_back({n, true});
        break;
      case 2:
        if (x < 0.85) plan.push_back({n, false});
        else if (x < 0.95) plan.push_back({n, true});
        break;
      default:
        plan.push_back({n, false});
        break;
    }
  }
  if (plan.size() >= 2) {
    const int count = static_cast<int>(plan.size());
    for (int i = 0; i < kPlanSwaps; ++i) {
      const int a = RandomBelow(count);
      const int b = RandomBelow(count);
      std::swap(plan[static_cast<std::size_t>(a)], plan[static_cast<std::size_t>(b)]);
    }
  }
  return plan;
}

ComputerMove ChooseComputerMove(const ComputerPlan& plan, int wordCount, const std::function<int(int)>& ownerOf) {
  for (const ComputerMove& entry : plan) {
    if (entry.word < 0 || entry.word >= wordCount || ownerOf(entry.word) != 0) continue;
    return entry;
  }
  return {};
}

std::string ComputerAnswer(const std::string& correct, bool doubtful) {
  static const std::string kLetters = Cp1251("абвгдеёжзийклмнопрстуфхчцшщъыьюяэ");
  std::string answer = correct;
  // A certain move stops at the first test and draws no random number.
  if (doubtful && RandomReal() < kMistakeChance && !answer.empty()) {
    const int p = RandomBelow(static_cast<int>(answer.size()));
    const int q = RandomBelow(static_cast<int>(kLetters.size()));
    answer[static_cast<std::size_t>(p)] = kLetters[static_cast<std::size_t>(q)];
  }
  return answer;
}

}  // namespace wf
