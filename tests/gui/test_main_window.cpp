// The main window: program folders, menu, layout, the timed-game setting and
// the questions asked when the window closes.

#include <QAction>
#include <QLabel>
#include "app/WordList.h"
#include <QMenu>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "TestSupport.h"
#include "app/BannerPanel.h"
#include "app/GameSession.h"
#include "app/Main.h"
#include "gui/MainWindowControls.h"
#include "app/MainRules.h"
#include "game/GameFixture.h"
#include "game/CrossGame.h"
#include "game/Player.h"
#include "media/GraphCollection.h"
#include "platform/FileDialogs.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/ProgramFolders.h"
#include "util/Global.h"
#include "util/IniFile.h"

using namespace wf;
using namespace wf::test::controls;
using wf::test::CapturedMessages;
using wf::test::TempFolder;

namespace {

// Decodes the source literal as UTF-8 so that Cyrillic captions compare equal to the widget text.
// A Latin-1 conversion would turn each two-byte letter into two characters.
QString T(const char* utf8) { return QString::fromUtf8(utf8); }

// The eight conditional items as a string of 0/1 in the order of MenuEnabling.
QString Bits(const MenuEnabling& e) {
  QString s;
  // The position in this list fixes the meaning of every expected string in the tests. "00000011",
  // for example, has only the timed-game and JPG items enabled. Reordering the list means
  // rewriting those strings.
  for (bool b : {e.changePlayer, e.save, e.closeGame, e.scalePlus, e.scaleMinus, e.scaleNormal, e.timerGame, e.jpgExport})
    s += b ? u'1' : u'0';
  return s;
}

// Reads the live menu items into the same struct the rule returns, so a window and the rule can be
// compared as equal strings. The values go in by position and all are bool, so two swapped items
// would still compile.
QString Bits(const TfmMain& w) {
  return Bits(MenuEnabling{miChangePlayer(w)->isEnabled(), miSaveCrossword(w)->isEnabled(), miCloseGame(w)->isEnabled(),
                           miScalePlus(w)->isEnabled(), miScaleMinus(w)->isEnabled(), miScaleNormal(w)->isEnabled(),
                           miTimerGame(w)->isEnabled(), miJPGExport(w)->isEnabled()});
}

// A shown window over a program folder of its own.
struct Fixture {
  // Sets the folder, its startup files and cross.ini before building the window, because the
  // timed-game tests check the tick right after construction. withIni is separate from the text so
  // that a missing file and an empty one remain different cases.
  explicit Fixture(const std::string& crossIni = {}, bool withIni = false) {
    SetProgramFolder(folder.Root());
    wf::test::ProvideStartupFiles(folder);
    if (withIni) WriteStringToFile(folder.Path("cross.ini"), crossIni, test::ShownErrors());
    window = std::make_unique<TfmMain>();
    window->show();
  }
  // Starts a one- or two-player game (two people) on the small scanword.
  void BeginGame(bool twoPlayer) {
    // Writes a style file and a scanword into the fixture's folder, starts a game on them and
    // hands its ownership to the window. Failures use qFatal because QVERIFY would only return
    // from this helper and let the calling test run on without a game.
    const std::string path = folder.Path("game.crg");
    if (!wf::test::WriteStyleFile(folder.Root()) ||
        !wf::test::WriteScanword(path, wf::test::SmallGrid(), wf::test::SmallGridArrows()))
      qFatal("no crossword");
    const TPlayer person;
    // The same person serves as both players. Two null pointers ask for the one-player game.
    auto game = StartGameOnCrossword(path, pictures, twoPlayer ? &person : nullptr, twoPlayer ? &person : nullptr);
    if (!game) qFatal("game not started");
    window->BeginGame(std::move(game));
  }
  // Reads the file from disk on every call, so a test can compare its content before and after the
  // window is gone.
  std::string IniText() const {
    std::string text;
    ReadFileToString(folder.Path("cross.ini"), text, test::ShownErrors());
    return text;
  }
  // Members are destroyed in reverse order, so the window goes first, while the pictures, the
  // message recorder, the program folder and the user folders still exist. Keep window last when
  // adding members.
  wf::test::ScopedUserFolders user;
  TempFolder folder;
  CapturedMessages messages;
  TGraphCollection pictures;
  std::unique_ptr<TfmMain> window;
};

// Installs scripted file dialogs for the lifetime of a test.
struct RecordedDialogs {
  // The dialogs are installed through a global pointer. The destructor resets it before the member
  // itself dies, so the pointer never outlives the object. Tests declare this after the Fixture,
  // so it is removed before the window is destroyed.
  RecordedDialogs() { SetFileDialogs(&dialogs); }
  ~RecordedDialogs() { SetFileDialogs(nullptr); }
  ScriptedFileDialogs dialogs;
};

}  // namespace

