// Banner files: layout, record readers, check value, failures.

#include <gtest/gtest.h>

#include "ReklamaFixtures.h"
#include "TestSupport.h"
#include "platform/Shell.h"
#include "util/ConstRus.h"
#include "util/Global.h"

namespace wf {
namespace {

using test::CapturedMessages;
using test::MakeGif;
using test::TempFolder;

// Runs during static initialisation, so the environment is registered before the tests start.
// GoogleTest takes ownership of the object and deletes it.
[[maybe_unused]] auto* const kQt = ::testing::AddGlobalTestEnvironment(new test::QtEnvironment);

// A failed write is recorded as a test failure, but the path is returned all the same, so the
// caller carries on and may fail a second time.
std::string WriteBanner(const TempFolder& dir, const std::string& data, const std::string& name = "b.rek") {
  const std::string path = dir.Path(name);
  EXPECT_TRUE(WriteStringToFile(path, data, test::ShownErrors()));
  return path;
}

// The name has to be set first, because LoadFromFile takes no path of its own.
bool Load(TReklama& banner, const std::string& path) {
  banner.SetFileName(path);
  return banner.LoadFromFile(test::ShownErrors());
}

TEST(ReklamaCheckValue, SumsDurationAndUnsignedBytesOfEveryText) {
  TReklama banner;
  banner.Add(MakeReklamaRecord(5, "a", "b", "c", "d"));
  // The duration 5 plus the character codes 97, 98, 99 and 100 makes 399.
  EXPECT_EQ(banner.CheckValue(), 399);
  // Bytes above 127 count as 128..255, and every record adds up.
  banner.Add(MakeReklamaRecord(-1, test::W("я"), "", "", "\x01"));
  // The letter is the single byte 255. Read as a signed char it would count as -1, and the sum
  // would be 398 instead of 654. The negative duration is subtracted as it stands.
  EXPECT_EQ(banner.CheckValue(), 399 - 1 + 255 + 1);
}

TEST(ReklamaFile, LoadsPicturesAndRecordsAcrossManyBlocks) {
  TempFolder dir;
  CapturedMessages messages;
  // A picture much larger than one 4096-byte block and records that straddle
  // block boundaries.
  const std::string big = MakeGif(300, 200, 4) + std::string(9000, 'x');
  // The number in each duration and link makes every record different, so a record lost or shifted
  // at a block border shows up in the checks below.
  std::vector<std::string> records;
  for (int i = 0; i < 400; ++i)
    records.push_back(MakeReklamaRecord(i, "big", "https://wordfiesta.example/" + std::to_string(i), "", "hint"));
  TReklama banner;
  ASSERT_TRUE(Load(banner, WriteBanner(dir, MakeReklamaFile({{"big", big}, {"small", MakeGif(4, 4)}}, records))));
  EXPECT_TRUE(messages->Texts().isEmpty());
  ASSERT_EQ(banner.Count(), 400);
  EXPECT_EQ(banner.Pictures().Count(), 2);
  // The 9000 extra bytes after the GIF must come back too: the collection keeps the stored bytes
  // as they are.
  EXPECT_EQ(banner.Pictures().Data("big"), big);
  // Offsets count picture data only, without names or lengths, so the second picture starts where
  // the first one ends.
  EXPECT_EQ(banner.Pictures().Offset("small"), static_cast<int>(big.size()));
  EXPECT_EQ(banner.Duration(399), 399);
  EXPECT_EQ(banner.Link(257), "https://wordfiesta.example/257");
  EXPECT_EQ(banner.Hint(399), "hint");
  EXPECT_EQ(banner.Record(12), records[12]);
}

TEST(ReklamaFile, EmptyAndMissingFilesGiveAnEmptyBannerWithCheckValueZero) {
  TempFolder dir;
  CapturedMessages messages;
  TReklama banner;
  // A record left from before shows that loading replaces the content instead of adding to it. The
  // same is done again before the missing file.
  banner.Add(MakeReklamaRecord(1, "x", "", "", ""));
  EXPECT_TRUE(Load(banner, WriteBanner(dir, MakeReklamaFile({}, {}))));
  EXPECT_EQ(banner.Count(), 0);
  EXPECT_EQ(banner.CheckValue(), 0);
  banner.Add(MakeReklamaRecord(1, "x", "", "", ""));
  // A missing banner file counts as a successful load of nothing, unlike in TGraphCollection,
  // where it returns false.
  EXPECT_TRUE(Load(banner, dir.Path("missing.rek")));
  EXPECT_EQ(banner.Count(), 0);
  EXPECT_TRUE(messages->Texts().isEmpty());
}

TEST(ReklamaFile, DuplicatePictureNamesKeepTheFirst) {
  TempFolder dir;
  const std::string first = MakeGif(10, 10), second = MakeGif(20, 20);
  TReklama banner;
  ASSERT_TRUE(Load(banner, WriteBanner(dir, MakeReklamaFile({{"p", first}, {"q", second}, {"p", second}}, {}))));
  ASSERT_EQ(banner.Pictures().Count(), 2);
  EXPECT_EQ(banner.Pictures().Data("p"), first);
  // The offset of "q" is the size of the first "p", so the dropped third picture has left the
  // layout alone.
  EXPECT_EQ(banner.Pictures().Offset("q"), static_cast<int>(first.size()));
}

TEST(ReklamaFile, FormatErrorsNameTheFileAndKeepWhatWasRead) {
  // The picture data is just the text "GIF", which is no real picture. That is enough here,
  // because loading a banner file does not decode its pictures.
  const std::string good = MakeReklamaFile({{"p", "GIF"}}, {MakeReklamaRecord(3, "p", "", "", ""),
                                                           MakeReklamaRecord(4, "p", "", "", "")});
  const std::size_t secondRecordEnd = good.size();
  // The record count is patched by position: 7 bytes of magic, 4 of block size, 4 of name length,
  // 1 of name, 4 of data length and 3 of data put it at byte 23. The patch also names its case by
  // index 6, so a new case belongs at the end of the list, or the index must change with it.
  struct Case {
    const char* what;
    std::string data;
    int recordsKept;
  } cases[] = {
      {"wrong magic", "REKLAMB" + good.substr(7), 0},
      {"shorter than the magic", "REKL", 0},
      {"picture block longer than the file", std::string(kReklamaMagic) + PackInt(100000) + "xx", 0},
      {"negative record count", std::string(kReklamaMagic) + PackInt(0) + PackInt(-1), 0},
      {"no record count", std::string(kReklamaMagic) + PackInt(0), 0},
      {"second record cut short", good.substr(0, secondRecordEnd - 3), 1},
      {"record count beyond the records", good.substr(0, good.size()), 2},
  };
  // The last case claims a third record that never comes.
  cases[6].data.replace(7 + 4 + 4 + 1 + 4 + 3, 4, PackInt(3));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    CapturedMessages messages;
    TReklama banner;
    const std::string path = WriteBanner(dir, c.data);
    EXPECT_FALSE(Load(banner, path));
    // Exactly one message is expected, whatever the kind of damage.
    EXPECT_EQ(messages->Texts(), QStringList{FormatMsg(msg::kFileFormatError, {QString::fromStdString(path)})});
    // Records read in full before the error stay in the banner, although the load returns false.
    EXPECT_EQ(banner.Count(), c.recordsKept);
  }
}

TEST(ReklamaFile, DamagedPictureBlockKeepsEarlierPicturesAndStillLoads) {
  TempFolder dir;
  CapturedMessages messages;
  std::string block = PackInt(1) + "a" + PackInt(3) + "GIF";
  // The second picture claims 50 bytes where 3 are left.
  block += PackInt(1) + "b" + PackInt(50) + "GIF";  // data runs past the block
  // The block size itself is correct, so the reader can go on behind the block and find the record
  // count. The record length 20 is the duration and four text lengths of four bytes each, with no
  // text after them.
  const std::string data = std::string(kReklamaMagic) + PackInt(static_cast<int>(block.size())) + block +
                           PackInt(1) + PackInt(20) + MakeReklamaRecord(0, "", "", "", "");
  TReklama banner;
  // Damage inside the picture block is reported but does not fail the load, in contrast to the
  // format errors above.
  EXPECT_TRUE(Load(banner, WriteBanner(dir, data)));
  EXPECT_EQ(messages->Texts(), QStringList{QString::fromUtf8(msg::kGifCollectionError)});
  EXPECT_EQ(banner.Pictures().Count(), 1);
  EXPECT_EQ(banner.Count(), 1);
}

TEST(ReklamaRecords, ReadersFollowTheLayoutAndSurviveDamagedRecords) {
  TReklama banner;
  banner.Add(MakeReklamaRecord(7, "pic", "https://x.example", "me@x.example", test::W("Подсказка")));
  std::string cut = MakeReklamaRecord(7, "pic", "link", "", "");
  // The header still says the link has four characters, but two are left, so the reader returns
  // "li".
  cut.resize(cut.size() - 2);  // the link runs past the end
  banner.Add(cut);
  // The lengths are -5, 2, 0 and 0. The negative one counts as an empty picture name and must not
  // move the start of the next text, so the link is still read as "ab".
  banner.Add(PackInt(9) + PackInt(-5) + PackInt(2) + PackInt(0) + PackInt(0) + "ab");  // negative length
  banner.Add("\x05");  // not even a header
  EXPECT_EQ(banner.PictureName(0), "pic");
  EXPECT_EQ(banner.Link(0), "https://x.example");
  EXPECT_EQ(banner.Mail(0), "me@x.example");
  EXPECT_EQ(test::U(banner.Hint(0)), "Подсказка");
  EXPECT_EQ(banner.Link(1), "li");
  EXPECT_EQ(banner.PictureName(2), "");
  EXPECT_EQ(banner.Link(2), "ab");
  EXPECT_EQ(banner.Duration(3), 0);
  EXPECT_EQ(banner.Hint(3), "");
  // Four records were added, so 4 is the first index past the end. Readers answer such an index
  // with 0 or an empty text.
  EXPECT_EQ(banner.Duration(4), 0);  // index out of range
  EXPECT_EQ(banner.Link(-1), "");
}

TEST(ReklamaRecords, ClickLeadsToTheLinkElseTheMailElseNowhere) {
  TReklama banner;
  banner.Add(MakeReklamaRecord(1, "p", "https://wordfiesta.example/", "a@wordfiesta.example", ""));
  banner.Add(MakeReklamaRecord(1, "p", "", "a@wordfiesta.example", ""));
  banner.Add(MakeReklamaRecord(1, "p", "", "", "hint only"));
  // The first record has both addresses, and the link wins.
  EXPECT_EQ(banner.ClickAddress(0), "https://wordfiesta.example/");
  EXPECT_EQ(banner.ClickAddress(1), "mailto:a@wordfiesta.example");
  EXPECT_TRUE(banner.HasMail(1));
  EXPECT_EQ(banner.ClickAddress(2), "");
  EXPECT_EQ(banner.ClickAddress(9), "");
}

TEST(ReklamaRecords, OnlyAPlainMailAddressIsHandedOn) {
  // What a mail program would read as headers, attachments, more recipients
  // or options is not opened at all.
  const char* hostile[] = {"a@b.example?attach=/etc/passwd", "a@b.example&cc=c@d.example", "a@b.example b@c.example",
                           "-a@b.example", "a\x01@b.example", "a@b.example%3Fattach=x", "a@b@c.example",
                           "a@b.example#x", "no-at-sign", "@b.example", "a@", "a@b.example,c@d.example"};
  // Each address is tested twice: the banner must not offer it, and IsOpenableAddress must refuse
  // it even when the mailto address is put together elsewhere.
  for (const char* mail : hostile) {
    TReklama banner;
    banner.Add(MakeReklamaRecord(1, "p", "", mail, ""));
    EXPECT_EQ(banner.ClickAddress(0), "") << mail;
    EXPECT_FALSE(IsOpenableAddress(QStringLiteral("mailto:") + QString::fromLatin1(mail))) << mail;
  }
  TReklama banner;
  // Dots, digits, a plus sign and a hyphen inside the name are allowed; the hyphen is refused
  // above where it comes first.
  banner.Add(MakeReklamaRecord(1, "p", "", "Ivan.Petrov-2+wf@mail.example", ""));
  EXPECT_EQ(banner.ClickAddress(0), "mailto:Ivan.Petrov-2+wf@mail.example");
  EXPECT_TRUE(IsOpenableAddress(banner.ClickAddress(0)));
  EXPECT_FALSE(IsOpenableAddress("mailto:"));
  // The question mark and equals sign that rule out a mail address are ordinary parts of a web
  // link.
  EXPECT_TRUE(IsOpenableAddress("https://wordfiesta.example/a?b=c"));
  EXPECT_FALSE(IsOpenableAddress("file:///etc/passwd"));
}

TEST(GifImageCollection, DeleteMovesLaterPicturesDown) {
  TGifImageCollection pictures;
  pictures.Add("a", "AAA");
  pictures.Add("b", "BB");
  pictures.Add("c", "CCCC");
  // Before this the offsets are 0, 3 and 5. Removing the two bytes of "b" must move "c" from 5 to
  // 3 in the data and in its stored offset alike, or Data("c") would return the wrong bytes.
  pictures.Delete(1);
  EXPECT_EQ(pictures.Count(), 2);
  EXPECT_EQ(pictures.IndexOfName("b"), -1);
  // An unknown name gives -1, which cannot be confused with the size 0 of an empty picture.
  EXPECT_EQ(pictures.Size("b"), -1);
  EXPECT_EQ(pictures.Offset("c"), 3);
  EXPECT_EQ(pictures.Data("c"), "CCCC");
  EXPECT_EQ(pictures.Data("a"), "AAA");
}

TEST(GifImageCollection, LoadGifDecodesKnownNamesAndReportsBrokenData) {
  CapturedMessages messages;
  TGifImageCollection pictures;
  pictures.Add("ok", MakeGif(12, 7, 3));
  pictures.Add("broken", "GIF89a garbage");
  // A screen of 20000 x 1150 pixels announced by a picture of a few bytes.
  std::string huge = MakeGif(12, 7);
  // The screen size follows the six-byte signature, low byte first: 20 4E is 0x4E20, or 20000, and
  // 7E 04 is 0x047E, or 1150.
  huge.replace(6, 4, std::string("\x20\x4E\x7E\x04", 4));
  pictures.Add("huge", huge);
  // A screen of 0 x 0 grows to the first frame, here 20251 x 1150 in 26 bytes.
  pictures.Add("grown", std::string("\0\0\xFF\x03\0\x0E\0\0\0\0\0\0\0\x2C\x0E\x4F\0\0\x0D\0\x7E\x04\x30\0\x08\x0B", 26));
  TGifImage image;
  ASSERT_TRUE(pictures.LoadGif("ok", image, test::ShownErrors()));
  EXPECT_EQ(image.Width(), 12);
  EXPECT_EQ(image.Height(), 7);
  EXPECT_EQ(image.FrameCount(), 3);
  // An unknown name returns false without a message; the user is told about pictures that are
  // there but cannot be decoded.
  EXPECT_FALSE(pictures.LoadGif("absent", image, test::ShownErrors()));
  EXPECT_TRUE(messages->Texts().isEmpty());
  EXPECT_FALSE(pictures.LoadGif("broken", image, test::ShownErrors()));
  EXPECT_EQ(messages->Texts(), QStringList{QString::fromUtf8(msg::kStreamError)});
  // The image still held the frames of "ok" before this call, so a failed load must clear it
  // rather than leave the old picture showing.
  EXPECT_TRUE(image.Empty());
  EXPECT_FALSE(pictures.LoadGif("huge", image, test::ShownErrors()));
  EXPECT_FALSE(pictures.LoadGif("grown", image, test::ShownErrors()));
  // One message for each of "broken", "huge" and "grown".
  EXPECT_EQ(messages->Texts().size(), 3);
}

}  // namespace
}  // namespace wf
