// Fuzzes enhanced metafile pictures: decoding and drawing.

#include "MetafileTarget.h"
#include "PictureFixtures.h"

// The result is 0 whether or not the bytes decode, so a damaged picture is no failure; only a
// crash or a hang counts.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  wf::fuzz::StartQt(argc, argv);
  wf::fuzz::WriteSeeds(*argc, *argv, {wf::test::MakeEmf(20, 10, Qt::red), wf::test::MakeEmf(3, 30, Qt::black)});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wf::fuzz::DecodeAndDrawMetafile(data, size);
  return 0;
}
