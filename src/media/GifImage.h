#pragma once
// TGifImage: one GIF picture held in memory, decoded into its frames, which it
// hands one by one to a frame sink while it animates. The animation runs on a
// timer of the user-interface thread; StopPainters ends it at once, so no frame
// of an old picture is painted after a new one is shown.

#include <QImage>
#include <QObject>
#include <QTimer>
#include <functional>
#include <string_view>
#include <vector>

namespace wf {

class TGifImage : public QObject {
  Q_OBJECT
 public:
  using FrameSink = std::function<void(const QImage& frame)>;

  explicit TGifImage(QObject* parent = nullptr);
  ~TGifImage() override;
  TGifImage(const TGifImage&) = delete;
  TGifImage& operator=(const TGifImage&) = delete;

  // Replaces the picture by the GIF in `data`. Returns false, leaving the image
  // empty, when the data is not a readable GIF.
  bool LoadFromData(std::string_view data);
  // Stops the animation and empties the image.
  void Clear();

  bool Empty() const { return frames_.empty(); }
  // The logical screen size of the GIF; 0 x 0 when empty.
  int Width() const { return size_.width(); }
  int Height() const { return size_.height(); }
  int FrameCount() const { return static_cast<int>(frames_.size()); }
  // The frame on show (the first one until the image animates); null when empty.
  QImage CurrentFrame() const;
  // Display time of frame `index` in milliseconds, as it is played.
  int FrameDelay(int index) const;

  // Hands the current frame to `sink` at once and, for an animated picture,
  // every following frame at its time, looping as the GIF asks. A new call
  // replaces the previous sink.
  void Paint(FrameSink sink);
  // Ends the animation; the sink receives nothing more until the next Paint.
  void StopPainters();
  bool Animating() const { return timer_.isActive(); }

 private:
  void NextFrame();

  std::vector<QImage> frames_;
  std::vector<int> delays_;
  QSize size_;
  int loopCount_ = -1;  // -1 for ever, else the number of extra plays
  int loopsDone_ = 0;
  int current_ = 0;
  FrameSink sink_;
  QTimer timer_;
};

}  // namespace wf
