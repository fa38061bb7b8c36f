#include "game/ComputerPlan.h"

#include <charconv>
#include <utility>

#include "util/Cp1251.h"
#include "util/Random.h"

namespace wf {
namespace {

constexpr int kPlanSwaps = 501;
constexpr double kMistakeChance = 0.15;

// The word index of an entry; -1 when the rest after the first character is
// not a decimal number.
int EntryWord(const std::string& entry) {
  if (entry.size() < 2) return -1;
  int n = -1;
  const char* first = entry.data() + 1;
  const char* last = entry.data() + entry.size();
  const auto [end, ec] = std::from_chars(first, last, n);
  return ec == std::errc() && end == last ? n : -1;
}

}  // namespace

ComputerPlan BuildComputerPlan(int level, int wordCount) {
  ComputerPlan plan;
  if (level < 1 || level > 3) return plan;
  for (int n = 0; n < wordCount; ++n) {
    const double x = static_cast<float>(RandomReal());
    const std::string index = std::to_string(n);
    switch (level) {
      case 1:
        if (x < 0.65) plan.push_back("0" + index);
        else if (x < 0.8) plan.push_back("1" + index);
        break;
      case 2:
        if (x < 0.85) plan.push_back("0" + index);
        else if (x < 0.95) plan.push_back("1" + index);
        break;
      default:
        plan.push_back("0" + index);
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
  for (const std::string& entry : plan) {
    const int n = EntryWord(entry);
    if (n < 0 || n >= wordCount || ownerOf(n) != 0) continue;
    return ComputerMove{n, entry[0] == '1'};
  }
  return {};
}

std::string ComputerAnswer(const std::string& correct, bool doubtful) {
  static const std::string kLetters = Cp1251("абвгдеёжзийклмнопрстуфхчцшщъыьюяэ");
  std::string answer = correct;
  if (doubtful && RandomReal() < kMistakeChance && !answer.empty()) {
    const int p = RandomBelow(static_cast<int>(answer.size()));
    const int q = RandomBelow(static_cast<int>(kLetters.size()));
    answer[static_cast<std::size_t>(p)] = kLetters[static_cast<std::size_t>(q)];
  }
  return answer;
}

}  // namespace wf
