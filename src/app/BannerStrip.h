#pragma once
// The banner's paint target on the main window's strip: an off-screen copy of
// the strip that the banner paints into, shown by the strip's paint handler.
// Painting into the copy asks the strip to repaint just the changed part, so
// the animation runs smoothly and exposing the strip never restarts it.

#include <QImage>

#include "media/Reklama.h"

class QPainter;
class QWidget;

namespace wf {

class BannerStrip : public TReklamaCanvas {
 public:
  // `box` is the paint box that shows the strip (not owned).
  explicit BannerStrip(QWidget* box);

  void FillRect(const QRect& rect, const QColor& colour) override;
  void DrawFrame(const QPoint& topLeft, const QImage& frame) override;

  // Gives the copy the size of the box, keeping what it shows at the top left.
  void FollowBoxSize(const QColor& background);
  // Draws the copy onto the box.
  void Paint(QPainter& painter) const;
  const QImage& Image() const { return image_; }

 private:
  QWidget* box_;
  QImage image_;
};

}  // namespace wf
