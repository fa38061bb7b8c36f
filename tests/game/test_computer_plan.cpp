// The computer opponent's plan and moves, and the turn clock.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "TestSupport.h"
#include "game/ComputerPlan.h"
#include "game/TurnClock.h"
#include "util/Random.h"

namespace wf {
namespace {

using test::W;

// Counts the entries as certain ('0') and doubtful ('1') and checks that
// every word appears at most once.
std::map<char, int> Kinds(const ComputerPlan& plan) {
  std::map<char, int> kinds;
  std::set<int> words;
  for (const ComputerMove& e : plan) {
    ++kinds[e.doubtful ? '1' : '0'];
    EXPECT_TRUE(words.insert(e.word).second) << e.word;
  }
  return kinds;
}

constexpr bool C = false;  // certain
constexpr bool D = true;   // doubtful

TEST(ComputerPlan, LevelsKeepWordsWithTheirChances) {
  SeedRandom(11);
  EXPECT_TRUE(BuildComputerPlan(0, 50).empty());
  EXPECT_TRUE(BuildComputerPlan(4, 50).empty());

  const ComputerPlan strong = BuildComputerPlan(3, 50);
  EXPECT_EQ(Kinds(strong), (std::map<char, int>{{'0', 50}}));

  const auto weak = Kinds(BuildComputerPlan(1, 4000));
  EXPECT_NEAR(weak.at('0'), 0.65 * 4000, 120);
  EXPECT_NEAR(weak.at('1'), 0.15 * 4000, 80);
  const auto normal = Kinds(BuildComputerPlan(2, 4000));
  EXPECT_NEAR(normal.at('0'), 0.85 * 4000, 100);
  EXPECT_NEAR(normal.at('1'), 0.10 * 4000, 70);
}

TEST(ComputerPlan, GoldenPlansOfEachLevelWithSeed24) {
  // With seed 24 the ten draws are 0.960, 0.700, 0.9999, 0.220, 0.361, 0.740, 0.996, 0.316, 0.137, 0.384.
  const std::map<int, ComputerPlan> golden = {
      {1, {{7, C}, {9, C}, {8, C}, {5, D}, {1, D}, {3, C}, {4, C}}},
      {2, {{7, C}, {9, C}, {8, C}, {5, C}, {1, C}, {3, C}, {4, C}}},
      {3, {{4, C}, {0, C}, {1, C}, {8, C}, {9, C}, {5, C}, {6, C}, {2, C}, {7, C}, {3, C}}},
  };
  for (const auto& [level, plan] : golden) {
    SeedRandom(24);
    EXPECT_EQ(BuildComputerPlan(level, 10), plan) << "level " << level;
  }
}

TEST(ComputerPlan, FixedSeedGivesTheSamePlan) {
  SeedRandom(24);
  const ComputerPlan first = BuildComputerPlan(2, 12);
  SeedRandom(24);
  EXPECT_EQ(BuildComputerPlan(2, 12), first);
  SeedRandom(24);
  const ComputerPlan strong = BuildComputerPlan(3, 12);
  ComputerPlan sorted = strong;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_NE(strong, sorted) << "a plan of many words comes shuffled";
}

// The generator's state after the plan tells how many numbers the plan drew:
// one real per word, then two positions per swap for 501 swaps when there are
// at least two entries.
TEST(ComputerPlan, DrawsOneNumberPerWordAnd501SwapsFromTwoEntries) {
  struct Case {
    int level, words, expectedEntries, swaps;
  };
  for (const Case c : {Case{3, 1, 1, 0}, Case{3, 2, 2, 501}, Case{0, 5, 0, 0}}) {
    SeedRandom(5);
    const ComputerPlan plan = BuildComputerPlan(c.level, c.words);
    const double afterPlan = RandomReal();
    ASSERT_EQ(static_cast<int>(plan.size()), c.expectedEntries);
    SeedRandom(5);
    if (c.level != 0)
      for (int i = 0; i < c.words; ++i) RandomReal();
    for (int i = 0; i < 2 * c.swaps; ++i) RandomBelow(c.expectedEntries);
    EXPECT_EQ(RandomReal(), afterPlan) << "level " << c.level << ", " << c.words << " words";
  }
}

TEST(ComputerPlan, ChoosesTheFirstFreeValidEntry) {
  const ComputerPlan plan = {{-1, C}, {-1, D}, {5, C}, {2, D}, {7, C}, {3, D}};
  std::map<int, int> owners = {{2, 1}};
  const auto owner = [&](int w) { return owners.count(w) ? owners[w] : 0; };
  // Word 5 is out of range for 5 words; word 2 is owned; word 7 out of range.
  ComputerMove m = ChooseComputerMove(plan, 5, owner);
  EXPECT_EQ(m.word, 3);
  EXPECT_TRUE(m.doubtful);
  owners[2] = 0;  // cleared again: free for the computer
  m = ChooseComputerMove(plan, 5, owner);
  EXPECT_EQ(m.word, 2);
  owners = {{2, 2}, {3, 1}};
  EXPECT_EQ(ChooseComputerMove(plan, 5, owner).word, -1);
  EXPECT_EQ(ChooseComputerMove({}, 5, owner).word, -1);
}

TEST(ComputerPlan, DoubtfulAnswersSometimesChangeOneLetter) {
  const std::string correct = W("переправа");
  const std::string letters = W("абвгдеёжзийклмнопрстуфхчцшщъыьюяэ");
  SeedRandom(3);
  int changed = 0;
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(ComputerAnswer(correct, false), correct);
    const std::string a = ComputerAnswer(correct, true);
    ASSERT_EQ(a.size(), correct.size());
    int diffs = 0;
    for (std::size_t k = 0; k < a.size(); ++k)
      if (a[k] != correct[k]) {
        ++diffs;
        EXPECT_NE(letters.find(a[k]), std::string::npos);
      }
    EXPECT_LE(diffs, 1);
    changed += diffs;
  }
  // 0.15 of the moves draw a letter, of which about 1 in 11 repeats the old one.
  EXPECT_NEAR(changed, 2000 * 0.15 * (1 - 1.0 / 11), 60);
  EXPECT_EQ(ComputerAnswer("", true), "");
}

TEST(TurnClock, CountsWholeSecondsOfTheDifferenceAcrossMidnight) {
  struct Case {
    QTime start, now;
    int seconds;
  };
  const Case cases[] = {
      {QTime(10, 0, 0, 900), QTime(10, 0, 1, 100), 0},  // 0.2 s: the difference's milliseconds are dropped
      {QTime(10, 0, 0), QTime(11, 2, 3, 999), 3723},
      {QTime(23, 59, 50), QTime(0, 0, 20), 30},
      {QTime(0, 0, 0), QTime(23, 0, 0), 82800},  // beyond 16 bits
  };
  for (const Case& c : cases) EXPECT_EQ(SecondsSince(c.start, c.now), c.seconds) << c.start.toString().toStdString();
}

}  // namespace
}  // namespace wf
