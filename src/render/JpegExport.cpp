#include "render/JpegExport.h"

#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "crossword/CrosswordFile.h"
#include "media/GraphCollection.h"
#include "platform/JpegCodec.h"
#include "platform/JpegStrips.h"
#include "platform/Picture.h"
#include "render/ClueText.h"
#include "render/ComExport.h"
#include "render/CrosswordDraw.h"
#include "render/GridScene.h"
#include "render/Replay.h"
#include "render/Units.h"
#include "template/Shablon.h"
#include "util/ConstRus.h"

namespace wf {

namespace {

// Rows drawn at a time, and rows drawn above and below each band and cut
// off: a letter that crosses the edge of the image it is drawn on is
// rasterised differently from one inside it.
constexpr int kBandRows = 256;
constexpr int kBandMargin = 64;
static_assert(kBandRows % 16 == 0, "a band holds whole rows of JPEG blocks");
// Most threads that draw bands besides the caller's, the pixels that are
// worth one more (a thread sets up fonts of its own first, mostly while the
// commands are still being built; fewer pixels keep it waiting more than
// drawing), and the memory the bands drawn at once may take, one buffer per
// thread.
constexpr int kMaxDrawingThreads = 8;
constexpr std::int64_t kPixelsPerDrawingThread = 3 << 18;
constexpr std::int64_t kBandMemory = 184 * 1024 * 1024;

int BandCount(QSize pixels) { return (pixels.height() + kBandRows - 1) / kBandRows; }

std::int64_t BlockRowBytes(QSize pixels) { return static_cast<std::int64_t>(jpeg_planes::BlockRowBytes(pixels.width())); }
std::int64_t RgbBytes(QSize pixels) { return static_cast<std::int64_t>(pixels.width()) * (kBandRows + 2 * kBandMargin) * 4; }
// The planes of a band take the place of its rows as they are converted:
// each block row's planes end before its first row, so no row is overwritten
// before it is read. Only a picture a few pixels wide needs room of their own.
std::int64_t PlanesOffset(QSize pixels) {
  const std::int64_t row = static_cast<std::int64_t>(pixels.width()) * 4;
  return BlockRowBytes(pixels) <= 16 * row && BlockRowBytes(pixels) <= kBandMargin * row ? 0 : RgbBytes(pixels);
}
// The memory a band is drawn and converted in.
std::int64_t BandBytes(QSize pixels) {
  return RgbBytes(pixels) + (PlanesOffset(pixels) ? kBandRows / 16 * BlockRowBytes(pixels) : 0);
}

// The picture cut into bands of rows, each drawn with its margins by
// replaying only the commands that reach it.
class BandDrawing {
 public:
  BandDrawing(const TGridScene& scene, QSize pixels)
      : scene_(scene), pixels_(pixels), sx_(static_cast<double>(pixels.width()) / scene.Size().width()),
        sy_(static_cast<double>(pixels.height()) / scene.Size().height()) {}

  int Count() const { return BandCount(pixels_); }
  QSize Pixels() const { return pixels_; }
  // The block rows (16 picture rows) of band `band`.
  int BlockRows(int band) const { return (Height(band) - 2 * kBandMargin + 15) / 16; }
  std::int64_t Bytes() const { return BandBytes(pixels_); }

  // The rows of band `band` with its margins.
  int Height(int band) const { return std::min(kBandRows, pixels_.height() - band * kBandRows) + 2 * kBandMargin; }

  // Draws band `band` with its margins into `buffer` (Bytes() large), white
  // behind the picture, and converts its own rows into the encoder's planes;
  // returns their first block row.
  const unsigned char* DrawPlanes(int band, unsigned char* buffer) const {
    const int width = pixels_.width();
    QImage drawn(buffer, width, Height(band), static_cast<qsizetype>(width) * 4, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
      QPainter painter(&drawn);
      Replay(painter, band * kBandRows, drawn.height(), {});
    }
    unsigned char* planes = buffer + PlanesOffset(pixels_);
    const int rows = drawn.height() - 2 * kBandMargin;
    for (int k = 0; 16 * k < rows; ++k)
      jpeg_planes::ConvertRgb32(width, drawn.constScanLine(kBandMargin + 16 * k), drawn.bytesPerLine(),
                                std::min(16, rows - 16 * k), planes + k * BlockRowBytes(pixels_));
    return planes;
  }

