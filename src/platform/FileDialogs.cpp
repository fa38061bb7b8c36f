/*
 * Answers requests for a file path through the FileDialogs object set by SetFileDialogs; only a
 * raw pointer is kept, so that object must outlive its use. With none set, an empty script answers
 * as if the user had cancelled. QtFileDialogs builds a fresh dialog for each request, adds the
 * places and passes it to RunDialog, which blocks until it closes. An empty path means cancel
 * throughout.
 */
#include "platform/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>
#include <QUrl>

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
  // Captions and patterns alternate; a caption left without a pattern is dropped.
  // "Pictures|*.bmp;*.jpg|Rest" gives "Pictures (*.bmp *.jpg)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(u';', u' ');
    out << QStringLiteral("%1 (%2)").arg(parts[i].trimmed(), patterns.simplified());
  }
  return out.join(QStringLiteral(";;"));
}

QString WithDefaultExtension(const QString& path, const QString& extension) {
  // An empty path stays empty, so a cancel never turns into a bare ".ext". Whatever follows the
  // last dot counts as a suffix: "puzzle.v2" is returned unchanged.
  if (path.isEmpty() || extension.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
  return path + u'.' + extension;
}

void FitFileDialog(QFileDialog& dialog) {
  auto* list = dialog.findChild<QTreeView*>();
  if (list == nullptr) return;
  QHeaderView* header = list->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Must follow the call for all sections, which would otherwise reset column 0 too.
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  QSize size(780, 480);
  if (const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen()) {
    size = size.boundedTo(screen->availableSize() * 9 / 10);
  }
  // The minimum size hint is applied last, so it wins even over the nine tenths of the screen.
  dialog.resize(size.expandedTo(dialog.minimumSizeHint()));
}

namespace {

// Runs `dialog` above every window of the program and gives the focus back
// afterwards; the first selected file, or empty when cancelled.
QString RunDialog(QFileDialog& dialog) {
  const FocusReturn focus;
  FitFileDialog(dialog);
  KeepAboveGameWindows(&dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

// The system's places first, then the request's folders that exist, once each.
void OfferPlaces(QFileDialog& dialog, const QStringList& places) {
  QList<QUrl> urls = dialog.sidebarUrls();
  for (const QString& place : places) {
    const QUrl url = QUrl::fromLocalFile(QDir::cleanPath(place));
    // Comparing cleaned URLs drops a place that repeats an earlier one or is already in the
    // sidebar.
    if (QFileInfo(place).isDir() && !urls.contains(url)) urls << url;
  }
  dialog.setSidebarUrls(urls);
}

}  // namespace

QString QtFileDialogs::OpenFile(const FileDialogRequest& request) {
  QString folder = request.initialFolder;
  // Stops at the first folder that exists; if none does, the last place tried is passed on.
  for (qsizetype i = 0; !QFileInfo(folder).isDir() && i < request.places.size(); ++i) folder = request.places[i];
  QFileDialog dialog(TopGameWindow(parent_), request.title, folder, ToQtFilter(request.filter));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  OfferPlaces(dialog, request.places);
  return RunDialog(dialog);
}

QString QtFileDialogs::SaveFile(const FileDialogRequest& request) {
  if (!request.initialFolder.isEmpty()) QDir().mkpath(request.initialFolder);
  QFileDialog dialog(TopGameWindow(parent_), request.title, request.initialFolder, ToQtFilter(request.filter));
  OfferPlaces(dialog, request.places);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(request.defaultExtension);
  return WithDefaultExtension(RunDialog(dialog), request.defaultExtension);
}

QString ScriptedFileDialogs::OpenFile(const FileDialogRequest& request) { return Next(request); }
QString ScriptedFileDialogs::SaveFile(const FileDialogRequest& request) { return Next(request); }

QString ScriptedFileDialogs::Next(const FileDialogRequest& request) {
  // Recorded before the queue is checked, so cancelled requests are listed too.
  requests_.push_back(request);
  if (answers_.empty()) return {};
  QString path = answers_.front();
  answers_.pop_front();
  return path;
}

}  // namespace wf
