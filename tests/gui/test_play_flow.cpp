// Playing comfortably: messages above every window of the game with the focus
// given back, the entry window beside the grid, е and ё alike, keyboard-only
// play, two-clue cells, no word chosen at the start, the time left, and
// computer turns a player can follow.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QStatusBar>
#include <QtTest>

#include "GameWindow.h"
#include "TestSupport.h"
#include "app/EntryWindowPlace.h"
#include "app/Main.h"
#include "gui/MainWindowControls.h"
#include "app/WordList.h"
#include "game/CrossGame.h"
#include "game/dialogs/SetWord.h"
#include "platform/FileDialogs.h"
#include "platform/QtMessages.h"
#include "platform/ProgramFolders.h"
#include "util/ConstRus.h"
#include "util/IniFile.h"
#include "util/Random.h"
#include "util/SharedIniFile.h"

using namespace wf;
using namespace wf::test::controls;
using wf::test::GameWindow;
using wf::test::W;

namespace {

QString T(const char* utf8) { return QString::fromUtf8(utf8); }

// What was seen of the message box that opened while `act` ran; the box is
// answered with Enter.
struct SeenBox {
  QString text;
  QWidget* parent = nullptr;
  bool staysOnTop = false;
  bool hasFocus = false;
};

SeenBox WhileBoxIsUp(const std::function<void()>& act) {
  SeenBox seen;
  QTimer poll;
  int waited = 0;
  // The box is looked at once it is active (activation arrives after it is
  // shown), or after a second without.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    const bool focused = QApplication::activeWindow() == box && box->isAncestorOf(QApplication::focusWidget());
    if (!focused && ++waited < 50) return;
    seen.text = box->text();
    seen.parent = box->parentWidget();
    seen.staysOnTop = box->windowFlags() & Qt::WindowStaysOnTopHint;
    seen.hasFocus = focused;
    box->accept();
  });
  poll.start(20);
  act();
  return seen;
}

// A key press where the keyboard is.
void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(QApplication::focusWidget(), key, mods); }
void Type(const QString& text) {
  for (const QChar c : text)
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
}

}  // namespace

