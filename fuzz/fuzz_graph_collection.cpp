// Fuzzes the picture collection reader and every picture decoder: no input
// may crash, hang or exhaust memory.

#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "PictureFixtures.h"
#include "media/GraphCollection.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  wf::fuzz::StartQt(argc, argv);
  wf::TGraphCollection seed;
  seed.AddFromStream(0, "emf", wf::test::MakeEmf(8, 6, Qt::red));
  seed.AddFromStream(0, "wmf", wf::test::MakeWmf(8, 6, Qt::blue, 0, 0, "AB", 4));
  seed.AddFromStream(1, "bmp", wf::test::MakeBmp(3, 2, Qt::green));
  seed.AddFromStream(2, "jpg", wf::test::MakeJpeg(8, 8, Qt::gray));
  wf::fuzz::WriteSeeds(*argc, *argv, {seed.SaveToString()});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = wf::fuzz::Bytes(data, size);
  wf::TGraphCollection pictures;
  pictures.LoadFromString(bytes);
  wf::fuzz::PaintSmall([&](QPainter& painter) {
    // The same bytes as one picture of each kind, drawn small.
    for (const auto kind : {wf::PictureKind::Metafile, wf::PictureKind::Bitmap, wf::PictureKind::Jpeg})
      wf::TPicture::FromBytes(kind, bytes).Draw(painter, QRectF(0, 0, 32, 32));
    for (int i = 0; i < pictures.Count(); ++i) pictures.PictureAt(i).Draw(painter, QRectF(0, 0, 32, 32));
  });
  // A copy is made from the saved bytes, as the crossword writer does.
  wf::TGraphCollection copy;
  copy.CopyFrom(pictures);
  return 0;
}
