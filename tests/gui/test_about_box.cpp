// The about box: the version of the program file, the product's texts, and the
// logo and e-mail address that open the web site and a new mail.

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "TestSupport.h"
#include "app/Logo.h"
#include "app/Main.h"
#include "gui/MainWindowControls.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/ProgramFolders.h"
#include "platform/Shell.h"
#include "util/Global.h"
#include "util/ProductInfo.h"

using namespace wf;
using namespace wf::test::controls;

namespace {

QString T(const char* utf8) { return QString::fromUtf8(utf8); }

// Installs a recording shell for the lifetime of a test.
struct RecordedShell {
  RecordedShell() { SetShell(&shell); }
  ~RecordedShell() { SetShell(nullptr); }
  RecordingShell shell;
};

}  // namespace

class TestAboutBox : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  // The test program carries the same version stamp as the game, so the box
  // shows the version read from the running program file.
  void showsTheVersionOfTheProgramFile() {
    const FileVersion v = GetFileVersion(QCoreApplication::applicationFilePath().toStdString());
    QCOMPARE(v, ProgramVersion());
    QVERIFY(!(v == FileVersion{}));
    TfmLogo box;
    QCOMPARE(box.lbVersion->text(), QStringLiteral("Версия %1.%2.%3.%4").arg(v.major).arg(v.minor).arg(v.release).arg(v.build));
  }

  void versionText() {
    QCOMPARE(TfmLogo::VersionText(FileVersion{1, 2, 30, 4000}), T("Версия 1.2.30.4000"));
  }

  void layoutAndTexts() {
    TfmLogo box;
    QCOMPARE(box.windowTitle(), T("О программе"));
    QCOMPARE(box.lbProductName->text(), T("WordFiesta"));
    QCOMPARE(box.lbAuthorCaption->text(), T("Автор программы:"));
    QCOMPARE(box.lbAuthor->text(), T(product::kAuthorLine));
    QCOMPARE(box.lbEMail->text(), T(product::kSupportMail));
    QCOMPARE(box.Ok->text(), QStringLiteral("Ok"));
    QCOMPARE(box.pbLogo->toolTip(), T(product::kWebSite));
    QCOMPARE(box.pnTitle->geometry().size(), QSize(293, 65));
    QCOMPARE(box.pnAuthor->geometry().size(), QSize(293, 117));
    // The captions end where their values begin.
    QVERIFY(box.lbEMailCaption->geometry().right() < box.lbEMail->geometry().left());
    QVERIFY(box.lbIcqCaption->geometry().right() < box.lbIcq->geometry().left());
  }

  void addressesOpenThroughTheShell() {
    RecordedShell recorded;
    TfmLogo box;
    box.lbEMailClick();
    box.pbLogoClick();
    QCOMPARE(recorded.shell.opened, QStringList({QStringLiteral("mailto:") + T(product::kSupportMail), T(product::kWebSite)}));
  }

  void emailLightsUpUnderTheMouse() {
    TfmLogo box;
    box.lbEMailMouseMove();
    QVERIFY(box.lbEMail->font().underline());
    QCOMPARE(box.lbEMail->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    box.lbEMailMouseLeave();
    QVERIFY(!box.lbEMail->font().underline());
    QCOMPARE(box.lbEMail->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  }

  // "О &программе" shows the box modally; Ok closes it.
  void menuCommandShowsTheBox() {
    test::TempFolder folder;
    SetProgramFolder(folder.Root());
    QVERIFY(test::ProvideStartupFiles(folder));
    test::CapturedMessages messages;
    TfmMain window;
    window.show();
    QString shownVersion;
    bool wasModal = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<TfmLogo*>(QApplication::activeModalWidget());
      if (!box) return;
      wasModal = box->isModal();
      shownVersion = box->lbVersion->text();
      box->Ok->click();
    });
    miAbout(window)->trigger();
    QVERIFY(wasModal);
    QCOMPARE(shownVersion, TfmLogo::VersionText(ProgramVersion()));
    QVERIFY(messages->Texts().isEmpty());
  }
};

QTEST_MAIN(TestAboutBox)
#include "test_about_box.moc"
