#include "platform/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace wf {
namespace {

// The name of the folders the program makes for itself in the user's folders,
// whatever the running executable calls itself (tests, crgtool).
constexpr const char* kUserFolderName = "WordFiesta";

struct Folders {
  bool set = false;
  std::string program;
  std::string cross;
};

Folders& State() {
  static Folders folders;
  return folders;
}

std::string DefaultFolder() {
  const QString fromEnvironment = qEnvironmentVariable("WF_PROGRAM_DIR");
  if (!fromEnvironment.isEmpty()) return fromEnvironment.toStdString();
  if (!QCoreApplication::instance()) return QDir::currentPath().toStdString();
  const QDir executable(QCoreApplication::applicationDirPath());
  // Installed, the executable stands in games/ and its data files in the data
  // folder beside it; in the build tree both share one folder.
  const QString installed = QDir::cleanPath(executable.filePath(QStringLiteral(WF_INSTALLED_DATA_FROM_EXECUTABLE)));
  if (QFileInfo::exists(installed + QStringLiteral("/default.st2"))) return installed.toStdString();
  return executable.path().toStdString();
}

std::string InLocation(QStandardPaths::StandardLocation location) {
  QString base = QStandardPaths::writableLocation(location);
  if (base.isEmpty()) base = QDir::homePath();
  return (base + u'/' + QLatin1String(kUserFolderName) + u'/').toStdString();
}

}  // namespace

void SetProgramFolder(const std::string& folder) {
  Folders& f = State();
  f.program = folder;
  if (f.program.empty() || f.program.back() != '/') f.program += '/';
  f.cross = f.program + "cross";
  f.set = true;
}

void InitProgramFolders() {
  if (!State().set) SetProgramFolder(DefaultFolder());
}

const std::string& ProgramFolder() {
  InitProgramFolders();
  return State().program;
}

const std::string& CrossFolder() {
  InitProgramFolders();
  return State().cross;
}

// The generic locations with our own folder name give what AppConfigLocation
// and AppDataLocation give for an application named WordFiesta.
std::string UserConfigFolder() { return InLocation(QStandardPaths::GenericConfigLocation); }
std::string UserSettingsFile() { return UserConfigFolder() + "cross.ini"; }
std::string UserDataFolder() { return InLocation(QStandardPaths::GenericDataLocation); }
std::string UserCrossFolder() { return UserDataFolder() + "scanwords"; }
std::string UserDocumentsFolder() { return InLocation(QStandardPaths::DocumentsLocation); }

}  // namespace wf
