#pragma once
// Message boxes and questions shown with QMessageBox.

#include "util/Messages.h"

class QWidget;

namespace wf {

class QtMessages : public Messages {
 public:
  // `parent`: the window a box belongs to when no other window of the program
  // is above it (see TopGameWindow); may be null.
  explicit QtMessages(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  void ShowMessage(const QString& text) override;
  bool AskWarning(const QString& text) override;
  bool AskError(const QString& text) override;

 private:
  QWidget* parent_;
};

}  // namespace wf
