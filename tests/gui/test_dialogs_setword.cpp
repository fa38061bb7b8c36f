// The word entry dialog over a real game: what it shows for a word, how it
// cleans and checks the typed answer, placing, hints, clearing, and turns in
// a two-player game.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "DialogFixture.h"
#include "game/dialogs/SetWord.h"
#include "platform/Fonts.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "util/ConstRus.h"

using namespace wf;
using wf::test::CapturedMessages;
using wf::test::CountPixels;
using wf::test::SmallGame;
using wf::test::W;

namespace {

QString T(const char* utf8) { return QString::fromUtf8(utf8); }

// The main window's side: counts what the dialog asks for and passes turns
// the way the window does.
struct FakeHost : SetWordHost {
  void RedrawGame() override { ++redraws; }
  void PassTurn() override {
    ++passes;
    game->PassTurn(turnStart);
    dialog->ShowWord(dialog->ShownWord());
  }
  void AllowFinishQuestion() override { ++finishAllowed; }
  TCrossGame* game = nullptr;
  TfmSetWord* dialog = nullptr;
  QTime turnStart = QTime::currentTime();
  int redraws = 0, passes = 0, finishAllowed = 0;
};

struct Entry {
  explicit Entry(bool twoPlayer = false) : small(twoPlayer) {
    host.game = &small.game;
    host.dialog = &dialog;
    dialog.SetGame(&small.game, &host);
    dialog.SetTwoPlayerLayout(twoPlayer);
    dialog.show();
  }
  TCrossGame& game() { return small.game; }
  void Type(int word, const QString& text) {
    dialog.ShowWord(word);
    dialog.edWord->setText(text);
  }
  std::vector<QWidget*> Controls() const {
    return {dialog.btOk, dialog.btOk2, dialog.btHint, dialog.btClear, dialog.lbWordLen, dialog.edWord};
  }
  CapturedMessages messages;
  SmallGame small;
  TfmSetWord dialog;
  FakeHost host;
};

WordMask Cells(std::initializer_list<std::pair<MaskKind, const char*>> cells) {
  WordMask mask;
  for (const auto& [kind, letter] : cells) mask.push_back({kind, W(letter)[0]});
  return mask;
}

}  // namespace

class SetWordTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void showsCrossingLettersAndCount() {
    Entry e;
    QVERIFY(e.small.ok);
    e.game().PlaceAnswer(1, W("клен"), false, kAnswerCertain);
    e.game().PlaceAnswer(0, W("кит"), false, kAnswerDoubtful);
    e.dialog.ShowWord(0);
    // The word's own letters are left out of the mask; the edit shows its answer.
    QVERIFY(e.dialog.ShownMask() == Cells({{mkCertain, "к"}, {mkEmpty, " "}, {mkEmpty, " "}}));
    QCOMPARE(e.dialog.lbWordLen->text(), QStringLiteral("3"));
    QCOMPARE(e.dialog.edWord->text(), T("кит"));
    for (QWidget* w : e.Controls()) QVERIFY(w->isEnabled());
    // Doubtful answer: every letter yellow, even the certain crossing one.
    QImage mask = e.dialog.pbMask->grab().toImage();
    QVERIFY(CountPixels(mask, Qt::yellow) > 0);
    QCOMPARE(CountPixels(mask, Qt::blue), 0);

    e.game().ClearAnswer(0);
    e.dialog.ShowWord(0);
    QCOMPARE(e.dialog.edWord->text(), QString());
    // Unanswered: the certain crossing letter blue, the empty cells black "?".
    mask = e.dialog.pbMask->grab().toImage();
    QVERIFY(CountPixels(mask, Qt::blue) > 0);
    QVERIFY(CountPixels(mask, Qt::black) > 0);
    QCOMPARE(CountPixels(mask, Qt::yellow), 0);
    wf::test::SaveScreenshot(e.dialog, QStringLiteral("word-entry-one-player.png"));

