#pragma once
// Open and save file dialogs behind one seam, so tests answer them from a script.

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

class QFileDialog;
class QWidget;

namespace wf {

struct FileDialogRequest {
  QString title;
  QString filter;            // "Caption|*.ext" as in the message table
  QString defaultExtension;  // without the dot; added when the user types a name without one
  // Where the dialog opens. An open dialog whose folder does not exist opens in
  // the first of `places` that does; a save dialog makes its folder.
  QString initialFolder;
  // Further folders offered beside the system's places (the shipped
  // crosswords and the user's own ones).
  QStringList places;
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The chosen file, or an empty string when the user cancelled.
  virtual QString OpenFile(const FileDialogRequest& request) = 0;
  virtual QString SaveFile(const FileDialogRequest& request) = 0;
};

FileDialogs& CurrentFileDialogs();
void SetFileDialogs(FileDialogs* dialogs);

class QtFileDialogs : public FileDialogs {
 public:
  explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  QString OpenFile(const FileDialogRequest& request) override;
  QString SaveFile(const FileDialogRequest& request) override;

 private:
  QWidget* parent_;
};

// Records every request and answers from a queue (then with cancel).
class ScriptedFileDialogs : public FileDialogs {
 public:
  QString OpenFile(const FileDialogRequest& request) override;
  QString SaveFile(const FileDialogRequest& request) override;
  void QueueAnswer(const QString& path) { answers_.push_back(path); }
  const std::vector<FileDialogRequest>& Requests() const { return requests_; }

 private:
  QString Next(const FileDialogRequest& request);
  std::vector<FileDialogRequest> requests_;
  std::deque<QString> answers_;
};

// "Caption|*.a; *.b" -> "Caption (*.a *.b)" for QFileDialog.
QString ToQtFilter(const QString& filter);
// Qt's own dialog (used where the desktop offers none) opens at a size whose
// file list shows whole names, sizes and dates: the name column takes the
// room left, the others fit their contents. Nothing for a desktop's dialog.
void FitFileDialog(QFileDialog& dialog);
// Appends ".ext" when `path` has no extension.
QString WithDefaultExtension(const QString& path, const QString& extension);

}  // namespace wf