// Qt Test runs the private slots in declaration order, and a slot with a matching _data function
// once per table row. The program folder is process-wide state, so the test that reads its initial
// value has to stay first; the later window tests each set their own folder through a new Fixture.
class TestMainWindow : public QObject {
  Q_OBJECT
 private slots:
  // Tests close and destroy their windows one after another. Without this, closing the last
  // visible window would ask the application to quit while more tests are waiting.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  // Runs first: nothing has set the folders yet.
  void programFolderComesFromEnvironment() {
    // The variable must be set in the environment that starts the test, and without a trailing
    // slash, since the next comparison adds exactly one.
    const QString dir = qEnvironmentVariable("WF_PROGRAM_DIR");
    QVERIFY(!dir.isEmpty());
    QCOMPARE(QString::fromStdString(ProgramFolder()), dir + u'/');
    SetProgramFolder("/opt/game/");
    QCOMPARE(QString::fromStdString(ProgramFolder()), QStringLiteral("/opt/game/"));
    QCOMPARE(QString::fromStdString(CrossFolder()), QStringLiteral("/opt/game/cross"));
    // The folder gives the same result with or without a trailing slash: ProgramFolder() ends in
    // one slash, while CrossFolder() has none at its end.
    SetProgramFolder("/opt/game");
    QCOMPARE(QString::fromStdString(ProgramFolder()), QStringLiteral("/opt/game/"));
    InitProgramFolders();  // keeps a folder that was set
    QCOMPARE(QString::fromStdString(CrossFolder()), QStringLiteral("/opt/game/cross"));
  }