  // Replays onto `painter` what `wanted` accepts of band `band`, as DrawPlanes
  // would, on whatever device the painter has.
  void ReplayBand(QPainter& painter, int band, const TGridScene::CommandFilter& wanted) const {
    Replay(painter, band * kBandRows, Height(band), wanted);
  }

 private:
  void Replay(QPainter& painter, int top, int height, const TGridScene::CommandFilter& wanted) const {
    // The hints a replay of the recorded picture ends up with.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.translate(0, kBandMargin - top);
    painter.scale(sx_, sy_);
    // Only commands that reach the band's own rows: what paints the margins
    // alone is cut off anyway.
    const int rows = height - 2 * kBandMargin;
    const QRect area(-1, static_cast<int>(std::floor(top / sy_)) - 1, scene_.Size().width() + 2,
                     static_cast<int>(std::ceil(rows / sy_)) + 3);
    scene_.Replay(painter, area, wanted);
  }

  const TGridScene& scene_;
  QSize pixels_;
  double sx_, sy_;
};

// Pictures of the crossword's collection keep the raster decoded for the
// largest size they were drawn at so far. Bands drawn on several threads
// meet them in no fixed order, so every band must find them decoded already:
// their commands are replayed first, band after band, onto a one-pixel image.
void DecodeCollectionPictures(const BandDrawing& bands, const TShablon& shablon) {
  const TGraphCollection& pictures = shablon.Pictures();
  const auto isJpeg = [&pictures](const std::string& name) {
    const int i = pictures.IndexOfName(name);
    return i >= 0 && pictures.PictureAt(i).Kind() == PictureKind::Jpeg;
  };
  bool any = false;
  for (int i = 0; i < pictures.Count() && !any; ++i) any = pictures.PictureAt(i).Kind() == PictureKind::Jpeg;
  if (!any) return;
  const auto inCollection = [&isJpeg](const TComExport& commands, int i) {
    switch (commands.Kind(i)) {
      case kComPicture:
        return isJpeg(commands.Text(i));
      case kComBackground:
        return commands.Text(i) == "background" && isJpeg("background");
      default:
        return false;
    }
  };
  QImage pixel(1, 1, QImage::Format_RGB32);
  for (int band = 0; band < bands.Count(); ++band) {
    QPainter painter(&pixel);
    bands.ReplayBand(painter, band, inCollection);
  }
}

// The bands drawn, converted and encoded as strips by worker threads and by
// the caller's thread, which joins the strips in order as they come. The
// threads start before there is anything to draw and first run `warmUp`
// (setting up their fonts while the caller builds the commands); Run then
// hands them the drawing. Each thread draws every band it takes in one
// buffer of its own.
class BandPipeline {
 public:
  BandPipeline(int threads, const std::function<void()>& warmUp) {
    try {
      for (int t = 0; t < threads; ++t) workers_.emplace_back([this, warmUp] { Work(warmUp); });
    } catch (const std::system_error&) {
      // Fewer threads, or none: then the caller draws the other bands itself.
    }
  }

  ~BandPipeline() {
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_) worker.join();
  }

  BandPipeline(const BandPipeline&) = delete;
  BandPipeline& operator=(const BandPipeline&) = delete;