class TestPlayFlow : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  // A message while the entry window is up belongs to that window, stays on
  // top as it does and takes the focus; the focus then goes back where the
  // player was: the answer box after a wrong length, the grid after a
  // question asked while the grid had the focus.
  void messagesAboveTheEntryWindow() {
    GameWindow f;
    f.BeginSmall();
    TfmMain& w = *f.window;
    QtMessages real(&w);
    ScopedMessages scope(real);
    f.ClickCell(1, 0);  // the across word "кот"
    TfmSetWord& entry = *fmSetWord(w);
    QTRY_COMPARE(QApplication::focusWidget(), entry.edWord);
    entry.edWord->setText(T("ко"));
    const SeenBox wrongLength = WhileBoxIsUp([&] { entry.btOkClick(); });
    QCOMPARE(wrongLength.text, T("Неверная длина устанавливаемого слова!"));
    QCOMPARE(wrongLength.parent, &entry);
    QVERIFY(wrongLength.staysOnTop);
    QVERIFY(wrongLength.hasFocus);
    QTRY_COMPARE(QApplication::focusWidget(), entry.edWord);

    w.activateWindow();
    pbShow(w)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), pbShow(w));
    const SeenBox question = WhileBoxIsUp([&] { CurrentMessages().AskWarning(T("?")); });
    QCOMPARE(question.parent, &entry);
    QVERIFY(question.hasFocus);
    QTRY_COMPARE(QApplication::focusWidget(), pbShow(w));
  }

  // A typed ё is е: "клЁн" is the right answer "клен", agrees with the
  // crossing "реоб" without the mask question, and is placed as "клен".
  void yoTypedAsYe() {
    GameWindow f;
    TCrossGame& g = f.BeginSmall();
    TfmMain& w = *f.window;
    g.PlaceAnswer(6, g.CorrectAnswer(6), false, kAnswerCertain);  // "реоб" across row 2
    f.ClickCell(1, 0, Qt::ShiftModifier);
    QCOMPARE(w.CurrentSelectedWord(), 1);
    fmSetWord(w)->edWord->setText(T("клЁн"));
    fmSetWord(w)->btOkClick();
    QCOMPARE(f.messages->Texts(), QStringList());
    QCOMPARE(g.Answer(1), W("клен"));
    QCOMPARE(g.Answer(1), g.CorrectAnswer(1));
  }

  // The entry window's default place, by the room the screen has around a
  // main window of 600 x 400 (client 580 x 370) at (300, 200).
  void entryWindowDefaultPlace_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("expected");
    // The entry window is 300 x 100 with its frame.
    QTest::newRow("room on the right") << QRect(0, 0, 1400, 900) << QPoint(904, 500);
    QTest::newRow("room below only") << QRect(0, 0, 1000, 900) << QPoint(600, 604);
    QTest::newRow("room on the left only") << QRect(-400, 0, 1300, 600) << QPoint(-4, 500);
    QTest::newRow("room above only") << QRect(0, 0, 1000, 600) << QPoint(600, 96);
    QTest::newRow("no room: the bottom right corner inside") << QRect(200, 150, 800, 500) << QPoint(590, 495);
  }
  void entryWindowDefaultPlace() {
    QFETCH(QRect, screen);
    QFETCH(QPoint, expected);
    const QRect frame(300, 200, 600, 400);
    const QRect client(310, 225, 580, 370);
    QCOMPARE(DefaultEntryWindowPlace(frame, client, QSize(300, 100), screen), expected);
  }

  void entryWindowKeptOnScreen() {
    const QRect screen(0, 0, 1000, 800);
    QCOMPARE(KeptOnScreen(QPoint(100, 100), QSize(300, 100), screen), QPoint(100, 100));
    QCOMPARE(KeptOnScreen(QPoint(900, -50), QSize(300, 100), screen), QPoint(700, 0));
    QCOMPARE(KeptOnScreen(QPoint(-10, 790), QSize(300, 100), screen), QPoint(0, 700));
    QCOMPARE(KeptOnScreen(QPoint(50, 50), QSize(1200, 900), screen), QPoint(0, 0));
  }

  // Where the player moves the entry window it stays, for the next game and
  // in cross.ini for the next run; unmoved it is not written.
  void entryWindowRemembered() {
    {
      GameWindow f;
      f.BeginSmall();
      TfmMain& w = *f.window;
      const QPoint placed = fmSetWord(w)->pos();
      f.BeginSmall();
      QCOMPARE(fmSetWord(w)->pos(), placed);
      fmSetWord(w)->move(40, 60);
      w.SetMode(mdNoGame);
      f.BeginSmall();
      QCOMPARE(fmSetWord(w)->pos(), QPoint(40, 60));
      w.SetMode(mdNoGame);
      f.window.reset();
      SharedIniFile settings(f.user.SettingsFile());
      QCOMPARE(ReadEntryWindowPlace(settings.Values()), std::optional<QPoint>(QPoint(40, 60)));
      // The next run puts it there, kept on screen.
      RecordEntryWindowPlace(settings, QPoint(-5000, 60));
      QVERIFY(settings.Save());
      f.window = std::make_unique<TfmMain>();
      f.window->show();
      QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
      f.BeginSmall();
      const QRect area = f.window->screen()->availableGeometry();
      QCOMPARE(fmSetWord(*f.window)->pos(), QPoint(area.left(), 60));
    }
  }

  // A whole round with the keyboard over the small grid (words: 0 across
  // "кот", 1 down "клен", 4 across "слон", 5 down "срм", 6 across "реоб",
  // 7 across "мнаа").
  void keyboardPlay() {
    GameWindow f;
    TCrossGame& g = f.BeginSmall();
    TfmMain& w = *f.window;
    TfmSetWord& entry = *fmSetWord(w);
    QTRY_COMPARE(QApplication::focusWidget(), pbShow(w));  // the grid has the keyboard from the start
    Key(Qt::Key_Tab);  // no word chosen: the first unanswered one
    QCOMPARE(w.CurrentSelectedWord(), 0);
    QTRY_COMPARE(QApplication::focusWidget(), entry.edWord);
    Type(T("кот"));
    Key(Qt::Key_Return);  // certain, then on to the next unanswered word
    QCOMPARE(int(g.AnswerState(0)), int(kAnswerCertain));
    QCOMPARE(w.CurrentSelectedWord(), 1);
    QCOMPARE(lbWords(w)->CurrentRow(), 1);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);  // back past the answered word 0, wrapping to the end
    QCOMPARE(w.CurrentSelectedWord(), 7);
    Key(Qt::Key_Escape);
    QTRY_COMPARE(QApplication::focusWidget(), pbShow(w));

    // Arrows move the cursor from the word's first cell (0, 3) and choose the
    // word that runs their way; the grid keeps the keyboard.
    QCOMPARE(pnCrossword(w)->CursorCell(), QPoint(0, 3));
    Key(Qt::Key_Up);
    QCOMPARE(pnCrossword(w)->CursorCell(), QPoint(0, 2));
    QCOMPARE(w.CurrentSelectedWord(), 5);
    Key(Qt::Key_Right);
    QCOMPARE(w.CurrentSelectedWord(), 6);
    Key(Qt::Key_Space);  // the down word through (1, 2)
    QCOMPARE(w.CurrentSelectedWord(), 1);
    QCOMPARE(QApplication::focusWidget(), pbShow(w));
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);  // stays at the top edge, over no clue cell
    QCOMPARE(pnCrossword(w)->CursorCell(), QPoint(1, 0));

    // A letter on the grid starts the answer in the entry window.
    Type(T("к"));
    QTRY_COMPARE(QApplication::focusWidget(), entry.edWord);
    QCOMPARE(entry.edWord->text(), T("к"));
    Type(T("ле"));
    Key(Qt::Key_Return);  // the wrong length: nothing placed, the word stays
    QCOMPARE(f.messages->Texts(), QStringList{T("Неверная длина устанавливаемого слова!")});
    QCOMPARE(w.CurrentSelectedWord(), 1);
    Type(T("н"));
    Key(Qt::Key_Return, Qt::ShiftModifier);  // doubtful
    QCOMPARE(int(g.AnswerState(1)), int(kAnswerDoubtful));
    QCOMPARE(w.CurrentSelectedWord(), 2);
  }

  // The cursor is drawn over the grid, and kept in view as it moves.
  void cursorDrawnAndKeptInView() {
    GameWindow f;
    f.Begin({"#абвгдежзик", "#лмнопрстуф"}, {{1, 0, 3u << 3}, {1, 1, 3u << 3}});
    TfmMain& w = *f.window;
    w.SetScale(100);
    const auto cursorPixels = [&] {
      const QImage& view = pnCrossword(w)->RenderedView();
      int n = 0;
      for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x) {
          const QColor c = view.pixelColor(x, y);
          n += c.red() > 200 && c.green() > 60 && c.green() < 120 && c.blue() < 40;
        }
      return n;
    };
    QCOMPARE(cursorPixels(), 0);
    QTRY_COMPARE(QApplication::focusWidget(), pbShow(w));
    Key(Qt::Key_Right);  // the first letter cell in reading order
    QCOMPARE(pnCrossword(w)->CursorCell(), QPoint(1, 0));
    QVERIFY(cursorPixels() > 100);
    for (int i = 0; i < 9; ++i) Key(Qt::Key_Right);
    QCOMPARE(pnCrossword(w)->CursorCell(), QPoint(10, 0));
    const int right = 30 * sbHor(w)->value() + pbShow(w)->width();
    QVERIFY2(11 * 100 <= right, qPrintable(QString::number(right)));
    for (int i = 0; i < 9; ++i) Key(Qt::Key_Left);
    QCOMPARE(sbHor(w)->value() * 30, 100 - 100 % 30);  // column 1 at x = 100 in view again
  }

  // A cell with two clues, one above the other: the upper half chooses the
  // first clue's word, the lower half the second's.
  void twoClueCell() {
    GameWindow f;
    f.BeginSmall();
    TfmMain& w = *f.window;
    const double cell = f.CellPixels();
    f.ClickAt(static_cast<int>(cell / 2), static_cast<int>(cell / 4));
    QCOMPARE(w.CurrentSelectedWord(), 0);
    f.ClickAt(static_cast<int>(cell / 2), static_cast<int>(cell * 3 / 4));
    QCOMPARE(w.CurrentSelectedWord(), 5);
  }

  // A second plain click on the same letter cell turns to the other word.
  void secondClickTurns() {
    GameWindow f;
    f.BeginSmall();
    TfmMain& w = *f.window;
    f.ClickCell(1, 1);
    QCOMPARE(w.CurrentSelectedWord(), 1);  // the unanswered down word
    f.ClickCell(1, 1);
    QCOMPARE(w.CurrentSelectedWord(), 4);
    f.ClickCell(1, 1);
    QCOMPARE(w.CurrentSelectedWord(), 1);
  }

  // Choosing by the list is not blind: each row shows its clue as a tooltip.
  // The keys are one menu item away, and the view tells the modifier clicks.
  void listToolTipsAndKeyHelp() {
    GameWindow f;
    f.BeginSmall();
    TfmMain& w = *f.window;
    QVERIFY(lbWords(w)->model()->index(3, 0).data(Qt::ToolTipRole).toString().contains(T("clue 3")));
    QVERIFY(pbShow(w)->toolTip().contains(T("Shift+щелчок")));
    miKeys(w)->trigger();
    QCOMPARE(f.messages->Texts().size(), 1);
    QVERIFY(f.messages->Texts().front().contains(T("Shift+Tab")));
    w.SetMode(mdNoGame);
    QVERIFY(pbShow(w)->toolTip().isEmpty());
  }

  // A timed game shows its allowance (20 seconds a word, 8 words here) beside
  // the clock, red once it is over; an untimed game shows none.
  void timeLeft() {
    GameWindow f;
    TfmMain& w = *f.window;
    TCrossGame& g = f.BeginSmall();
    g.TimedGame = true;
    f.clock.AddSeconds(35);
    f.Tick();
    QVERIFY(TimeLeftPanel(w)->isVisibleTo(&w));
    QCOMPARE(TimeLeftPanel(w)->text(), T("Осталось 2 мин. 5 сек"));
    const QColor normal = TimeLeftPanel(w)->palette().color(QPalette::WindowText);
    f.clock.AddSeconds(130);
    f.Tick();
    QCOMPARE(TimeLeftPanel(w)->text(), T("Сверх срока 0 мин. 5 сек"));
    QCOMPARE(TimeLeftPanel(w)->palette().color(QPalette::WindowText), QColor(Qt::red));
    QVERIFY(normal != QColor(Qt::red));
    g.TimedGame = false;
    f.Tick();
    QVERIFY(!TimeLeftPanel(w)->isVisibleTo(&w));
    g.TimedGame = true;
    f.Tick();
    w.SetMode(mdNoGame);
    QVERIFY(!TimeLeftPanel(w)->isVisibleTo(&w));
  }

  // A timed two-player game at the window's first size: the turn panel gives
  // way (its text cut, whole in the tooltip) and the points panel stays whole.
  void timedTwoPlayerStatusFits() {
    GameWindow f;
    TCrossGame& g = f.Begin(wf::test::SmallGrid(), wf::test::SmallGridArrows(), [](TCrossGame& game) {
      game.TwoPlayerMode = 1;
      game.TimedGame = true;
      game.Player2.SetName(W("Маша"));
      game.Player2.Kind = kStrongComputer;
      game.CurrentPlayer = 2;
    });
    TfmMain& w = *f.window;
    w.Session().SetComputerPauseTicks(100);  // the computer keeps thinking
    f.Tick();
    QApplication::processEvents();
    QVERIFY(g.TimedGame);
    QVERIFY(TimeLeftPanel(w)->isVisibleTo(&w));
    QVERIFY(TurnPanel(w)->isVisibleTo(&w));
    QCOMPARE(TurnPanel(w)->FullText(), T("Ход: Маша (компьютер, сильный)"));
    QVERIFY(TurnPanel(w)->toolTip().contains(T("(компьютер, сильный)")));
    QVERIFY(StatusPanels(w)[3]->geometry().right() < StatusBar(w)->width());
    QVERIFY(StatusPanels(w)[3]->width() >= 100);
    QVERIFY(TurnPanel(w)->text().endsWith(QChar(0x2026)));
  }

  // A computer's turn the person can follow: the status bar names the player
  // on turn; the computer's word is chosen and shown (view, list, entry
  // window) for the pause before its answer goes in and the turn passes.
  // Taking the turn back or closing the game during the pause drops the move.
  void computerTurnFollowed() {
    GameWindow f;
    SeedRandom(11);
    TCrossGame& g = f.Begin(wf::test::SmallGrid(), wf::test::SmallGridArrows(), [](TCrossGame& game) {
      game.TwoPlayerMode = 1;
      game.Player1.SetName(W("Петя"));
      game.Player2.SetName(W("Маша"));
      game.Player2.Kind = kStrongComputer;
      game.Player2.SetColour(5);
      game.CurrentPlayer = 1;
    });
    TfmMain& w = *f.window;
    w.Session().SetComputerPauseTicks(2);
    QVERIFY(TurnPanel(w)->isVisibleTo(&w));
    QCOMPARE(TurnPanel(w)->FullText(), T("Ход: Петя"));
    miChangePlayer(w)->trigger();
    QCOMPARE(TurnPanel(w)->FullText(), T("Ход: Маша (компьютер, сильный)"));

    const int planned = g.Plan.front().word;
    f.Tick();
    QCOMPARE(w.CurrentSelectedWord(), planned);
    QCOMPARE(lbWords(w)->CurrentRow(), planned);
    QCOMPARE(fmSetWord(w)->ShownWord(), planned);
    QCOMPARE(int(g.Owner(planned)), 0);
    f.ClickCell(0, 0);  // the person looks elsewhere meanwhile
    f.Tick();
    QCOMPARE(int(g.Owner(planned)), 0);
    QCOMPARE(g.CurrentPlayer, 2);
    f.Tick();
    QCOMPARE(int(g.Owner(planned)), 2);
    QCOMPARE(w.CurrentSelectedWord(), planned);
    QCOMPARE(g.CurrentPlayer, 1);
    QCOMPARE(TurnPanel(w)->FullText(), T("Ход: Петя"));

    miChangePlayer(w)->trigger();
    f.Tick();
    const int next = w.CurrentSelectedWord();
    QVERIFY(next >= 0 && next != planned);
    miChangePlayer(w)->trigger();  // the person takes the turn back
    for (int i = 0; i < 4; ++i) f.Tick();
    QCOMPARE(int(g.Owner(next)), 0);
    QCOMPARE(g.CurrentPlayer, 1);

    miChangePlayer(w)->trigger();
    f.Tick();
    w.SetMode(mdNoGame);
    for (int i = 0; i < 4; ++i) f.Tick();
    QVERIFY(!TurnPanel(w)->isVisibleTo(&w));
    QVERIFY(f.messages->Texts().isEmpty());
  }

  // After a game starts or resumes no word is chosen, also when the word list
  // then gains the focus (an item view would make its first row current).
  void noWordChosenAfterStartAndResume() {
    GameWindow f;
    TfmMain& w = *f.window;
    TCrossGame& g = f.BeginSmall();
    const auto noWord = [&] {
      w.activateWindow();
      lbWords(w)->setFocus();
      QCoreApplication::processEvents();
      return w.CurrentSelectedWord() == -1 && fmSetWord(w)->ShownWord() == -1 && !fmSetWord(w)->edWord->isEnabled() &&
             lbWords(w)->CurrentRow() == -1;
    };
    QVERIFY(noWord());
    f.ClickCell(1, 0);
    QVERIFY(w.CurrentSelectedWord() >= 0);
    g.SaveFile = f.folder.Path("game.sve");
    QVERIFY(g.SaveGame(test::ShownErrors()));
    ScriptedFileDialogs dialogs;
    dialogs.QueueAnswer(QString::fromStdString(g.SaveFile));
    SetFileDialogs(&dialogs);
    miOpenCrossword(w)->trigger();  // closes the game (saved once more) and resumes it
    SetFileDialogs(nullptr);
    QCOMPARE(dialogs.Requests().size(), std::size_t(1));
    QCOMPARE(int(w.CurrentMode()), int(mdPlaying));
    QVERIFY(noWord());
  }

  // The intro screen has nothing to scroll: its bars are off, also after a
  // game that could be scrolled.
  void introScrollBarsDisabled() {
    GameWindow f;
    TfmMain& w = *f.window;
    QVERIFY(!sbHor(w)->isEnabled() && !sbVer(w)->isEnabled());
    f.Begin({"#абвгдежзик", "#лмнопрстуф"}, {{1, 0, 3u << 3}, {1, 1, 3u << 3}});
    w.SetScale(100);
    QVERIFY(sbHor(w)->isEnabled());
    w.SetMode(mdNoGame);
    QVERIFY(!sbHor(w)->isEnabled() && !sbVer(w)->isEnabled());
  }
};

QTEST_MAIN(TestPlayFlow)
#include "test_play_flow.moc"
