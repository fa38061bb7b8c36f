#include "app/AutoSave.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include "game/CrossGame.h"
#include "util/ConstRus.h"
#include "util/Global.h"
#include "util/IniFile.h"
#include "util/Messages.h"

namespace wf {
namespace {

constexpr const char* kSection = "AUTOSAVE";
constexpr const char* kSaveFileKey = "SAVEFILE";

// Held without a time limit: only a lock whose program no longer runs is stale.
std::unique_ptr<QLockFile> LockFor(const QString& path) {
  auto lock = std::make_unique<QLockFile>(path);
  lock->setStaleLockTime(0);
  return lock;
}

}  // namespace

AutoSave::AutoSave(std::string folder) : folder_(QString::fromStdString(folder)) {}

AutoSave::~AutoSave() = default;

QString AutoSave::SlotPath(const char* extension) const { return folder_ + slot_ + QLatin1String(extension); }

std::string AutoSave::SavedGamePath() const { return slot_.isEmpty() ? std::string() : SlotPath(".sve").toStdString(); }

std::string AutoSave::RememberedSaveFile() const { return rememberedSaveFile_; }

bool AutoSave::TakeNewSlot() {
  if (!QDir().mkpath(folder_)) return false;
  // The process and the moment make the name unique among running copies and
  // among the games of one run.
  slot_ = QStringLiteral("game-%1-%2")
              .arg(QCoreApplication::applicationPid())
              .arg(QDateTime::currentMSecsSinceEpoch());
  lock_ = LockFor(SlotPath(".lock"));
  if (lock_->tryLock(0)) return true;
  Release();
  return false;
}

bool AutoSave::Save(const TCrossGame& game) {
  bool ok = !slot_.isEmpty() || TakeNewSlot();
  if (ok && game.SaveFile != rememberedSaveFile_) {
    IniFile where;
    // Paths are UTF-8 in the program; this file is ours alone.
    where.WriteString(kSection, kSaveFileKey, game.SaveFile);
    ok = where.SaveToFile(SlotPath(".ini").toStdString());
    if (ok) rememberedSaveFile_ = game.SaveFile;
  }
  const QString target = slot_.isEmpty() ? folder_ : SlotPath(".sve");
  ok = ok && ReplaceFileContents(target.toStdString(), game.SavedGameBytes());
  if (!ok && !reported_) {
    reported_ = true;
    CurrentMessages().ShowMessage(FormatMsg(msg::kFileWriteError, {target}));
  }
  return ok;
}

void AutoSave::Discard() {
  if (slot_.isEmpty()) return;
  QFile::remove(SlotPath(".sve"));
  QFile::remove(SlotPath(".ini"));
  Release();
}

void AutoSave::Release() {
  lock_.reset();  // unlocking removes the lock file
  slot_.clear();
  rememberedSaveFile_.clear();
  reported_ = false;
}

bool AutoSave::ClaimInterrupted() {
  const QFileInfoList saves =
      QDir(folder_).entryInfoList({QStringLiteral("*.sve")}, QDir::Files, QDir::Time);  // newest first
  for (const QFileInfo& save : saves) {
    const QString slot = save.completeBaseName();
    if (slot == slot_) continue;
    auto lock = LockFor(folder_ + slot + QStringLiteral(".lock"));
    if (!lock->tryLock(0)) continue;  // its program still runs
    Release();
    slot_ = slot;
    lock_ = std::move(lock);
    const IniFile where(SlotPath(".ini").toStdString());
    rememberedSaveFile_ = where.ReadString(kSection, kSaveFileKey, "");
    return true;
  }
  return false;
}

}  // namespace wf
