// Program entry: Qt in Russian, the substituted fonts, the platform seams and
// the main window; runs until the main window closes.

#include <QApplication>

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
  QApplication::setApplicationName(QString::fromUtf8(wf::msg::kAppTitle));
  wf::InstallQtTranslation();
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
  messages.SetParent(&fmMain);
  dialogs.SetParent(&fmMain);
  // The word entry dialog is created here, hidden, and lives as long as the program.
  fmMain.show();
  const int result = QApplication::exec();
  messages.SetParent(nullptr);
  return result;
}
