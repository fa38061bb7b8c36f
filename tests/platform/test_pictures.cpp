// Decoding the three picture kinds, damaged data, recordings and JPEG round trips.

#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "PictureFixtures.h"
#include "TestSupport.h"
#include "platform/JpegCodec.h"
#include "platform/JpegStrips.h"
#include "platform/Picture.h"
#include "platform/WmfPlayer.h"

namespace wf {
namespace {

using test::MakeBmp;
using test::MakeEmf;
using test::MakeJpeg;
using test::MakeWmf;
using test::Paint;


// Colours survive JPEG only approximately.
void ExpectColour(QRgb pixel, QColor expected) {
  const QColor got(pixel);
  EXPECT_NEAR(got.red(), expected.red(), 8);
  EXPECT_NEAR(got.green(), expected.green(), 8);
  EXPECT_NEAR(got.blue(), expected.blue(), 8);
}

struct KindCase {
  const char* label;
  PictureKind kind;
  std::string (*make)(int, int, QColor);
};

class EachKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(EachKind, DecodesSizeAndStretchesOverTarget) {
  const KindCase& c = GetParam();
  const QColor red(220, 30, 30);
  const std::string bytes = c.make(40, 20, red);
  const TPicture picture = TPicture::FromBytes(c.kind, bytes);
  ASSERT_FALSE(picture.IsEmpty()) << c.label;
  EXPECT_EQ(picture.Kind(), c.kind);
  EXPECT_EQ(picture.Width(), 40);
  EXPECT_EQ(picture.Height(), 20);
  EXPECT_EQ(picture.Bytes(), bytes);  // kept as loaded, for lossless copies

