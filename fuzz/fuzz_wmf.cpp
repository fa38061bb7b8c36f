// Fuzzes placeable Windows metafile pictures: decoding and drawing.

#include "MetafileTarget.h"
#include "PictureFixtures.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  wf::fuzz::StartQt(argc, argv);
  wf::fuzz::WriteSeeds(*argc, *argv,
                       {wf::test::MakeWmf(20, 10, Qt::red), wf::test::MakeWmf(30, 20, Qt::blue, 5, 7, "Text", 8)});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Placeable and enhanced metafiles share this body and the one kind PictureKind::Metafile, so
  // the decoder has only the bytes to tell them apart.
  wf::fuzz::DecodeAndDrawMetafile(data, size);
  return 0;
}
