// Byte layout of the saved game file, written and read back.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "game/SavedGameFile.h"
#include "util/Global.h"

namespace wf {
namespace {

using test::W;

// Checks the saved game format byte by byte and then through the reader. Header and TwoPlayerGame
// supply expected bytes and a sample game, which the layout tests compare with what
// ComposeSavedGame writes, so a format change has to be made here by hand as well. The reading
// tests call ReadStart, ReadPlayers and ReadWords in that order, the order in which the parts lie
// in the data. The header fills 256 bytes, with the mode at offset 23, and the damage test counts
// its offsets from there.
std::string Header(char hints, std::int32_t seconds, char timed, char mode, char current, std::int32_t playerBlock) {
  std::string h = "WORDFIESTA";
  h.append(7, '\0');
  h += hints;
  h += PackInt(seconds);
  h += timed;
  h += mode;
  h += current;
  h += PackInt(playerBlock);
  h.append(256 - h.size(), '\0');
  return h;
}

// The first name has exactly ten characters, the most that is kept, and the second word has no
// answer yet carries a state and the auto-fill mark.
SavedGame TwoPlayerGame() {
  SavedGame g;
  g.hints = 0;
  g.seconds = 0;
  g.timed = true;
  g.mode = 1;
  g.current = 2;
  g.crosswordFile = "cross/a.crg";
  g.players[0] = {W("Аннушка123"), "me.bmp", 5, 70, 1, 0};
  g.players[1] = {W("Комп"), "/x/y.jpg", 2, 300, 0, 3};
  g.words = {{W("кот"), 0, false, 1}, {"", 2, true, 0}};
  return g;
}

TEST(SavedGameFile, OnePlayerLayout) {
  SavedGame g;
  g.hints = 3;
  g.seconds = 70000;  // beyond 16 bits
  g.timed = true;
  g.crosswordFile = "cross/a.crg";
  g.words = {{"", 2, false, 0}, {W("дом"), 1, true, 0}, {"", 2, true, 0}};
  // Each word here is a 4-byte length, the answer, the state and the auto-fill flag, with no owner
  // byte. An empty answer still takes six bytes, and the explicit sizes keep zero bytes that would
  // otherwise end the literal.
  const std::string expected = Header(3, 70000, 1, 0, 0, 0) + PackInt(11) + "cross/a.crg" +
                               std::string("\0\0\0\0\2\0", 6) + PackInt(3) + W("дом") + "\1\1" +
                               std::string("\0\0\0\0\2\1", 6);
  EXPECT_EQ(ComposeSavedGame(g), expected);
}

TEST(SavedGameFile, TwoPlayerLayout) {
  const SavedGame g = TwoPlayerGame();
  const std::string p1 = std::string(1, '\0') + PackInt(10) + W("Аннушка123") + PackInt(6) + "me.bmp" + "\5" +
                         PackInt(70) + "\1" + std::string(4, '\0');
  const std::string p2 = std::string(1, '\0') + PackInt(4) + W("Комп") + PackInt(8) + "/x/y.jpg" + "\2" +
                         PackInt(300) + std::string("\0\3\0\0\0", 5);
  // Each player takes 19 bytes besides the name and picture text: 1 + 4 + 4 + 1 + 4 + 1 + 4. The
  // whole block is then 1 + 35 + 31 = 67 bytes, the size stored in the header.
  ASSERT_EQ(p1.size(), 10u + 6 + 19);
  const std::string block = "\2" + p1 + p2;
  const std::string expected = Header(0, 0, 1, 1, 2, static_cast<std::int32_t>(block.size())) + PackInt(11) +
                               "cross/a.crg" + block + PackInt(3) + W("кот") + std::string("\0\0\1", 3) +
                               std::string("\0\0\0\0\2\1\0", 7);
  EXPECT_EQ(ComposeSavedGame(g), expected);
}

TEST(SavedGameFile, ReadsBackWhatWasWritten) {
  const SavedGame g = TwoPlayerGame();
  const std::string data = ComposeSavedGame(g) + "trailing bytes are ignored";
  SavedGameReader reader(data);
  SavedGame r;
  ASSERT_TRUE(reader.ReadStart(r));
  EXPECT_EQ(r.crosswordFile, g.crosswordFile);
  EXPECT_EQ(r.mode, 1);
  EXPECT_EQ(r.current, 2);
  EXPECT_TRUE(r.timed);
  ASSERT_TRUE(reader.ReadPlayers(r));
  EXPECT_EQ(r.players[0].name, g.players[0].name);
  EXPECT_EQ(r.players[1].picture, "/x/y.jpg");
  EXPECT_EQ(r.players[1].kind, 3);
  EXPECT_EQ(r.players[0].timeUsed, 70);
  ASSERT_TRUE(reader.ReadWords(r, {3, 3}));
  EXPECT_EQ(r.words[0].answer, W("кот"));
  EXPECT_EQ(r.words[0].owner, 1);
  EXPECT_TRUE(r.words[1].autoFilled);
  EXPECT_EQ(r.words[1].state, 2);
  // Composing the game again also covers the fields not compared one by one, such as the hints.
  EXPECT_EQ(ComposeSavedGame(r), ComposeSavedGame(g));
}

TEST(SavedGameFile, LongNameKeepsTenCharacters) {
  SavedGame g = TwoPlayerGame();
  g.players[0].name = "ABCDEFGHIJKLMNO";
  const std::string data = ComposeSavedGame(g);
  SavedGameReader reader(data);
  SavedGame r;
  ASSERT_TRUE(reader.ReadStart(r));
  ASSERT_TRUE(reader.ReadPlayers(r));
  EXPECT_EQ(r.players[0].name, "ABCDEFGHIJ");
  // The second name comes out right only if the first one's stored length agrees with the bytes
  // kept for it.
  EXPECT_EQ(r.players[1].name, g.players[1].name);
}

TEST(SavedGameFile, DamagedDataIsRefused) {
  const std::string good = ComposeSavedGame(TwoPlayerGame());
  const auto reads = [](const std::string& data, const std::vector<int>& words) {
    SavedGameReader reader(data);
    SavedGame r;
    return reader.ReadStart(r) && reader.ReadPlayers(r) && reader.ReadWords(r, words);
  };
  ASSERT_TRUE(reads(good, {3, 3}));

  std::string wrongMagic = good;
  wrongMagic[0] = 'X';
  std::string hugePath = good;
  hugePath.replace(256, 4, PackInt(1 << 30));
  std::string negativeName = good;
  // After the header, path length and path, 2 more bytes skip the block's first byte and the
  // player's leading zero, which leads to the name length.
  negativeName.replace(256 + 4 + 11 + 2, 4, PackInt(-1));
  std::string badMode = good;
  badMode[23] = 7;
  std::string badKind = good;
  const std::size_t secondPlayer = 256 + 4 + 11 + 1 + (10 + 6 + 19);
  const std::size_t secondKind = secondPlayer + 1 + 4 + 4 + 4 + 8 + 1 + 4 + 1;
  // Proves that the computed offset, 334, still hits the kind before that byte is changed.
  ASSERT_EQ(badKind[secondKind], 3);
  badKind[secondKind] = 4;
  std::string badState = good;
  // A two-player record ends with state, auto-fill flag and owner, so the state is third from the
  // end.
  badState[good.size() - 3] = 9;

  // Tries each shorter prefix, from no bytes at all to one byte missing.
  for (std::size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(reads(good.substr(0, n), {3, 3})) << "cut at " << n;
  EXPECT_FALSE(reads(good, {3, 3, 3})) << "more words than records";
  EXPECT_FALSE(reads(good, {2, 3})) << "an answer longer than its word";
  EXPECT_FALSE(reads(wrongMagic, {3, 3}));
  EXPECT_FALSE(reads(hugePath, {3, 3}));
  EXPECT_FALSE(reads(negativeName, {3, 3}));
  EXPECT_FALSE(reads(badMode, {3, 3}));
  EXPECT_FALSE(reads(badKind, {3, 3}));
  EXPECT_FALSE(reads(badState, {3, 3}));
}

}  // namespace
}  // namespace wf
