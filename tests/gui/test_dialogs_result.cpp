// The result window over scored games: the one-player report and the answers
// page as coloured text, the two-player table, and closing.

#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include "DialogFixture.h"
#include "game/RichText.h"
#include "game/dialogs/ResultCheck.h"
#include "platform/Fonts.h"
#include "platform/PaintBox.h"
#include "platform/Shell.h"
#include "util/ConstRus.h"
#include "util/ProductInfo.h"

using namespace wf;
using wf::test::CapturedMessages;
using wf::test::SmallGame;
using wf::test::W;

namespace {

// Fills small games with known answers, opens the result window on them and compares its pages
// with the scoring output. For the one-player report and the answers, Recorded and Shown turn the
// written pieces and the displayed document into the same list of coloured runs, which CompareRuns
// then matches. The two-player table is checked label by label, first against a scored game and
// then against hand-made records. The last tests cover closing, which must notify the host and
// free the window, and the logo click.
QString T(const char* utf8) { return QString::fromUtf8(utf8); }

using Runs = std::vector<std::pair<QString, QColor>>;

// Neighbouring pieces of one colour joined, line breaks as "\n".
void AddRun(Runs& runs, QString text, const QColor& colour) {
  // The document holds breaks as separate blocks, so both sides are brought to one form of line
  // break before they are compared.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (text.isEmpty()) return;
  // Joining makes the result independent of how the text was cut: the recorder keeps each written
  // piece, while the document may merge pieces of the same format.
  if (!runs.empty() && runs.back().second == colour)
    runs.back().first += text;
  else
    runs.emplace_back(text, colour);
}

Runs Recorded(const RecordingRichText& sink) {
  Runs runs;
  for (const auto& run : sink.Runs()) AddRun(runs, run.text, run.colour);
  return runs;
}

// Walks the document block by block and fragment by fragment. A block's text does not contain its
// line break, so one is put back between blocks but not after the last.
Runs Shown(const QTextEdit& edit) {
  Runs runs;
  for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it)
      AddRun(runs, it.fragment().text(), it.fragment().charFormat().foreground().color());
    // The break itself has no colour to read, so it continues the run before it; black serves when
    // the document begins with an empty line.
    if (block.next().isValid()) AddRun(runs, QStringLiteral("\n"), runs.empty() ? Qt::black : runs.back().second);
  }
  return runs;
}

// Ctrl+Tab from the open page visits `pages` in turn and comes back: never the
// page of the other kind of game.
void ExpectCtrlTabCycle(TfmGameResult& window, std::initializer_list<QWidget*> pages) {
  // The open page must be the last entry of the list, since the final check expects the round to
  // end where it began.
  QWidget* const start = window.pgGame->currentWidget();
  for (QWidget* page : pages) {
    QTest::keyClick(window.pgGame, Qt::Key_Tab, Qt::ControlModifier);
    // A failed check leaves only this helper; the calling test records the failure and goes on.
    QCOMPARE(window.pgGame->currentWidget(), page);
  }
  QCOMPARE(window.pgGame->currentWidget(), start);
}

// Line breaks take the colour of the run before them in the shown text; compare texts
// and the colours of runs that hold more than blanks.
void CompareRuns(const Runs& shown, const Runs& recorded) {
  QString shownText, recordedText;
  for (const auto& r : shown) shownText += r.first;
  for (const auto& r : recorded) recordedText += r.first;
  // The full text is compared first, so the looser search below only has to settle the colours.
  QCOMPARE(shownText, recordedText);
  for (const auto& [text, colour] : recorded) {
    if (text.trimmed().isEmpty()) continue;
    bool found = false;
    // Trimming drops the outer line breaks, which may have gone to a neighbouring run in the shown
    // text. Containment is enough because joined runs can be longer than the recorded piece.
    for (const auto& s : shown) found = found || (s.first.contains(text.trimmed()) && s.second == colour);
    QVERIFY2(found, qPrintable(text));
  }
}

// Counts the notices, so that a second one for the same closing would be noticed.
struct Host : GameResultHost {
  void GameResultClosed() override { ++closed; }
  int closed = 0;
};

}  // namespace

class GameResultTest : public QObject {
  Q_OBJECT
 private slots:
  // QtTest runs this once before the first test, so the substitutions are in place before any
  // window is built.
  void initTestCase() { InstallFontSubstitutions(); }

