// Drawn output: arrow pictures, pixels of a rendered grid that hold for any
// font, the clue panel's single clue and the JPEG export.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "ScanwordFixture.h"
#include "crossword/CrosswordFile.h"
#include "media/GraphCollection.h"
#include "platform/JpegCodec.h"
#include "platform/Picture.h"
#include "render/ArrowPictures.h"
#include "render/ClueText.h"
#include "render/CrosswordDraw.h"
#include "render/JpegExport.h"
#include "render/StyleFile.h"
#include "render/Replay.h"
#include "util/Global.h"

namespace wf {
namespace {

using test::CapturedMessages;
using test::MakeLatticeScanword;
using test::TempFolder;

QImage Rendered(const TPicture& picture, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  picture.Draw(painter, QRectF(0, 0, width, height));
  return image;
}

bool IsRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }

TEST(ArrowPictures, FourteenDrawnPicturesUnlessArrowsAreHidden) {
  TSkanwordShablon t(3, 3);
  t.Style.Arrows.Show = false;
  PrepareArrowPictures(t);
  EXPECT_EQ(t.ArrowPictures().Count(), 0);
  t.Style.Arrows.Show = true;
  PrepareArrowPictures(t);
  ASSERT_EQ(t.ArrowPictures().Count(), 14);
  EXPECT_EQ(t.ArrowPictures().NameAt(0), "STRELKA_V_1");
  EXPECT_EQ(t.ArrowPictures().NameAt(1), "STRELKA_H_1");
  EXPECT_FALSE(t.ArrowPicturesStale);
  // The straight down arrow in the arrow colour (blue) along x = 50.
  const QImage down = Rendered(t.ArrowPictures().PictureAt(0), 100, 100);
  EXPECT_EQ(down.pixel(50, 20), qRgb(0, 0, 255));
  EXPECT_EQ(down.pixel(20, 20), qRgb(255, 255, 255));
}

TEST(ArrowPictures, ArrowFilePlacesItsPicture) {
  TempFolder folder;
  TPicture red = TPicture::MakeEmpty(PictureKind::Metafile, 40, 20);
  {
    TMetafileCanvas canvas(red);
    canvas.Painter().fillRect(QRect(0, 0, 40, 20), Qt::red);
  }
  ASSERT_TRUE(WriteStringToFile(folder.Path("right.wmf"), red.Bytes(), test::ShownErrors()));
  ASSERT_TRUE(WriteStringToFile(folder.Path("arrows.ini"), "[STRELKI]\nRIGHT=" + folder.Path("right.wmf") + "\n", test::ShownErrors()));
  TSkanwordShablon t(3, 3);
  t.Style.Arrows.FileName = folder.Path("arrows.ini");
  PrepareArrowPictures(t);
  ASSERT_EQ(t.ArrowPictures().Count(), 14);
  const int right = t.ArrowPictures().IndexOfName("STRELKA_H_3");
  ASSERT_GE(right, 0);
  const QImage image = Rendered(t.ArrowPictures().PictureAt(right), 100, 100);
  EXPECT_TRUE(IsRed(image.pixel(20, 50)));   // placed at (0, 40), 40 x 20
  EXPECT_FALSE(IsRed(image.pixel(20, 30)));
  EXPECT_FALSE(IsRed(image.pixel(60, 50)));
  // A key the file does not name falls back to the drawn arrow.
  const QImage down = Rendered(t.ArrowPictures().PictureAt(t.ArrowPictures().IndexOfName("STRELKA_V_1")), 100, 100);
  EXPECT_EQ(down.pixel(50, 20), qRgb(0, 0, 255));
}

TEST(ArrowPictures, SavedPicturesAreTakenFromTheCrossword) {
  TSkanwordShablon t(3, 3);
  t.Style.Arrows.FileName = "saved";
  TPicture stored = TPicture::MakeEmpty(PictureKind::Metafile, 100, 100);
  {
    TMetafileCanvas canvas(stored);
    canvas.Painter().fillRect(QRect(0, 0, 100, 100), Qt::red);
  }
  t.Pictures().AddCopy("STRELKA_V_3", stored);
  PrepareArrowPictures(t);
  ASSERT_EQ(t.ArrowPictures().Count(), 14);
  const TGraphCollection& arrows = t.ArrowPictures();
  EXPECT_TRUE(IsRed(Rendered(arrows.PictureAt(arrows.IndexOfName("STRELKA_V_3")), 100, 100).pixel(90, 10)));
  // The others are drawn from the style.
  EXPECT_EQ(Rendered(arrows.PictureAt(arrows.IndexOfName("STRELKA_V_1")), 100, 100).pixel(50, 20), qRgb(0, 0, 255));
}

// Pixels of the built-in look: grey blank cells, white letter cells, black
// lines, blue arrows. None depends on the font.
TEST(RenderedGrid, BuiltInColoursAtKnownPlaces) {
  TempFolder folder;
  auto sw = MakeLatticeScanword(8, 6);
  TPicture metafile;
  const QSize size = DrawCrossword(*sw, metafile);
  ASSERT_EQ(size, QSize(807, 607));
  ASSERT_TRUE(Rendered(metafile, size.width(), size.height()).save(QString::fromStdString(folder.Path("grid.png"))));
  const QImage png(QString::fromStdString(folder.Path("grid.png")));
  ASSERT_EQ(png.size(), size);
  auto at = [&](int cellX, int cellY, int dx, int dy) { return png.pixel(3 + cellX * 100 + dx, 3 + cellY * 100 + dy); };
  // (0, 0) is a blank cell no clue uses: a spare block.
  EXPECT_EQ(at(0, 0, 15, 15), qRgb(192, 192, 192));
  // (2, 2) is a letter cell whose arrows enter at the top and the left.
  EXPECT_EQ(at(2, 2, 85, 85), qRgb(255, 255, 255));
  // The line between columns 0 and 1, low in row 3 (below the arrows).
  EXPECT_EQ(at(1, 3, 0, 85), qRgb(0, 0, 0));
  // The down arrow from the clue above (2, 1): its shaft at x = 50.
  EXPECT_EQ(at(2, 1, 50, 20), qRgb(0, 0, 255));
}

TEST(RenderedGrid, BackgroundAndKeywordCells) {
  TPicture red = TPicture::MakeEmpty(PictureKind::Metafile, 10, 10);
  {
    TMetafileCanvas canvas(red);
    canvas.Painter().fillRect(QRect(0, 0, 10, 10), Qt::red);
  }
  for (const char* name : {"background", "nothing.jpg"}) {
    auto sw = test::MakeScanword({"...", "..."});
    TShablon& t = sw->Template();
    t.Pictures().AddCopy("background", red);
    t.Style.Addishen.BackgroundPicture = name;
    t.KeywordCells = std::string("\1\1", 2);
    t.Style.KeywordCells.NoPaint = false;
    t.Style.KeywordCells.BrushColor = TColorValue{0x00FF00, 0, {}};
    t.Style.KeywordDigits.Hidden = true;
    TPicture metafile;
    const QSize size = DrawCrossword(*sw, metafile);
    const QImage image = Rendered(metafile, size.width(), size.height());
    // The empty row above the key-word table shows the background; the hidden
    // number leaves the key-word cell in its own fill, in the grid and in the
    // table.
    EXPECT_EQ(IsRed(image.pixel(150, 250)), std::string(name) == "background") << name;
    const QRect keyCell = CellCanvasRect(t, 1, 1);
    EXPECT_EQ(image.pixel(keyCell.center()), qRgb(0, 255, 0)) << name;
    EXPECT_EQ(image.pixel(CellCanvasRect(t, 0, 3).center()), qRgb(0, 255, 0)) << name;
    EXPECT_EQ(image.pixel(CellCanvasRect(t, 0, 0).center()), qRgb(255, 255, 255)) << name;
  }
}

TEST(RenderedGrid, RoundCutsTheCellCorners) {
  for (int round : {0, 50}) {
    auto sw = test::MakeScanword({"..."});
    sw->Template().Style.Round = round;
    TPicture metafile;
    const QSize size = DrawCrossword(*sw, metafile);
    const QImage image = Rendered(metafile, size.width(), size.height());
    // The corner of the first cell: on the line when square, outside the
    // 50 x 50 corner ellipse when rounded.
    EXPECT_EQ(image.pixel(3, 3), round ? qRgb(255, 255, 255) : qRgb(0, 0, 0)) << round;
    EXPECT_EQ(image.pixel(53, 3), qRgb(0, 0, 0)) << round;
  }
}

TEST(ClueFonts, ArialCyrIsDrawnWithCyrillicGlyphs) {
  TFormatParameters format;
  format.FontName = "Arial Cyr";
  const QFont font = FormatFont(format, -40);
  EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
  EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x0416)));  // Ж
  EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x0451)));  // ё
}

