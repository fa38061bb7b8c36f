#pragma once
// Encodes drawn pictures as GIF files with giflib: one palette of up to 256
// colours chosen over all frames, frame delays, and the loop-for-ever
// extension for animations.

#include <QImage>
#include <string>
#include <vector>

namespace wf::databuild {

struct GifFrame {
  QImage image;     // every frame has the size of the first
  int delayMs = 0;  // display time; 0 for a still picture
};

// The GIF file bytes, or an empty string when giflib fails or the frames are
// empty or of differing sizes.
std::string EncodeGif(const std::vector<GifFrame>& frames);
// A still picture of one frame.
std::string EncodeGif(const QImage& image);

}  // namespace wf::databuild
