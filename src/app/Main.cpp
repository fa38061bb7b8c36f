#include "app/Main.h"

#include "util/ConstRus.h"

namespace wf {

TfmMain::TfmMain(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QString::fromUtf8(msg::kMainCaption));
  resize(648, 500);
  setMinimumSize(500, 500);
}

TfmMain::~TfmMain() = default;

}  // namespace wf