    e.dialog.ShowWord(-1);
    QVERIFY(e.dialog.ShownMask().empty());
    QCOMPARE(e.dialog.lbWordLen->text(), QStringLiteral("0"));
    for (QWidget* w : e.Controls()) QVERIFY(!w->isEnabled());
  }

  void cleansTheTypedWord_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("editAfter");
    QTest::addColumn<QString>("placed");  // empty: nothing placed, the length message shown
    QTest::newRow("capital first letter") << T("Кот") << T("Кот") << T("кот");
    QTest::newRow("all capitals") << T("КОТ") << T("КОТ") << T("кот");
    QTest::newRow("digit dropped") << T("кот1") << T("кот") << T("кот");
    QTest::newRow("blanks dropped") << T(" к о т ") << T("кот") << T("кот");
    QTest::newRow("Latin only") << T("cat") << QString() << QString();
    QTest::newRow("too long") << T("коты") << T("коты") << QString();
    QTest::newRow("too short after cleaning") << T("ко-") << T("ко") << QString();
  }
  void cleansTheTypedWord() {
    QFETCH(QString, typed);
    QFETCH(QString, editAfter);
    QFETCH(QString, placed);
    Entry e;
    QVERIFY(e.small.ok);
    e.Type(0, typed);
    QTest::mouseClick(e.dialog.btOk, Qt::LeftButton);
    QCOMPARE(e.dialog.edWord->text(), editAfter);
    if (placed.isEmpty()) {
      QCOMPARE(e.messages->Texts(), QStringList{T(msg::kWrongLength)});
      QCOMPARE(e.game().AnswerState(0), kNoAnswer);
      QCOMPARE(e.host.redraws, 0);
    } else {
      // No crossing letters yet: no question either.
      QVERIFY(e.messages->Texts().isEmpty());
      QCOMPARE(QString::fromStdString(e.game().Answer(0)), QString::fromStdString(ToCp1251(placed)));
      QCOMPARE(e.game().AnswerState(0), kAnswerCertain);
      QCOMPARE(e.host.redraws, 1);
    }
  }

  void asksWhenTheWordDisagreesWithTheMask() {
    Entry e;
    QVERIFY(e.small.ok);
    e.game().PlaceAnswer(1, W("клен"), false, kAnswerDoubtful);
    e.Type(0, T("мот"));
    e.messages->QueueAnswer(false);
    QTest::mouseClick(e.dialog.btOk, Qt::LeftButton);
    QCOMPARE(e.messages->Texts(), QStringList{T(msg::kMaskMismatch)});
    QCOMPARE(e.game().AnswerState(0), kNoAnswer);

    e.messages->Clear();
    e.messages->QueueAnswer(true);
    QTest::mouseClick(e.dialog.btOk2, Qt::LeftButton);
    QCOMPARE(e.messages->Texts(), QStringList{T(msg::kMaskMismatch)});
    QCOMPARE(e.game().Answer(0), W("мот"));
    QCOMPARE(e.game().AnswerState(0), kAnswerDoubtful);

    // Agreeing with the crossing letter asks nothing.
    e.messages->Clear();
    e.game().ClearAnswer(0);
    e.Type(0, T("кот"));
    QTest::mouseClick(e.dialog.btOk, Qt::LeftButton);
    QVERIFY(e.messages->Texts().isEmpty());
    QCOMPARE(e.game().Answer(0), W("кот"));
  }

  void placesCertainOrDoubtfulAndCompletesCrossings() {
    Entry e;
    QVERIFY(e.small.ok);
    e.Type(1, T("клен"));
    QTest::mouseClick(e.dialog.btOk2, Qt::LeftButton);
    QCOMPARE(e.game().AnswerState(1), kAnswerDoubtful);
    // Enter in the edit box presses the default button, "Ставлю уверенно".
    e.Type(2, T("оооа"));
    QTest::keyClick(e.dialog.edWord, Qt::Key_Return);
    QCOMPARE(e.game().AnswerState(2), kAnswerCertain);
    e.Type(3, T("тнба"));
    QTest::mouseClick(e.dialog.btOk, Qt::LeftButton);
    // The across word over the three downs is now full and completed.
    QCOMPARE(e.game().Answer(0), W("кот"));
    QVERIFY(e.game().AutoFilled(0));
    QCOMPARE(e.host.redraws, 3);
    QCOMPARE(e.host.passes, 0);
    QVERIFY(e.messages->Texts().isEmpty());
  }

  void hintCostsAQuestionAndNeedsAnEmptyWord() {
    Entry e;
    QVERIFY(e.small.ok);
    e.dialog.ShowWord(4);
    e.messages->QueueAnswer(false);
    QTest::mouseClick(e.dialog.btHint, Qt::LeftButton);
    QCOMPARE(e.messages->Texts(), QStringList{T("Хотите взять подсказку?\r\nЕе стоимость -100 очков!")});
    QCOMPARE(e.game().AnswerState(4), kNoAnswer);
    QCOMPARE(e.game().HintsTaken, 0);

    QTest::mouseClick(e.dialog.btHint, Qt::LeftButton);
    QCOMPARE(e.game().Answer(4), W("слон"));
    QCOMPARE(e.game().AnswerState(4), kAnswerCertain);
    QCOMPARE(e.game().HintsTaken, 1);
    QCOMPARE(e.dialog.edWord->text(), T("слон"));
    QCOMPARE(e.host.redraws, 1);

    // A second hint on the answered word is refused before anything changes.
    e.messages->Clear();
    QTest::mouseClick(e.dialog.btHint, Qt::LeftButton);
    QCOMPARE(e.messages->Texts(), (QStringList{T("Хотите взять подсказку?\r\nЕе стоимость -100 очков!"),
                                               T(msg::kClearFirst)}));
    QCOMPARE(e.game().HintsTaken, 1);

    // From the fifth hint on the button is off.
    for (int word : {5, 6, 7}) {
      e.dialog.ShowWord(word);
      QTest::mouseClick(e.dialog.btHint, Qt::LeftButton);
    }
    QCOMPARE(e.game().HintsTaken, 4);
    e.dialog.ShowWord(1);
    QVERIFY(e.dialog.btHint->isEnabled());
    QTest::mouseClick(e.dialog.btHint, Qt::LeftButton);
    QCOMPARE(e.game().HintsTaken, 5);
    QVERIFY(!e.dialog.btHint->isEnabled());
    e.dialog.ShowWord(2);
    QVERIFY(!e.dialog.btHint->isEnabled());
    QVERIFY(e.dialog.btOk->isEnabled());
  }

  void clearingAllowsTheFinishQuestionAgain() {
    Entry e;
    QVERIFY(e.small.ok);
    e.game().PlaceAnswer(4, W("слон"), false, kAnswerCertain);
    e.dialog.ShowWord(4);
    QTest::mouseClick(e.dialog.btClear, Qt::LeftButton);
    QCOMPARE(e.game().AnswerState(4), kNoAnswer);
    QCOMPARE(e.host.finishAllowed, 1);
    QCOMPARE(e.host.redraws, 1);
    QCOMPARE(e.host.passes, 0);
  }

  void twoPlayersTakeTurns() {
    Entry e(true);
    QVERIFY(e.small.ok);
    QVERIFY(e.dialog.pnPlayer->isVisible());
    QCOMPARE(e.dialog.width(), 320);
    e.dialog.ShowWord(4);
    QCOMPARE(e.dialog.lbPlayerName->text(), T("Аня"));
    e.dialog.edWord->setText(T("слон"));
    wf::test::SaveScreenshot(e.dialog, QStringLiteral("word-entry-two-players.png"));
    QTest::mouseClick(e.dialog.btOk, Qt::LeftButton);
    QCOMPARE(e.game().Owner(4), 1);
    QCOMPARE(e.host.passes, 1);
    QCOMPARE(e.game().CurrentPlayer, 2);
    // The word stays shown for the second player, closed: it belongs to the first.
    QCOMPARE(e.dialog.ShownWord(), 4);
    QCOMPARE(e.dialog.lbPlayerName->text(), T("Борис"));
    QCOMPARE(e.dialog.edWord->text(), QString());
    for (QWidget* w : e.Controls()) QVERIFY(!w->isEnabled());

    // Hints are counted per player: the second player's fifth is still open.
    e.game().Player1.HintsTaken = 5;
    e.game().Player2.HintsTaken = 4;
    e.dialog.ShowWord(6);
    QVERIFY(e.dialog.btHint->isEnabled());
    QTest::mouseClick(e.dialog.btHint, Qt::LeftButton);
    QCOMPARE(e.game().Player2.HintsTaken, 5);
    QCOMPARE(e.game().Owner(6), 2);
    QCOMPARE(e.game().HintsTaken, 0);
    QCOMPARE(e.game().CurrentPlayer, 1);
    e.dialog.ShowWord(7);
    QVERIFY(!e.dialog.btHint->isEnabled());

    // Clearing passes the turn too.
    e.dialog.ShowWord(7);
    QTest::mouseClick(e.dialog.btClear, Qt::LeftButton);
    QCOMPARE(e.game().CurrentPlayer, 2);
    QCOMPARE(e.host.passes, 3);

    // While a computer is on turn nothing can be answered for it.
    e.game().Player2.Kind = kWeakComputer;
    e.dialog.ShowWord(7);
    for (QWidget* w : e.Controls()) QVERIFY(!w->isEnabled());
  }

  void onePlayerLayoutAndNoClosing() {
    Entry e;
    QCOMPARE(e.dialog.width(), 260);
    QVERIFY(!e.dialog.pnPlayer->isVisible());
    QVERIFY(!e.dialog.close());
    QTest::keyClick(&e.dialog, Qt::Key_Escape);
    QVERIFY(e.dialog.isVisible());
    QCOMPARE(e.dialog.windowTitle(), T(msg::kSetWordCaption));
  }
};

QTEST_MAIN(SetWordTest)
#include "test_dialogs_setword.moc"