  // Draws and encodes every band of `drawing` and returns the JPEG file;
  // empty when a band could not be drawn or encoded. No band is being drawn
  // any more when it returns.
  std::string Run(const BandDrawing& drawing) {
    {
      const std::lock_guard lock(mutex_);
      strips_.resize(static_cast<std::size_t>(drawing.Count()));
      done_.assign(static_cast<std::size_t>(drawing.Count()), false);
      drawing_ = &drawing;  // the workers start only when the lists are ready
    }
    changed_.notify_all();
    JpegStripJoiner joiner(drawing.Pixels().height());
    std::unique_ptr<unsigned char[]> buffer;
    bool ok = true;
    for (int band = 0; band < drawing.Count() && ok; ++band) {
      std::unique_lock lock(mutex_);
      // Rather than wait, the caller draws the next band nobody has taken.
      while (!done_[static_cast<std::size_t>(band)]) {
        if (next_ < drawing.Count()) {
          const int mine = next_++;
          lock.unlock();
          std::unique_ptr<JpegStrip> strip = EncodeBand(mine, buffer);
          lock.lock();
          Finished(mine, std::move(strip));
        } else {
          buffer.reset();  // no band is left to draw
          changed_.wait(lock);
        }
      }
      const std::unique_ptr<JpegStrip> strip = std::move(strips_[static_cast<std::size_t>(band)]);
      lock.unlock();
      try {
        ok = strip && joiner.Add(*strip);
      } catch (const std::exception&) {
        ok = false;  // no memory for the file: the workers must still be waited for
      }
    }
    std::unique_lock lock(mutex_);
    next_ = drawing.Count();  // after a failure, no band is started again
    changed_.wait(lock, [&] { return busy_ == 0; });
    try {
      return ok ? joiner.Finish() : std::string();
    } catch (const std::exception&) {
      return {};
    }
  }

 private:
  // Band `band` drawn into `buffer` (made when empty) and encoded; nullptr
  // when there is no memory for it or the encoder fails.
  std::unique_ptr<JpegStrip> EncodeBand(int band, std::unique_ptr<unsigned char[]>& buffer) const {
    try {
      if (!buffer) buffer.reset(new (std::nothrow) unsigned char[static_cast<std::size_t>(drawing_->Bytes())]);
      if (!buffer) return nullptr;
      const unsigned char* planes = drawing_->DrawPlanes(band, buffer.get());
      auto strip = std::make_unique<JpegStrip>();
      const QSize pixels = drawing_->Pixels();
      if (!EncodeJpegStrip(pixels.width(), pixels.height(), kExportJpegQuality, band * kBandRows / 16,
                           drawing_->BlockRows(band), planes, *strip))
        return nullptr;
      return strip;
    } catch (const std::exception&) {
      return nullptr;
    }
  }

  // Called with the mutex held.
  void Finished(int band, std::unique_ptr<JpegStrip> strip) {
    strips_[static_cast<std::size_t>(band)] = std::move(strip);
    done_[static_cast<std::size_t>(band)] = true;
    changed_.notify_all();
  }

  void Work(const std::function<void()>& warmUp) {
    try {
      if (warmUp) warmUp();
    } catch (const std::exception&) {
      // Only a head start: the drawing sets the fonts up anyway.
    }
    std::unique_ptr<unsigned char[]> buffer;
    while (true) {
      int band = 0;
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return stop_ || (drawing_ && next_ < drawing_->Count()); });
        if (stop_) break;
        band = next_++;
        ++busy_;
      }
      std::unique_ptr<JpegStrip> strip = EncodeBand(band, buffer);
      bool last = false;
      {
        const std::lock_guard lock(mutex_);
        --busy_;
        Finished(band, std::move(strip));
        last = next_ >= drawing_->Count();
      }
      // The file grows most near the end: a buffer no band needs goes now.
      if (last) buffer.reset();
    }
    // This thread's fonts go while Qt's font cache of the thread still exists.
    FontMetricsCache::ClearThisThread();
  }

  const BandDrawing* drawing_ = nullptr;  // set by Run
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::unique_ptr<JpegStrip>> strips_;  // by band, until joined
  std::vector<bool> done_;
  int next_ = 0;  // the next band to draw
  int busy_ = 0;  // bands being drawn by the workers
  bool stop_ = false;
  std::vector<std::thread> workers_;
};

