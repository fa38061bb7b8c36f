#pragma once
// A container panel with an optional bevel that tells its owner when it is
// resized, so the owner lays out the children by its own arithmetic.

#include <QFrame>
#include <functional>

namespace wf {

class Panel : public QFrame {
 public:
  enum class Bevel { None, Raised, Lowered };
  explicit Panel(QWidget* parent = nullptr, Bevel bevel = Bevel::None);

  // Called after every change of the panel's size.
  std::function<void()> onResize;

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace wf
