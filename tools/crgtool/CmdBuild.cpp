// crgtool build SOURCE OUT.crg: makes a scanword file from its readable source
// (docs/crossword-source.md). The words, their arrows and answers come from
// the grid; the file loads in the game without a message.

#include <QFileInfo>

#include "CommandRegistry.h"
#include "crossword/ScanwordSource.h"
#include "util/Global.h"
#include "util/Messages.h"

namespace {

int RunBuild(const QStringList& args) {
  if (args.size() != 2) return crgtool::UsageError("build");
  wf::ScriptedMessages messages;
  wf::ScopedMessages scope(messages);
  const std::string sourcePath = args[0].toLocal8Bit().toStdString();
  const std::string outPath = args[1].toLocal8Bit().toStdString();
  auto fail = [&](const std::string& what) { return crgtool::Failure("build", messages.Texts(), sourcePath + ": " + what); };
  std::string text;
  wf::Errors errors;
  const bool read = wf::ReadFileToString(sourcePath, text, errors);
  wf::ShowErrors(messages, errors);
  if (!read) return fail("cannot read the source");
  wf::ScanwordSource source;
  std::string error;
  const std::string folder = QFileInfo(args[0]).absolutePath().toLocal8Bit().toStdString();
  if (!wf::ParseScanwordSource(text, folder, source, error)) return fail(error);
  const bool written = wf::WriteScanwordFile(source, outPath, error, errors);
  wf::ShowErrors(messages, errors);
  if (!written) return fail(error);
  return crgtool::kExitOk;
}

const crgtool::Registrar registrar("build", {"build SOURCE OUT.crg", "make a scanword file from its text source",
                                             RunBuild});

}  // namespace
