#pragma once
// "Новый сканворд": the player picks a size and a difficulty, and the dialog
// generates a scanword from the shipped word list on a worker thread, with a
// progress bar, into the player's data folder. The window stays responsive;
// "Отмена" stops a running generation.

#include <QDialog>
#include <QString>
#include <atomic>

#include "generator/FreshScanword.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QThread;

namespace wf {

class TfmNewScanword : public QDialog {
  Q_OBJECT

 public:
  // `wordListPath`: the word list; `outputFolder`: where the crossword file goes
  // (made when missing).
  TfmNewScanword(const QString& wordListPath, const QString& outputFolder, QWidget* parent = nullptr);
  ~TfmNewScanword() override;

  // The crossword file written, once the dialog has been accepted.
  QString CrosswordFile() const { return crosswordFile_; }
  bool Generating() const { return worker_ != nullptr; }

  QComboBox* cbSize = nullptr;
  QComboBox* cbDifficulty = nullptr;
  QProgressBar* pbProgress = nullptr;
  QLabel* lbState = nullptr;
  QPushButton* btMake = nullptr;
  QPushButton* btCancel = nullptr;

 public slots:
  void reject() override;

 private:
  void btMakeClick();
  void WorkerFinished();
  void SetProgress(int done, int total);
  // A file name in the output folder that is not taken yet.
  QString NewFileName() const;

  QString wordListPath_, outputFolder_, crosswordFile_;
  QThread* worker_ = nullptr;
  std::atomic<bool> stop_{false};
  // Written by the worker, read once it has finished.
  bool ok_ = false, stopped_ = false;
  Errors errors_;  // shown here, on the dialog's thread
};

}  // namespace wf