  // Stretched 4x into the middle of a white image: inside red, outside white.
  const QImage image = Paint(200, 120, [&](QPainter& p) { picture.Draw(p, QRectF(20, 20, 160, 80)); });
  ExpectColour(image.pixel(100, 60), red);
  ExpectColour(image.pixel(25, 25), red);
  ExpectColour(image.pixel(175, 95), red);
  EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(190, 110), qRgb(255, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(Pictures, EachKind,
                         ::testing::Values(KindCase{"emf", PictureKind::Metafile, [](int w, int h, QColor c) { return MakeEmf(w, h, c); }},
                                           KindCase{"wmf", PictureKind::Metafile, [](int w, int h, QColor c) { return MakeWmf(w, h, c); }},
                                           KindCase{"bmp", PictureKind::Bitmap, MakeBmp},
                                           KindCase{"jpeg", PictureKind::Jpeg, MakeJpeg}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(Picture, MetafileStaysVectorWhenEnlarged) {
  // A 4 x 2 metafile drawn 100x larger has a sharp edge: no blended pixels.
  const TPicture picture = TPicture::FromBytes(PictureKind::Metafile, MakeEmf(4, 2, Qt::black));
  ASSERT_FALSE(picture.IsEmpty());
  const QImage image = Paint(600, 300, [&](QPainter& p) { picture.Draw(p, QRectF(100, 50, 400, 200)); });
  int grey = 0;
  for (int x = 90; x < 110; ++x) {
    const int v = qRed(image.pixel(x, 150));
    if (v > 20 && v < 235) ++grey;
  }
  EXPECT_LE(grey, 1);
}

// The share of dark pixels of a picture drawn at its own size.
double DarkShare(const TPicture& picture) {
  const QImage image = Paint(picture.Width(), picture.Height(), [&](QPainter& p) {
    picture.Draw(p, QRectF(0, 0, picture.Width(), picture.Height()));
  });
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 100;
  return static_cast<double>(dark) / (image.width() * image.height());
}

TEST(Picture, WmfLibraryStarts) {
  // Without its fonts libwmf does not start and every WMF picture is empty;
  // the message names the package to install.
  EXPECT_EQ(WmfStartProblem(), "");
}

TEST(Picture, MetafileTextIsDrawn) {
  // Black text over a white rectangle: some dark pixels, far from all.
  for (const std::string& bytes : {MakeEmf(200, 60, Qt::white, "WWW", 40), MakeWmf(200, 60, Qt::white, 0, 0, "WWW", 40)}) {
    const TPicture picture = TPicture::FromBytes(PictureKind::Metafile, bytes);
    ASSERT_FALSE(picture.IsEmpty());
    EXPECT_GT(DarkShare(picture), 0.02);
    EXPECT_LT(DarkShare(picture), 0.5);
  }
}

TEST(Picture, WmfFrameAwayFromTheOrigin) {
  // The logical frame starts at (300, 200): it still fills the picture.
  const TPicture moved = TPicture::FromBytes(PictureKind::Metafile, MakeWmf(40, 20, Qt::blue, 300, 200));
  ASSERT_EQ(moved.Width(), 40);
  const QImage image = Paint(40, 20, [&](QPainter& p) { moved.Draw(p, QRectF(0, 0, 40, 20)); });
  EXPECT_EQ(image.pixel(1, 1), QColor(Qt::blue).rgb());
  EXPECT_EQ(image.pixel(38, 18), QColor(Qt::blue).rgb());
}

std::string Replace(std::string s, std::size_t at, std::string_view with) {
  s.replace(at, with.size(), with);
  return s;
}

TEST(Picture, DamagedDataGivesEmptyPictureOfTheKind) {
  const std::string jpeg = MakeJpeg(16, 16, Qt::blue);
  const std::string emf = MakeEmf(16, 16, Qt::blue);
  const std::string wmf = MakeWmf(16, 16, Qt::blue);
  const std::string bmp = MakeBmp(16, 16, Qt::blue);
  const struct {
    const char* label;
    PictureKind kind;
    std::string bytes;
  } cases[] = {
      {"jpeg cut after the markers", PictureKind::Jpeg, jpeg.substr(0, 40)},
      {"jpeg without its start marker", PictureKind::Jpeg, Replace(jpeg, 0, "\x12\x34")},
      {"jpeg of zero width", PictureKind::Jpeg, std::string()},
      {"emf with a wrong signature", PictureKind::Metafile, Replace(emf, 40, "XXXX")},
      {"emf longer than its data", PictureKind::Metafile, emf.substr(0, emf.size() - 8)},
      {"emf with an empty frame", PictureKind::Metafile, Replace(emf, 32, std::string(4, '\0'))},
      {"wmf with zero units per inch", PictureKind::Metafile, Replace(wmf, 14, std::string(2, '\0'))},
      {"random bytes as metafile", PictureKind::Metafile, "not a metafile at all, really not"},
      {"bmp without its magic", PictureKind::Bitmap, Replace(bmp, 0, "XX")},
      {"bmp cut inside the header", PictureKind::Bitmap, bmp.substr(0, 30)},
      {"bmp claiming 100000 x 100000", PictureKind::Bitmap, Replace(Replace(bmp, 18, "\xA0\x86\x01\x00"), 22, "\xA0\x86\x01\x00")},
      {"bmp of 16385 x 1", PictureKind::Bitmap, Replace(Replace(bmp, 18, "\x01\x40\x00\x00"), 22, "\x01\x00\x00\x00")},
      {"short bmp claiming 16000 x 16000", PictureKind::Bitmap,
       Replace(Replace(bmp, 18, "\x80\x3E\x00\x00"), 22, "\x80\x3E\x00\x00")},
  };
  for (const auto& c : cases) {
    const TPicture picture = TPicture::FromBytes(c.kind, c.bytes);
    EXPECT_TRUE(picture.IsEmpty()) << c.label;
    EXPECT_EQ(picture.Kind(), c.kind) << c.label;
    EXPECT_EQ(picture.Width(), 0) << c.label;
    EXPECT_EQ(picture.Bytes(), c.bytes) << c.label;
    const QImage image = Paint(20, 20, [&](QPainter& p) { picture.Draw(p, QRectF(0, 0, 20, 20)); });
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255)) << c.label;
  }
}

// A 32-bit top-down bitmap (height stored negative): the first row in the
// file is the top row.
std::string TopDownBmp(int width, const std::vector<QRgb>& rowsFromTop) {
  const int height = static_cast<int>(rowsFromTop.size());
  const auto put = [](std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i) & 0xFF);
  };
  std::string out = "BM";
  put(out, 54 + 4 * width * height, 4), put(out, 0, 4), put(out, 54, 4);
  put(out, 40, 4), put(out, static_cast<std::uint32_t>(width), 4), put(out, static_cast<std::uint32_t>(-height), 4);
  put(out, 1, 2), put(out, 32, 2), put(out, 0, 4), put(out, 4 * width * height, 4);
  put(out, 2835, 4), put(out, 2835, 4), put(out, 0, 4), put(out, 0, 4);
  for (const QRgb colour : rowsFromTop)
    for (int x = 0; x < width; ++x) put(out, colour | 0xFF000000u, 4);  // B G R A in the file
  return out;
}

TEST(Picture, TopDownBitmapShowsTheRightWayUp) {
  const TPicture picture = TPicture::FromBytes(PictureKind::Bitmap, TopDownBmp(6, {qRgb(255, 0, 0), qRgb(0, 0, 255)}));
  ASSERT_FALSE(picture.IsEmpty());
  EXPECT_EQ(picture.Width(), 6);
  EXPECT_EQ(picture.Height(), 2);
  const QImage image = Paint(6, 2, [&](QPainter& p) { picture.Draw(p, QRectF(0, 0, 6, 2)); });
  EXPECT_EQ(image.pixel(3, 0), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(3, 1), qRgb(0, 0, 255));
  // The size limits hold for the height's magnitude too.
  std::string tall = TopDownBmp(1, {qRgb(0, 0, 0)});
  tall.replace(22, 4, std::string("ÿ¿ÿÿ", 4));  // -16385
  EXPECT_TRUE(TPicture::FromBytes(PictureKind::Bitmap, tall).IsEmpty());
}

TEST(Picture, EmfTextCannotBringInALocalFile) {
  // libemf2svg writes text into CDATA: a text holding "]]>" ends it, and the
  // markup after it would draw a local picture into the crossword.
  test::TempFolder folder;
  const std::string png = folder.Path("red.png");
  QImage red(8, 8, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(QString::fromStdString(png)));
  for (const std::string& attribute : {std::string("xlink:href"), std::string("href")}) {
    const std::string text = "]]></text><image x=\"0\" y=\"0\" width=\"2000\" height=\"2000\" " + attribute + "=\"" + png +
                             "\"/><text><![CDATA[";
    const TPicture picture = TPicture::FromBytes(PictureKind::Metafile, MakeEmf(100, 100, Qt::white, text, 10));
    const QImage image = Paint(100, 100, [&](QPainter& p) { picture.Draw(p, QRectF(0, 0, 100, 100)); });
    int reddish = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) reddish += image.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_EQ(reddish, 0) << attribute;
  }
}

TEST(Picture, HostileMetafileHeadersAndFontsAreHandled) {
  // An EMF description running far past the data is not read.
  std::string described = MakeEmf(16, 8, Qt::red);
  described.replace(60, 8, std::string("\xFF\x7F\x00\x00\x64\x00\x00\x00", 8));
  EXPECT_EQ(TPicture::FromBytes(PictureKind::Metafile, described).Width(), 16);
  // A header announcing a record of 3 GB: the counts are taken from the records.
  std::string huge = MakeWmf(16, 8, Qt::red);
  huge.replace(22 + 12, 4, std::string("\xD2\x73\xE8\xCA", 4));
  huge.replace(22 + 6, 4, std::string("\xFF\xFF\xFF\x7F", 4));
  EXPECT_EQ(TPicture::FromBytes(PictureKind::Metafile, huge).Width(), 16);
  // Text in a font without a face name (Qt cannot record such a font).
  std::string faceless = MakeWmf(40, 20, Qt::white, 0, 0, "Text", 10);
  faceless.replace(faceless.find("Liberation Sans"), 15, std::string(15, '\0'));
  const TPicture picture = TPicture::FromBytes(PictureKind::Metafile, faceless);
  EXPECT_FALSE(picture.IsEmpty());
  // A header that is not a metafile header.
  std::string bad = MakeWmf(16, 8, Qt::red);
  bad[22 + 2] = 5;
  EXPECT_TRUE(TPicture::FromBytes(PictureKind::Metafile, bad).IsEmpty());
}

TEST(Picture, MetafileStretchedFarMoreOneWayIsNotDrawn) {
  // Text of a 7 x 8938 picture squeezed into a square: Qt cannot render it.
  const TPicture tall = TPicture::FromBytes(PictureKind::Metafile, MakeWmf(7, 8938, Qt::red, 0, 0, "Te", 275));
  ASSERT_FALSE(tall.IsEmpty());
  const QImage image = Paint(40, 40, [&](QPainter& p) { tall.Draw(p, QRectF(0, 0, 40, 40)); });
  EXPECT_EQ(image.pixel(20, 20), qRgb(255, 255, 255));
  // A stretch of 1 : 50 is still drawn.
  const TPicture wide = TPicture::FromBytes(PictureKind::Metafile, MakeWmf(50, 2, Qt::red, 0, 0, "Te", 2));
  const QImage drawn = Paint(40, 40, [&](QPainter& p) { wide.Draw(p, QRectF(0, 0, 40, 40)); });
  EXPECT_EQ(drawn.pixel(20, 20), QColor(Qt::red).rgb());
}

TEST(Picture, OversizedJpegAndMetafileAreRefused) {
  EXPECT_TRUE(DecodeJpeg(MakeJpeg(40, 20, Qt::red), 39).isNull());
  EXPECT_FALSE(DecodeJpeg(MakeJpeg(40, 20, Qt::red), 40).isNull());
  // A JPEG header announcing 16000 x 16000 pixels in a few hundred bytes.
  std::string jpeg = MakeJpeg(40, 20, Qt::red);
  const std::size_t sof = jpeg.find("\xFF\xC0");
  jpeg.replace(sof + 5, 4, std::string("\x3E\x80\x3E\x80", 4));
  EXPECT_TRUE(DecodeJpeg(jpeg, kMaxPictureSide).isNull());
  EXPECT_TRUE(TPicture::FromBytes(PictureKind::Jpeg, jpeg).IsEmpty());
  // An EMF frame of 20 m by 20 m: far above 16384 pixels at 96 dpi.
  std::string emf = MakeEmf(10, 10, Qt::red);
  emf.replace(32, 4, std::string("\x80\x84\x1E\x00", 4));
  emf.replace(36, 4, std::string("\x80\x84\x1E\x00", 4));
  EXPECT_TRUE(TPicture::FromBytes(PictureKind::Metafile, emf).IsEmpty());
}

TEST(Picture, JpegIsDecodedAtTheSizeItIsDrawn) {
  const QColor red(220, 30, 30);
  const TPicture picture = TPicture::FromBytes(PictureKind::Jpeg, MakeJpeg(2048, 1024, red));
  ASSERT_FALSE(picture.IsEmpty());
  EXPECT_EQ(picture.Width(), 2048);
  EXPECT_TRUE(picture.KeptRaster().isNull()) << "nothing is decoded before the picture is drawn";
  const struct {
    double scale;
    QRectF target;
    QSize kept;  // after this draw
  } draws[] = {
      {1, {10, 10, 100, 50}, {100, 50}},
      {1, {0, 0, 40, 20}, {100, 50}},   // smaller: the raster is reused
      {2, {0, 0, 100, 50}, {200, 100}},  // the size on the device counts
      {4, {0, 0, 1000, 500}, {2048, 1024}},  // never above its own size
  };
  for (const auto& d : draws) {
    const QImage image = Paint(410, 210, [&](QPainter& p) {
      p.scale(d.scale, d.scale);
      picture.Draw(p, d.target);
    });
    ExpectColour(image.pixel(20, 15), red);
    EXPECT_EQ(picture.KeptRaster().size(), d.kept) << d.scale;
  }
  // A header announcing 16384 x 16384 pixels (the data padded to pass the
  // pixels-per-byte check): drawn small, it keeps few pixels.
  std::string huge = MakeJpeg(64, 64, red);
  const std::size_t sof = huge.find("\xFF\xC0");
  huge.replace(sof + 5, 4, std::string("\x40\x00\x40\x00", 4));
  huge.append(static_cast<std::size_t>(kMaxPictureSide) * kMaxPictureSide / kMaxPixelsPerByte, '\0');
  const TPicture big = TPicture::FromBytes(PictureKind::Jpeg, huge);
  ASSERT_EQ(big.Width(), kMaxPictureSide);
  const QImage image = Paint(100, 100, [&](QPainter& p) { big.Draw(p, QRectF(0, 0, 100, 100)); });
  EXPECT_EQ(big.KeptRaster().size(), QSize(100, 100));
  EXPECT_NE(image.pixel(50, 50), qRgb(255, 255, 255));  // drawn: the missing data decodes grey
}

TEST(Picture, JpegPicturesOfOneFileShareAPixelBudget) {
  // Six pictures asking 200 x 100 pixels each from a budget of 300 x 150: all
  // are drawn, the later ones with fewer pixels; the budget is never overdrawn
  // and comes back when the pictures go.
  const QColor blue(30, 30, 220);
  const std::string jpeg = MakeJpeg(800, 400, blue);
  const std::int64_t total = 300 * 150;
  auto budget = std::make_shared<TPixelBudget>(total);
  {
    std::vector<TPicture> pictures;
    for (int i = 0; i < 6; ++i) pictures.push_back(TPicture::FromBytes(PictureKind::Jpeg, jpeg, budget));
    std::int64_t kept = 0;
    for (const TPicture& picture : pictures) {
      const QImage image = Paint(200, 100, [&](QPainter& p) { picture.Draw(p, QRectF(0, 0, 200, 100)); });
      ExpectColour(image.pixel(100, 50), blue);
      const QSize size = picture.KeptRaster().size();
      EXPECT_GE(size.width(), kMinKeptSide);
      EXPECT_LE(size.width(), 200);
      kept += static_cast<std::int64_t>(size.width()) * size.height();
    }
    EXPECT_EQ(pictures[0].KeptRaster().size(), QSize(200, 100));
    EXPECT_LT(pictures[5].KeptRaster().width(), 200);
    EXPECT_LE(kept, total + 6 * kMinKeptSide * kMinKeptSide);
    EXPECT_GE(budget->Left(), 0);
  }
  EXPECT_EQ(budget->Left(), total);
}

TEST(Picture, EmfThatDrewNothingIsBlankAtItsFrameSize) {
  std::string emf = MakeEmf(30, 10, Qt::red);
  emf.replace(8, 16, std::string("\0\0\0\0\0\0\0\0\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 16));  // bounds 0,0,-1,-1
  const TPicture picture = TPicture::FromBytes(PictureKind::Metafile, emf);
  EXPECT_FALSE(picture.IsEmpty());
  EXPECT_EQ(picture.Width(), 30);
  EXPECT_EQ(picture.Height(), 10);
}

TEST(Picture, RecordingLoadsBackFromItsBytes) {
  TPicture arrow = TPicture::MakeEmpty(PictureKind::Metafile, 100, 100);
  EXPECT_EQ(arrow.Width(), 100);
  ASSERT_FALSE(arrow.IsEmpty());
  // An empty recording already saves as bytes that load back.
  EXPECT_EQ(TPicture::FromBytes(PictureKind::Metafile, arrow.Bytes()).Width(), 100);
  {
    TMetafileCanvas canvas(arrow);
    canvas.Painter().fillRect(QRect(0, 0, 50, 100), Qt::green);
  }
  const TPicture loaded = TPicture::FromBytes(PictureKind::Metafile, arrow.Bytes());
  ASSERT_FALSE(loaded.IsEmpty());
  EXPECT_EQ(loaded.Width(), 100);
  EXPECT_EQ(loaded.Height(), 100);
  // Drawn at twice the size: the left half green, the right half untouched.
  const QImage image = Paint(200, 200, [&](QPainter& p) { loaded.Draw(p, QRectF(0, 0, 200, 200)); });
  EXPECT_EQ(image.pixel(90, 100), QColor(Qt::green).rgb());
  EXPECT_EQ(image.pixel(110, 100), qRgb(255, 255, 255));
}

// The JPEG export draws its bands on several threads, and every band replays
// the same arrow pictures.
TEST(Picture, MetafileDrawsAlikeOnSeveralThreadsAtOnce) {
  TPicture picture = TPicture::MakeEmpty(PictureKind::Metafile, 100, 100);
  {
    TMetafileCanvas canvas(picture);
    QPainter& p = canvas.Painter();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkBlue, 3));
    for (int i = 0; i < 200; ++i) p.drawLine(QPointF(i % 100, 0), QPointF(100 - i % 100, 100));
    p.drawEllipse(QRectF(20, 20, 60, 40));
  }
  const auto draw = [&] {
    return Paint(150, 150, [&](QPainter& p) {
      for (int i = 0; i < 20; ++i) picture.Draw(p, QRectF(i, i, 130 - i, 130 - i));
    });
  };
  const QImage expected = draw();
  std::vector<QImage> drawn(8);
  std::vector<std::thread> threads;
  for (QImage& image : drawn) threads.emplace_back([&image, &draw] { image = draw(); });
  for (std::thread& thread : threads) thread.join();
  for (const QImage& image : drawn) EXPECT_TRUE(image == expected);
}

TEST(Picture, DefaultIsNoPictureAndExtensionsMapToKinds) {
  EXPECT_EQ(TPicture().Kind(), PictureKind::None);
  EXPECT_TRUE(TPicture().IsEmpty());
  const struct {
    const char* extension;
    PictureKind kind;
  } cases[] = {{"emf", PictureKind::Metafile}, {"WMF", PictureKind::Metafile}, {"Bmp", PictureKind::Bitmap},
               {"jpg", PictureKind::Jpeg},     {"JpEg", PictureKind::Jpeg},     {"gif", PictureKind::None},
               {"", PictureKind::None},        {"jpe", PictureKind::None}};
  for (const auto& c : cases) EXPECT_EQ(PictureKindOfExtension(c.extension), c.kind) << c.extension;
}

TEST(JpegCodec, EncodesAtQualityAndDecodesBack) {
  QImage image(64, 32, QImage::Format_RGB32);
  image.fill(QColor(10, 120, 240));
  const std::string low = EncodeJpeg(image, 60);
  ASSERT_GE(low.size(), 4u);
  EXPECT_EQ(static_cast<unsigned char>(low[0]), 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(low[1]), 0xD8);
  const QImage back = DecodeJpeg(low, kMaxPictureSide);
  ASSERT_EQ(back.size(), QSize(64, 32));
  ExpectColour(back.pixel(32, 16), QColor(10, 120, 240));
  EXPECT_TRUE(EncodeJpeg(QImage(), 60).empty());
}

TEST(JpegCodec, RgbAndRgb32RowsGiveTheSameBytes) {
  QImage image(37, 29, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 7 % 256, y * 9 % 256, (x * y) % 256));
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  const std::string fromRgb = EncodeJpegRows(rgb.width(), rgb.height(), 60, [&](int y) { return rgb.constScanLine(y); });
  const std::string fromRgb32 = EncodeJpegRows(image.width(), image.height(), 60,
                                               [&](int y) { return image.constScanLine(y); }, JpegRowLayout::Rgb32);
  ASSERT_FALSE(fromRgb.empty());
  EXPECT_TRUE(fromRgb == fromRgb32);
  EXPECT_TRUE(fromRgb == EncodeJpeg(image, 60));
}

