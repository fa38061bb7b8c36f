#pragma once
// Small helpers shared by the tests.

#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <string>
#include <vector>

#include "crossword/CrosswordFile.h"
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

// Points HOME and the XDG configuration and data folders into a fresh
// temporary folder for the object's lifetime, so a test sees the user's
// files of a first start and can look at what the program wrote there.
class ScopedUserFolders {
 public:
  ScopedUserFolders() {
    for (const char* name : kNames) saved_.push_back(qgetenv(name));
    qputenv("HOME", dir_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", Config().toUtf8());
    qputenv("XDG_DATA_HOME", Data().toUtf8());
  }
  ~ScopedUserFolders() {
    for (std::size_t i = 0; i < std::size(kNames); ++i) qputenv(kNames[i], saved_[i]);
  }
  ScopedUserFolders(const ScopedUserFolders&) = delete;
  ScopedUserFolders& operator=(const ScopedUserFolders&) = delete;
  QString Home() const { return dir_.path(); }
  QString Config() const { return dir_.path() + QStringLiteral("/config"); }
  QString Data() const { return dir_.path() + QStringLiteral("/data"); }
  // The user's settings file and automatic save folder as the program finds them.
  std::string SettingsFile() const { return (Config() + QStringLiteral("/WordFiesta/cross.ini")).toStdString(); }
  QString AutoSaveFolder() const { return Data() + QStringLiteral("/WordFiesta/autosave"); }

 private:
  static constexpr const char* kNames[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};
  QTemporaryDir dir_;
  std::vector<QByteArray> saved_;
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

// The loader's question about a word record that does not fit, asked as the
// program asks it: through the message seam installed when the loader asks
// (a CapturedMessages records it and answers it).
inline UnplacedWordQuestion AskThroughMessages() {
  return [](const std::string& answer) {
    Errors none;
    return AskUnplacedWord(CurrentMessages(), none)(answer);
  };
}

// Where one call puts its errors; they are shown through the installed
// messages at the end of the statement, as the program shows what a call
// returned (a CapturedMessages records them).
//   EXPECT_FALSE(ReadFileToString(path, out, ShownErrors()));
class ShownErrors {
 public:
  ShownErrors() = default;
  ~ShownErrors() { ShowErrors(CurrentMessages(), errors_); }
  ShownErrors(const ShownErrors&) = delete;
  ShownErrors& operator=(const ShownErrors&) = delete;
  operator Errors&() { return errors_; }

 private:
  Errors errors_;
};

// Limits the size of files this process may write, so a write fails part-way
// even for root (permissions do not stop root). Restores the limit on exit.
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_;
    small.rlim_cur = bytes;
    active_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~ScopedFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previous_);
  }
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;
  bool Active() const { return active_; }

 private:
  rlimit old_{};
  void (*previous_)(int) = SIG_DFL;
  bool active_ = false;
};

}  // namespace wf::test
