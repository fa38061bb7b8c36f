#pragma once
// Encodes drawn pictures as GIF files with giflib: one palette of up to 256
// colours chosen over all frames, frame delays, and the loop-for-ever
// extension for animations.

#include <QColor>
#include <QImage>
#include <string>
#include <vector>

namespace wf::databuild {

struct GifFrame {
  QImage image;     // every frame has the size of the first
  int delayMs = 0;  // display time; 0 for a still picture
};

// The GIF file bytes, or an empty string when giflib fails or the frames are
// empty or of differing sizes. Pixels less than half opaque become the
// transparent colour; edges that are partly opaque are blended over `matte`,
// the colour the picture is expected to lie on, so they show no dark fringe.
std::string EncodeGif(const std::vector<GifFrame>& frames, const QColor& matte = Qt::white);
// A still picture of one frame.
std::string EncodeGif(const QImage& image, const QColor& matte = Qt::white);

}  // namespace wf::databuild
