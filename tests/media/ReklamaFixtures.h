#pragma once
// Banner fixtures made by code: GIF pictures from the data tools' encoder, a
// canvas that records what the banner paints, and a Qt application for the
// decoders and timers.

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GifWriter.h"
#include "media/Reklama.h"

namespace wf::test {

// A GIF of `frames` plain frames in turn red, green and blue.
inline std::string MakeGif(int width, int height, int frames = 1, int delayMs = 20) {
  std::vector<databuild::GifFrame> list;
  const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
  for (int i = 0; i < frames; ++i) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colours[i % 3]);
    list.push_back({image, delayMs});
  }
  return databuild::EncodeGif(list);
}

struct RecordingCanvas : TReklamaCanvas {
  struct Frame {
    QPoint topLeft;
    QSize size;
  };
  void FillRect(const QRect& rect, const QColor&) override { fills.push_back(rect); }
  void DrawFrame(const QPoint& topLeft, const QImage& frame) override { frames.push_back({topLeft, frame.size()}); }
  void Reset() {
    fills.clear();
    frames.clear();
  }
  std::vector<QRect> fills;
  std::vector<Frame> frames;
};

// One QGuiApplication for the whole test program (GIF decoding, timers).
class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "test_reklama";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) app_ = new QGuiApplication(argc, argv);
  }

 private:
  QGuiApplication* app_ = nullptr;
};

}  // namespace wf::test
