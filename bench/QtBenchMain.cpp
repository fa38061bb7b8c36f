// The entry of every benchmark: a GUI application on the offscreen platform
// (drawing and fonts need one) with the program's font substitutions.

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "platform/Fonts.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  wf::InstallFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
