// The shipped word list and the checks every list must pass.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "generator/WordList.h"

using wf::test::W;
namespace gen = wf::gen;

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

}  // namespace

TEST(WordList, ShippedListIsCleanAndLargeEnough) {
  std::vector<gen::WordEntry> words;
  ASSERT_TRUE(gen::ReadWordList(WF_SOURCE_DIR "/data/words/ru-nouns.txt", words));
  EXPECT_GE(words.size(), 1500u);
  const auto problems = gen::CheckWordList(words);
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST(WordList, ParsesCommentsBlankLinesAndSpaces) {
  const auto words = gen::ParseWordList("# header\n\n кот | Васька на печи \r\nпес\n");
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0].answer, W("кот"));
  EXPECT_EQ(words[0].clue, W("Васька на печи"));
  EXPECT_EQ(words[0].line, 3);
  EXPECT_EQ(words[1].answer, W("пес"));
  EXPECT_TRUE(words[1].clue.empty());
}

TEST(WordList, CheckFindsEachFault) {
  struct Case {
    const char* line;
    const char* fault;  // empty: the entry is fine
  } cases[] = {
      {"кот|Васька на печи", ""},
      {"ель|Колючее хвойное дерево", ""},
      {"ок|Ладно", "not 3..12"},
      {"электростанция|ГЭС", "not 3..12"},
      {"елка|Зеленая красавица", ""},
      {"ёлка|Зеленая красавица", "outside the alphabet"},
      {"Кот|Мурлыка", "outside the alphabet"},
      {"кот-а|Мурлыка", "outside the alphabet"},
      {"сом|", "empty clue"},
      {"сом|Усатый речной великан озер", "too long"},
      {"сом|Усатый великан рек и озер", ""},
      {"кот|Детеныш: котенок", "contains the answer"},       // short answer as a prefix
      {"скворец|Жилец скворечника", "contains the answer"},  // stem of a long answer
      {"рыжик|Рыжий гриб", "contains the answer"},
      {"лес|Ёлки да Лесочки", "contains the answer"},        // case and ё folded
      {"лиса|Рыжая плутовка", ""},
  };
  for (const Case& c : cases) {
    const auto problems = gen::CheckWordList(gen::ParseWordList(c.line));
    if (*c.fault == 0) {
      EXPECT_TRUE(problems.empty()) << c.line << "\n" << Joined(problems);
    } else {
      ASSERT_EQ(problems.size(), 1u) << c.line << "\n" << Joined(problems);
      EXPECT_NE(problems[0].find(c.fault), std::string::npos) << problems[0];
    }
  }
  const auto repeated = gen::CheckWordList(gen::ParseWordList("кот|Мурлыка\nкот|Васька"));
  ASSERT_EQ(repeated.size(), 1u);
  EXPECT_NE(repeated[0].find("line 2"), std::string::npos);
}
