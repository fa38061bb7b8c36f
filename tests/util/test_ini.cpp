#include <gtest/gtest.h>

#include "TestSupport.h"
#include "util/Global.h"
#include "util/IniFile.h"

using namespace wf;
using wf::test::TempFolder;
using wf::test::W;

TEST(IniFile, CaseBlindNamesAndDefaults) {
  IniFile ini;
  ASSERT_TRUE(ini.LoadFromData(W("[Main]\nkey=399\nTimerGame=abc\n[players]\nName1=Вася\nColor1= 12 \nHex=$FF\n")));
  EXPECT_EQ(ini.ReadInteger("MAIN", "KEY", 0), 399);
  EXPECT_EQ(ini.ReadInteger("main", "Missing", 7), 7);
  EXPECT_TRUE(ini.ReadBool("MAIN", "TIMERGAME", true));  // not a number keeps the default
  EXPECT_FALSE(ini.ReadBool("MAIN", "TIMERGAME", false));
  EXPECT_EQ(ini.ReadString("PLAYERS", "NAME1", ""), W("Вася"));
  EXPECT_EQ(ini.ReadInteger("PLAYERS", "COLOR1", 1), 12);
  EXPECT_EQ(ini.ReadInteger("PLAYERS", "HEX", 0), 255);
  EXPECT_EQ(ini.ReadString("NOSECTION", "X", "d"), "d");
}

TEST(IniFile, IntegerParsing) {
  struct Case { const char* text; bool ok; int value; };
  for (Case c : {Case{"0", true, 0}, Case{"-5", true, -5}, Case{"+5", true, 5}, Case{"2147483647", true, 2147483647},
                 Case{"2147483648", false, 0}, Case{"1.5", false, 0}, Case{"", false, 0}, Case{"0x10", true, 16},
                 Case{"$FFFFFFFF", true, -1}, Case{"12abc", false, 0}}) {
    int v = 0;
    EXPECT_EQ(ParseIniInteger(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST(IniFile, SaveKeepsOtherSectionsAndIsWholeOrNothing) {
  TempFolder dir;
  const std::string path = dir.Path("cross.ini");
  ASSERT_TRUE(WriteStringToFile(path, "[MAIN]\nKEY=42\n"));
  IniFile ini(path);
  ini.WriteString("PLAYERS", "NAME1", W("Петя"));
  ini.WriteInteger("PLAYERS", "COLOR1", 3);
  ASSERT_TRUE(ini.SaveToFile(path));
  IniFile back(path);
  EXPECT_EQ(back.ReadInteger("MAIN", "KEY", 0), 42);
  EXPECT_EQ(back.ReadString("players", "name1", ""), W("Петя"));

  // A write that fails part-way: the save fails and the old file stays intact.
  ini.WriteString("PLAYERS", "NAME2", std::string(4000, 'x'));
  {
    wf::test::ScopedFileSizeLimit limit(64);
    ASSERT_TRUE(limit.Active());
    EXPECT_FALSE(ini.SaveToFile(path));
  }
  EXPECT_EQ(IniFile(path).ReadString("PLAYERS", "NAME1", ""), W("Петя"));
  EXPECT_FALSE(IniFile(path).HasKey("PLAYERS", "NAME2"));
}
