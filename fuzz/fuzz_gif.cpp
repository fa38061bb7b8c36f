// Fuzzes the GIF picture decoder and its frame timing.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "GifWriter.h"
#include "media/GifImage.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  wf::fuzz::StartQt(argc, argv);
  std::vector<wf::databuild::GifFrame> frames;
  for (const QColor colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(colour);
    frames.push_back({image, 30});
  }
  // One seed is an animation of three frames, the other a still of the first frame alone.
  wf::fuzz::WriteSeeds(*argc, *argv, {wf::databuild::EncodeGif(frames), wf::databuild::EncodeGif(frames[0].image)});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wf::TGifImage image;
  if (!image.LoadFromData(wf::fuzz::Bytes(data, size))) return 0;
  int shown = 0;
  image.Paint([&](const QImage& frame) { shown += frame.width(); });
  for (int i = 0; i < image.FrameCount(); ++i) (void)image.FrameDelay(i);
  // The callback given to Paint refers to shown, which is declared after image and so is destroyed
  // first; painting is stopped while both still exist.
  image.StopPainters();
  return 0;
}
