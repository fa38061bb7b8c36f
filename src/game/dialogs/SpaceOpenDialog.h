#pragma once
// TSpaceOpenDialog: a file-open dialog with a picture preview pane on its
// right. The pane is a panel (pnPicturePanel) with an empty label across its
// top (lbPictureLabel) and, below it, a bevelled panel (pnPaintPanel) filled
// by a paint box (pbPaintBox) that the owner paints. The dialog raises
// onSelectionChange whenever the selected file changes.

#include <QFileDialog>
#include <functional>

#include "platform/FileDialogs.h"

class QLabel;

namespace wf {

class PaintBox;
class Panel;

class TSpaceOpenDialog : public QFileDialog {
  Q_OBJECT
 public:
  explicit TSpaceOpenDialog(QWidget* parent = nullptr);

  // Title, filter ("Caption|*.a; *.b"), default extension and initial folder.
  void SetRequest(const FileDialogRequest& request);
  const FileDialogRequest& Request() const { return request_; }

  // Runs the dialog modally. True when the user confirmed a file, whose path
  // FileName() then gives.
  bool Execute();
  QString FileName() const { return fileName_; }
  // The file selected at the moment (empty when none).
  QString SelectedFile() const { return selected_; }

  // Called after every change of the selected file; the owner repaints
  // pbPaintBox from SelectedFile().
  std::function<void()> onSelectionChange;

  Panel* pnPicturePanel = nullptr;
  QLabel* lbPictureLabel = nullptr;
  Panel* pnPaintPanel = nullptr;
  PaintBox* pbPaintBox = nullptr;

 private:
  void SelectionChanged(const QString& path);

  FileDialogRequest request_;
  QString fileName_;
  QString selected_;
};

// Asks for a picture file: through the preview dialog when the program's file
// dialogs are the desktop's (QtFileDialogs), else through the installed file
// dialog seam with the dialog's request (so tests answer from a script).
// The chosen path, or empty when cancelled.
QString ChoosePictureFile(TSpaceOpenDialog& dialog);

}  // namespace wf