  void menuEnabling_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("twoPlayer");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("expected");  // changePlayer save close + - 100% timer jpg
    // The mode outweighs the other inputs: changed is true and 50% lies inside the scale range,
    // yet every game item stays off.
    QTest::newRow("no game") << int(mdNoGame) << false << true << 50 << "00000011";
    // At 100% enlarging is off while reducing and the 100% item stay on. At 95% in the next row
    // all three are on.
    QTest::newRow("one player, saved, 100%") << int(mdPlaying) << false << false << 100 << "00101100";
    QTest::newRow("one player, changed, 95%") << int(mdPlaying) << false << true << 95 << "01111100";
    // 20% is the lower limit, so reducing is off here; the next row shows it on again at 21%.
    QTest::newRow("two players, changed, 20%") << int(mdPlaying) << true << true << 20 << "11110100";
    // A finished game no longer lets the turn pass, even with two players. Saving depends only on
    // unsaved changes, as the last row shows for a finished game.
    QTest::newRow("finished two-player, 21%") << int(mdFinished) << true << false << 21 << "00111100";
    QTest::newRow("finished, changed, 100%") << int(mdFinished) << false << true << 100 << "01101100";
  }
  void menuEnabling() {
    QFETCH(int, mode);
    QFETCH(bool, twoPlayer);
    QFETCH(bool, changed);
    QFETCH(int, scale);
    QFETCH(QString, expected);
    QCOMPARE(Bits(MenuEnablingFor(static_cast<TMode>(mode), twoPlayer, changed, scale)), expected);
  }

  void menuCaptionsAndShortcuts() {
    Fixture f;
    const TfmMain& w = *f.window;
    QCOMPARE(miFile(w)->title(), T("И&гра"));
    QCOMPARE(miScale(w)->title(), T("М&асштаб"));
    QCOMPARE(miRaznoe(w)->title(), T("Ра&зное"));
    const std::tuple<QAction*, const char*, const char*> items[] = {
        {miNewCrossword(w), "&1 игрок", "Ctrl+N"},      {miTwoPlayerGame(w), "&2 игрока", "Ctrl+Alt+N"},
        {miChangePlayer(w), "П&ередать ход", "F10"},    {miSaveCrossword(w), "C&охранить", "Ctrl+S"},
        {miOpenCrossword(w), "О&ткрыть", "Ctrl+O"},     {miCloseGame(w), "З&акончить игру", "Ctrl+E"},
        {miExit(w), "В&ыход", "Ctrl+Q"},                {miScalePlus(w), "У&величить", "F7"},
        {miScaleMinus(w), "У&меньшить", "F8"},          {miScaleNormal(w), "&100%", "F6"},
        {miTimerGame(w), "И&гра на время", ""},         {miJPGExport(w), "Экспорт в JPG", "Ctrl+J"},
        {miAbout(w), "О &программе", "Ctrl+I"},
    };
    // PortableText gives the same key names on every platform and in every language. The
    // timed-game item has no shortcut, which reads as an empty string.
    for (const auto& [action, caption, keys] : items) {
      QCOMPARE(action->text(), T(caption));
      QCOMPARE(action->shortcut().toString(QKeySequence::PortableText), QString::fromLatin1(keys));
    }
    QCOMPARE(miSaveCrossword(w)->text().at(0), QChar(u'C'));  // the Latin letter, as the caption has always been
    QVERIFY(miTimerGame(w)->isCheckable());
  }

  // The window applies the rule as the mode, the game and the scale change.
  void windowFollowsMenuRule() {
    Fixture f;
    TfmMain& w = *f.window;
    QCOMPARE(Bits(w), QStringLiteral("00000011"));
    f.BeginGame(true);  // a new game counts as changed, at 50 %
    QCOMPARE(Bits(w), QStringLiteral("11111100"));
    miScaleNormal(w)->trigger();
    RecordedDialogs files;
    // The answer has to be queued before the trigger, because the save command asks for its file
    // name while it runs.
    files.dialogs.QueueAnswer(QString::fromStdString(f.folder.Path("game.sve")));
    miSaveCrossword(w)->trigger();
    QVERIFY(!w.GameChanged());
    // Saving turns off the second digit, and at 100% the fourth is off too; the two-player item
    // stays on.
    QCOMPARE(Bits(w), QStringLiteral("10101100"));
    w.SelectWord(-1);  // every change of the selection marks the game as changed
    QVERIFY(w.GameChanged());
    // One step down from 100% is 5 points, which turns enlarging back on.
    miScaleMinus(w)->trigger();
    QCOMPARE(w.CurrentViewScale(), 95);
    QCOMPARE(w.StatusText(2), QStringLiteral("95%"));
    QCOMPARE(Bits(w), QStringLiteral("11111100"));
    miScaleNormal(w)->trigger();
    QCOMPARE(Bits(w), QStringLiteral("11101100"));
    // The game still counts as changed, so the save item stays on, while passing the turn goes off
    // although the game has two players.
    w.SetMode(mdFinished);
    QCOMPARE(Bits(w), QStringLiteral("01101100"));
    QVERIFY(!Timer(w)->isActive());
    w.SetMode(mdNoGame);
    QCOMPARE(Bits(w), QStringLiteral("00000011"));
    QVERIFY(Timer(w)->isActive());  // the intro animation runs
    QCOMPARE(w.StatusText(2), QString());
    QCOMPARE(w.CurrentSelectedWord(), -1);
  }

  void layout() {
    Fixture f;
    TfmMain& w = *f.window;
    QCOMPARE(w.windowTitle(), T("Словофиеста"));
    QCOMPARE(w.size(), QSize(648, 500));
    QCOMPARE(w.minimumSize(), QSize(500, 500));
    QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(pnReklama(w)->height(), 65);
    QCOMPARE(pnReklama(w)->y() + 65, w.centralWidget()->height());  // along the bottom
    QCOMPARE(pnWords(w)->width(), 180);
    // The list leaves room for the 180-pixel panel below it plus 20 pixels. Starting at 8, it ends
    // at the panel height minus 192, which is 12 pixels above pnOpr.
    QCOMPARE(lbWords(w)->geometry(), QRect(8, 8, 165, pnWords(w)->height() - 180 - 20));
    QCOMPARE(lbWords(w)->itemDelegate()->sizeHint(QStyleOptionViewItem(), QModelIndex()).height(), 13);
    QCOMPARE(pnOpr(w)->geometry(), QRect(0, pnWords(w)->height() - 180, 180, 180));
    QCOMPARE(pnOprInfo(w)->geometry(), QRect(8, 8, 163, 165));
    QCOMPARE(pbOprInfo(w)->geometry(), pnOprInfo(w)->contentsRect());
    // The view: pbShow at (2, 2), the bars along the bottom and right edges.
    const QSize panel = pnCrossword(w)->size();
    QCOMPARE(pbShow(w)->pos(), QPoint(2, 2));
    // Each bar is 18 pixels shorter than the panel: 2 for the offset at its start and 16 for the
    // corner where the two bars would overlap.
    QCOMPARE(sbHor(w)->geometry(), QRect(2, panel.height() - 16, panel.width() - 18, 16));
    QCOMPARE(sbVer(w)->geometry(), QRect(panel.width() - 16, 2, 16, panel.height() - 18));
    // The view starts at 2 and ends 18 pixels before the panel edge, so 2 pixels remain between it
    // and the 16-pixel bar.
    QCOMPARE(pbShow(w)->size(), QSize(panel.width() - 20, panel.height() - 20));
    for (QScrollBar* bar : {sbHor(w), sbVer(w)}) {
      QVERIFY(!bar->isEnabled());
      QCOMPARE(bar->maximum(), 20);
      QCOMPARE(bar->pageStep(), 1);
    }
    const int widths[] = {100, 150, 50};
    for (int i = 0; i < 3; ++i) QCOMPARE(StatusPanels(w)[i]->width(), widths[i]);
    QVERIFY(StatusPanels(w)[3]->width() >= 100);  // the last panel reaches to the right edge
    // QRect::right() is the last pixel inside the panel, one less than left plus width. The limit
    // of 12 leaves room for the margin at the edge of the status bar.
    QVERIFY(StatusBar(w)->width() - StatusPanels(w)[3]->geometry().right() < 12);
    QCOMPARE(Timer(w)->interval(), 125);
    QVERIFY(Timer(w)->isActive());  // graph.rek passed its check: the intro animation runs
    // Growing the window keeps the right column and the banner strip their size.
    w.resize(900, 700);
    QCOMPARE(pnWords(w)->width(), 180);
    QCOMPARE(pnReklama(w)->height(), 65);
    QCOMPARE(pbShow(w)->width(), pnCrossword(w)->width() - 20);
  }

  // Of these inputs only a readable 0 unticks the item. A missing file, a missing key, text that
  // is no number and any other number leave it ticked, and section and key names match in any
  // case.
  void timerGameTick_data() {
    QTest::addColumn<bool>("withIni");
    QTest::addColumn<QString>("ini");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("no cross.ini") << false << QString() << true;
    QTest::newRow("TIMERGAME=0") << true << "[MAIN]\r\nTIMERGAME=0\r\n" << false;
    QTest::newRow("TIMERGAME=1, key case differs") << true << "[main]\r\ntimergame=1\r\n" << true;
    QTest::newRow("TIMERGAME=7") << true << "[MAIN]\r\nTIMERGAME=7\r\n" << true;
    QTest::newRow("not a number") << true << "[MAIN]\r\nTIMERGAME=no\r\n" << true;
    QTest::newRow("no key") << true << "[MAIN]\r\nKEY=0\r\n" << true;
  }
  void timerGameTick() {
    QFETCH(bool, withIni);
    QFETCH(QString, ini);
    QFETCH(bool, ticked);
    Fixture f(ini.toStdString(), withIni);
    QCOMPARE(miTimerGame(*f.window)->isChecked(), ticked);
  }

  void untickingTimerGameKeepsCrossIni() {
    const std::string ini = "[MAIN]\r\nKEY=0\r\nTIMERGAME=1\r\n";
    Fixture f(ini, true);
    miTimerGame(*f.window)->trigger();
    QVERIFY(!miTimerGame(*f.window)->isChecked());
    QCOMPARE(f.IniText(), ini);
    f.window->close();
    // The window is destroyed before the file is read again, so a write made on closing or in the
    // destructor would also be noticed.
    f.window.reset();
    QCOMPARE(f.IniText(), ini);  // the shipped file is only read
    IniFile after(f.user.SettingsFile());
    // The default of -1 differs from the expected value, so a missing key fails the test instead
    // of passing as a default.
    QCOMPARE(after.ReadInteger("MAIN", "TIMERGAME", -1), 1);
  }

  void timerGameOnlyInNoGame() {
    Fixture f;
    f.BeginGame(false);
    QVERIFY(!miTimerGame(*f.window)->isEnabled());
    miTimerGame(*f.window)->trigger();  // a disabled item ignores its trigger
    // The item is ticked from the start because this fixture has no cross.ini, so an unchanged
    // tick shows that the trigger had no effect.
    QVERIFY(miTimerGame(*f.window)->isChecked());
  }

  // Each row lists the answers in the order they are used and the exact questions expected. A
  // finished game closes without a question even when it has changes.
  void closingQuestions_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("closes");
    const QString close = T("Закрыть текущую игру?");
    const QString save = T("Текущая игра не сохранена. Сохранить?");
    QTest::newRow("no game") << int(mdNoGame) << false << QList<bool>{} << QStringList{} << true;
    QTest::newRow("finished, changed") << int(mdFinished) << true << QList<bool>{} << QStringList{} << true;
    QTest::newRow("playing, saved, OK") << int(mdPlaying) << false << QList<bool>{true} << QStringList{close} << true;
    QTest::newRow("playing, saved, Cancel") << int(mdPlaying) << false << QList<bool>{false} << QStringList{close}
                                            << false;
    QTest::newRow("playing, changed, Cancel") << int(mdPlaying) << true << QList<bool>{false} << QStringList{close}
                                              << false;
    // Cancel has two meanings: at the first question it keeps the window open, at the second it
    // only declines saving and the window still closes.
    QTest::newRow("playing, changed, OK, Cancel")
        << int(mdPlaying) << true << QList<bool>{true, false} << QStringList{close, save} << true;
    QTest::newRow("playing, changed, OK, OK")
        << int(mdPlaying) << true << QList<bool>{true, true} << QStringList{close, save} << true;
  }
  void closingQuestions() {
    QFETCH(int, mode);
    QFETCH(bool, changed);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, questions);
    QFETCH(bool, closes);
    Fixture f;
    TfmMain& w = *f.window;
    RecordedDialogs files;
    // A new game already counts as changed, so it is saved first to clear the mark. The selection
    // call below sets it again for the rows that need it, and the finished mode comes last, once
    // the game has been saved.
    if (mode != mdNoGame) {
      f.BeginGame(false);  // a new game counts as changed
      files.dialogs.QueueAnswer(QString::fromStdString(f.folder.Path("game.sve")));
      // A disabled item would ignore the trigger, so this check makes the cause visible if saving
      // does not happen.
      QVERIFY(miSaveCrossword(w)->isEnabled());
      miSaveCrossword(w)->trigger();
      QVERIFY(!w.GameChanged());
    }
    if (changed) w.SelectWord(-1);
    if (mode == mdFinished) w.SetMode(mdFinished);
    for (bool a : answers) f.messages->QueueAnswer(a);
    f.messages->SetDefaultAnswer(false);  // a question the table does not expect keeps the window open
    // close() returns whether the window accepted the close event, so a refused close is seen
    // directly in its result.
    QCOMPARE(w.close(), closes);
    // Compares the whole list, so an extra, missing or reordered question fails as well as a
    // changed text.
    QCOMPARE(f.messages->Texts(), questions);
    for (const auto& entry : f.messages->Entries()) QVERIFY(entry.kind == ScriptedMessages::Kind::Warning);
    // An accepted close leaves the window in mdClosing; a refused one leaves the mode as it was
    // before the question.
    QCOMPARE(int(w.CurrentMode()), closes ? int(mdClosing) : mode);
    QCOMPARE(w.isVisible(), !closes);
  }

  // Asking a running game to close from a menu command uses the same questions.
  void askCloseGameStopsOnCancel() {
    Fixture f;
    f.BeginGame(true);
    f.messages->QueueAnswer(false);
    QVERIFY(!f.window->AskCloseGame());
    QCOMPARE(int(f.window->CurrentMode()), int(mdPlaying));
    f.messages->QueueAnswer(true);
    f.messages->QueueAnswer(false);  // not saved
    QVERIFY(f.window->AskCloseGame());
    // Closing only the game leads back to mdNoGame, not to mdClosing, and the two-player state is
    // cleared with it.
    QCOMPARE(int(f.window->CurrentMode()), int(mdNoGame));
    QVERIFY(!f.window->IsTwoPlayerGame());
  }
};

// Supplies main() with the application object the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
