// Players: defaults, colours, picture references and profiles.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "TestSupport.h"
#include "game/Player.h"
#include "platform/ProgramFolders.h"

namespace wf {
namespace {

// Background expected wherever a player's picture does not cover its area.
const QColor kButtonFace(240, 240, 240);

class PlayerTest : public ::testing::Test {
 protected:
  // Bare picture names are looked up under the program folder, so that is set to a fresh temporary
  // folder first. One picture lies in pict and one outside it, because the two kinds of path are
  // stored differently.
  void SetUp() override {
    SetProgramFolder(folder_.Root());
    QDir().mkpath(QString::fromStdString(folder_.Path("pict")));
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(QString::fromStdString(folder_.Path("pict/face.bmp")), "BMP"));
    ASSERT_TRUE(red.save(QString::fromStdString(folder_.Path("other.bmp")), "BMP"));
  }
  test::TempFolder folder_;
};

TEST_F(PlayerTest, NewPlayerDefaults) {
  const TPlayer p;
  EXPECT_EQ(p.Scale, 50);
  EXPECT_EQ(p.Colour, 0);
  EXPECT_EQ(p.Kind, 0);
  EXPECT_EQ(p.TimeUsed, 0);
  EXPECT_EQ(p.HintsTaken, 0);
  EXPECT_TRUE(p.Name.empty());
  EXPECT_TRUE(p.PictureFile.empty());
  EXPECT_EQ(p.Picture.size(), QSize(48, 64));
}

TEST_F(PlayerTest, ColourTableAndNameColour) {
  const QColor table[] = {{255, 255, 255}, {0, 0, 0},   {0, 0, 255},   {0, 128, 0},   {255, 255, 0},
                          {255, 0, 0},     {128, 0, 0}, {0, 0, 128},   {128, 128, 0}, {255, 0, 255}};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(PlayerColour(i), table[i]) << i;
    // Colour 0 is white and needs black text; the other nine get white text, yellow included.
    EXPECT_EQ(PlayerNameTextColour(i), i == 0 ? QColor(0, 0, 0) : QColor(255, 255, 255)) << i;
  }
  TPlayer p;
  p.SetColour(9);
  EXPECT_EQ(p.Colour, 9);
  p.SetColour(12);
  // Numbers outside 0 to 9 fall back to 0 instead of keeping the 9 set before.
  EXPECT_EQ(p.Colour, 0);
  p.SetColour(-1);
  EXPECT_EQ(p.Colour, 0);
}

TEST_F(PlayerTest, PictureReferenceAndDrawing) {
  struct Case {
    std::string path, stored;
    bool drawn;
  };
  const std::string root = folder_.Root();
  const Case cases[] = {
      {root + "pict/face.bmp", "face.bmp", true},
      {root + "PICT/face.bmp", "face.bmp", true},  // letter case of the folder does not matter
      {root + "other.bmp", root + "other.bmp", true},
      {"face.bmp", "face.bmp", true},              // a bare name is looked up in the pict folder
      {root + "pict/missing.bmp", "missing.bmp", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    TPlayer p;
    p.SetPicture(c.path);
    // A path inside the pict folder is cut down to the bare name, while one outside is kept whole.
    // The name is stored even if the file is missing; only the drawing then stays plain.
    EXPECT_EQ(p.PictureFile, c.stored);
    // Point (24, 32) is the middle of the 48 by 64 area. A centred picture of 10 by 10 covers
    // about x 19 to 28 and y 27 to 36, so the middle is red and the corner is not.
    const QColor centre = p.Picture.pixelColor(24, 32);
    EXPECT_EQ(centre, c.drawn ? QColor(Qt::red) : kButtonFace);
    // The picture is fitted without enlarging: the corners stay plain.
    EXPECT_EQ(p.Picture.pixelColor(0, 0), kButtonFace);
  }
  TPlayer p;
  p.SetPicture(root + "pict/face.bmp");
  p.SetPicture("");
  EXPECT_TRUE(p.PictureFile.empty());
  EXPECT_EQ(p.Picture.pixelColor(24, 32), QColor(Qt::red)) << "an empty reference leaves the picture";
}

TEST_F(PlayerTest, ProfilesCopyWhoNotHowTheGameWent) {
  TPlayer profile;
  profile.SetName(test::W("Александрина"));
  profile.SetPicture(folder_.Root() + "pict/face.bmp");
  profile.SetColour(5);
  profile.Kind = kStrongComputer;
  // Names are cut to ten letters: the twelve entered here lose the last two.
  EXPECT_EQ(profile.Name, test::W("Александри"));

  TPlayer p;
  p.TimeUsed = 99;
  p.HintsTaken = 2;
  p.Scale = 120;
  // Values that differ from the defaults were set before, so the check of TimeUsed can show that
  // taking over a profile does not restart the player's clock.
  p.AssignProfile(profile);
  EXPECT_EQ(p.Name, profile.Name);
  EXPECT_EQ(p.PictureFile, "face.bmp");
  EXPECT_EQ(p.Picture.pixelColor(24, 32), QColor(Qt::red));
  EXPECT_EQ(p.Colour, 5);
  EXPECT_EQ(p.Kind, kStrongComputer);
  EXPECT_EQ(p.TimeUsed, 99);
  // Starting afresh is a separate step, which clears time and hints and puts the scale back to 50.
  p.ResetForGame();
  EXPECT_EQ(p.TimeUsed, 0);
  EXPECT_EQ(p.HintsTaken, 0);
  EXPECT_EQ(p.Scale, 50);
}

}  // namespace
}  // namespace wf
