#include "platform/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

#include "platform/WindowStacking.h"

namespace wf {
namespace {
FileDialogs* g_dialogs = nullptr;
}

FileDialogs& CurrentFileDialogs() {
  static ScriptedFileDialogs cancelling;
  return g_dialogs ? *g_dialogs : cancelling;
}
void SetFileDialogs(FileDialogs* dialogs) { g_dialogs = dialogs; }

QString ToQtFilter(const QString& filter) {
  QStringList parts = filter.split(u'|');
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(u';', u' ');
    out << QStringLiteral("%1 (%2)").arg(parts[i].trimmed(), patterns.simplified());
  }
  return out.join(QStringLiteral(";;"));
}

QString WithDefaultExtension(const QString& path, const QString& extension) {
  if (path.isEmpty() || extension.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
  return path + u'.' + extension;
}

namespace {

// Runs `dialog` above every window of the program and gives the focus back
// afterwards; the first selected file, or empty when cancelled.
QString RunDialog(QFileDialog& dialog) {
  const FocusReturn focus;
  KeepAboveGameWindows(&dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

}  // namespace

QString QtFileDialogs::OpenFile(const FileDialogRequest& request) {
  QFileDialog dialog(TopGameWindow(parent_), request.title, request.initialFolder, ToQtFilter(request.filter));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return RunDialog(dialog);
}

QString QtFileDialogs::SaveFile(const FileDialogRequest& request) {
  QFileDialog dialog(TopGameWindow(parent_), request.title, request.initialFolder, ToQtFilter(request.filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(request.defaultExtension);
  return WithDefaultExtension(RunDialog(dialog), request.defaultExtension);
}

QString ScriptedFileDialogs::OpenFile(const FileDialogRequest& request) { return Next(request); }
QString ScriptedFileDialogs::SaveFile(const FileDialogRequest& request) { return Next(request); }

QString ScriptedFileDialogs::Next(const FileDialogRequest& request) {
  requests_.push_back(request);
  if (answers_.empty()) return {};
  QString path = answers_.front();
  answers_.pop_front();
  return path;
}

}  // namespace wf
