/*
 * Checks the base helpers: integer packing, whole-file and block reads and writes, the message
 * fallback, version stamps and the seeded random source. The file tests write bytes from one
 * generator into a temporary folder, read them back and compare both size and content. Failure
 * tests look at two things apart: the error list a call fills and the messages the user would see.
 * The random tests seed first, so a run can be repeated exactly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

#include "TestSupport.h"
#include "util/ConstRus.h"
#include "util/Global.h"
#include "util/Messages.h"
#include "util/Random.h"

using namespace wf;
using wf::test::CapturedMessages;
using wf::test::TempFolder;

TEST(PackInt, LittleEndianAndInverse) {
  // The length is given because the literal holds zero bytes; built from the bare literal, the
  // string would end after the first byte.
  EXPECT_EQ(PackInt(1), std::string("\x01\0\0\0", 4));
  EXPECT_EQ(PackInt(-1), std::string("\xFF\xFF\xFF\xFF", 4));
  EXPECT_EQ(PackInt(0), std::string(4, '\0'));
  // The list holds both ends of the int range and steps over a byte boundary such as 255 to 256,
  // so a wrong sign extension in a byte would show.
  for (int v : {0, 1, -1, 255, 256, 65536, 0x7FFFFFFF, static_cast<int>(0x80000000u), -123456789})
    EXPECT_EQ(UnpackInt(PackInt(v)), v);
}

TEST(UnpackInt, ShortAndLongArguments) {
  EXPECT_EQ(UnpackInt(""), 0);
  // A short argument is filled up with zeros in front: A (65) becomes the third byte and B (66)
  // the highest, hence the factors 65536 and 16777216.
  EXPECT_EQ(UnpackInt("AB"), 65 * 65536 + 66 * 16777216);
  EXPECT_EQ(UnpackInt(std::string("Z\x01\0\0\0", 5)), 1);  // only the last four count
}

namespace {
std::string Bytes(std::size_t n) {
  std::string s(n, '\0');
  // As 7 is odd, the low byte takes all 256 values before it repeats, so a lost or shifted byte
  // changes the data: i = 0, 1, 36 and 37 give 3, 10, 255 and 6.
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i * 7 + 3);
  return s;
}
void WriteRaw(const std::string& path, const std::string& data) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file is complete when the function returns.
  std::ofstream(path, std::ios::binary).write(data.data(), static_cast<std::streamsize>(data.size()));
}
}  // namespace

TEST(FileRoutines, ReadFileToStringLimitTakesWholeBlocks) {
  TempFolder dir;
  const std::string path = dir.Path("a.bin"), data = Bytes(5000);
  WriteRaw(path, data);
  std::string out;
  struct Case { std::size_t limit, expected; };
  // A limit is rounded up to whole blocks of 1024 bytes: 256 gives 1024 and 1025 gives 2048. Zero
  // means no limit, and a limit past the end gives the 5000 bytes there are.
  for (Case c : {Case{256, 1024}, Case{1024, 1024}, Case{1025, 2048}, Case{0, 5000}, Case{100000, 5000}}) {
    // The same string serves each case, so the read has to replace what it held, not append to it.
    ASSERT_TRUE(ReadFileToString(path, out, test::ShownErrors(), c.limit));
    EXPECT_EQ(out.size(), c.expected) << "limit " << c.limit;
    EXPECT_EQ(out, data.substr(0, c.expected));
  }
}

TEST(FileRoutines, ReadFileBlocksSplitsAt4096) {
  TempFolder dir;
  struct Case { std::size_t size; std::vector<std::size_t> blocks; };
  // An exact multiple must not end in an empty block, and an empty file gives no block: 8192 is
  // two full blocks, 9000 is 2 * 4096 + 808.
  for (const Case& c : {Case{0, {}}, Case{1, {1}}, Case{4096, {4096}}, Case{8192, {4096, 4096}},
                        Case{9000, {4096, 4096, 808}}}) {
    const std::string path = dir.Path("b" + std::to_string(c.size));
    WriteRaw(path, Bytes(c.size));
    std::vector<std::string> blocks;
    ASSERT_TRUE(ReadFileBlocks(path, blocks, test::ShownErrors()));
    std::vector<std::size_t> sizes;
    std::string joined;
    for (const auto& b : blocks) {
      sizes.push_back(b.size());
      joined += b;
    }
    EXPECT_EQ(sizes, c.blocks) << "size " << c.size;
    EXPECT_EQ(joined, Bytes(c.size));
  }
}

TEST(FileRoutines, WriteStringToFileRoundTripsIncludingEmpty) {
  TempFolder dir;
  // The sizes are an empty file, one byte short of a 1024 block, two whole blocks, and two blocks
  // with a rest of 952.
  for (std::size_t n : {std::size_t{0}, std::size_t{1023}, std::size_t{2048}, std::size_t{3000}}) {
    const std::string path = dir.Path("w.bin");
    ASSERT_TRUE(WriteStringToFile(path, Bytes(n), test::ShownErrors()));
    std::string back;
    ASSERT_TRUE(ReadFileToString(path, back, test::ShownErrors()));
    EXPECT_EQ(back, Bytes(n));
  }
}

TEST(FileRoutines, MissingFileIsSilentFailure) {
  CapturedMessages messages;
  TempFolder dir;
  // Both outputs start filled, so the test shows that a failed read empties them and a caller
  // can't go on with old data.
  std::string out = "stale";
  std::vector<std::string> blocks{"stale"};
  EXPECT_FALSE(ReadFileToString(dir.Path("none"), out, test::ShownErrors()));
  EXPECT_FALSE(ReadFileBlocks(dir.Path("none"), blocks, test::ShownErrors()));
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(blocks.empty());
  EXPECT_TRUE(messages->Entries().empty());
}

TEST(FileRoutines, ErrorsNameTheFileAndAreReturnedNotShown) {
  CapturedMessages messages;
  TempFolder dir;
  std::string out;
  std::vector<std::string> blocks;
  Errors errors;
  // A folder exists but cannot be read as a file.
  EXPECT_FALSE(ReadFileToString(dir.Root(), out, errors));
  EXPECT_FALSE(ReadFileBlocks(dir.Root(), blocks, errors));
  // The write does not make missing parent folders; it fails and reports the full path.
  EXPECT_FALSE(WriteStringToFile(dir.Path("no/such/folder/x"), "data", errors));
  // The three calls share one list: each adds its entry behind the earlier ones, so the order is
  // that of the calls.
  EXPECT_EQ(errors, (Errors{{msg::kFileReadError, dir.Root()},
                            {msg::kFileReadError, dir.Root()},
                            {msg::kFileWriteError, dir.Path("no/such/folder/x")}}));
  EXPECT_EQ(errors[0].Text(), FormatMsg(msg::kFileReadError, {QString::fromStdString(dir.Root())}));
  EXPECT_TRUE(messages->Texts().isEmpty());
}

// With no handler installed nothing can ask the user: questions get the safe
// answer and every text reaches the log.
TEST(Messages, WithoutAHandlerQuestionsAnswerCancelAndAreLogged) {
  // Static because a lambda converted to a plain function pointer can't capture a local. It is
  // cleared next because it would outlive one run of the test.
  static QStringList logged;
  logged.clear();
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { logged << text; });
  EXPECT_FALSE(CurrentMessages().AskWarning("Закрыть игру?"));
  EXPECT_FALSE(CurrentMessages().AskError("Слово не помещается."));
  CurrentMessages().ShowMessage("Файл сохранен.");
  // The old handler goes back before the checks, since a failed ASSERT leaves the function at once
  // and would keep this one installed for later tests.
  qInstallMessageHandler(previous);
  ASSERT_EQ(logged.size(), 3);
  EXPECT_TRUE(logged[0].contains("answered Cancel") && logged[0].contains("Закрыть игру?"));
  EXPECT_TRUE(logged[1].contains("Слово не помещается."));
  EXPECT_TRUE(logged[2].contains("Файл сохранен."));
}

TEST(FileVersion, ProgramStampAndForeignFiles) {
  TempFolder dir;
  const std::string path = dir.Path("plain.txt");
  WriteRaw(path, "not a program");
  // A file without a stamp and a missing file both give the default value rather than an error.
  EXPECT_EQ(GetFileVersion(path), FileVersion{});
  EXPECT_EQ(GetFileVersion(dir.Path("missing")), FileVersion{});
  // The running test executable carries the same stamp as the game.
  const FileVersion self = GetFileVersion("/proc/self/exe");
  EXPECT_EQ(self, ProgramVersion());
  EXPECT_EQ(self.major, 1);
}

TEST(ShuffleChars, PermutationAndSeeded) {
  SeedRandom(1);
  const std::string a = ShuffleChars("abcdefgh");
  // Seeding again with the same number restarts the sequence, so the second shuffle must repeat
  // the first.
  SeedRandom(1);
  EXPECT_EQ(ShuffleChars("abcdefgh"), a);
  // Sorting removes the order, so the comparison proves that no letter was lost or doubled.
  std::string sorted = a;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, "abcdefgh");
  EXPECT_EQ(ShuffleChars(""), "");
}

TEST(Random, Ranges) {
  SeedRandom(24);
  for (int i = 0; i < 1000; ++i) {
    int v = RandomBelow(7);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 7);
    double r = RandomReal();
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
  }
  // An empty range has no valid result, so the call answers 0.
  EXPECT_EQ(RandomBelow(0), 0);
}