// What drawing a clue text first costs a thread: its font and the font's
// measures, drawn once onto a pixel.
void SetUpFont(const TFormatParameters& format) {
  QImage pixel(1, 1, QImage::Format_RGB32);
  QPainter painter(&pixel);
  double size = 0;
  DrawTextBlock(painter, "\xc0", QRect(0, 0, 1000, 1000), size, false, false, format);  // "А"
}

// Setting the font database up (fontconfig reads its whole configuration)
// is most of what a small export's first clue text costs; a thread does it
// with the usual clue font while the file is read and the grid's commands
// are built. Not joinable when no thread could be started.
std::thread StartFontSetUp() {
  try {
    return std::thread([] {
      try {
        QRawFont::fromFont(FormatFont(TFormatParameters(), -100));
      } catch (const std::exception&) {
        // Only a head start.
      }
    });
  } catch (const std::system_error&) {
    return {};
  }
}

// The threads that draw bands besides the caller's, which draws too.
int DrawingThreads(QSize pixels, int bands) {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  const std::int64_t worth = static_cast<std::int64_t>(pixels.width()) * pixels.height() / kPixelsPerDrawingThread;
  const std::int64_t buffers = kBandMemory / BandBytes(pixels);
  return static_cast<int>(std::clamp<std::int64_t>(
      std::min<std::int64_t>({cores - 1, kMaxDrawingThreads, worth, buffers - 1}), 0, std::max(bands - 1, 0)));
}

bool DrawAndEncode(const std::string& crgPath, int kind, double pixelsPerMm, std::string& jpeg, QSize& pixels,
                   const UnplacedWordQuestion& askUnplaced, Errors& errors) {
  std::unique_ptr<TCrossword> crossword = CreateCrossword(kind);
  if (!crossword) return false;
  crossword->FileName = crgPath;
  if (!crossword->LoadCrossword(askUnplaced, errors)) return false;
  crossword->LetterStyle.NoPaint = true;
  crossword->ClueStyle.NoPaint = false;
  TShablon& shablon = crossword->Template();
  pixels = ExportPixelSize(DrawingSize(shablon), pixelsPerMm);
  if (pixels.isEmpty()) return false;
  // The drawing threads set up the clue font while the commands are built.
  TFormatParameters clueFont = crossword->ClueFormat;
  clueFont.FontSize = RoundEven(clueFont.FontSize * kUnitsPerPoint * shablon.Style.Scale);
  BandPipeline bands(DrawingThreads(pixels, BandCount(pixels)), [clueFont] { SetUpFont(clueFont); });
  TGridScene scene;
  scene.Build(*crossword);
  if (scene.Size().isEmpty() || ExportPixelSize(scene.Size(), pixelsPerMm) != pixels) return false;
  const BandDrawing drawing(scene, pixels);
  DecodeCollectionPictures(drawing, shablon);
  jpeg = bands.Run(drawing);
  return !jpeg.empty();
}

}  // namespace

QSize ExportPixelSize(QSize units, double pixelsPerMm) {
  // 10 units are one millimetre.
  const int w = RoundEven(units.width() / 10.0 * pixelsPerMm);
  const int h = RoundEven(units.height() / 10.0 * pixelsPerMm);
  return QSize(2 * w, 2 * h);
}

ExportResult ExportCrosswordJpeg(const std::string& crgPath, double pixelsPerMm, std::string& jpeg, QSize& pixels,
                                 const UnplacedWordQuestion& askUnplaced, Errors& errors) {
  jpeg.clear();
  const TCrosswordHeader header = ReadCrosswordHeader(crgPath, errors);
  if (!header.ok) return ExportResult::NotExported;
  std::thread fonts = StartFontSetUp();
  bool ok = false;
  try {
    ok = pixelsPerMm > 0 && DrawAndEncode(crgPath, header.kind, pixelsPerMm, jpeg, pixels, askUnplaced, errors);
  } catch (const std::exception&) {
    ok = false;
  }
  if (fonts.joinable()) fonts.join();
  if (ok) return ExportResult::Ok;
  jpeg.clear();
  errors.push_back({msg::kExportError});
  return ExportResult::Failed;
}

}  // namespace wf
