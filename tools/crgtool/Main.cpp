// crgtool: inspects and authors the game's files with the game's own code.

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>

#include "CommandRegistry.h"

namespace {

void PrintHelp() {
  std::printf("crgtool - inspect and author WordFiesta files\n\nusage: crgtool COMMAND [ARGS]\n\ncommands:\n");
  for (const auto& [name, command] : crgtool::Commands())
    std::printf("  %-44s %s\n", command.usage.c_str(), command.summary.c_str());
  std::printf("  %-44s %s\n", "--help", "this text");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    PrintHelp();
    return argc < 2 ? crgtool::kExitUsage : crgtool::kExitOk;
  }
  // Drawing and fonts need a GUI application; the offscreen platform keeps the
  // tool usable without a display.
  // The arguments are taken before Qt sees them: the application object
  // removes options it knows (such as --style) from argv.
  QStringList args;
  for (int i = 2; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  auto it = crgtool::Commands().find(argv[1]);
  if (it == crgtool::Commands().end()) return crgtool::UnknownCommand(argv[1]);
  return it->second.run(args);
}
