#include "media/GifImage.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>

namespace wf {
namespace {
// Browsers show frames without a usable delay for 100 ms; so do we.
constexpr int kDefaultDelayMs = 100;
constexpr int kShortestDelayMs = 20;
// Decoded frames are kept whole; a damaged or hostile file with endless frames
// is cut off here instead of exhausting memory.
constexpr qsizetype kMaxDecodedBytes = 64 * 1024 * 1024;
// LZW gives at most about 2700 pixels per byte of data, and every frame is
// drawn onto a canvas of the screen size: a screen far larger than the data
// could fill comes from a damaged file and would only take memory.
constexpr qsizetype kMaxScreenPixelsPerByte = 4096;

// The canvas the decoder will allocate: the logical screen of the header
// (bytes 6 to 9), or, where the reader sees more (a screen of 0 x 0 grows to
// the first frame), the reader's size.
qsizetype CanvasPixels(std::string_view data, QSize readerSize) {
  const auto u16 = [&](std::size_t at) {
    return static_cast<qsizetype>(static_cast<unsigned char>(data[at]) | static_cast<unsigned char>(data[at + 1]) << 8);
  };
  const qsizetype w = std::max<qsizetype>(data.size() >= 10 ? u16(6) : 0, readerSize.width());
  const qsizetype h = std::max<qsizetype>(data.size() >= 10 ? u16(8) : 0, readerSize.height());
  return w * h;
}
}  // namespace

TGifImage::TGifImage(QObject* parent) : QObject(parent) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &TGifImage::NextFrame);
}

TGifImage::~TGifImage() = default;

bool TGifImage::LoadFromData(std::string_view data) {
  Clear();
  QByteArray bytes(data.data(), static_cast<qsizetype>(data.size()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "gif");
  // The size is checked before canRead, which already decodes into a canvas
  // of that size.
  const QSize screen = reader.size();
  if (CanvasPixels(data, screen) > kMaxScreenPixelsPerByte * static_cast<qsizetype>(data.size())) return false;
  if (!reader.canRead()) return false;
  const int loops = reader.loopCount();
  std::vector<QImage> frames;
  std::vector<int> delays;
  qsizetype decoded = 0;
  for (;;) {
    QImage frame = reader.read();
    if (frame.isNull()) break;
    decoded += static_cast<qsizetype>(frame.width()) * frame.height() * 4;  // as kept, 32-bit
    if (decoded > kMaxDecodedBytes && !frames.empty()) break;
    frames.push_back(frame.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    const int delay = reader.nextImageDelay();
    delays.push_back(delay < kShortestDelayMs ? kDefaultDelayMs : delay);
    if (!reader.canRead()) break;
  }
  if (frames.empty()) return false;
  frames_ = std::move(frames);
  delays_ = std::move(delays);
  size_ = screen.isValid() ? screen : frames_.front().size();
  loopCount_ = loops;
  return true;
}

void TGifImage::Clear() {
  StopPainters();
  sink_ = nullptr;
  frames_.clear();
  delays_.clear();
  size_ = QSize();
  current_ = 0;
  loopsDone_ = 0;
}

QImage TGifImage::CurrentFrame() const {
  if (frames_.empty()) return {};
  return frames_[static_cast<std::size_t>(current_)];
}

int TGifImage::FrameDelay(int index) const {
  if (index < 0 || index >= FrameCount()) return 0;
  return delays_[static_cast<std::size_t>(index)];
}

void TGifImage::Paint(FrameSink sink) {
  StopPainters();
  sink_ = std::move(sink);
  if (frames_.empty() || !sink_) return;
  loopsDone_ = 0;
  sink_(CurrentFrame());
  if (frames_.size() > 1) timer_.start(FrameDelay(current_));
}

void TGifImage::StopPainters() { timer_.stop(); }

void TGifImage::NextFrame() {
  if (frames_.empty() || !sink_) return;
  int next = current_ + 1;
  if (next >= FrameCount()) {
    // Qt reports -1 for a GIF that loops for ever, 0 for one that plays once.
    if (loopCount_ >= 0 && loopsDone_ >= loopCount_) return;
    ++loopsDone_;
    next = 0;
  }
  current_ = next;
  sink_(CurrentFrame());
  timer_.start(FrameDelay(current_));
}

}  // namespace wf
