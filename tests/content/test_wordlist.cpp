// The shipped word list and the checks every list must pass.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "generator/SharedRoot.h"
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
  ASSERT_TRUE(gen::ReadWordList(WF_SOURCE_DIR "/data/words/ru-nouns.txt", words, wf::test::ShownErrors()));
  EXPECT_GE(words.size(), 1500u);
  const auto problems = gen::CheckWordList(words);
  EXPECT_TRUE(problems.empty()) << Joined(problems);
  for (const auto& w : words) EXPECT_GT(w.difficulty, 0) << "line " << w.line << ": no difficulty";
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
      {"кот|1|Васька на печи", ""},
      {"ель|1|Колючее хвойное дерево", ""},
      {"ок|1|Ладно", "not 3..12"},
      {"электростанция|1|ГЭС", "not 3..12"},
      {"елка|1|Зеленая красавица", ""},
      {"ёлка|1|Зеленая красавица", "outside the alphabet"},
      {"Кот|1|Мурлыка", "outside the alphabet"},
      {"кот-а|1|Мурлыка", "outside the alphabet"},
      {"сом|1|", "empty clue"},
      {"сом|1|Усатый речной великан озер", "too long"},
      {"сом|1|Усатый великан рек и озер", ""},
      {"кот|1|Детеныш: котенок", "contains the answer"},       // short answer as a prefix
      {"скворец|1|Жилец скворечника", "contains the answer"},  // stem of a long answer
      {"рыжик|1|Рыжий гриб", "contains the answer"},
      {"лес|1|Ёлки да Лесочки", "contains the answer"},        // case and ё folded
      {"лиса|1|Рыжая плутовка", ""},
      {"лиса|0|Рыжая плутовка", "not 1, 2 or 3"},
      {"лом|2|Против ... нет приема", "another case"},
      {"рай|2|С милым ... и в шалаше", ""},  // the preposition does not govern the blank
      {"огород|2|Бросить камешек в ...", ""},  // в with the accusative
      {"горло|2|Сыт по ...", ""},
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
  // An answer may have several clues; a clue text serves one line only,
  // whatever its case.
  EXPECT_TRUE(gen::CheckWordList(gen::ParseWordList("кот|1|Мурлыка\nкот|2|Васька")).empty());
  const auto repeated = gen::CheckWordList(gen::ParseWordList("кот|1|Мурлыка\nкот|2|Васька\nкошка|1|мурлыка"));
  ASSERT_EQ(repeated.size(), 1u);
  EXPECT_NE(repeated[0].find("line 3: кошка: clue already used on line 1"), std::string::npos) << repeated[0];
}

TEST(WordList, RootCheckSeesInflectedPrefixedAndRelatedForms) {
  struct Case {
    const char* answer;
    const char* clue;
    bool shares;
  } cases[] = {
      {"слоненок", "Детеныш слона", true},         // inflected, young-animal suffix
      {"волчонок", "Детеныш волка", true},         // ч for к
      {"медвежонок", "Детеныш медведя", true},     // ж for д
      {"клей", "Склеивает", true},                 // prefixed verb
      {"подберезовик", "Гриб под березой", true},  // prefixed answer
      {"перо", "Часть оперения", true},
      {"вторник", "Второй день недели", true},
      {"королева", "Жена короля", true},
      {"дочь", "Дочка", true},
      {"мать", "Матушка", true},
      {"подушка", "Под голову", false},  // a preposition carries no root
      {"теленок", "Детеныш коровы", false},
      {"сом", "Сомнение", false},
      {"лиса", "Рыжая плутовка", false},
      {"перо", "Ни пуха ни ...", false},
      {"лес", "Много деревьев", false},
      {"час", "Двадцать четвертая часть", false},  // часть begins with час by chance
      {"час", "Часовой пояс", true},
      {"лес", "Лесной великан", true},
      {"паутина", "Сеть паука", true},           // one root by the table
      {"паук", "Плетет паутину", true},
      {"собака", "Собачий лай", true},           // ч for к before an ending
      {"кофе", "Его варят в кофейне", true},     // a vowel stem before й
      {"колея", "След колеса", false},           // коле- goes on with a consonant
      {"колея", "Колеи на дороге", true},
      {"колено", "Спица колеса", false},
      // The second root of a compound, either way round.
      {"бронепоезд", "Военный поезд", true},
      {"самолет", "Умеет летать", true},
      {"пароход", "Ход на пару", true},
      {"летчик", "Водит самолет", true},
      {"поезд", "Бронепоезд", true},
      {"слива", "Из нее чернослив", true},
      {"смелость", "Храбрость", false},  // a shared suffix is no root
      {"подосиновик", "Красноголовик", false},
      {"человек", "Венец творения", false},
      // Alternations in roots and fleeting vowels.
      {"кот", "Отец кошки", true},
      {"бег", "Умение бежать", true},
      {"бегун", "Быстро бежит", true},
      {"друг", "Узы дружбы", true},
      {"рука", "Ручной труд", true},
      {"нога", "Ножной насос", true},
      {"котел", "Котлы и кастрюли", true},
      {"огонь", "Огненный", true},
      {"ледник", "Река из льда", true},
      {"песочница", "Двор с песком", true},
      {"верх", "... совершенства", false},  // one root long ago, not to a solver
      {"вратарь", "Стоит в воротах", true},  // two forms of one root
      {"город", "Град", true},
      {"растение", "Рост из семени", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(gen::ClueSharesRoot(W(c.answer), W(c.clue)), c.shares) << c.answer << " | " << c.clue;
  const auto problems = gen::CheckWordList(gen::ParseWordList("слоненок|1|Детеныш слона"));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("its root"), std::string::npos) << problems[0];
}
