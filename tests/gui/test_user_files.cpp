// The main window and the user's files: settings and profiles in the user's
// configuration folder (the program folder is only read), damaged settings,
// the automatic save of a running game and the offer of an interrupted one,
// and a file named on the command line.

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "TestSupport.h"
#include "app/Main.h"
#include "gui/MainWindowControls.h"
#include "game/GameFixture.h"
#include "game/CrossGame.h"
#include "game/Player.h"
#include "game/dialogs/SetWord.h"
#include "game/dialogs/TwoPlayerGame.h"
#include "media/GraphCollection.h"
#include "platform/ProgramFolders.h"
#include "util/ConstRus.h"
#include "util/Global.h"
#include "util/IniFile.h"

using namespace wf;
using namespace wf::test::controls;
using wf::test::CapturedMessages;
using wf::test::ScopedUserFolders;
using wf::test::TempFolder;
using wf::test::W;

namespace {

QString T(const char* utf8) { return QString::fromUtf8(utf8); }

// Every file under `root` with its size, time and content hash.
QStringList Snapshot(const QString& root) {
  QStringList entries;
  QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    QByteArray hash;
    if (file.open(QIODevice::ReadOnly)) hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex();
    entries << path + u' ' + QString::number(it.fileInfo().size()) + u' ' +
                   it.fileInfo().lastModified().toString(Qt::ISODateWithMs) + u' ' + QString::fromLatin1(hash);
  }
  entries.sort();
  return entries;
}

// Changes the remembered profiles as a player does: "&2 игрока", `edit` on
// the two-player setup, "Начать!", and no crossword chosen.
void EditProfiles(TfmMain& window, const std::function<void(TfmTwoPlayerGame&)>& edit) {
  QTimer::singleShot(0, [edit] {
    if (auto* setup = qobject_cast<TfmTwoPlayerGame*>(QApplication::activeModalWidget())) {
      edit(*setup);
      setup->btOk->click();
    }
  });
  miTwoPlayerGame(window)->trigger();
  QCOMPARE(window.CurrentMode(), mdNoGame);
}

// A program folder with the start-up files, a shipped cross.ini, an empty
// style file and the small scanword; the user's folders fresh.
struct Program {
  explicit Program(const std::string& shippedIni = "[MAIN]\r\nKEY=0\r\nTIMERGAME=0\r\n") {
    SetProgramFolder(folder.Root());
    QVERIFY(test::ProvideStartupFiles(folder));
    QVERIFY(test::WriteStyleFile(folder.Root()));
    QVERIFY(WriteStringToFile(folder.Path("cross.ini"), shippedIni, test::ShownErrors()));
    QVERIFY(QDir().mkpath(QString::fromStdString(CrossFolder())));
    crossword = QString::fromStdString(CrossFolder() + "/small.crg");
    QVERIFY(test::WriteScanword(crossword.toStdString(), test::SmallGrid(), test::SmallGridArrows()));
  }
  // A shown window; `startFile` as if named on the command line.
  std::unique_ptr<TfmMain> Start(const QString& startFile = {}) {
    auto window = std::make_unique<TfmMain>();
    if (!startFile.isEmpty()) window->Commands().SetStartFile(startFile);
    window->show();
    QCoreApplication::processEvents();  // the start file or the offer come through the event loop
    return window;
  }
  // A one-player game on the small scanword, as "&1 игрок" starts one.
  void Play(TfmMain& window) const {
    auto game = std::make_unique<TCrossGame>();
    QVERIFY(game->StartGame(crossword.toStdString(), TGraphCollection(), wf::test::AskThroughMessages(), test::ShownErrors()));
    window.BeginGame(std::move(game));
  }
  // Answers word 4 ("слон") through the entry dialog, as a player does.
  static void AnswerWord4(TfmMain& window) {
    window.SelectWord(4);
    fmSetWord(window)->edWord->setText(T("Слон"));
    fmSetWord(window)->btOkClick();
  }
  QStringList AutoSaves() const {
    return QDir(user.AutoSaveFolder()).entryList(QDir::Files, QDir::Name);
  }

  ScopedUserFolders user;
  TempFolder folder;
  CapturedMessages messages;
  QString crossword;
};

}  // namespace

