/*
 * Pins how a word mask splits its text into units, grows and shrinks, and matches a word. The kind
 * decides what a unit is: one character in the cases of kinds 0, 3 and 4, two characters in kind
 * 1, the text between ~ marks in kind 2, and nothing at all in kind 5.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "crossword/Dictionary.h"

using namespace wf;
using wf::test::W;

TEST(Mask, UnitsOfEveryKind) {
  struct Case {
    int kind;
    std::string data;
    int count;
    std::vector<std::string> units;
    std::vector<bool> unknown;
  };
  const Case cases[] = {
      {0, "a b", 3, {"a", " ", "b"}, {false, true, false}},
      {4, "ab", 2, {"a", "b"}, {false, false}},
      {1, "ab  cd", 3, {"ab", "  ", "cd"}, {false, true, false}},
      {1, "abc", 1, {"ab"}, {false}},  // a trailing odd character is no unit
      {2, "ab~ ~~c", 4, {"ab", " ", "", "c"}, {false, true, true, false}},
      {3, "x", 1, {"x"}, {false}},
      {5, "abc", 0, {}, {}},
      {0, "", 0, {}, {}},
      {2, "", 0, {}, {}},
  };
  for (const Case& c : cases) {
    const TMask m(c.data, c.kind);
    EXPECT_EQ(m.UnitCount(), c.count) << c.kind << " '" << c.data << "'";
    for (int i = 0; i < c.count; ++i) {
      EXPECT_EQ(m.Unit(i), c.units[static_cast<std::size_t>(i)]) << c.kind << " " << i;
      EXPECT_EQ(m.IsUnknown(i), c.unknown[static_cast<std::size_t>(i)]) << c.kind << " " << i;
    }
    // Asking one past the last unit gives an empty string, also for a mask that has no units.
    EXPECT_EQ(m.Unit(c.count), "");
  }
}

TEST(Mask, SettingUnitsExtendsWithUnknowns) {
  TMask one("", 0);
  // A unit of kind 0 holds one character, so only x of "xyz" is kept; the skipped units 0 and 1
  // appear as unknown spaces.
  one.SetUnit(2, "xyz");
  EXPECT_EQ(one.data, "  x");
  one.SetUnknown(2);
  EXPECT_EQ(one.data, "   ");
  one.SetUnitCount(1);
  EXPECT_EQ(one.data, " ");

  TMask two("ab", 1);
  // Unit 2 starts at offset 4, so the skipped unit 1 becomes two spaces and the short "c" is
  // padded to full width.
  two.SetUnit(2, "c");
  EXPECT_EQ(two.data, "ab  c ");
  two.SetUnitCount(1);
  EXPECT_EQ(two.data, "ab");

  TMask separated("", 2);
  separated.SetUnitCount(3);
  EXPECT_EQ(separated.data, " ~ ~ ");
  separated.SetUnit(1, "ch");
  EXPECT_EQ(separated.data, " ~ch~ ");
  separated.SetUnit(4, "z");
  EXPECT_EQ(separated.data, " ~ch~ ~ ~z");
  separated.SetUnitCount(2);
  EXPECT_EQ(separated.data, " ~ch");
}

TEST(Mask, MatchesKnownUnitsOnly) {
  struct Case {
    int kind;
    std::string mask, word;
    bool matches;
  };
  // Unit counts must agree too: "ab  " has two units and "abc" only one, so they differ although
  // "ab" fits.
  const Case cases[] = {
      {0, W("к т"), W("кот"), true},
      {0, W("к т"), W("кит"), true},
      {0, W("к т"), W("кора"), false},
      {0, W("к т"), W("рот"), false},
      {0, "", "", true},
      {1, "ab  ", "abcd", true},
      {1, "ab  ", "abc", false},
      {1, "ab  ", "xbcd", false},
      {2, "ch~ ~a", "ch~x~a", true},
      {2, "ch~~a", "ch~xy~a", true},
      {2, "ch~ ~a", "c~x~a", false},
      {2, "ch~ ~a", "ch~x", false},
      {6, "", "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TMask(c.mask, c.kind).Matches(c.word), c.matches) << c.kind << " '" << c.mask << "' '" << c.word << "'";
}
