/*
 * Keeps the banner's pixels in an image that starts out null: until FollowBoxSize has run once,
 * FillRect and DrawFrame drop what they are given.
 */
#include "app/BannerStrip.h"

#include <QPainter>
#include <QWidget>

namespace wf {

BannerStrip::BannerStrip(QWidget* box) : box_(box) {}

void BannerStrip::FollowBoxSize(const QColor& background) {
  const QSize size = box_->size().expandedTo(QSize(1, 1));
  if (image_.size() == size) return;
  QImage next(size, QImage::Format_RGB32);
  next.fill(background);
  // The temporary painter ends with this statement, so next has no active painter when it is
  // moved.
  if (!image_.isNull()) QPainter(&next).drawImage(0, 0, image_);
  image_ = std::move(next);
}

void BannerStrip::FillRect(const QRect& rect, const QColor& colour) {
  if (image_.isNull()) return;
  QPainter(&image_).fillRect(rect, colour);
  box_->update(rect);
}

void BannerStrip::DrawFrame(const QPoint& topLeft, const QImage& frame) {
  if (image_.isNull()) return;
  QPainter(&image_).drawImage(topLeft, frame);
  box_->update(QRect(topLeft, frame.size()));
}

void BannerStrip::Paint(QPainter& painter) const { painter.drawImage(0, 0, image_); }

}  // namespace wf
