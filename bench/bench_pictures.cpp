// Loading a picture collection file of about 5 MB: JPEG photos, bitmaps,
// enhanced and placeable Windows metafiles, all decoded on load.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "media/GraphCollection.h"
#include "platform/JpegCodec.h"
#include "platform/PictureFixtures.h"
#include "util/Global.h"

namespace {

// Packs one record: a length, the kind byte, the name, then the data's length and the data. The
// first length counts the kind byte too, so "pic0" is stored as 5, not 4.
std::string Record(int kind, const std::string& name, const std::string& data) {
  return wf::PackInt(static_cast<std::int32_t>(name.size() + 1)) + static_cast<char>(kind) + name +
         wf::PackInt(static_cast<std::int32_t>(data.size())) + data;
}

// A photo-like JPEG: gradients and noise keep it from compressing to nothing.
std::string Photo(int width, int height, unsigned seed) {
  QImage image(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y) {
    uchar* line = image.scanLine(y);
    for (int x = 0; x < width; ++x) {
      // Unsigned arithmetic wraps by definition, so the same seed gives the same photo on every
      // run.
      seed = seed * 1103515245u + 12345u;
      // The top byte is used because the low bits of such a generator repeat quickly; the result
      // is 0 to 63.
      const int noise = static_cast<int>(seed >> 24) % 64;
      // The mask wraps bright sums instead of clamping them: at x = 639 of 640 the gradient is
      // 254, and with noise 63 the sum 317 becomes 61.
      line[3 * x] = static_cast<uchar>((x * 255 / width + noise) & 0xFF);
      line[3 * x + 1] = static_cast<uchar>((y * 255 / height + noise) & 0xFF);
      line[3 * x + 2] = static_cast<uchar>((x + y + noise) & 0xFF);
    }
  }
  return wf::EncodeJpeg(image, 85);
}

const std::string& Collection() {
  static const std::string data = [] {
    std::string out;
    int n = 0;
    // The size is tested before each record, so the result passes 5 MB by less than one record.
    while (out.size() < 5u * 1024 * 1024) {
      const std::string name = "pic" + std::to_string(n);
      // The switch tests the old n while the case bodies see the raised one: record "pic0" is a
      // photo with seed 1.
      switch (n++ % 4) {
        case 0: out += Record(2, name, Photo(640, 480, static_cast<unsigned>(n))); break;
        case 1: out += Record(1, name, wf::test::MakeBmp(320, 240, QColor(10, 20 * (n % 12), 200))); break;
        case 2: out += Record(0, name, wf::test::MakeEmf(100, 100, Qt::black)); break;
        default: out += Record(0, name, wf::test::MakeWmf(100, 100, Qt::blue)); break;
      }
    }
    return out;
  }();
  return data;
}

void BM_LoadCollection(benchmark::State& state) {
  // Fetched before the loop, so building the collection is not timed.
  const std::string& data = Collection();
  for (auto _ : state) {
    wf::TGraphCollection pictures;
    pictures.LoadFromString(data);
    benchmark::DoNotOptimize(pictures.Count());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(data.size()));
  // Loaded once more outside the timed loop, just to count the pictures.
  wf::TGraphCollection pictures;
  pictures.LoadFromString(data);
  state.counters["pictures"] = pictures.Count();
  state.counters["MB"] = static_cast<double>(data.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_LoadCollection)->Unit(benchmark::kMillisecond);

// Drawing a loaded metafile stretched, as the grid renderer does for clue pictures.
void BM_DrawMetafileStretched(benchmark::State& state) {
  const wf::TPicture picture =
      wf::TPicture::FromBytes(wf::PictureKind::Metafile, wf::test::MakeWmf(100, 100, Qt::blue, 0, 0, "Ag", 30));
  QImage target(400, 400, QImage::Format_RGB32);
  for (auto _ : state) {
    // The painter is created and ended within each iteration, so its setup is part of the measured
    // time.
    QPainter painter(&target);
    picture.Draw(painter, QRectF(0, 0, 400, 400));
  }
}
BENCHMARK(BM_DrawMetafileStretched)->Unit(benchmark::kMicrosecond);

}  // namespace
