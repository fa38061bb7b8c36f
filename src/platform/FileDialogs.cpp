#include "platform/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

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

QString QtFileDialogs::OpenFile(const FileDialogRequest& request) {
  return QFileDialog::getOpenFileName(parent_, request.title, request.initialFolder, ToQtFilter(request.filter));
}

QString QtFileDialogs::SaveFile(const FileDialogRequest& request) {
  QFileDialog dialog(parent_, request.title, request.initialFolder, ToQtFilter(request.filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(request.defaultExtension);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return WithDefaultExtension(dialog.selectedFiles().first(), request.defaultExtension);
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