TEST(SingleClue, TextAndPictureSizes) {
  auto sw = MakeLatticeScanword(5, 5);
  QImage image(200, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  double size = 0;
  DrawSingleClue(painter, QRect(0, 0, 200, 200), size, *sw, test::W("Крупная река в Сибири"), false, 1, 1);
  EXPECT_GT(size, 0);
  EXPECT_LE(size, 7.0 + 1e-9);
  DrawSingleClue(painter, QRect(0, 0, 200, 200), size, *sw, "&Inothing.bmp", true, 2, 3);
  EXPECT_EQ(size, -1);
  painter.end();
  EXPECT_EQ(image.pixel(100, 180), qRgb(192, 192, 192));  // the lower half of the first clue's cell
}

TEST(JpegExport, PixelSizeIsATenthOfAMillimetrePerUnitDoubled) {
  EXPECT_EQ(ExportPixelSize(QSize(1500, 1000), 3.2), QSize(960, 640));
}

TEST(JpegExport, ExportsTheGridWithItsCluesAtTheBuiltInStyle) {
  CapturedMessages messages;
  TempFolder folder;
  auto sw = MakeLatticeScanword(7, 5);
  sw->ClueStyle.NoPaint = true;  // the export switches clues on
  ASSERT_TRUE(WriteCrosswordFile(*sw, folder.Path("grid.crg"), test::ShownErrors()));
  std::string jpeg;
  QSize pixels;
  ASSERT_EQ(ExportCrosswordJpeg(folder.Path("grid.crg"), 3.2, jpeg, pixels, wf::test::AskThroughMessages(), test::ShownErrors()), ExportResult::Ok);
  EXPECT_EQ(pixels, ExportPixelSize(QSize(707, 507), 3.2));
  const QImage decoded = DecodeJpeg(jpeg, kMaxPictureSide);
  EXPECT_EQ(decoded.size(), pixels);
  EXPECT_TRUE(messages->Texts().isEmpty());
}

// Drawn and encoded in bands of rows, the export gives the bytes of the
// whole recorded picture stretched onto one image and encoded at once.
TEST(JpegExport, BandsGiveTheBytesOfTheWholePicture) {
  CapturedMessages messages;
  TempFolder folder;
  ASSERT_TRUE(WriteCrosswordFile(*MakeLatticeScanword(13, 17), folder.Path("grid.crg"), test::ShownErrors()));
  std::string jpeg;
  QSize pixels;
  ASSERT_EQ(ExportCrosswordJpeg(folder.Path("grid.crg"), 3.2, jpeg, pixels, wf::test::AskThroughMessages(), test::ShownErrors()), ExportResult::Ok);
  ASSERT_GT(pixels.height(), 3 * 256);  // several bands

  const std::unique_ptr<TCrossword> crossword = CreateCrossword(ReadCrosswordHeader(folder.Path("grid.crg"), test::ShownErrors()).kind);
  crossword->FileName = folder.Path("grid.crg");
  ASSERT_TRUE(crossword->LoadCrossword(wf::test::AskThroughMessages(), test::ShownErrors()));
  crossword->LetterStyle.NoPaint = true;
  crossword->ClueStyle.NoPaint = false;
  TPicture metafile;
  DrawCrossword(*crossword, metafile);
  QImage whole(pixels, QImage::Format_RGB32);
  whole.fill(Qt::white);
  {
    QPainter painter(&whole);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    metafile.Draw(painter, QRectF(0, 0, pixels.width(), pixels.height()));
  }
  EXPECT_TRUE(jpeg == EncodeJpeg(whole, kExportJpegQuality));
}

TEST(JpegExport, FailuresAreReported) {
  CapturedMessages messages;
  TempFolder folder;
  std::string jpeg;
  QSize pixels;
  EXPECT_EQ(ExportCrosswordJpeg(folder.Path("missing.crg"), 3.2, jpeg, pixels, wf::test::AskThroughMessages(), test::ShownErrors()), ExportResult::NotExported);
  EXPECT_TRUE(messages->Texts().isEmpty());
  auto sw = MakeLatticeScanword(7, 5);
  ASSERT_TRUE(WriteCrosswordFile(*sw, folder.Path("grid.crg"), test::ShownErrors()));
  std::string bytes;
  ASSERT_TRUE(ReadFileToString(folder.Path("grid.crg"), bytes, test::ShownErrors()));
  ASSERT_TRUE(WriteStringToFile(folder.Path("cut.crg"), bytes.substr(0, 80), test::ShownErrors()));
  EXPECT_EQ(ExportCrosswordJpeg(folder.Path("cut.crg"), 3.2, jpeg, pixels, wf::test::AskThroughMessages(), test::ShownErrors()), ExportResult::Failed);
  ASSERT_FALSE(messages->Texts().isEmpty());
  EXPECT_EQ(messages->Texts().back().toStdString(), "Ошибка экспорта!");
  EXPECT_TRUE(jpeg.empty());
}

}  // namespace
}  // namespace wf

