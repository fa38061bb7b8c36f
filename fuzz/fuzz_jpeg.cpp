// Fuzzes the JPEG decoder: damaged data gives a null image, never a crash.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "PictureFixtures.h"
#include "platform/JpegCodec.h"
#include "platform/Picture.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  wf::fuzz::StartQt(argc, argv);
  QImage grey(5, 3, QImage::Format_Grayscale8);
  grey.fill(90);
  // One seed in colour, one in grey.
  wf::fuzz::WriteSeeds(*argc, *argv, {wf::test::MakeJpeg(16, 9, Qt::darkCyan), wf::EncodeJpeg(grey, 60)});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QImage image = wf::DecodeJpeg(wf::fuzz::Bytes(data, size), wf::kMaxPictureSide);
  // A null image is an accepted result. A decoded one must keep both sides within the limit passed
  // to DecodeJpeg; a longer side traps, which the fuzzer reports as a crash.
  if (!image.isNull() && (image.width() > wf::kMaxPictureSide || image.height() > wf::kMaxPictureSide)) __builtin_trap();
  return 0;
}
