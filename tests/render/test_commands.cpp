// The command list: the fixed head, its fields and the builders.

#include <gtest/gtest.h>

#include "render/ComExport.h"
#include "crossword/CrosswordStyle.h"
#include "util/Global.h"

namespace wf {
namespace {

// The head is 200 bytes: kind at 0, parameter at 4, a 64-byte name padded with spaces from 8, and
// 128 zero bytes from 72. The name reads back without its padding, and there is no format until
// one is given.
TEST(ComExport, FreshCommandHasFixedHead) {
  TComExport list;
  const int i = list.Add(kComCell);
  const std::string& raw = list.Raw(i);
  ASSERT_EQ(raw.size(), kComHeadSize);
  EXPECT_EQ(raw.substr(0, 4), PackInt(1));
  EXPECT_EQ(raw.substr(4, 4), std::string(4, '\0'));
  EXPECT_EQ(raw.substr(8, 64), std::string(64, ' '));
  EXPECT_EQ(raw.substr(72), std::string(128, '\0'));
  EXPECT_EQ(list.Name(i), "");
  EXPECT_EQ(list.Text(i), "");
  EXPECT_EQ(list.Format(i), nullptr);
}

TEST(ComExport, FieldsLandAtTheirPositions) {
  TComExport list;
  const int i = list.Add(kComText);
  list.SetParam(i, 2);
  list.SetX(i, 3000);
  list.SetY(i, -7000);
  list.SetW(i, 86000);
  list.SetH(i, -1);
  list.SetCentre(i, true);
  // 200 does not fit a signed char, hence the unsigned cast when the raw byte is compared.
  list.SetByteValue(i, 200);
  list.SetFlag(i, false);
  list.SetOffsets(i, 3500, 42);
  list.SetColour(i, TColorValue{0x123456, 1, {}});
  const std::string& raw = list.Raw(i);
  EXPECT_EQ(raw.substr(4, 4), PackInt(2));
  EXPECT_EQ(raw.substr(72, 4), PackInt(3000));
  EXPECT_EQ(raw.substr(76, 4), PackInt(-7000));
  EXPECT_EQ(raw.substr(80, 4), PackInt(86000));
  EXPECT_EQ(raw.substr(84, 4), PackInt(-1));
  // Booleans are stored as the characters '1' and '0', not as the numbers. The three single bytes
  // at 88 to 90 leave the next integers unaligned, at 91, 95 and 99.
  EXPECT_EQ(raw[88], '1');
  EXPECT_EQ(static_cast<unsigned char>(raw[89]), 200);
  EXPECT_EQ(raw[90], '0');
  EXPECT_EQ(raw.substr(91, 4), PackInt(3500));
  EXPECT_EQ(raw.substr(95, 4), PackInt(42));
  EXPECT_EQ(raw.substr(99, 4), PackInt(0x123456));
  EXPECT_EQ(raw[103], 1);
  EXPECT_EQ(list.Y(i), -7000);
  EXPECT_EQ(list.Offset1(i), 3500);
  EXPECT_EQ(list.Colour(i).value, 0x123456);
  EXPECT_EQ(list.Colour(i).model, 1);
}

TEST(ComExport, NameIsPaddedOrCutAndTextReplacesTheTail) {
  TComExport list;
  const int i = list.Add(kComLine);
  list.SetName(i, "CHAR_POLE");
  // Nine characters and 55 spaces fill the 64-byte field; a longer name is cut there, so it cannot
  // run into the coordinates at 72.
  EXPECT_EQ(list.Raw(i).substr(8, 64), "CHAR_POLE" + std::string(55, ' '));
  EXPECT_EQ(list.Name(i), "CHAR_POLE");
  list.SetName(i, std::string(70, 'x'));
  EXPECT_EQ(list.Name(i), std::string(64, 'x'));
  EXPECT_EQ(list.Raw(i).size(), kComHeadSize);
  // The explicit length keeps the zero byte inside the text. The second call must replace all
  // three bytes: the size ends at head plus 4, not plus 7.
  list.SetText(i, std::string("a\0b", 3));
  list.SetText(i, "path");
  EXPECT_EQ(list.Raw(i).size(), kComHeadSize + 4);
  EXPECT_EQ(list.Text(i), "path");
}

TEST(ComExport, KindReadsLowSevenBits) {
  TComExport list;
  // Adding 128 sets the eighth bit, which Kind must mask out to return the plain kind.
  const int i = list.Add(128 + kComArrows);
  EXPECT_EQ(list.Kind(i), kComArrows);
}

TEST(ComExport, BuildersFillTheirKinds) {
  TComExport list;
  TFormatParameters format;
  format.FontSize = 7;
  format.Color = TColorValue{255, 0, {}};
  list.AddCaption("caption");
  list.AddBlock(1000, -2000, kStyleBlank, 3, 2);
  // The literal is split because a hex escape takes in every hex digit after it, so the sixes
  // would otherwise join \x04.
  list.AddOutline(4, 5, 1, 2, "xy\x04" "6662");
  // The colour goes into the command's head as well as the kept format, so both are checked below.
  list.AddText(3000, -3000, 94000, 86000, "SKANWORD_OPR", true, 3500, 3500, format, "text");
  ASSERT_EQ(list.Count(), 4u);
  EXPECT_EQ(list.Kind(0), kComCaption);
  EXPECT_EQ(list.Text(0), "caption");
  EXPECT_EQ(list.Kind(1), kComBlock);
  EXPECT_EQ(list.Param(1), kStyleBlank);
  EXPECT_EQ(list.W(1), 3);
  EXPECT_EQ(list.H(1), 2);
  EXPECT_EQ(list.Kind(2), kComOutline);
  EXPECT_EQ(list.X(2), 4);
  EXPECT_EQ(list.H(2), 2);
  EXPECT_EQ(list.Text(2), "xy\x04" "6662");
  EXPECT_EQ(list.Kind(3), kComText);
  EXPECT_EQ(list.Name(3), "SKANWORD_OPR");
  EXPECT_TRUE(list.Centre(3));
  // A null format has to stop the test here, before the next line dereferences it.
  ASSERT_NE(list.Format(3), nullptr);
  EXPECT_EQ(list.Format(3)->FontSize, 7);
  EXPECT_EQ(list.Colour(3).value, 255);
  EXPECT_EQ(list.Text(3), "text");
}

}  // namespace
}  // namespace wf
