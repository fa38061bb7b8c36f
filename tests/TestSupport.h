#pragma once
// Small helpers shared by the tests.

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "util/Cp1251.h"
#include "util/Messages.h"

namespace wf::test {

// Windows-1251 bytes of a UTF-8 literal.
inline std::string W(const char* utf8) { return Cp1251(utf8); }
// UTF-8 of Windows-1251 bytes, for readable assertion messages.
inline std::string U(const std::string& cp1251) { return Cp1251ToUtf8(cp1251); }

// A temporary folder that lives as long as the object.
class TempFolder {
 public:
  std::string Path(const std::string& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }
  std::string Root() const { return dir_.path().toStdString() + "/"; }

 private:
  QTemporaryDir dir_;
};

// Puts into `folder` what a main window needs to start without a message: the
// built graph.rek and an empty graph2.dat. No banner is provided, so a
// cross.ini of the test needs no [MAIN] KEY.
inline bool ProvideStartupFiles(const TempFolder& folder) {
  const QString built = qEnvironmentVariable("WF_PROGRAM_DIR") + QStringLiteral("/graph.rek");
  QFile empty(QString::fromStdString(folder.Path("graph2.dat")));
  return QFile::copy(built, QString::fromStdString(folder.Path("graph.rek"))) && empty.open(QIODevice::WriteOnly);
}

// Installs a recording message seam for the lifetime of a test.
class CapturedMessages {
 public:
  explicit CapturedMessages(bool defaultAnswer = true) : messages_(defaultAnswer), scope_(messages_) {}
  ScriptedMessages& operator*() { return messages_; }
  ScriptedMessages* operator->() { return &messages_; }

 private:
  ScriptedMessages messages_;
  ScopedMessages scope_;
};

}  // namespace wf::test