class TestUserFiles : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  // The settings are made from the shipped ones at the first start and kept
  // in the user's folder; nothing is ever written into the program folder,
  // not even by a game that is played and saved.
  void settingsLiveInTheUserFolderAndTheProgramFolderIsOnlyRead() {
    Program p;
    const QString root = QString::fromStdString(p.folder.Root());
    const QStringList before = Snapshot(root);
    // Read-only as installed (which stops every user but root: the snapshot
    // catches a write even then).
    const QStringList folders = {root, QString::fromStdString(CrossFolder())};
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther;
    for (const QString& f : folders) QVERIFY(QFile::setPermissions(f, readOnly));
    const auto writable = qScopeGuard([&] {
      for (const QString& f : folders) QFile::setPermissions(f, readOnly | QFileDevice::WriteOwner);
    });
    auto window = p.Start();
    QVERIFY(p.messages->Texts().isEmpty());
    QVERIFY(!miTimerGame(*window)->isChecked());  // TIMERGAME=0 of the shipped file
    {
      const IniFile first(p.user.SettingsFile());  // made at once, with the players
      QCOMPARE(first.ReadInteger("MAIN", "TIMERGAME", -1), 0);
      QCOMPARE(test::U(first.ReadString("PLAYERS", "NAME1", "")), std::string("Игрок 1"));
      QCOMPARE(first.ReadInteger("PLAYERS", "COLOR2", -1), 2);
    }
    EditProfiles(*window, [](TfmTwoPlayerGame& d) { d.edName1->setText(T("Аня")); });
    p.Play(*window);
    Program::AnswerWord4(*window);
    window->close();
    window.reset();
    QCOMPARE(Snapshot(root), before);
    const IniFile written(p.user.SettingsFile());
    QCOMPARE(test::U(written.ReadString("PLAYERS", "NAME1", "")), std::string("Аня"));
    QCOMPARE(test::U(written.ReadString("PLAYERS", "NAME2", "")), std::string("Игрок 2"));
  }

  // The banner's check value is the program's own: a KEY in the user's file,
  // right or wrong, changes nothing.
  void bannerKeyComesFromTheShippedFile_data() {
    QTest::addColumn<bool>("shippedKeyRight");
    QTest::newRow("shipped key right, user's wrong") << true;
    QTest::newRow("shipped key wrong, user's right") << false;
  }
  void bannerKeyComesFromTheShippedFile() {
    QFETCH(bool, shippedKeyRight);
    const IniFile built(qEnvironmentVariable("WF_PROGRAM_DIR").toStdString() + "/cross.ini");
    const int key = built.ReadInteger("MAIN", "KEY", 0);
    const std::string right = "[MAIN]\r\nKEY=" + std::to_string(key) + "\r\n";
    const std::string wrong = "[MAIN]\r\nKEY=" + std::to_string(key + 1) + "\r\n";
    Program p(shippedKeyRight ? right : wrong);
    QVERIFY(QFile::copy(qEnvironmentVariable("WF_PROGRAM_DIR") + "/reklama.rek",
                        QString::fromStdString(p.folder.Path("reklama.rek"))));
    QVERIFY(QDir().mkpath(p.user.Config() + "/WordFiesta"));
    QVERIFY(WriteStringToFile(p.user.SettingsFile(), shippedKeyRight ? wrong : right, test::ShownErrors()));
    auto window = p.Start();
    const QStringList expected =
        shippedKeyRight ? QStringList{} : QStringList{FormatMsg(msg::kBannerOpenError, {QString::fromStdString(p.folder.Path("reklama.rek"))})};
    QCOMPARE(p.messages->Texts(), expected);
  }

  // A settings file damaged by a crash: what can be read of it is read, and
  // the end of the program neither erases nor changes it.
  void damagedSettingsKeepTheProfiles_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("name1");
    QTest::addColumn<QString>("name2");
    const QByteArray start = W("[MAIN]\r\nTIMERGAME=1\r\n[PLAYERS]\r\nNAME1=Аня\r\nCOLOR1=3\r\n").c_str();
    QTest::newRow("zero bytes") << start + QByteArray(40, '\0') + W("NAME2=Борис\r\nCOLOR2=5\r\n").c_str()
                                << T("Аня") << T("Борис");
    QTest::newRow("cut inside a value") << start + W("NAME2=Бо").c_str() << T("Аня") << T("Бо");
    QTest::newRow("cut after a key") << start << T("Аня") << T("Игрок 2");
  }
  void damagedSettingsKeepTheProfiles() {
    QFETCH(QByteArray, ini);
    QFETCH(QString, name1);
    QFETCH(QString, name2);
    Program p;
    QVERIFY(QDir().mkpath(p.user.Config() + "/WordFiesta"));
    QVERIFY(WriteStringToFile(p.user.SettingsFile(), ini.toStdString(), test::ShownErrors()));
    auto window = p.Start();
    QCOMPARE(FromCp1251(window->PlayerProfile(1).Name), name1);
    QCOMPARE(FromCp1251(window->PlayerProfile(2).Name), name2);
    QCOMPARE(int(window->PlayerProfile(1).Colour), 3);
    window->close();
    window.reset();
    const IniFile after(p.user.SettingsFile());
    QCOMPARE(FromCp1251(after.ReadString("PLAYERS", "NAME1", "")), name1);
    QCOMPARE(FromCp1251(after.ReadString("PLAYERS", "NAME2", "")), name2);
    QCOMPARE(after.ReadInteger("PLAYERS", "COLOR1", -1), 3);
    QCOMPARE(after.ReadInteger("MAIN", "TIMERGAME", -1), 1);
  }

  // Two copies of the game at once: each keeps the profile it changed.
  void twoCopiesKeepEachOthersChanges() {
    Program p;
    auto first = p.Start();
    auto second = p.Start();
    EditProfiles(*first, [](TfmTwoPlayerGame& d) { d.edName1->setText(T("Аня")); });
    EditProfiles(*second, [](TfmTwoPlayerGame& d) { d.cbColor2->setCurrentIndex(7); });
    second->close();
    second.reset();
    first->close();
    first.reset();
    const IniFile written(p.user.SettingsFile());
    QCOMPARE(test::U(written.ReadString("PLAYERS", "NAME1", "")), std::string("Аня"));
    QCOMPARE(written.ReadInteger("PLAYERS", "COLOR2", -1), 7);
  }

  // A game killed while it ran is offered at the next start with every answer
  // it had; resuming keeps the file the player saved it to.
  void killedGameIsOfferedAtTheNextStart() {
    Program p;
    const QString saved = QString::fromStdString(p.folder.Path("mine.sve"));
    QStringList left;  // what a kill leaves on disk
    {
      auto window = p.Start();
      p.Play(*window);
      window->CurrentGame()->SaveFile = saved.toStdString();
      QVERIFY(p.AutoSaves().isEmpty());  // nothing to lose yet
      Program::AnswerWord4(*window);
      QCOMPARE(window->CurrentGame()->Answer(4), W("слон"));
      QCOMPARE(p.AutoSaves().size(), 3);  // the game, where it is saved, the lock
      QDir folder(p.user.AutoSaveFolder());
      for (const QString& name : p.AutoSaves()) {
        if (name.endsWith(".lock")) continue;  // a killed program's lock is stale
        QVERIFY(QFile::copy(folder.filePath(name), folder.filePath(name + ".kept")));
        left << name;
      }
      window.reset();  // an orderly end removes the automatic save...
      QVERIFY(p.AutoSaves().size() == 2);
      for (const QString& name : left) QVERIFY(QFile::rename(folder.filePath(name + ".kept"), folder.filePath(name)));
    }  // ...so put back what a kill would have left
    p.messages->QueueAnswer(true);
    auto window = p.Start();
    QCOMPARE(p.messages->Texts(), QStringList{T("Продолжить прерванную игру?")});
    QCOMPARE(int(window->CurrentMode()), int(mdPlaying));
    QVERIFY(window->CurrentGame());
    QCOMPARE(window->CurrentGame()->Answer(4), W("слон"));
    QCOMPARE(window->CurrentGame()->SaveFile, saved.toStdString());
    QVERIFY(window->GameChanged());
    // Closing the game normally removes its automatic save.
    window->SetMode(mdNoGame);
    QVERIFY(p.AutoSaves().isEmpty());
    window.reset();
    p.Start();
    QCOMPARE(p.messages->Texts().size(), 1);  // nothing offered any more
  }

  // Cancel at the offer throws the interrupted game away; a finished game and
  // one still played by another running copy are not offered.
  void offerOnlyWhatWasInterrupted() {
    Program p;
    QDir folder(p.user.AutoSaveFolder());
    auto leaveInterrupted = [&] {
      auto window = p.Start();
      p.Play(*window);
      Program::AnswerWord4(*window);
      for (const QString& name : p.AutoSaves())
        if (!name.endsWith(".lock")) QFile::copy(folder.filePath(name), folder.filePath(name + ".kept"));
      window.reset();
      for (const QString& name : folder.entryList({"*.kept"}))
        QFile::rename(folder.filePath(name), folder.filePath(name.chopped(5)));
      return p.AutoSaves();
    };
    const QStringList interrupted = leaveInterrupted();
    QCOMPARE(interrupted.size(), 1);  // a game never saved by the player: its automatic save alone
    {
      // Held by a program that still runs (here: this one).
      QLockFile running(folder.filePath(QFileInfo(interrupted.first()).completeBaseName() + ".lock"));
      QVERIFY(running.tryLock(0));
      p.Start();
      QVERIFY(p.messages->Texts().isEmpty());
    }
    p.messages->QueueAnswer(false);
    auto window = p.Start();
    QCOMPARE(p.messages->Texts(), QStringList{T("Продолжить прерванную игру?")});
    QCOMPARE(int(window->CurrentMode()), int(mdNoGame));
    QVERIFY(p.AutoSaves().isEmpty());
    // A finished game leaves nothing behind either.
    p.Play(*window);
    Program::AnswerWord4(*window);
    QVERIFY(!p.AutoSaves().isEmpty());
    window->FinishGame(false);
    QVERIFY(p.AutoSaves().isEmpty());
  }

  // An automatic save that cannot be written is said once, naming the place,
  // not at every answer; the game goes on.
  void unwritableAutoSaveIsReportedOnce() {
    Program p;
    QVERIFY(QDir().mkpath(p.user.Data()));
    QVERIFY(WriteStringToFile((p.user.Data() + "/WordFiesta").toStdString(), "a file, not a folder", test::ShownErrors()));
    auto window = p.Start();
    p.Play(*window);
    Program::AnswerWord4(*window);
    window->SelectWord(0);
    fmSetWord(*window)->edWord->setText(T("Кот"));
    fmSetWord(*window)->btOkClick();
    QCOMPARE(window->CurrentGame()->Answer(0), W("кот"));
    const QString folder = p.user.Data() + "/WordFiesta/autosave/";
    QCOMPARE(p.messages->Texts(), QStringList{FormatMsg(msg::kFileWriteError, {folder})});
  }

  // The automatic save also runs every minute, the clock included.
  void minuteSaveKeepsTheClock() {
    Program p;
    auto window = p.Start();
    QCOMPARE(AutoSaveTimer(*window)->interval(), 60 * 1000);
    QVERIFY(AutoSaveTimer(*window)->isActive());
    p.Play(*window);
    window->CurrentGame()->SavedSeconds = 300;
    window->Commands().AutoSaveGame();
    const QStringList saves = QDir(p.user.AutoSaveFolder()).entryList({"*.sve"});
    QCOMPARE(saves.size(), 1);
    TCrossGame resumed;
    resumed.SaveFile = (p.user.AutoSaveFolder() + u'/' + saves.first()).toStdString();
    QVERIFY(resumed.LoadGame(TGraphCollection(), wf::test::AskThroughMessages(), test::ShownErrors()));
    QVERIFY(resumed.SavedSeconds >= 300);
  }

  // "wordfiesta FILE.crg" starts a game on it, "wordfiesta FILE.sve" resumes
  // that game; a file that is not there is named in a message.
  void fileFromTheCommandLine() {
    Program p;
    {
      auto window = p.Start(p.crossword);
      QCOMPARE(int(window->CurrentMode()), int(mdPlaying));
      QCOMPARE(window->CurrentGame()->CrosswordFile, p.crossword.toStdString());
      QVERIFY(!window->IsTwoPlayerGame());
      Program::AnswerWord4(*window);
      window->CurrentGame()->SaveFile = p.folder.Path("mine.sve");
      QVERIFY(window->CurrentGame()->SaveGame(test::ShownErrors()));
    }
    {
      auto window = p.Start(QString::fromStdString(p.folder.Path("mine.sve")));
      QCOMPARE(int(window->CurrentMode()), int(mdPlaying));
      QCOMPARE(window->CurrentGame()->Answer(4), W("слон"));
    }
    const QString missing = QString::fromStdString(p.folder.Path("missing.crg"));
    auto window = p.Start(missing);
    QCOMPARE(p.messages->Texts(), QStringList{FormatMsg(msg::kCannotOpenFile, {missing})});
    QCOMPARE(int(window->CurrentMode()), int(mdNoGame));
  }
};

QTEST_MAIN(TestUserFiles)
#include "test_user_files.moc"
