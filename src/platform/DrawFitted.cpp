/*
 * Scales a picture to fit a rectangle and paints it centred. DrawPictureFileFitted loads a file
 * and hands it to DrawGraphicFitted, which takes its target from FittedRect; every failure on the
 * way returns before anything is painted.
 */
#include "platform/DrawFitted.h"

#include <QPainter>
#include <cmath>
#include <filesystem>

#include "platform/Picture.h"

namespace wf {

QRect FittedRect(int pw, int ph, const QRect& rect, bool allowEnlarge) {
  const int rw = rect.width(), rh = rect.height();
  if (pw <= 0 || ph <= 0 || rw <= 0 || rh <= 0) return {};
  // Single precision on purpose: the sizes must round as the original did.
  const float sx = static_cast<float>(pw) / static_cast<float>(rw);
  const float sy = static_cast<float>(ph) / static_cast<float>(rh);
  // The tighter side decides: 400 x 200 in a 100 x 100 rect gives 4 and 2, so f is 4 and the
  // result 100 x 50, placed 25 below the top.
  float f = sx > sy ? sx : sy;
  if (!allowEnlarge && f < 1.0f) f = 1.0f;
  // lrintf rounds half to even in the default rounding mode.
  const int w = static_cast<int>(std::lrintf(static_cast<float>(pw) / f));
  const int h = static_cast<int>(std::lrintf(static_cast<float>(ph) / f));
  // C++ integer division truncates toward zero, as div does.
  return QRect(rect.left() + (rw - w) / 2, rect.top() + (rh - h) / 2, w, h);
}

void DrawGraphicFitted(QPainter& canvas, const TPicture& picture, const QRect& rect, bool allowEnlarge) {
  if (picture.IsEmpty()) return;
  const QRect target = FittedRect(picture.Width(), picture.Height(), rect, allowEnlarge);
  // A thin picture can round to nothing: 1000 x 1 in 100 x 100 has f = 10 and height 0.
  if (target.isEmpty()) return;
  picture.Draw(canvas, QRectF(target));
}

void DrawPictureFileFitted(QPainter& canvas, const std::string& fileName, const QRect& rect, bool allowEnlarge) {
  if (fileName.empty()) return;
  std::error_code error;
  if (!std::filesystem::is_regular_file(fileName, error)) return;
  const std::string extension = std::filesystem::path(fileName).extension().string();
  // substr(1) drops the dot, but would throw on an empty string.
  const PictureKind kind = PictureKindOfExtension(extension.empty() ? extension : extension.substr(1));
  if (kind == PictureKind::None) return;
  TPicture picture;
  if (!TPicture::FromFile(kind, fileName, picture)) return;
  DrawGraphicFitted(canvas, picture, rect, allowEnlarge);
}

}  // namespace wf
