// The entry of every benchmark: a widget application on the offscreen platform
// (drawing, fonts and the view need one) with the program's font substitutions.

#include <QApplication>
#include <benchmark/benchmark.h>

#include "platform/Fonts.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  wf::InstallFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
