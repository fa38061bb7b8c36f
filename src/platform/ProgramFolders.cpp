#include "platform/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>

namespace wf {
namespace {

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
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath().toStdString();
  return QDir::currentPath().toStdString();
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

}  // namespace wf