  void onePlayerGameShowsReportAndAnswers() {
    CapturedMessages messages;
    SmallGame g;
    QVERIFY(g.ok);
    // One answer of each kind that matters to the report: certain and right, doubtful and right,
    // certain and wrong. The other words stay empty.
    g.game.PlaceAnswer(0, W("кот"), false, kAnswerCertain);
    g.game.PlaceAnswer(1, W("клен"), false, kAnswerDoubtful);
    g.game.PlaceAnswer(4, W("слив"), false, kAnswerCertain);
    g.game.HintsTaken = 1;
    g.game.SavedSeconds = 125;
    TfmGameResult window;
    window.ShowGame(g.game);
    window.show();

    QCOMPARE(window.windowTitle(), T(msg::kResultCaption));
    QCOMPARE(window.pgGame->currentWidget(), window.tsSinglePlayer);
    // The page of the other kind of game stays in the tab widget and is only hidden, which is why
    // the Ctrl+Tab round has to be checked as well.
    QVERIFY(!window.pgGame->isTabVisible(window.pgGame->indexOf(window.tsTwoPlayers)));
    ExpectCtrlTabCycle(window, {window.tsAnswer, window.tsSinglePlayer});
    QCOMPARE(window.pgGame->tabText(window.pgGame->indexOf(window.tsAnswer)), T(msg::kAnswersPage));

    // The game writes both texts a second time into recorders, so the window is measured against
    // the game's own output rather than a copy kept here.
    RecordingRichText report, answers;
    g.game.WriteResultReport(report);
    g.game.WriteAnswersPage(answers);
    CompareRuns(Shown(*window.reResults), Recorded(report));
    CompareRuns(Shown(*window.reAnswers), Recorded(answers));
    QVERIFY(window.reResults->toPlainText().startsWith(T("Всего очков: \t\t\t")));
    // The cursor stands at the start, not behind the last text inserted.
    QCOMPARE(window.reResults->textCursor().position(), 0);
    // Answers coloured by class: right certain blue, right doubtful green, wrong red, none black.
    const Runs shown = Shown(*window.reAnswers);
    QCOMPARE(shown[0], std::make_pair(T("кот, "), QColor(Qt::blue)));
    QCOMPARE(shown[1], std::make_pair(T("клен, "), QColor(0, 140, 0)));
    // Words 2 and 3 have no answer, so their black pieces are joined into this single run ahead of
    // the wrong word 4.
    QCOMPARE(shown[2].second, QColor(Qt::black));
    wf::test::SaveScreenshot(window, QStringLiteral("result-one-player.png"));
    window.pgGame->setCurrentWidget(window.tsAnswer);
    wf::test::SaveScreenshot(window, QStringLiteral("result-answers.png"));
    QVERIFY(messages->Texts().isEmpty());
  }

  void twoPlayerGameShowsTheTable() {
    CapturedMessages messages;
    SmallGame g(true);
    QVERIFY(g.ok);
    g.game.PlaceAnswer(4, W("слон"), false, kAnswerCertain);  // player 1, right
    // An answer belongs to the player whose turn it is when it is placed, so the turn has to
    // change before the next two calls.
    g.game.CurrentPlayer = 2;
    g.game.PlaceAnswer(6, W("реоб"), false, kAnswerDoubtful);  // player 2, right
    g.game.PlaceAnswer(7, W("мама"), false, kAnswerCertain);   // player 2, wrong
    g.game.Player1.TimeUsed = 65;
    g.game.Player2.TimeUsed = 600;
    g.game.Player2.HintsTaken = 1;
    // Set once the answers are in place; the table reads the kind when the game is shown.
    g.game.Player2.Kind = kNormalComputer;
    TfmGameResult window;
    window.ShowGame(g.game);
    window.show();
    QCOMPARE(window.pgGame->currentWidget(), window.tsTwoPlayers);
    QVERIFY(!window.pgGame->isTabVisible(window.pgGame->indexOf(window.tsSinglePlayer)));
    ExpectCtrlTabCycle(window, {window.tsAnswer, window.tsTwoPlayers});

    // Player 1 has 4 + 20 = 24 points. Player 2 has 4 + 10 for the doubtful word, -20 for the
    // wrong one and -100 for the hint, which is -106 before any time penalty.
    const TwoPlayerResult r = g.game.TwoPlayerResults();
    for (int k = 0; k < 2; ++k) {
      QCOMPARE(window.lbScore[k]->text(), QString::number(r.score[k]));
      // The first line of each group is a sum of certain and doubtful words; the lines below it
      // split that sum.
      QCOMPARE(window.lbBest1[k]->text(), QString::number(r.certainRight[k] + r.doubtfulRight[k]));
      QCOMPARE(window.lbError1[k]->text(), QString::number(r.certainWrong[k] + r.doubtfulWrong[k]));
      QCOMPARE(window.lbHint[k]->text(), QString::number(r.hints[k]));
    }
    // Player 2 has no certain right word, so this 1 can only be the doubtful count; likewise the
    // next one is the certain wrong count.
    QCOMPARE(window.lbBest3[1]->text(), QStringLiteral("1"));
    QCOMPARE(window.lbError2[1]->text(), QStringLiteral("1"));
    // Seconds are padded to two digits and minutes are not: 65 gives 1:05.
    QCOMPARE(window.lbTime[0]->text(), QStringLiteral("1:05"));
    QCOMPARE(window.lbTime[1]->text(), QStringLiteral("10:00"));
    QCOMPARE(window.lbPlayerName[0]->text(), T("Аня"));
    QCOMPARE(window.lbPlayerName[1]->palette().color(QPalette::Window), PlayerColour(5));
    QCOMPARE(window.lbPlayerName[1]->palette().color(QPalette::WindowText), QColor(Qt::white));
    QVERIFY(window.lbPlayerKind[0]->text().isEmpty());
    QCOMPARE(window.lbPlayerKind[1]->text(), T("(компьютер)"));
    // The first player wins: 4 letters + 20; the second loses with a hint.
    QCOMPARE(window.lbResult[0]->text(), T(msg::kWin));
    QVERIFY(window.lbResult[0]->font().bold());
    QCOMPARE(window.lbResult[1]->text(), T(msg::kLoss));
    QVERIFY(!window.lbResult[1]->font().bold());
    // Nobody answered these two words, yet the page lists their right answers.
    QVERIFY(window.reAnswers->toPlainText().startsWith(T("кот, клен, ")));
    wf::test::SaveScreenshot(window, QStringLiteral("result-two-players.png"));
    QVERIFY(messages->Texts().isEmpty());
  }

