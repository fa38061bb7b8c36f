// Fuzzes the picture collection reader and every picture decoder: no input
// may crash, hang or exhaust memory.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "media/GraphCollectionUnit.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  wf::TGraphCollection pictures;
  pictures.LoadFromString(bytes);
  // The same bytes as one picture of each kind, drawn small.
  QImage canvas(32, 32, QImage::Format_RGB32);
  QPainter painter(&canvas);
  for (const auto kind : {wf::PictureKind::Metafile, wf::PictureKind::Bitmap, wf::PictureKind::Jpeg}) {
    const wf::TPicture picture = wf::TPicture::FromBytes(kind, bytes);
    picture.Draw(painter, QRectF(0, 0, 32, 32));
  }
  for (int i = 0; i < pictures.Count(); ++i) pictures.PictureAt(i).Draw(painter, QRectF(0, 0, 32, 32));
  return 0;
}
