// "Новый сканворд...": the dialog generates a scanword on a worker thread from
// the word list of the program folder, saves it in the player's data folder
// and the window starts it; "Отмена" stops a running generation.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "GameWindow.h"
#include "app/NewScanwordDialog.h"
#include "platform/ProgramFolders.h"

using namespace wf;
using namespace wf::test::controls;

namespace {

// In the user's data folder, which every window of the tests has of its own.
QString ScanwordFolder() { return QString::fromStdString(UserCrossFolder()); }

QStringList Generated() { return QDir(ScanwordFolder()).entryList({QStringLiteral("*.crg")}, QDir::Files); }

// The window over a program folder that holds the shipped word list.
struct Fixture : test::GameWindow {
  Fixture() {
    QDir().mkpath(QString::fromStdString(folder.Path("words")));
    const QString shipped = qEnvironmentVariable("WF_PROGRAM_DIR") + QStringLiteral("/words/ru-nouns.txt");
    if (!QFile::copy(shipped, QString::fromStdString(folder.Path("words/ru-nouns.txt")))) qFatal("no word list");
    QDir(ScanwordFolder()).removeRecursively();
  }
  // Runs `action` on the dialog that the menu item opens, then waits for the
  // dialog to close.
  void OnDialog(const std::function<void(TfmNewScanword&)>& action) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<TfmNewScanword*>(QApplication::activeModalWidget());
      seen = d != nullptr;
      if (d) action(*d);
    });
    miNewScanword(*window)->trigger();
    QVERIFY(seen);
  }
};

}  // namespace

class TestNewScanword : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
  }

  void smallEasyScanwordIsGeneratedSavedAndStarted() {
    Fixture f;
    QCOMPARE(miNewScanword(*f.window)->text(), QString::fromUtf8("Новый с&канворд..."));
    bool responsive = false;
    f.OnDialog([&](TfmNewScanword& d) {
      QCOMPARE(d.cbSize->count(), 3);
      QCOMPARE(d.cbDifficulty->count(), 3);
      d.cbSize->setCurrentIndex(0);
      d.cbDifficulty->setCurrentIndex(0);
      QTest::mouseClick(d.btMake, Qt::LeftButton);
      // The click returns at once: the grid is made on the worker while the
      // dialog shows its progress and the settings are locked.
      responsive = d.Generating() && d.pbProgress->isVisible() && !d.cbSize->isEnabled() && !d.btMake->isEnabled();
    });
    QVERIFY(responsive);
    QVERIFY(f.messages->Texts().isEmpty());
    const QStringList files = Generated();
    QCOMPARE(files.size(), 1);
    QVERIFY(files[0].startsWith(QStringLiteral("skanword-")));
    QCOMPARE(f.window->CurrentMode(), mdPlaying);
    TCrossGame* game = f.window->CurrentGame();
    QVERIFY(game);
    QVERIFY(game->WordCount() >= 15);
    QVERIFY(!game->TwoPlayerMode);
  }

  void cancelStopsTheGenerationAndStartsNothing() {
    Fixture f;
    f.OnDialog([&](TfmNewScanword& d) {
      d.cbSize->setCurrentIndex(2);
      d.cbDifficulty->setCurrentIndex(2);
      QTest::mouseClick(d.btMake, Qt::LeftButton);
      QTest::mouseClick(d.btCancel, Qt::LeftButton);
      QVERIFY(!d.btCancel->isEnabled());  // closes once the worker has stopped
    });
    QCOMPARE(f.window->CurrentMode(), mdNoGame);
    QVERIFY(Generated().isEmpty());
  }

  void missingWordListIsNamedAndTheDialogStays() {
    Fixture f;
    QFile::remove(QString::fromStdString(f.folder.Path("words/ru-nouns.txt")));
    f.OnDialog([&](TfmNewScanword& d) {
      QTest::mouseClick(d.btMake, Qt::LeftButton);
      QVERIFY(!d.Generating());
      QVERIFY(d.isVisible());
      d.reject();
    });
    QCOMPARE(f.messages->Texts().size(), 1);
    QVERIFY(f.messages->Texts()[0].contains(QStringLiteral("ru-nouns.txt")));
    QCOMPARE(f.window->CurrentMode(), mdNoGame);
  }
};

QTEST_MAIN(TestNewScanword)
#include "test_new_scanword.moc"
