/*
 * Builds a non-native Qt file dialog with a preview column and keeps the owner informed of the
 * highlighted file. Each change goes through SelectionChanged, which stores the path and then
 * calls the owner's callback, so the owner can paint from SelectedFile(). A confirmed path is kept
 * apart from the highlighted one, and Execute starts by clearing both. SetRequest has to come
 * before either way of asking, because ChoosePictureFile may hand the stored request to another
 * dialog provider.
 */
#include "game/dialogs/SpaceOpenDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/PaintBox.h"
#include "platform/Panel.h"

namespace wf {
namespace {

constexpr int kPreviewWidth = 180;
constexpr int kPreviewBorder = 6;

}  // namespace

TSpaceOpenDialog::TSpaceOpenDialog(QWidget* parent) : QFileDialog(parent) {
  // The preview pane goes into the dialog's own layout, so Qt's dialog is used
  // rather than the desktop's.
  setOption(QFileDialog::DontUseNativeDialog, true);
  setFileMode(QFileDialog::ExistingFile);
  setAcceptMode(QFileDialog::AcceptOpen);

  pnPicturePanel = new Panel(this, Panel::Bevel::None);
  pnPicturePanel->setFixedWidth(kPreviewWidth);
  auto* column = new QVBoxLayout(pnPicturePanel);
  column->setContentsMargins(kPreviewBorder, kPreviewBorder, kPreviewBorder, kPreviewBorder);
  lbPictureLabel = new QLabel(pnPicturePanel);
  column->addWidget(lbPictureLabel);
  pnPaintPanel = new Panel(pnPicturePanel, Panel::Bevel::Lowered);
  pnPaintPanel->setFrameShape(QFrame::Panel);
  pnPaintPanel->setLineWidth(2);
  auto* fill = new QVBoxLayout(pnPaintPanel);
  fill->setContentsMargins(2, 2, 2, 2);
  pbPaintBox = new PaintBox(pnPaintPanel);
  fill->addWidget(pbPaintBox);
  column->addWidget(pnPaintPanel, 1);

  // The pane takes a new column after the last one and spans the existing rows: in a grid of 4
  // rows and 3 columns it goes to row 0, column 3, 4 rows high.
  if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
    grid->addWidget(pnPicturePanel, 0, grid->columnCount(), grid->rowCount(), 1);
  } else if (layout()) {
    layout()->addWidget(pnPicturePanel);
  }
  FitFileDialog(*this);
  connect(this, &QFileDialog::currentChanged, this, &TSpaceOpenDialog::SelectionChanged);
}

void TSpaceOpenDialog::SetRequest(const FileDialogRequest& request) {
  request_ = request;
  setWindowTitle(request.title);
  setNameFilter(ToQtFilter(request.filter));
  setDefaultSuffix(request.defaultExtension);
  if (!request.initialFolder.isEmpty()) setDirectory(request.initialFolder);
}

bool TSpaceOpenDialog::Execute() {
  fileName_.clear();
  // Resets the preview through the normal path, so the owner's callback runs and a file
  // highlighted in an earlier run is no longer shown.
  SelectionChanged(QString());
  if (exec() != QDialog::Accepted) return false;
  const QStringList files = selectedFiles();
  if (files.isEmpty()) return false;
  fileName_ = files.first();
  return true;
}

void TSpaceOpenDialog::SelectionChanged(const QString& path) {
  // Stored before the callback, which reads it back through SelectedFile().
  selected_ = path;
  if (onSelectionChange) onSelectionChange();
}

QString ChoosePictureFile(TSpaceOpenDialog& dialog) {
  if (dynamic_cast<QtFileDialogs*>(&CurrentFileDialogs()) != nullptr) return dialog.Execute() ? dialog.FileName() : QString();
  return CurrentFileDialogs().OpenFile(dialog.Request());
}

}  // namespace wf
