// Fuzzes the banner file reader (records and GIF picture block) and the
// banner display over every record.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "GifWriter.h"
#include "media/Reklama.h"

namespace {

struct NullCanvas : wf::TReklamaCanvas {
  void FillRect(const QRect&, const QColor&) override {}
  void DrawFrame(const QPoint&, const QImage& frame) override { painted += frame.width(); }
  long long painted = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  wf::fuzz::StartQt(argc, argv);
  QImage red(6, 4, QImage::Format_RGB32);
  red.fill(Qt::red);
  QImage blue(3, 5, QImage::Format_RGB32);
  blue.fill(Qt::blue);
  // The third record names a picture that the file does not hold. The second frame of blue is
  // scaled to 3 by 5, the size of its first.
  const std::string file = wf::MakeReklamaFile(
      {{"red", wf::databuild::EncodeGif(red)}, {"blue", wf::databuild::EncodeGif({{blue, 20}, {red.scaled(3, 5), 20}})}},
      {wf::MakeReklamaRecord(1000, "red", "https://example.org/", "", "hint"),
       wf::MakeReklamaRecord(0, "blue", "", "a@example.org", ""), wf::MakeReklamaRecord(5, "none", "", "", "")});
  wf::fuzz::WriteSeeds(*argc, *argv, {file});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wf::fuzz::QuietMessages quiet;
  wf::Errors errors;  // only the result matters here
  const std::string path = wf::fuzz::InputFile(data, size, "input.rek", errors);
  if (path.empty()) return 0;
  wf::TReklama banner;
  banner.SetFileName(path);
  // Errors do not end the run here: the banner goes on with what was read, and the result of Start
  // decides whether its records are shown.
  banner.LoadFromFile(errors);
  (void)banner.CheckValue();
  NullCanvas canvas;
  banner.Attach(&canvas);
  banner.SetRectangle(QRect(0, 0, 40, 12));
  if (banner.Start(0, wf::TReklama::kModeRotating)) {
    // One tick for each record: three records give three ticks, an empty banner none.
    for (int i = 0; i < banner.Count(); ++i) {
      (void)banner.ClickAddress(i);
      (void)banner.Hint(i);
      banner.Tick();
    }
  }
  banner.Stop();
  // canvas is declared after banner and so is destroyed first; detaching it here keeps the banner
  // from holding a pointer to a dead object.
  banner.Attach(nullptr);
  return 0;
}
