#pragma once
// TfmMain: the main window. It owns the current game and every object of the
// start-up data files; child dialogs ask it to act.

#include <QMainWindow>

namespace wf {

class TfmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit TfmMain(QWidget* parent = nullptr);
  ~TfmMain() override;
};

}  // namespace wf
