// Entry of the rendering tests: text measuring needs a GUI application, run on
// the offscreen platform (also while the test list is being discovered), with
// the game's font substitutions.

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "platform/Fonts.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  wf::InstallFontSubstitutions();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
