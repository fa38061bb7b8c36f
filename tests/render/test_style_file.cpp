// The style file reader: sections, read defaults, colour companions, the
// program-folder retry and the read error.

#include <gtest/gtest.h>

#include <functional>

#include "TestSupport.h"
#include "crossword/Crossword.h"
#include "platform/ProgramFolders.h"
#include "render/StyleFile.h"
#include "util/ColorValue.h"
#include "util/Global.h"

namespace wf {
namespace {

using test::CapturedMessages;
using test::TempFolder;

// Feeds small style texts through ReadCrosswordStyleFile and checks the fields they land in.
// ReadStyle writes the text to a temporary file and reads it back, so its cases go through real
// file access; other tests call the reader directly to try a missing file, a bare name and the
// shipped style. Two kinds of default matter throughout: the built-in values a fresh scanword
// holds, and the read defaults that replace a listed but unusable value.
bool ReadStyle(TCrossword& crossword, const TempFolder& folder, const std::string& text) {
  const std::string path = folder.Path("style.st2");
  EXPECT_TRUE(WriteStringToFile(path, text, test::ShownErrors()));
  return ReadCrosswordStyleFile(crossword, path, test::ShownErrors());
}

// An absent key normally leaves its field alone, while a listed key with an unusable value takes
// that key's read default. ROUND shows both: 0 stays when the key is absent, and abc gives 25.
TEST(StyleFile, KeysTakeTheirReadDefaults) {
  struct Case {
    const char* name;
    const char* text;
    std::function<void(const TSkanword&)> check;
  };
  const Case cases[] = {
      {"empty section keeps ROUND", "[SHABLON_MAIN]\n",
       [](const TSkanword& s) { EXPECT_EQ(s.Template().Style.Round, 0); }},
      {"ROUND not a number", "[SHABLON_MAIN]\nROUND=abc\n",
       [](const TSkanword& s) { EXPECT_EQ(s.Template().Style.Round, 25); }},
      {"listed blank keys", "[SHABLON_MAIN]\nNOT_CHARKLETKA_NOPAINT=\nNOT_CHARKLETKA_BRUSH_COLOR=x\nCAN_UNITE=?\n",
       [](const TSkanword& s) {
         // The read default of this brush colour is 0, not the built-in 0xC0C0C0 that a fresh
         // scanword has.
         EXPECT_TRUE(s.Template().Style.BlankCells.NoPaint);
         EXPECT_EQ(s.Template().Style.BlankCells.BrushColor.value, 0);
         EXPECT_FALSE(s.Template().Style.Addishen.CanUnite);
       }},
      {"values as read", "[SHABLON_MAIN]\nWIDTH=80\nPEN_WIDTH=3\nGRAPH_FORM1=4\nBACKGROUND_PICTURE=back.jpg\n",
       [](const TSkanword& s) {
         EXPECT_EQ(s.Template().Style.Width, 80);
         EXPECT_EQ(s.Template().Style.PenWidth, 3);
         EXPECT_EQ(s.Template().Style.LetterCells.Shape, 4);
         EXPECT_EQ(s.Template().Style.Addishen.BackgroundPicture, "back.jpg");
       }},
      {"table flag and first number read even when absent", "[KEYWORD]\nNOPAINT=0\n",
       [](const TSkanword& s) {
         // The table flag is assigned even though its key is absent, unlike ROUND above.
         EXPECT_TRUE(s.Template().Style.KeywordShowTable);
         EXPECT_EQ(s.Template().Style.KeywordBeginNumber, 1);
         EXPECT_FALSE(s.Template().Style.KeywordCells.NoPaint);
       }},
      {"hidden numbers, own cell style", "[KEYWORD]\nVISIBLE=0\nNOPAINT=0\nBRUSH_COLOR=255\nFONT_BOLD=1\nALIGN=z\n",
       [](const TSkanword& s) {
         const TShablonStyle& st = s.Template().Style;
         // VISIBLE is stored inverted, so 0 sets Hidden.
         EXPECT_TRUE(st.KeywordDigits.Hidden);
         EXPECT_EQ(st.KeywordCells.BrushColor.value, 255);
         EXPECT_EQ(st.KeywordDigits.FontStyle, kFontBold);
         EXPECT_EQ(st.KeywordDigits.Align, 0);
       }},
      {"CMYK colours", "[SHABLON_MAIN]\nCHARKLETKA_BRUSH_COLOR=0\nCHARKLETKA_BRUSH_COLOR_T=1\n"
                       "CHARKLETKA_PEN_COLOR=255\nCHARKLETKA_PEN_COLOR_T=1\n",
       [](const TSkanword& s) {
         // The _T=1 companion makes the value CMYK: 0 means no ink, hence white, where plain RGB
         // would give black.
         EXPECT_EQ(ColorValueToRGB(s.Template().Style.LetterCells.BrushColor), (Rgb{255, 255, 255}));
         EXPECT_EQ(ColorValueToRGB(s.Template().Style.LetterCells.PenColor), (Rgb{0, 0, 0}));
       }},
      {"outline", "[WIDE_ABRIS]\nSHOW=1\nWIDTH=-\nCOLOR=100\nCOLOR_T=1\n",
       [](const TSkanword& s) {
         const TWideOutline& o = s.Template().Style.WideOutline;
         EXPECT_TRUE(o.Show);
         EXPECT_EQ(o.Width, 20);
         EXPECT_EQ(o.Color.value, 100);
         EXPECT_EQ(o.Color.model, 1);
       }},
      {"arrows", "[SHABLON_STRELKI]\nCOLOR=red\nWIDTH=x\nLEN2=\nLEN4=\nFILENAME=saved\n",
       [](const TSkanword& s) {
         const TStrelkaGraphics& a = s.Template().Style.Arrows;
         // COLOR, WIDTH, LEN2 and LEN4 are listed without a usable number and take their read
         // defaults; LEN1 is absent and keeps 40.
         EXPECT_EQ(a.Color.value, 0x8000);
         EXPECT_EQ(a.PenWidth, 10);
         EXPECT_EQ(a.Len2, 20);
         EXPECT_EQ(a.Len4, 5);
         EXPECT_EQ(a.Len1, 40);
         EXPECT_EQ(a.FileName, "saved");
       }},
      {"clues go to the clue format", "[SKANWORD_OPR]\nNO_PAINT=\nFONT_NAME=Times\nFONT_SIZE=9\nBOLD=1\nFONT_COLOR=x\n"
                                      "OPR_SHOW_TYPE=3\nLETTERS_OUT=\n",
       [](const TSkanword& s) {
         // One section fills two objects: the paint flag and show type go to ClueStyle, the font
         // keys to ClueFormat.
         EXPECT_TRUE(s.ClueStyle.NoPaint);
         EXPECT_EQ(s.ClueStyle.OprShowType, 3);
         EXPECT_EQ(s.ClueStyle.LettersOut, "");
         EXPECT_EQ(s.ClueFormat.FontName, "Times");
         EXPECT_EQ(s.ClueFormat.FontSize, 9);
         EXPECT_EQ(s.ClueFormat.Style, kFontBold);
         EXPECT_EQ(s.ClueFormat.Color.value, 0);
         EXPECT_EQ(s.ClueFormat.WidthPercent, 100);  // not a key of the section
       }},
      {"letters and text formats", "[CROSSWORD_MAIN]\nNOPAINT=x\nDX=\n[RTF_PARAMETERS]\nBOLD1=\nBOLD2=\nFONT_SIZE2=12\n",
       [](const TSkanword& s) {
         EXPECT_TRUE(s.LetterStyle.NoPaint);
         EXPECT_EQ(s.LetterStyle.DX, 10);
         // The same empty value gives false for BOLD1 and true for BOLD2, so the read default
         // depends on the format number. Key numbers start at 1, array indexes at 0.
         EXPECT_FALSE(s.RtfFormats[0].Bold);
         EXPECT_TRUE(s.RtfFormats[1].Bold);
         EXPECT_EQ(s.RtfFormats[1].FontSize, 12);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CapturedMessages messages;
    TempFolder folder;
    // A fresh scanword for each case, so values left by an earlier one can't pass for defaults.
    TSkanword scanword;
    // Starts from the opposite of the read default; otherwise the case without a table key could
    // not show that the reader sets the flag.
    scanword.Template().Style.KeywordShowTable = false;
    ASSERT_TRUE(ReadStyle(scanword, folder, c.text));
    c.check(scanword);
    // Unusable values are replaced silently; only a file that can't be read is reported.
    EXPECT_TRUE(messages->Texts().isEmpty());
  }
}

TEST(StyleFile, OnlyScanwordsReadTheClueSection) {
  CapturedMessages messages;
  TempFolder folder;
  TCrossword classic(kKindClassic);
  // A classic crossword passes over the clue section but goes on reading: the clue font size stays
  // 7, while WIDTH=50 from the next section is taken.
  ASSERT_TRUE(ReadStyle(classic, folder, "[SKANWORD_OPR]\nFONT_SIZE=20\n[SHABLON_MAIN]\nWIDTH=50\n"));
  EXPECT_EQ(classic.ClueStyle.FontSize, 7);
  EXPECT_EQ(classic.Template().Style.Width, 50);
}

TEST(StyleFile, MissingFileReportsTheNameAsPassedAndKeepsTheBuiltIns) {
  CapturedMessages messages;
  TSkanword scanword;
  // Cleared first so that the last check can tell whether a failed read marks the arrow pictures
  // stale.
  scanword.Template().ArrowPicturesStale = false;
  EXPECT_FALSE(ReadCrosswordStyleFile(scanword, "no such style.st2", test::ShownErrors()));
  ASSERT_EQ(messages->Texts().size(), 1);
  EXPECT_EQ(messages->Texts()[0].toStdString(), "Ошибка чтения файла стилей no such style.st2");
  EXPECT_EQ(scanword.Template().Style.PenWidth, 7);
  EXPECT_EQ(scanword.Template().Style.BlankCells.BrushColor.value, 0xC0C0C0);
  EXPECT_FALSE(scanword.Template().ArrowPicturesStale);
}

TEST(StyleFile, BareNameIsFoundInTheProgramFolder) {
  CapturedMessages messages;
  TempFolder folder;
  // The program folder is shared state that the shipped style test also reads from, so the old
  // value is kept and put back before the checks.
  const std::string previous = ProgramFolder();
  SetProgramFolder(folder.Root());
  ASSERT_TRUE(WriteStringToFile(folder.Path("mine.st2"), "[SHABLON_MAIN]\nSCALE=2\n[SHABLON_STRELKI]\nLEN1=30\n", test::ShownErrors()));
  TSkanword scanword;
  const bool ok = ReadCrosswordStyleFile(scanword, "mine.st2", test::ShownErrors());
  SetProgramFolder(previous);
  EXPECT_TRUE(ok);
  EXPECT_EQ(scanword.Template().Style.Scale, 2);
  EXPECT_EQ(scanword.Template().Style.Arrows.Len1, 30);
  // The successful read leaves the flag set, in contrast to the failed read above.
  EXPECT_TRUE(scanword.Template().ArrowPicturesStale);
  EXPECT_TRUE(messages->Texts().isEmpty());
}

TEST(StyleFile, SizesStayDrawable) {
  struct Case {
    const char* text;
    int width, scale, pen;
  };
  // The limits work together: at scale 255, 200 cells of width 39 span 200 * 39 * 255 * 1000 =
  // 1,989,000,000 thousandths, below 2,147,483,647. The pen of 500 comes down to 39 as well, the
  // width of the cell. Values that are too small rise to 1, 1 and 0.
  const Case cases[] = {
      {"WIDTH=0\nSCALE=-3\nPEN_WIDTH=-5\n", 1, 1, 0},
      {"WIDTH=99999999\nSCALE=300\nPEN_WIDTH=500\n", 39, 255, 39},  // 200 cells stay within 32-bit thousandths
      {"WIDTH=120\nSCALE=2\nPEN_WIDTH=9\n", 120, 2, 9},
  };
  for (const Case& c : cases) {
    CapturedMessages messages;
    TempFolder folder;
    TSkanword scanword;
    ASSERT_TRUE(ReadStyle(scanword, folder, std::string("[SHABLON_MAIN]\n") + c.text));
    EXPECT_EQ(scanword.Template().Style.Width, c.width) << c.text;
    EXPECT_EQ(scanword.Template().Style.Scale, c.scale) << c.text;
    EXPECT_EQ(scanword.Template().Style.PenWidth, c.pen) << c.text;
  }
}

TEST(StyleFile, ShippedStyleReads) {
  CapturedMessages messages;
  TSkanword scanword;
  // The file name is appended directly, so ProgramFolder() has to end with a separator.
  ASSERT_TRUE(ReadCrosswordStyleFile(scanword, ProgramFolder() + "default.st2", test::ShownErrors()));
  EXPECT_FALSE(scanword.ClueStyle.NoPaint);
  EXPECT_TRUE(scanword.Template().Style.Addishen.CanUnite);
  // The letters are compared exactly, including their order and the repeated ю.
  EXPECT_EQ(test::U(scanword.ClueStyle.LettersOut), "аяеиоуюэюё");
}

}  // namespace
}  // namespace wf
