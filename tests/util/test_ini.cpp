/*
 * Checks the settings reader and writer on text in memory and on disk, then the shared form that
 * several running copies can use on one file. The plain form loads all sections, answers typed
 * reads with a default when nothing fits, and writes the whole content out on save. The shared
 * form holds written values as changes until a save merges them into what the disk has at that
 * moment. Most save tests open the file again in a new object, so they check what was stored and
 * not what is in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TestSupport.h"
#include "util/Global.h"
#include "util/IniFile.h"
#include "util/SharedIniFile.h"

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
  // The spaces around 12 in the sample are dropped before the number is read.
  EXPECT_EQ(ini.ReadInteger("PLAYERS", "COLOR1", 1), 12);
  EXPECT_EQ(ini.ReadInteger("PLAYERS", "HEX", 0), 255);
  // A missing section acts like a missing key: the default comes back.
  EXPECT_EQ(ini.ReadString("NOSECTION", "X", "d"), "d");
}

TEST(IniFile, IntegerParsing) {
  struct Case { const char* text; bool ok; int value; };
  // A decimal must fit a signed 32-bit int, so 2147483648 fails, while hexadecimal is taken as a
  // bit pattern and $FFFFFFFF gives -1. Text left after the digits, as in 12abc or 1.5, rejects
  // the whole value.
  for (Case c : {Case{"0", true, 0}, Case{"-5", true, -5}, Case{"+5", true, 5}, Case{"2147483647", true, 2147483647},
                 Case{"2147483648", false, 0}, Case{"1.5", false, 0}, Case{"", false, 0}, Case{"0x10", true, 16},
                 Case{"$FFFFFFFF", true, -1}, Case{"12abc", false, 0}}) {
    int v = 0;
    EXPECT_EQ(ParseIniInteger(c.text, v), c.ok) << c.text;
    // The value counts only after a success; for rejected text nothing is required of it.
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST(IniFile, SaveKeepsOtherSectionsAndIsWholeOrNothing) {
  TempFolder dir;
  const std::string path = dir.Path("cross.ini");
  ASSERT_TRUE(WriteStringToFile(path, "[MAIN]\nKEY=42\n", test::ShownErrors()));
  // Loading the existing file first is what keeps [MAIN]: the save writes out everything the
  // object holds.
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
    // Without this check a limit that did not take hold would let the save succeed, and the
    // failure below would have the wrong cause.
    ASSERT_TRUE(limit.Active());
    EXPECT_FALSE(ini.SaveToFile(path));
  }
  EXPECT_EQ(IniFile(path).ReadString("PLAYERS", "NAME1", ""), W("Петя"));
  // Opening the path anew shows the old content: NAME1 is still there and the long NAME2 never
  // arrived, so no partly written file took its place.
  EXPECT_FALSE(IniFile(path).HasKey("PLAYERS", "NAME2"));
}

// A crash or a power cut can leave zero bytes in a settings file; the keys
// around them still read.
TEST(IniFile, ZeroBytesDoNotHideTheRest) {
  IniFile ini;
  std::string data = W("[MAIN]\r\nTIMERGAME=0\r\n");
  // Three zero bytes stand before a section header and one inside a name. Both must be skipped,
  // not read as an end of text: otherwise the header line would not be recognised or the name
  // would be cut after two letters.
  data += std::string(3, '\0') + W("[PLAYERS]\r\nNAME1=Ан") + '\0' + W("я\r\nCOLOR1=3\r\n");
  ASSERT_TRUE(ini.LoadFromData(data));
  EXPECT_EQ(ini.ReadInteger("MAIN", "TIMERGAME", 1), 0);
  EXPECT_EQ(ini.ReadString("PLAYERS", "NAME1", ""), W("Аня"));
  EXPECT_EQ(ini.ReadInteger("PLAYERS", "COLOR1", 1), 3);
}

namespace {

// Gives the raw text, so a test can compare comments, spacing and letter case, which reads by key
// would not show.
std::string FileText(const std::string& path) {
  std::string text;
  ReadFileToString(path, text, test::ShownErrors());
  return text;
}

}  // namespace

TEST(SharedIniFile, FirstSaveMakesTheFileFromTheInitialDataInAFolderOfItsOwn) {
  TempFolder dir;
  const std::string path = dir.Path("config/WordFiesta/cross.ini");
  // Neither the file nor its two parent folders exist yet, so the save has to make the folders as
  // well.
  SharedIniFile settings(path, "[MAIN]\r\nKEY=42\r\nTIMERGAME=0\r\n");
  EXPECT_EQ(settings.Values().ReadInteger("MAIN", "KEY", 0), 42);
  // Initial data counts as an unsaved change as long as there is no file, even before the first
  // write.
  EXPECT_TRUE(settings.HasChanges());
  settings.WriteString("PLAYERS", "NAME1", W("Аня"));
  settings.WriteInteger("MAIN", "KEY", 42);  // as in the initial data, which is not on disk yet
  ASSERT_TRUE(settings.Save());
  EXPECT_FALSE(settings.HasChanges());
  const IniFile written(path);
  EXPECT_EQ(written.ReadInteger("MAIN", "KEY", 0), 42);
  EXPECT_EQ(written.ReadInteger("MAIN", "TIMERGAME", 1), 0);
  EXPECT_EQ(written.ReadString("PLAYERS", "NAME1", ""), W("Аня"));
}

TEST(SharedIniFile, UnchangedValuesAreNeverWritten) {
  TempFolder dir;
  const std::string path = dir.Path("cross.ini");
  const std::string text = "; the player's own comment\r\n[players]\r\nname1 = Vasya\r\nCOLOR1=3\r\n";
  ASSERT_TRUE(WriteStringToFile(path, text, test::ShownErrors()));
  SharedIniFile settings(path);
  settings.WriteString("PLAYERS", "NAME1", "Vasya");  // other letter case, same value
  settings.WriteInteger("PLAYERS", "COLOR1", 5);
  // Changes are measured against the value that was read, so going 3, 5, 3 leaves nothing to save.
  settings.WriteInteger("PLAYERS", "COLOR1", 3);  // and back: no change
  EXPECT_FALSE(settings.HasChanges());
  ASSERT_TRUE(settings.Save());
  // With no changes the save succeeds and leaves the file as it was, byte for byte; a rewrite
  // would lose the comment or the odd spacing.
  EXPECT_EQ(FileText(path), text);
}

// Two running copies read the same file; each one's save merges only its own
// changes into what is on disk then, so neither loses the other's.
TEST(SharedIniFile, EachCopyMergesOnlyItsOwnChanges) {
  TempFolder dir;
  const std::string path = dir.Path("cross.ini");
  ASSERT_TRUE(WriteStringToFile(path, "[PLAYERS]\r\nNAME1=A\r\nNAME2=B\r\n", test::ShownErrors()));
  SharedIniFile first(path);
  SharedIniFile second(path);
  first.WriteString("PLAYERS", "NAME1", "Anna");
  first.WriteString("PLAYERS", "NAME2", "B");
  second.WriteString("PLAYERS", "NAME2", "Boris");
  second.WriteInteger("WINDOW", "LEFT", 10);
  ASSERT_TRUE(first.Save());
  // The second copy still holds NAME1=A from before the first save. It merges only NAME2 and LEFT
  // into the present file, so Anna stays.
  ASSERT_TRUE(second.Save());
  const IniFile written(path);
  EXPECT_EQ(written.ReadString("PLAYERS", "NAME1", ""), "Anna");
  EXPECT_EQ(written.ReadString("PLAYERS", "NAME2", ""), "Boris");
  EXPECT_EQ(written.ReadInteger("WINDOW", "LEFT", 0), 10);
}

TEST(SharedIniFile, AFileThatCannotBeReadIsLeftAloneAndTheChangesStay) {
  TempFolder dir;
  const std::string path = dir.Path("cross.ini");
  ASSERT_TRUE(std::filesystem::create_directory(path));  // there, but no file to read
  SharedIniFile settings(path, "[MAIN]\r\nKEY=1\r\n");
  EXPECT_EQ(settings.Values().ReadInteger("MAIN", "KEY", 0), 0);  // not the initial data: the file exists
  settings.WriteString("PLAYERS", "NAME1", "A");
  EXPECT_FALSE(settings.Save());
  // A failed save keeps the changes pending, so a later one can still write them.
  EXPECT_TRUE(settings.HasChanges());
  EXPECT_TRUE(std::filesystem::is_directory(path));
}
