// The named picture collection: file layout, adds, names and damaged records.

#include <gtest/gtest.h>

#include "PictureFixtures.h"
#include "TestSupport.h"
#include "media/GraphCollection.h"
#include "util/Global.h"

namespace wf {
namespace {

// Builds one record as the collection's file holds it: name length plus one, kind byte, name, data
// length, data. The extra one counts the kind byte, so an "arrow" record starts with the length 6.
// Both lengths are four-byte integers.
std::string Record(int kind, const std::string& name, const std::string& data) {
  return PackInt(static_cast<std::int32_t>(name.size() + 1)) + static_cast<char>(kind) + name +
         PackInt(static_cast<std::int32_t>(data.size())) + data;
}

// Width comes before height here, the reverse of the order AddEmpty takes them in.
struct Expected {
  std::string name;
  int kind, width, height;
};

// Checks order as well as content, since entry i must match expected[i]. A wrong count returns
// from this helper before the loop can index past the shorter list, but the calling test goes on.
// A picture that could not be decoded is expected as 0 by 0.
void ExpectEntries(const TGraphCollection& pictures, const std::vector<Expected>& expected) {
  ASSERT_EQ(pictures.Count(), static_cast<int>(expected.size()));
  for (int i = 0; i < pictures.Count(); ++i) {
    const Expected& e = expected[static_cast<std::size_t>(i)];
    EXPECT_EQ(pictures.NameAt(i), e.name) << i;
    EXPECT_EQ(pictures.KindAt(i), e.kind) << i;
    EXPECT_EQ(pictures.PictureAt(i).Width(), e.width) << i;
    EXPECT_EQ(pictures.PictureAt(i).Height(), e.height) << i;
  }
}

TEST(GraphCollection, LoadsEveryKindInOrderAndFirstNameWins) {
  // The second "arrow" differs from the first in kind and size, so if it won, the entry would show
  // kind 1 and 3 by 3 instead of kind 0 and 30 by 10. The last record shows that an empty name is
  // a name like any other.
  const std::string data = Record(0, "arrow", test::MakeEmf(30, 10, Qt::black)) +
                           Record(1, test::W("реклама"), test::MakeBmp(7, 5, Qt::red)) +
                           Record(2, "photo", test::MakeJpeg(64, 48, Qt::blue)) +
                           Record(1, "arrow", test::MakeBmp(3, 3, Qt::red)) + Record(0, "", test::MakeWmf(96, 48, Qt::red));
  TGraphCollection pictures;
  pictures.LoadFromString(data);
  ExpectEntries(pictures, {{"arrow", 0, 30, 10}, {test::W("реклама"), 1, 7, 5}, {"photo", 2, 64, 48}, {"", 0, 96, 48}});
  EXPECT_EQ(pictures.IndexOfName("photo"), 2);
  EXPECT_EQ(pictures.IndexOfName("Photo"), -1);  // names are compared exactly
  // Saving gives back the file minus the skipped duplicate.
  EXPECT_EQ(pictures.SaveToString(), data.substr(0, data.size() - Record(0, "", test::MakeWmf(96, 48, Qt::red)).size() -
                                                        Record(1, "arrow", test::MakeBmp(3, 3, Qt::red)).size()) +
                                         Record(0, "", test::MakeWmf(96, 48, Qt::red)));
}

TEST(GraphCollection, DamagedRecordsKeepTheirPlaceWithEmptyPictures) {
  std::string jpeg = test::MakeJpeg(16, 16, Qt::blue);
  // The search finds the JPEG frame header marker; two marker bytes and two length bytes precede
  // the precision byte, hence the offset 4.
  jpeg[jpeg.find("\xFF\xC0") + 4] = 7;  // a sample precision libjpeg refuses
  std::string emf = test::MakeEmf(16, 16, Qt::blue);
  // An EMF header carries its signature in bytes 40 to 43, so changing the first of them makes the
  // picture unrecognisable while its length stays right.
  emf[40] = 'X';
  // The damage is inside the picture data or the kind byte, and every record length is still
  // correct, so the loader can step over each bad record to "good". The "kind7" record holds a
  // valid bitmap: its kind alone makes it unreadable.
  const std::string data = Record(2, "jpeg", jpeg) + Record(0, "emf", emf) + Record(1, "bmp", "BM?") +
                           Record(7, "kind7", test::MakeBmp(2, 2, Qt::red)) + Record(1, "good", test::MakeBmp(2, 3, Qt::red));
  TGraphCollection pictures;
  pictures.LoadFromString(data);
  ExpectEntries(pictures, {{"jpeg", 2, 0, 0}, {"emf", 0, 0, 0}, {"bmp", 1, 0, 0}, {"kind7", 7, 0, 0}, {"good", 1, 2, 3}});
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(pictures.PictureAt(i).IsEmpty()) << i;
  // The entry keeps the number 7 from the file, while the picture itself reports no kind. Saving
  // needs that number to write the record back unchanged.
  EXPECT_EQ(pictures.PictureAt(3).Kind(), PictureKind::None);
  EXPECT_EQ(pictures.SaveToString(), data);  // nothing of the file is lost
}

TEST(GraphCollection, LengthsPastTheEndStopTheLoad) {
  const std::string first = Record(1, "first", test::MakeBmp(2, 2, Qt::red));
  const std::string second = Record(1, "second", test::MakeBmp(2, 2, Qt::red));
  // Each case puts one complete record before the damage, so exactly that one must survive. With a
  // bad length there is no way to tell where the next record starts, so the intact second record
  // after a negative length is not loaded either. Three stray bytes are too few for a four-byte
  // length.
  const struct {
    const char* label;
    std::string data;
  } cases[] = {
      {"picture data cut", first + second.substr(0, second.size() - 1)},
      {"name length past the end", first + PackInt(1000) + "\x01x"},
      {"negative name length", first + PackInt(-5) + second},
      {"negative data length", first + PackInt(2) + "\x01x" + PackInt(-1) + second},
      {"three stray bytes", first + "abc"},
  };
  for (const auto& c : cases) {
    TGraphCollection pictures;
    pictures.LoadFromString(c.data);
    // Stops here on a wrong count, since NameAt(0) needs an entry.
    ASSERT_EQ(pictures.Count(), 1) << c.label;
    EXPECT_EQ(pictures.NameAt(0), "first") << c.label;
  }
}

TEST(GraphCollection, LoadFromFile) {
  test::TempFolder folder;
  test::CapturedMessages messages;
  TGraphCollection pictures;
  // The stale entry shows that a load empties the collection first, even when the file turns out
  // to be missing.
  pictures.AddEmpty("stale", 0, 10, 10);
  pictures.FileName = folder.Path("graph2.dat");
  EXPECT_FALSE(pictures.LoadFromFile(test::ShownErrors()));  // missing: false, no message
  EXPECT_EQ(pictures.Count(), 0);
  // An empty file is a valid collection with no pictures: the load returns true, unlike the
  // missing file above.
  ASSERT_TRUE(WriteStringToFile(pictures.FileName, "", test::ShownErrors()));
  EXPECT_TRUE(pictures.LoadFromFile(test::ShownErrors()));
  EXPECT_EQ(pictures.Count(), 0);
  // A file over several read blocks.
  std::string data;
  for (int i = 0; i < 40; ++i) data += Record(2, "p" + std::to_string(i), test::MakeJpeg(40, 30, Qt::green));
  // Guards the test itself: with smaller pictures the data could fit in fewer blocks and the block
  // borders would go untested.
  ASSERT_GT(data.size(), 3 * kListBlockSize);
  ASSERT_TRUE(WriteStringToFile(pictures.FileName, data, test::ShownErrors()));
  EXPECT_TRUE(pictures.LoadFromFile(test::ShownErrors()));
  ASSERT_EQ(pictures.Count(), 40);
  EXPECT_EQ(pictures.PictureAt(39).Width(), 40);
  EXPECT_TRUE(messages->Texts().isEmpty());
}

TEST(GraphCollection, AddFromFileFollowsTheExtensionInAnyCase) {
  test::TempFolder folder;
  const std::string jpeg = test::MakeJpeg(20, 10, Qt::red);
  // All four files hold the same JPEG bytes, so whether one is accepted depends on its extension
  // alone. "c.gif" and "d" are refused although their content could be decoded.
  for (const char* name : {"a.jpeg", "b.JPG", "c.gif", "d"}) ASSERT_TRUE(WriteStringToFile(folder.Path(name), jpeg, test::ShownErrors()));
  ASSERT_TRUE(WriteStringToFile(folder.Path("e.Emf"), test::MakeEmf(8, 4, Qt::red), test::ShownErrors()));
  ASSERT_TRUE(WriteStringToFile(folder.Path("f.bmp"), test::MakeBmp(3, 2, Qt::red), test::ShownErrors()));
  TGraphCollection pictures;
  EXPECT_EQ(pictures.AddFromFile("a", folder.Path("a.jpeg")), 0);
  EXPECT_EQ(pictures.AddFromFile("b", folder.Path("b.JPG")), 1);
  EXPECT_EQ(pictures.AddFromFile("c", folder.Path("c.gif")), -1);
  EXPECT_EQ(pictures.AddFromFile("d", folder.Path("d")), -1);
  // The two refused files took no place, so the next index is 2.
  EXPECT_EQ(pictures.AddFromFile("e", folder.Path("e.Emf")), 2);
  EXPECT_EQ(pictures.AddFromFile("f", folder.Path("f.bmp")), 3);
  EXPECT_EQ(pictures.AddFromFile("g", folder.Path("missing.jpg")), -1);
  EXPECT_EQ(pictures.AddFromFile("a", folder.Path("f.bmp")), -1);  // name taken
  ExpectEntries(pictures, {{"a", 2, 20, 10}, {"b", 2, 20, 10}, {"e", 0, 8, 4}, {"f", 1, 3, 2}});
}

TEST(GraphCollection, AssignFileReplacesUnlessThePathIsTheName) {
  test::TempFolder folder;
  ASSERT_TRUE(WriteStringToFile(folder.Path("new.bmp"), test::MakeBmp(5, 5, Qt::red), test::ShownErrors()));
  TGraphCollection pictures;
  // AddEmpty takes the height before the width: 2, 3 gives a picture 3 wide and 2 high.
  pictures.AddEmpty("x", 1, 2, 3);
  pictures.AddEmpty("y", 0, 100, 100);
  pictures.AssignFile("x", "x");
  ExpectEntries(pictures, {{"x", 1, 3, 2}, {"y", 0, 100, 100}});
  // The replacement goes to the end instead of the old place, so "y" moves to index 0. Indexes
  // held across this call may point to other pictures.
  pictures.AssignFile("x", folder.Path("new.bmp"));
  ExpectEntries(pictures, {{"y", 0, 100, 100}, {"x", 1, 5, 5}});
  // An empty path removes the entry and adds nothing.
  pictures.AssignFile("y", "");
  ExpectEntries(pictures, {{"x", 1, 5, 5}});
}

TEST(GraphCollection, CopiesAreLosslessAndSkipTakenNames) {
  TGraphCollection source;
  source.AddFromStream(2, "photo", test::MakeJpeg(33, 22, Qt::blue));
  source.AddFromStream(0, "arrow", test::MakeEmf(10, 10, Qt::black));
  // Two bytes cannot be decoded as a bitmap, yet the copy must carry them over unchanged.
  source.AddFromStream(1, "broken", "BM");
  source.AddEmpty("drawn", 0, 100, 100);
  TGraphCollection copy;
  // This entry holds the name before the copy starts, so the "arrow" of the source is skipped and
  // the 1 by 1 picture stays.
  copy.AddEmpty("arrow", 1, 1, 1);
  copy.CopyFrom(source);
  ExpectEntries(copy, {{"arrow", 1, 1, 1}, {"photo", 2, 33, 22}, {"broken", 1, 0, 0}, {"drawn", 0, 100, 100}});
  EXPECT_EQ(copy.PictureAt(1).Bytes(), source.PictureAt(0).Bytes());
  EXPECT_EQ(copy.PictureAt(2).Bytes(), "BM");
  EXPECT_EQ(copy.AddCopy("none", TPicture()), -1);
}

TEST(GraphCollection, NamesAndKinds) {
  TGraphCollection pictures;
  EXPECT_EQ(pictures.UniqueName("rekl"), "rekl");
  pictures.AddEmpty("rekl", 0, 1, 1);
  EXPECT_EQ(pictures.UniqueName("rekl"), "rekl_0");
  pictures.AddEmpty("rekl_0", 0, 1, 1);
  EXPECT_EQ(pictures.UniqueName("rekl"), "rekl_1");
  // Renaming frees "rekl_0", and UniqueName gives out the lowest free number again rather than
  // counting on.
  pictures.SetName(1, "other");
  EXPECT_EQ(pictures.UniqueName("rekl"), "rekl_0");
  pictures.SetKind(1, 2);
  EXPECT_EQ(pictures.KindAt(1), 2);
  // Skips the four-byte length and compares the kind byte 0 with the name after it. The explicit
  // size 5 is needed because the text begins with a zero byte.
  EXPECT_EQ(pictures.SaveToString().substr(4, 5), std::string("\0rekl", 5));
  pictures.Delete(0);
  EXPECT_EQ(pictures.NameAt(0), "other");
  EXPECT_EQ(pictures.IndexOfName("rekl"), -1);
}

}  // namespace
}  // namespace wf
