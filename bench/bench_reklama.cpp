// Banner speed: reading the shipped banner file, decoding its largest GIF and
// a whole rotation step (clear, decode, first frame painted).

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <string>

#include "media/Reklama.h"

namespace {

// The program folder of the build (beside bench/), or WF_PROGRAM_DIR.
std::string ShippedBanner() {
  const QByteArray dir = qgetenv("WF_PROGRAM_DIR");
  if (!dir.isEmpty()) return dir.toStdString() + "/reklama.rek";
  return QCoreApplication::applicationDirPath().toStdString() + "/../WordFiesta/reklama.rek";
}

struct NullCanvas : wf::TReklamaCanvas {
  void FillRect(const QRect&, const QColor&) override {}
  void DrawFrame(const QPoint&, const QImage& frame) override { benchmark::DoNotOptimize(frame.constBits()); }
};

void LoadBannerFile(benchmark::State& state) {
  wf::TReklama banner;
  banner.SetFileName(ShippedBanner());
  wf::Errors errors;  // only the result matters here
  for (auto _ : state) benchmark::DoNotOptimize(banner.LoadFromFile(errors));
  state.counters["records"] = banner.Count();
}
BENCHMARK(LoadBannerFile)->Unit(benchmark::kMicrosecond);

void DecodeLargestGif(benchmark::State& state) {
  wf::TReklama banner;
  banner.SetFileName(ShippedBanner());
  wf::Errors errors;  // only the result matters here
  banner.LoadFromFile(errors);
  std::string largest;
  for (int i = 0; i < banner.Pictures().Count(); ++i) {
    const std::string data = banner.Pictures().Data(banner.Pictures().NameAt(i));
    if (data.size() > largest.size()) largest = data;
  }
  wf::TGifImage image;
  for (auto _ : state) benchmark::DoNotOptimize(image.LoadFromData(largest));
  state.counters["frames"] = image.FrameCount();
  state.counters["bytes"] = static_cast<double>(largest.size());
}
BENCHMARK(DecodeLargestGif)->Unit(benchmark::kMillisecond);

void RotationStep(benchmark::State& state) {
  NullCanvas canvas;
  wf::TReklama banner;
  banner.SetFileName(ShippedBanner());
  wf::Errors errors;  // only the result matters here
  banner.LoadFromFile(errors);
  banner.Attach(&canvas);
  banner.SetRectangle(QRect(0, 0, 640, 61));
  banner.Start(0, wf::TReklama::kModeRotating);
  for (auto _ : state) banner.Tick();
  banner.Stop();
}
BENCHMARK(RotationStep)->Unit(benchmark::kMillisecond);

}  // namespace