// A picture of `size` whose pixels `pixel(x, y, noise)` chooses, with a
// pseudo-random number that changes at every pixel.
template <class Pixel>
QImage FilledImage(QSize size, std::uint32_t seed, const Pixel& pixel) {
  QImage image(size, QImage::Format_RGB32);
  std::uint32_t noise = seed;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      noise = noise * 1103515245u + 12345u;
      image.setPixel(x, y, pixel(x, y, (noise >> 8) | 0xff000000u));
    }
  return image;
}

// Converted apart into planes, a block row at a time, a picture encodes to
// the bytes libjpeg makes from its rows: at every width and height, whole
// blocks or not, odd or even, and for every colour.
TEST(JpegCodec, PlanesGiveTheBytesOfTheRows) {
  for (const QSize size : {QSize(37, 29), QSize(16, 16), QSize(33, 17), QSize(1, 1), QSize(250, 45), QSize(8, 31)}) {
    // Noise, and smooth runs where rounding decides the bytes.
    const QImage image = FilledImage(size, 99, [](int x, int y, QRgb noise) {
      return x % 3 ? noise : qRgb(x * 11 % 256, y * 5 % 256, 255 - y % 256);
    });
    const std::string fromRows = EncodeJpegRows(size.width(), size.height(), 60,
                                                [&](int y) { return image.constScanLine(y); }, JpegRowLayout::Rgb32);
    std::vector<unsigned char> planes(jpeg_planes::BlockRowBytes(size.width()));
    const std::string fromPlanes = EncodeJpegPlanes(size.width(), size.height(), 60, [&](int blockRow) {
      const int count = std::min(16, size.height() - 16 * blockRow);
      jpeg_planes::ConvertRgb32(size.width(), image.constScanLine(16 * blockRow), image.bytesPerLine(), count,
                                planes.data());
      return planes.data();
    });
    ASSERT_FALSE(fromRows.empty()) << size.width() << "x" << size.height();
    EXPECT_TRUE(fromRows == fromPlanes) << size.width() << "x" << size.height();
  }
}

