// Program entry: Qt in Russian, the substituted fonts, the platform seams and
// the main window; runs until the main window closes. One argument may name a
// crossword to play or a saved game to resume (the desktop opens files so).

#include <QApplication>
#include <QCommandLineParser>

#include "app/Main.h"
#include "platform/FileDialogs.h"
#include "platform/Fonts.h"
#include "platform/QtMessages.h"
#include "platform/QtTranslation.h"
#include "platform/Shell.h"
#include "util/ConstRus.h"

int main(int argc, char** argv) {
  wf::PrepareRussianDates();
  QApplication app(argc, argv);
  QApplication::setApplicationName(wf::Text(wf::msg::kAppTitle));
  QApplication::setApplicationVersion(QStringLiteral(WF_VERSION));
  // The window's identity for the desktop: its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(WF_DESKTOP_ID));
  wf::InstallQtTranslation();

  QCommandLineParser arguments;
  arguments.setApplicationDescription(wf::Text(wf::msg::kCommandLineAbout));
  arguments.addHelpOption();
  arguments.addVersionOption();
  arguments.addPositionalArgument(
      wf::Text(wf::msg::kCommandLineFile), wf::Text(wf::msg::kCommandLineFileHelp),
      wf::Text(wf::msg::kCommandLineFileSyntax));
  arguments.process(app);
  wf::InstallFontSubstitutions();
  QApplication::setFont(wf::WindowFont());

  // The seams outlive the window: its destruction may still report a failed write.
  wf::QtMessages messages;
  wf::SetMessages(&messages);
  wf::QtFileDialogs dialogs;
  wf::SetFileDialogs(&dialogs);
  wf::DesktopShell shell;  // banner, intro and about box open web and mail addresses through it
  wf::SetShell(&shell);

  wf::TfmMain fmMain;
  if (!arguments.positionalArguments().isEmpty()) fmMain.Commands().SetStartFile(arguments.positionalArguments().first());
  messages.SetParent(&fmMain);
  dialogs.SetParent(&fmMain);
  // The word entry dialog is created here, hidden, and lives as long as the program.
  fmMain.show();
  const int result = QApplication::exec();
  messages.SetParent(nullptr);
  return result;
}
