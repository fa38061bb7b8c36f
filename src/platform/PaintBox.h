#pragma once
// A plain drawing surface whose owner paints it and reacts to its mouse: the
// window's paint boxes (crossword view, clue panel, banner strip).

#include <QWidget>
#include <functional>

namespace wf {

class PaintBox : public QWidget {
 public:
  explicit PaintBox(QWidget* parent = nullptr);

  // Called from every paint event with a painter over the whole box.
  std::function<void(QPainter&)> onPaint;
  // Any mouse button pressed at (x, y) in the box's pixels.
  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> onMouseDown;
  // The left button pressed and released inside the box.
  std::function<void()> onClick;
  // The mouse moved over the box (with or without a button held).
  std::function<void(Qt::KeyboardModifiers, int x, int y)> onMouseMove;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  bool leftPressed_ = false;
};

}  // namespace wf
