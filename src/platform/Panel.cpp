/*
 * Maps the chosen bevel to a one-pixel frame style and passes resizes on to the owner.
 */
#include "platform/Panel.h"

namespace wf {

Panel::Panel(QWidget* parent, Bevel bevel) : QFrame(parent) {
  switch (bevel) {
    case Bevel::None: setFrameStyle(QFrame::NoFrame); break;
    case Bevel::Raised: setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    case Bevel::Lowered: setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
  }
  setLineWidth(1);
}

void Panel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  // An unset callback is skipped, since calling an empty std::function throws.
  if (onResize) onResize();
}

}  // namespace wf
