#pragma once
// Small helpers shared by the tests.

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
