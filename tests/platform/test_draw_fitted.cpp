// Fitting a picture into a rectangle: geometry and the file variant.

#include <gtest/gtest.h>

#include <QPainter>

#include "PictureFixtures.h"
#include "TestSupport.h"
#include "platform/DrawFitted.h"
#include "platform/Picture.h"
#include "util/Global.h"

namespace wf {
namespace {

// The smaller of the two side ratios sets the size, capped at 1 unless enlarging is allowed, and
// the result is centred. 400 x 100 in a 100 x 100 square scales by 0.25 to 100 x 25, and the top
// margin of 37.5 becomes 37. A zero side in the picture or the rectangle gives an empty rectangle.
TEST(FittedRect, ScalesCentresAndRounds) {
  const struct {
    int pw, ph;
    QRect rect;
    bool enlarge;
    QRect expected;
  } cases[] = {
      {50, 20, QRect(0, 0, 100, 100), false, QRect(25, 40, 50, 20)},
      {50, 20, QRect(0, 0, 100, 100), true, QRect(0, 30, 100, 40)},
      {400, 100, QRect(0, 0, 100, 100), false, QRect(0, 37, 100, 25)},
      {400, 100, QRect(0, 0, 100, 100), true, QRect(0, 37, 100, 25)},
      {400, 100, QRect(10, 20, 100, 100), true, QRect(10, 57, 100, 25)},
      // 5 / 2 = 2.5 rounds to the even 2, 7 / 2 = 3.5 to 4.
      {5, 2, QRect(0, 0, 4, 1), true, QRect(1, 0, 2, 1)},
      {7, 2, QRect(0, 0, 4, 1), true, QRect(0, 0, 4, 1)},
      {0, 10, QRect(0, 0, 10, 10), true, QRect()},
      {10, 10, QRect(0, 0, 0, 10), true, QRect()},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FittedRect(c.pw, c.ph, c.rect, c.enlarge), c.expected)
        << c.pw << "x" << c.ph << " enlarge " << c.enlarge;
}

// The bounding box of the pixels painted (mostly) black; antialiased edges
// that are only touched stay out.
QRect PaintedBox(const QImage& image) {
  // Starts as a null rectangle, which a union ignores, so an image without dark pixels returns an
  // empty box.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(DrawGraphicFitted, DrawsThePictureInTheFittedRect) {
  const TPicture bitmap = TPicture::FromBytes(PictureKind::Bitmap, test::MakeBmp(50, 20, Qt::black));
  const QImage kept = test::Paint(100, 100, [&](QPainter& p) { DrawGraphicFitted(p, bitmap, QRect(0, 0, 100, 100), false); });
  EXPECT_EQ(PaintedBox(kept), QRect(25, 40, 50, 20));
  // Needs shrinking to a quarter, so the enlarge flag must make no difference here.
  const TPicture metafile = TPicture::FromBytes(PictureKind::Metafile, test::MakeEmf(400, 100, Qt::black));
  const QImage shrunk = test::Paint(100, 100, [&](QPainter& p) { DrawGraphicFitted(p, metafile, QRect(0, 0, 100, 100), true); });
  EXPECT_EQ(PaintedBox(shrunk), QRect(0, 37, 100, 25));
}

TEST(DrawPictureFileFitted, LoadsByExtensionAndFailsSilently) {
  test::TempFolder folder;
  // Set up before any drawing, so the check at the end covers every failing case.
  test::CapturedMessages messages;
  const std::string jpeg = test::MakeJpeg(20, 20, Qt::black);
  ASSERT_TRUE(WriteStringToFile(folder.Path("photo.JpEg"), jpeg, test::ShownErrors()));
  // Valid JPEG data under an unsupported extension: an empty result shows that the name, not the
  // content, selects the decoder.
  ASSERT_TRUE(WriteStringToFile(folder.Path("banner.gif"), jpeg, test::ShownErrors()));
  // Has a known extension and the BMP magic but no complete header, so it fails only at decoding.
  ASSERT_TRUE(WriteStringToFile(folder.Path("broken.bmp"), "BM broken", test::ShownErrors()));
  const auto draw = [&](const std::string& name) {
    return PaintedBox(test::Paint(40, 40, [&](QPainter& p) {
      // An empty name is passed on as it is, not joined to the folder.
      DrawPictureFileFitted(p, name.empty() ? name : folder.Path(name), QRect(0, 0, 40, 40), false);
    }));
  };
  EXPECT_EQ(draw("photo.JpEg"), QRect(10, 10, 20, 20));
  EXPECT_TRUE(draw("banner.gif").isEmpty());
  EXPECT_TRUE(draw("broken.bmp").isEmpty());
  EXPECT_TRUE(draw("missing.jpg").isEmpty());
  EXPECT_TRUE(draw("").isEmpty());
  EXPECT_TRUE(messages->Texts().isEmpty());
}

}  // namespace
}  // namespace wf
