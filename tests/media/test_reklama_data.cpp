// The shipped program folder: the drawn data files pass the program's own
// start-up checks and the intro menu lies under the intro click areas.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include "ReklamaFixtures.h"
#include "TestSupport.h"
#include "platform/Shell.h"
#include "util/Cp1251.h"
#include "util/Global.h"
#include "util/IniFile.h"
#include "util/ProductInfo.h"

namespace wf {
namespace {

// Reads WF_PROGRAM_DIR on each call; when it is unset the path starts at the root of the file
// system.
std::string ProgramFile(const std::string& name) { return qEnvironmentVariable("WF_PROGRAM_DIR").toStdString() + "/" + name; }

// The ASSERT macros need a function returning void, so the banner is filled through a reference. A
// failed one leaves only this helper, not the test that called it.
void LoadShipped(TReklama& banner, const std::string& name) {
  test::CapturedMessages messages;
  banner.SetFileName(ProgramFile(name));
  ASSERT_TRUE(banner.LoadFromFile(test::ShownErrors()));
  // A load that succeeds but shows a message also counts as a failure.
  ASSERT_TRUE(messages->Texts().isEmpty()) << messages->Texts().join("; ").toStdString();
  ASSERT_GT(banner.Count(), 0) << name << " was not built";
}

TEST(ShippedData, IntroPicturesMatchTheProgramAndItsClickAreas) {
  TReklama intro;
  LoadShipped(intro, "graph.rek");
  EXPECT_EQ(intro.CheckValue(), product::kIntroCheckValue);
  ASSERT_EQ(intro.Count(), 3);
  TGifImage menu;
  ASSERT_TRUE(intro.LoadPicture(menu, 2, test::ShownErrors()));
  const QImage image = menu.CurrentFrame();
  // The menu rests at (0, 90); the choices take clicks at 20 < x < 200 and
  // y in (90,120), (135,165), (180,210), (225,255) of the view.
  for (int choice = 0; choice < 4; ++choice) {
    // Picture rows are view rows less 90: choice 2 covers 180 to 210 in the view, so it starts at
    // row 90 here.
    const int top = 45 * choice;
    // The probes sit just inside the click area. For choice 1, top is 45, so rows 47 and 72 lie at
    // 137 and 162 in the view, within (135,165); columns 21 and 198 are near the limits 20 and
    // 200.
    for (const QPoint p : {QPoint(21, top + 15), QPoint(110, top + 2), QPoint(198, top + 27), QPoint(110, top + 15)})
      EXPECT_GT(qAlpha(image.pixel(p)), 128) << "choice " << choice << " at " << p.x() << "," << p.y();
    if (choice < 3) {
      // Below choice 0 this is row 38, or 128 in the view, between 120 and 135 where no click
      // counts.
      EXPECT_EQ(qAlpha(image.pixel(110, top + 38)), 0) << "gap after choice " << choice;
    }
  }
  EXPECT_EQ(qAlpha(image.pixel(10, 15)), 0);
  for (int i = 0; i < 2; ++i) {
    TGifImage picture;
    EXPECT_TRUE(intro.LoadPicture(picture, i, test::ShownErrors())) << i;
  }
}

TEST(ShippedData, BannerMatchesTheShippedKeyAndEveryRecordWorks) {
  TReklama banner;
  LoadShipped(banner, "reklama.rek");
  // The settings come from the source tree, while the banner comes from the built program folder.
  const IniFile settings(std::string(WF_SOURCE_DIR) + "/data/program/cross.ini");
  EXPECT_EQ(banner.CheckValue(), settings.ReadInteger("MAIN", "KEY", 0));
  for (int i = 0; i < banner.Count(); ++i) {
    SCOPED_TRACE(i);
    TGifImage picture;
    ASSERT_TRUE(banner.LoadPicture(picture, i, test::ShownErrors()));
    EXPECT_GT(picture.FrameCount(), 1);
    EXPECT_LE(picture.Height(), 65);  // the strip's height
    // A zero duration would halt the rotation at this record and the later ones would not come up.
    EXPECT_GT(banner.Duration(i), 0);
    EXPECT_FALSE(banner.Hint(i).empty());
    EXPECT_TRUE(IsOpenableAddress(banner.ClickAddress(i))) << banner.ClickAddress(i).toStdString();
  }
}

TEST(ShippedData, PicturesDecodeAndTheRestOfTheFolderIsThere) {
  std::string data;
  ASSERT_TRUE(ReadFileToString(ProgramFile("graph2.dat"), data, test::ShownErrors()));
  std::size_t pos = 0;
  int pictures = 0;
  while (pos < data.size()) {
    // A record is a length n, n bytes starting with the kind, a length d and d bytes of JPEG. With
    // n = 1 and d = 1000 it takes 4 + 1 + 4 + 1000 = 1009 bytes.
    const std::size_t n = static_cast<std::size_t>(UnpackInt(data.substr(pos, 4)));
    ASSERT_EQ(data[pos + 4], 2) << "JPEG kind";
    pos += 4 + n;
    const std::size_t d = static_cast<std::size_t>(UnpackInt(data.substr(pos, 4)));
    // substr would quietly return a shorter piece for a cut-off file, so the length is checked
    // first.
    ASSERT_LE(pos + 4 + d, data.size());
    EXPECT_FALSE(QImage::fromData(QByteArray::fromStdString(data.substr(pos + 4, d)), "JPG").isNull());
    pos += 4 + d;
    ++pictures;
  }
  EXPECT_GE(pictures, 3);  // the game places pictures 1.. only when there are more than two
  EXPECT_TRUE(QFileInfo(QString::fromStdString(ProgramFile("default.st2"))).isFile());
  EXPECT_TRUE(QFileInfo(QString::fromStdString(ProgramFile("cross"))).isDir());
  const QStringList players = QDir(QString::fromStdString(ProgramFile("pict"))).entryList({"*.jpg"});
  EXPECT_GE(players.size(), 4);
  for (const QString& name : players)
    EXPECT_FALSE(QImage(QString::fromStdString(ProgramFile("pict/")) + name).isNull()) << name.toStdString();
}

}  // namespace
}  // namespace wf
