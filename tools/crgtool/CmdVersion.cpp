// crgtool version: the program version compiled into the tool.

#include <cstdio>

#include "CommandRegistry.h"
#include "util/Global.h"

namespace {

int RunVersion(const QStringList& args) {
  if (!args.isEmpty()) return crgtool::UsageError("version");
  const wf::FileVersion v = wf::ProgramVersion();
  std::printf("%u.%u.%u.%u\n", v.major, v.minor, v.release, v.build);
  return crgtool::kExitOk;
}

const crgtool::Registrar registrar("version", {"version", "print the program version", RunVersion});

}  // namespace
