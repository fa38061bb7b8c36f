// Program entry: Russian Qt translation, the platform seams, the main window.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/Main.h"
#include "platform/QtMessages.h"
#include "util/ConstRus.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(wf::msg::kAppTitle));
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));

  QTranslator qtTranslator;
  if (qtTranslator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTranslator);

  wf::QtMessages messages;
  wf::SetMessages(&messages);

  wf::TfmMain fmMain;
  messages.SetParent(&fmMain);
  fmMain.show();
  return QApplication::exec();
}