  // QtTest runs resultWordsAndSigns once for each row; the column names must match those in its
  // QFETCH lines.
  void resultWordsAndSigns_data() {
    QTest::addColumn<int>("score1");
    QTest::addColumn<int>("score2");
    QTest::addColumn<int>("penalty2");
    QTest::addColumn<QString>("result1");
    QTest::addColumn<QString>("result2");
    QTest::newRow("draw") << 40 << 40 << 0 << T(msg::kDraw) << T(msg::kDraw);
    QTest::newRow("second wins") << 10 << 50 << 0 << T(msg::kLoss) << T(msg::kWin);
    // The lower score is negative here, so the minus signs of both score and penalty are checked
    // in the labels.
    QTest::newRow("negative score and penalty") << 5 << -120 << -15 << T(msg::kWin) << T(msg::kLoss);
  }
  void resultWordsAndSigns() {
    QFETCH(int, score1);
    QFETCH(int, score2);
    QFETCH(int, penalty2);
    QFETCH(QString, result1);
    QFETCH(QString, result2);
    SmallGame g(true);
    QVERIFY(g.ok);
    // The record is filled by hand and need not add up, because the window takes the scores as
    // given. The game is still passed along with it.
    TwoPlayerResult record;
    record.score = {score1, score2};
    record.penalty = {0, penalty2};
    TfmGameResult window;
    window.ShowTwoPlayerResult(record, g.game);
    QCOMPARE(window.lbResult[0]->text(), result1);
    QCOMPARE(window.lbResult[1]->text(), result2);
    // Only a winner is set in bold, so in a draw neither label is.
    QCOMPARE(window.lbResult[0]->font().bold(), result1 == T(msg::kWin));
    QCOMPARE(window.lbResult[1]->font().bold(), result2 == T(msg::kWin));
    QCOMPARE(window.lbScore[1]->text(), QString::number(score2));
    QCOMPARE(window.lbTimeErr[1]->text(), QString::number(penalty2));
  }

  void closingTellsTheHostAndFreesTheWindow() {
    for (bool escape : {false, true}) {
      Host host;
      // The window is created on the heap because it deletes itself after closing; QPointer turns
      // null when that happens.
      QPointer<TfmGameResult> window = new TfmGameResult;
      window->SetHost(&host);
      window->show();
      if (escape)
        QTest::keyClick(window, Qt::Key_Escape);
      else
        window->close();
      QCOMPARE(host.closed, 1);
      // The host hears of the closing at once, but deletion may wait for the event loop, so this
      // check keeps processing events until the pointer is null.
      QTRY_VERIFY(window.isNull());
    }
  }

  void logoOpensTheWebSite() {
    RecordingShell shell;
    SetShell(&shell);
    TfmGameResult window;
    // No game is needed for the logo; opening the two-player page alone is enough.
    window.ShowTwoPlayerPage();
    window.show();
    QCOMPARE(window.pbLogo->toolTip(), T(product::kWebSite));
    QTest::mouseClick(window.pbLogo, Qt::LeftButton);
    QCOMPARE(shell.opened, QStringList{T(product::kWebSite)});
    // The recorder is a local object, so it must not stay installed after the test ends.
    SetShell(nullptr);
  }
};

// The test class is declared in a .cpp file, so its generated moc code has to be included after
// it.
QTEST_MAIN(GameResultTest)
#include "test_dialogs_result.moc"
