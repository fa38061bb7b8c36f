// Drawing in parts: the tiles of a grid at a view scale show exactly what the
// whole recorded picture shows there.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <string>

#include "ScanwordFixture.h"
#include "ImageCompare.h"
#include "platform/Picture.h"
#include "render/CrosswordDraw.h"
#include "render/GridScene.h"
#include "render/GridTiles.h"

namespace wf {
namespace {

using test::MakeLatticeScanword;


QImage Blank(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::gray);
  return image;
}

// The view's render hints and its white ground, drawn as the view draws it.
void StartOnWhite(QPainter& painter, QSize size) {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  QImage white(size, QImage::Format_RGB32);
  white.fill(Qt::white);
  painter.drawImage(0, 0, white);
}

// The whole recorded picture stretched to `size`, as the view drew it before
// it drew in parts.
QImage WholePicture(TSkanword& scanword, QSize size) {
  TPicture picture;
  DrawCrossword(scanword, picture);
  QImage image = Blank(size);
  QPainter painter(&image);
  StartOnWhite(painter, size);
  picture.Draw(painter, QRectF(QPointF(0, 0), size));
  return image;
}

TEST(GridTiles, ShowWhatTheWholePictureShowsAtEveryScale) {
  auto scanword = MakeLatticeScanword(11, 13);
  scanword->LetterStyle.NoPaint = true;
  TGridScene scene;
  scene.Build(*scanword);
  for (int percent : {20, 35, 50, 75, 100}) {
    SCOPED_TRACE(percent);
    const QSize size(static_cast<int>(std::lround(scene.Size().width() * percent / 100.0)),
                     static_cast<int>(std::lround(scene.Size().height() * percent / 100.0)));
    const QImage whole = WholePicture(*scanword, size);
    TGridTiles tiles;
    tiles.Reset(&scene, size, 1);
    // Shown in pieces that cut through tiles and cells.
    QImage parts = Blank(size);
    QPainter painter(&parts);
    for (int y = 0; y < size.height(); y += 97)
      for (int x = 0; x < size.width(); x += 131) tiles.Paint(painter, QRect(x, y, 131, 97), QPoint(x, y));
    painter.end();
    EXPECT_LE(wf::test::LargestChannelDifference(whole, parts), 1);
    // Shown at once: the tiles are drawn together, in blocks.
    {
      TGridTiles together;
      together.Reset(&scene, size, 1);
      QImage once = Blank(size);
      QPainter p(&once);
      together.Paint(p, QRect(QPoint(0, 0), size), QPoint(0, 0));
      p.end();
      EXPECT_LE(wf::test::LargestChannelDifference(whole, once), 1) << "drawn together";
    }
    // The commands replayed straight onto an image, as the export draws them.
    {
      QImage direct = Blank(size);
      QPainter p(&direct);
      StartOnWhite(p, size);
      p.scale(double(size.width()) / scene.Size().width(), double(size.height()) / scene.Size().height());
      scene.ReplayAll(p);
      p.end();
      EXPECT_LE(wf::test::LargestChannelDifference(whole, direct), 1) << "replayed straight";
    }
  }
}

TEST(GridTiles, KeepWithinTheirBudget) {
  auto scanword = MakeLatticeScanword(30, 30);
  TGridScene scene;
  scene.Build(*scanword);
  const QSize size = scene.Size();
  const std::int64_t tile = 4ll * TGridTiles::kTileSide * TGridTiles::kTileSide;
  TGridTiles tiles(3 * tile);
  tiles.Reset(&scene, size, 1);
  QImage view = Blank(QSize(300, 300));
  QPainter painter(&view);
  for (int x = 0; x + 300 <= size.width(); x += 150) tiles.Paint(painter, QRect(x, x, 300, 300), QPoint(0, 0));
  EXPECT_LE(tiles.BytesUsed(), 4 * tile);  // the tiles of one paint stay, however small the budget
  EXPECT_LE(tiles.TileCount(), 4u);
}

// The overlay is laid on in the tiles where its state says it shows
// something, laid on again only where that state changed, and left out
// when asked for the bare grid.
TEST(GridTiles, LayTheOverlayAgainOnlyWhereItChanged) {
  auto scanword = MakeLatticeScanword(11, 13);
  TGridScene scene;
  scene.Build(*scanword);
  const QSize size = scene.Size();
  TGridTiles tiles;
  tiles.Reset(&scene, size, 1);
  QPoint mark(10, 10);  // a red square is laid there
  int laid = 0;
  tiles.SetOverlay({[&](const QRect& part) { return part.contains(mark) ? std::to_string(mark.x()) : std::string(); },
                    [&](QPainter& painter, const QRect&) {
                      ++laid;
                      painter.fillRect(QRect(mark, QSize(4, 4)), Qt::red);
                    }});
  const auto show = [&](bool overlaid) {
    QImage view = Blank(size);
    QPainter painter(&view);
    tiles.Paint(painter, QRect(QPoint(0, 0), size), QPoint(0, 0), overlaid);
    return view;
  };
  EXPECT_EQ(show(true).pixelColor(mark), QColor(Qt::red));
  EXPECT_EQ(laid, 1);
  EXPECT_NE(show(false).pixelColor(mark), QColor(Qt::red));
  show(true);
  EXPECT_EQ(laid, 1);  // nothing changed
  const QPoint old = mark;
  mark = QPoint(TGridTiles::kTileSide + 20, 30);  // into the next tile
  const QImage moved = show(true);
  EXPECT_EQ(moved.pixelColor(mark), QColor(Qt::red));
  EXPECT_NE(moved.pixelColor(old), QColor(Qt::red));  // the old tile shows its bare grid again
  EXPECT_EQ(laid, 2);
}

}  // namespace
}  // namespace wf
