/*
 * Checks the text helpers for Russian in a one-byte encoding, namely letter case, counting,
 * removal, conversion and hyphenation, together with colour values and message formatting. Most
 * tests walk a table of inputs and expected results. Word hyphenation is tested first and then the
 * text form, which applies it to each word of a longer string.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "util/ColorValue.h"
#include "util/ConstRus.h"
#include "util/Cp1251.h"
#include "util/Global.h"
#include "util/Hyphenation.h"

using namespace wf;
using wf::test::U;
using wf::test::W;

TEST(CaseMaps, UpperIncludingKeyTable) {
  struct Case { const char* in; const char* out; };
  // Besides letters, this maps punctuation to the other sign on its key: < gives a comma and {
  // gives [. The backquote goes the opposite way, to the shifted ~.
  for (Case c : {Case{"ё", "Ё"}, Case{"f", "F"}, Case{"a", "A"}, Case{"<", ","}, Case{"ж", "Ж"}, Case{"1", "1"},
                 Case{"`", "~"}, Case{"\"", "'"}, Case{"{", "["}, Case{"}", "]"}, Case{">", "."}, Case{":", ";"},
                 Case{"я", "Я"}, Case{"Я", "Я"}}) {
    EXPECT_EQ(U(std::string(1, RusUpperChar(W(c.in)[0]))), c.out) << c.in;
  }
  EXPECT_EQ(U(RusUpperCase(W("Съешь ещё этих булок, qwerty"))), "СЪЕШЬ ЕЩЁ ЭТИХ БУЛОК, QWERTY");
}

TEST(CaseMaps, Lower) {
  struct Case { const char* in; const char* out; };
  // Lowering has no such key table: the comma stays a comma.
  for (Case c : {Case{"Э", "э"}, Case{"Q", "q"}, Case{"ъ", "ъ"}, Case{"Ё", "ё"}, Case{",", ","}})
    EXPECT_EQ(U(std::string(1, RusLowerChar(W(c.in)[0]))), c.out) << c.in;
  EXPECT_EQ(U(RusLowerCase(W("ПРИВЕТ, World"))), "привет, world");
}

TEST(TextHelpers, CountAndRemove) {
  EXPECT_EQ(CountChar(W("молоко"), W("о")[0]), 3);
  // The second argument is a set of characters, not a substring: the two letters are removed
  // although they do not stand together.
  EXPECT_EQ(U(RemoveChars(W("абвгд"), W("бг"))), "авд");
  EXPECT_EQ(RemoveChars("", "abc"), "");
}

TEST(Cp1251, RoundTripsEveryByte) {
  std::string all;
  // The bytes 1 to 255 include one that Windows-1251 leaves unassigned; it has to survive the
  // round trip too.
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(ToCp1251(FromCp1251(all)), all);
  EXPECT_EQ(FromCp1251(W("Ёжик №1")), QString::fromUtf8("Ёжик №1"));
  EXPECT_EQ(ToCp1251(QString::fromUtf8("日")), "?");
}

TEST(Hyphenation, WordTable) {
  struct Case { const char* in; const char* out; };
  // No break leaves a part of a single letter, and a soft sign stays with the consonant before it,
  // as in боль~шой.
  for (Case c : {Case{"молоко", "мо~ло~ко"}, Case{"проволока", "про~во~ло~ка"}, Case{"сестра", "сест~ра"},
                 Case{"строка", "стро~ка"}, Case{"поэт", "по~эт"}, Case{"театр", "те~атр"},
                 Case{"материал", "ма~те~ри~ал"}, Case{"подъезд", "по~дъезд"}, Case{"семья", "се~мья"},
                 Case{"большой", "боль~шой"}, Case{"окно", "окно"}, Case{"объект", "объект"}, Case{"кот", "кот"},
                 Case{"а", "а"}}) {
    EXPECT_EQ(U(HyphenateWord(W(c.in))), c.out) << c.in;
  }
  EXPECT_EQ(HyphenateWord(""), "");
}

TEST(Hyphenation, TextSplitsAtNonLetters) {
  EXPECT_EQ(U(HyphenateText(W("Столица России-Москва"))), "Сто~ли~ца Рос~сии-Моск~ва");
  EXPECT_EQ(U(HyphenateText(W("ёлка"))), "ёлка");
  EXPECT_EQ(U(HyphenateText(W("ёмолоко"))), "ёмо~ло~ко");
}

TEST(ColorValue, ModelsAndCmykConversion) {
  auto cmyk = [](int c, int m, int y, int k) {
    TColorValue v;
    // Cyan sits in the top byte and black in the lowest. Cyan is shifted as unsigned because 200
    // << 24 does not fit a signed int.
    v.value = static_cast<std::int32_t>((static_cast<std::uint32_t>(c) << 24) | (m << 16) | (y << 8) | k);
    v.model = 1;
    return v;
  };
  EXPECT_EQ(ColorValueToRGB(cmyk(0, 0, 0, 64)), (Rgb{191, 191, 191}));
  // Each channel is 255 minus its ink minus black, held at 0: red is 255 - 200 - 100, so 0, while
  // green and blue are 255 - 100 = 155.
  EXPECT_EQ(ColorValueToRGB(cmyk(200, 0, 0, 100)), (Rgb{0, 155, 155}));
  EXPECT_EQ(ColorValueToColor(cmyk(200, 0, 0, 100)), 155 * 256 + 155 * 65536);
  TColorValue rgb = MakeColorValue(0x01336699);
  EXPECT_EQ(ColorValueToColor(rgb), 0x01336699);  // model 0 keeps the high byte too
  // Red is the lowest byte of the number, so 0x336699 reads as 99, 66, 33.
  EXPECT_EQ(ColorValueToRGB(rgb), (Rgb{0x99, 0x66, 0x33}));
  rgb.model = 7;  // unknown model: RGB
  EXPECT_EQ(ColorValueToColor(rgb), 0x01336699);
}

TEST(FormatMsg, FillsPlaceholdersInOrder) {
  EXPECT_EQ(FormatMsg(msg::kStatusWords, {3LL, 4LL, 5LL}), QString::fromUtf8("Слов: 3/4/5"));
  EXPECT_EQ(FormatMsg(msg::kFileReadError, {QStringLiteral("/x")}), QString::fromUtf8("Ошибка чтения файла /x"));
  // A percent sign that belongs to the text passes through unchanged when there are no arguments.
  EXPECT_EQ(FormatMsg(msg::kMenuScaleNormal), QStringLiteral("&100%"));
  EXPECT_EQ(FormatPoints(58.666), QStringLiteral("58.67"));
}