// The planes of every block row of `image`, one after another.
std::vector<unsigned char> AllPlanes(const QImage& image) {
  const int blockRows = (image.height() + 15) / 16;
  const std::size_t blockRowBytes = jpeg_planes::BlockRowBytes(image.width());
  std::vector<unsigned char> planes(blockRows * blockRowBytes);
  for (int b = 0; b < blockRows; ++b)
    jpeg_planes::ConvertRgb32(image.width(), image.constScanLine(16 * b), image.bytesPerLine(),
                              std::min(16, image.height() - 16 * b), planes.data() + b * blockRowBytes);
  return planes;
}

// `image` encoded in strips of `perStrip` block rows, joined; empty when a
// strip fails.
std::string JoinedStrips(const QImage& image, int quality, int perStrip) {
  const std::vector<unsigned char> planes = AllPlanes(image);
  const int blockRows = (image.height() + 15) / 16;
  JpegStripJoiner joiner(image.height());
  for (int first = 0; first < blockRows; first += perStrip) {
    JpegStrip strip;
    if (!EncodeJpegStrip(image.width(), image.height(), quality, first, std::min(perStrip, blockRows - first),
                         planes.data() + first * jpeg_planes::BlockRowBytes(image.width()), strip) ||
        !joiner.Add(strip))
      return {};
  }
  return joiner.Finish();
}