namespace wf {
namespace {

// Style values at their extremes draw without failing.
TEST(RenderedGrid, HostileStylesStillDraw) {
  const char* styles[] = {
      "[SHABLON_MAIN]\nWIDTH=1\nPEN_WIDTH=0\nROUND=255\nGRAPH_FORM1=9\nGRAPH_FORM2=200\nSHOW_OUTSIDE=1\nCAN_UNITE=0\n",
      "[SHABLON_MAIN]\nWIDTH=2147483647\nSCALE=2147483647\n[WIDE_ABRIS]\nSHOW=1\nWIDTH=2147483647\n",
      "[SHABLON_STRELKI]\nLEN1=255\nLEN2=255\nLEN3=255\nLEN4=255\nANGLE=255\nWIDTH=-7\nFILENAME=saved\n",
      "[SHABLON_STRELKI]\nFILENAME=/dev/null\n[KEYWORD]\nNOPAINT=0\nFONT_SIZE=255\nDX=-2147483647\nALIGN=2\n",
      "[SKANWORD_OPR]\nFONT_SIZE=2147483647\nOPR_SHOW_TYPE=77\n",
      "[SKANWORD_OPR]\nFONT_SIZE=-5\nOPR_SHOW_TYPE=2\nEMPTY_OPR=1\nEMPTY_OPR_FILE_NAME=|||\n",
      "[SKANWORD_OPR]\nFONT_NAME=\nOPR_SHOW_TYPE=4\nLETTERS_OUT=\n[SHABLON_MAIN]\nBACKGROUND_PICTURE=/dev/null\n",
  };
  for (const char* style : styles) {
    CapturedMessages messages;
    TempFolder folder;
    auto sw = MakeLatticeScanword(9, 7);
    sw->Template().KeywordCells = std::string("\1\1\2\1\3", 5);
    ASSERT_TRUE(WriteStringToFile(folder.Path("style.st2"), style, test::ShownErrors()));
    ASSERT_TRUE(ReadCrosswordStyleFile(*sw, folder.Path("style.st2"), test::ShownErrors()));
    sw->ClueStyle.NoPaint = false;
    TPicture metafile;
    const QSize size = DrawCrossword(*sw, metafile);
    EXPECT_GT(size.width(), 0) << style;
    EXPECT_LE(size.width(), 200 * 10000 + 10000) << style;
    const QImage image = Rendered(metafile, 90, 70);
    EXPECT_FALSE(image.isNull()) << style;
  }
}

}  // namespace
}  // namespace wf
