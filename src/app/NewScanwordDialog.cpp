/*
 * Lets the player choose a size and difficulty, reads the word list on the dialog's own thread,
 * then generates the scanword on a worker thread. btMakeClick starts the worker, progress comes
 * back as queued calls, and WorkerFinished alone decides how a run ends: accepted, rejected, or
 * open again for another try. While the worker runs, cancelling only raises stop_, and the dialog
 * closes after the thread has ended. The result fields carry no lock, so they may be read only
 * once the worker has finished.
 */
#include "app/NewScanwordDialog.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include "util/Messages.h"
#include "util/ConstRus.h"
#include "util/Random.h"

namespace wf {

TfmNewScanword::TfmNewScanword(const QString& wordListPath, const QString& outputFolder, QWidget* parent)
    : QDialog(parent), wordListPath_(wordListPath), outputFolder_(outputFolder) {
  setWindowTitle(Text(msg::kNewScanwordCaption));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  cbSize = new QComboBox(this);
  for (gen::FreshSize size : {gen::FreshSize::kSmall, gen::FreshSize::kMedium, gen::FreshSize::kLarge}) {
    const char* name = size == gen::FreshSize::kSmall    ? msg::kSizeSmall
                       : size == gen::FreshSize::kMedium ? msg::kSizeMedium
                                                         : msg::kSizeLarge;
    const QString side = QString::number(gen::FreshSide(size));
    // The enum value travels as the item's data, and btMakeClick casts it back, so the choice does
    // not depend on row order or on the shown text.
    cbSize->addItem(FormatMsg(msg::kSizeItem, {Text(name), side, side}), static_cast<int>(size));
  }
  cbDifficulty = new QComboBox(this);
  cbDifficulty->addItem(Text(msg::kDifficultyEasy), 1);
  cbDifficulty->addItem(Text(msg::kDifficultyMedium), 2);
  cbDifficulty->addItem(Text(msg::kDifficultyHard), 3);
  form->addRow(Text(msg::kSizeCaption), cbSize);
  form->addRow(Text(msg::kDifficultyCaption), cbDifficulty);
  layout->addLayout(form);
  lbState = new QLabel(this);
  lbState->setTextFormat(Qt::PlainText);
  layout->addWidget(lbState);
  pbProgress = new QProgressBar(this);
  pbProgress->setRange(0, 100);
  pbProgress->setValue(0);
  pbProgress->setVisible(false);
  layout->addWidget(pbProgress);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  btMake = new QPushButton(Text(msg::kMakeScanword), this);
  btMake->setDefault(true);
  btCancel = new QPushButton(Text(msg::kCancel), this);
  buttons->addWidget(btMake);
  buttons->addWidget(btCancel);
  layout->addLayout(buttons);
  connect(btMake, &QPushButton::clicked, this, &TfmNewScanword::btMakeClick);
  connect(btCancel, &QPushButton::clicked, this, &TfmNewScanword::reject);
  setMinimumWidth(300);
}

// The worker's function captures this and writes ok_, errors_ and crosswordFile_, so the members
// must outlive it. The wait blocks until the generation has returned.
TfmNewScanword::~TfmNewScanword() {
  if (worker_) {
    stop_ = true;
    worker_->wait();
  }
}

QString TfmNewScanword::NewFileName() const {
  const QString stem = QDir(outputFolder_).filePath(QStringLiteral("skanword-") +
                                                   QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
  QString name = stem + QStringLiteral(".crg");
  // The stem has a resolution of one second, so two files can ask for the same name. If stem.crg
  // exists the loop tries stem-2.crg, then stem-3.crg, until one is free.
  for (int n = 2; QFileInfo::exists(name); ++n) name = stem + QStringLiteral("-%1.crg").arg(n);
  return name;
}

void TfmNewScanword::btMakeClick() {
  if (worker_) return;
  std::vector<gen::WordEntry> words;
  Errors errors;
  const bool read = gen::ReadWordList(wordListPath_.toStdString(), words, errors);
  ShowErrors(CurrentMessages(), errors);
  // A list that was read but holds no words is refused like one that could not be read, before any
  // control is locked.
  if (!read || words.empty()) {
    CurrentMessages().ShowMessage(FormatMsg(msg::kCannotReadWordList, {wordListPath_}));
    return;
  }
  if (!QDir().mkpath(outputFolder_)) {
    CurrentMessages().ShowMessage(FormatMsg(msg::kCannotMakeFolder, {outputFolder_}));
    return;
  }
  gen::FreshRequest request;
  request.size = static_cast<gen::FreshSize>(cbSize->currentData().toInt());
  request.difficulty = cbDifficulty->currentData().toInt();
  request.seed = static_cast<unsigned>(RandomBelow(1 << 30));
  // The name is fixed before the thread starts; the worker gets its own copy and never calls back
  // into the dialog for it.
  const std::string path = NewFileName().toStdString();
  cbSize->setEnabled(false);
  cbDifficulty->setEnabled(false);
  btMake->setEnabled(false);
  pbProgress->setValue(0);
  pbProgress->setVisible(true);
  lbState->setText(Text(msg::kMakingScanword));
  stop_ = false;
  errors_.clear();
  // The words are moved and the request and path copied into the function, so the worker does not
  // depend on this method's locals or on the widgets.
  worker_ = QThread::create([this, words = std::move(words), request, path] {
    // Runs on the worker: only the flags and the result are shared, and the
    // progress goes to the dialog's thread as a queued call.
    auto progress = [this](int done, int total) {
      QMetaObject::invokeMethod(this, [this, done, total] { SetProgress(done, total); }, Qt::QueuedConnection);
      // This return value is how a cancel reaches the generator: it turns false once stop_ is set.
      return !stop_.load();
    };
    ok_ = gen::MakeFreshScanword(words, request, path, progress, errors_, stopped_);
    if (ok_) crosswordFile_ = QString::fromStdString(path);
  });
  // The dialog lives in another thread than the one emitting the signal, so the slot runs queued
  // on the dialog's thread and may touch widgets and the result fields.
  connect(worker_, &QThread::finished, this, &TfmNewScanword::WorkerFinished);
  worker_->start();
}

void TfmNewScanword::SetProgress(int done, int total) {
  // Whole percent, rounded down: 3 of 8 shows 37. A total of zero leaves the bar as it is and
  // avoids dividing by zero.
  if (total > 0) pbProgress->setValue(100 * done / total);
}

void TfmNewScanword::WorkerFinished() {
  worker_->deleteLater();
  // Cleared at once, as a non-null worker_ means a running generation: it would block btMakeClick
  // and make reject wait again.
  worker_ = nullptr;
  // stop_ is tested as well as stopped_, because a cancel can arrive after the generator's last
  // progress call, when it still reports success.
  if (stop_ || stopped_) {
    // Stopped by the player: a grid finished in the meantime is not kept.
    if (ok_) QFile::remove(crosswordFile_);
    crosswordFile_.clear();
    QDialog::reject();
    return;
  }
  if (ok_) {
    pbProgress->setValue(100);
    accept();
    return;
  }
  // The generation failed without being stopped: its errors are shown and the controls unlocked,
  // so the player can try again with other choices.
  ShowErrors(CurrentMessages(), errors_);
  cbSize->setEnabled(true);
  cbDifficulty->setEnabled(true);
  btMake->setEnabled(true);
  pbProgress->setVisible(false);
  lbState->clear();
}

// Escape and the window's close button also arrive here through QDialog, so they cannot close the
// dialog under a running worker. The cancel button needs no enabling again, since WorkerFinished
// closes the dialog whenever stop_ is set.
void TfmNewScanword::reject() {
  // A running generation is asked to stop; the dialog closes once it has.
  if (worker_) {
    stop_ = true;
    lbState->setText(Text(msg::kStoppingScanword));
    btCancel->setEnabled(false);
    return;
  }
  QDialog::reject();
}

}  // namespace wf