// Encoded in strips of any number of block rows and joined, a picture gives
// the bytes of one pass over it: DC values that jump between strips, 0xFF
// bytes in the coded data, joints at any bit, a last strip of a few rows.
TEST(JpegCodec, JoinedStripsGiveTheBytesOfOnePass) {
  for (const QSize size : {QSize(37, 29), QSize(16, 16), QSize(1, 1), QSize(250, 97), QSize(8, 160), QSize(61, 33)}) {
    // Noise in some block rows, flat colours changing by block row in the others.
    const QImage image = FilledImage(size, 7, [](int x, int y, QRgb noise) {
      return (y / 16) % 3 == 1 ? noise : qRgb(y / 16 * 70 % 256, 255 - x % 200, y % 7 * 30);
    });
    const std::vector<unsigned char> planes = AllPlanes(image);
    const std::string whole = EncodeJpegPlanes(size.width(), size.height(), 60, [&](int b) {
      return planes.data() + b * jpeg_planes::BlockRowBytes(size.width());
    });
    ASSERT_FALSE(whole.empty());
    for (int perStrip : {1, 2, 3, (size.height() + 15) / 16})
      EXPECT_TRUE(JoinedStrips(image, 60, perStrip) == whole)
          << size.width() << "x" << size.height() << " in strips of " << perStrip;
  }
  JpegStripJoiner none(16);
  EXPECT_TRUE(none.Finish().empty());
}

// A file of several megabytes is written in blocks: none may be lost or cut
// where one ends and the next begins, whether encoded at once or joined.
TEST(JpegCodec, LargeFileDecodesWhole) {
  const QImage image = FilledImage(QSize(1200, 1600), 12345, [](int x, int y, QRgb noise) {
    return y < 1200 ? noise : qRgb(x % 256, 0, 255 - x % 256);
  });
  const std::string jpeg = EncodeJpeg(image, 100);
  ASSERT_GT(jpeg.size(), 2u << 20);
  EXPECT_EQ(static_cast<unsigned char>(jpeg[jpeg.size() - 2]), 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(jpeg.back()), 0xD9);
  const QImage back = DecodeJpeg(jpeg, kMaxPictureSide);
  ASSERT_EQ(back.size(), image.size());
  // The smooth lower half comes back as it was: no part of the data is missing.
  for (int x : {0, 300, 1199}) ExpectColour(back.pixel(x, 1599), QColor(x % 256, 0, 255 - x % 256));
  EXPECT_TRUE(JoinedStrips(image, 100, 16) == jpeg);
}

}  // namespace
}  // namespace wf
