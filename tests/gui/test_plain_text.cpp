// Text from files is shown as text in every window that shows it: message
// boxes, the main window's status bar and banner hint, the word entry dialog,
// the two-player setup and the result window. Markup in a name, a hint or a
// message must neither format, nor link, nor load a file ("/dev/zero" would
// be read until memory runs out).

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "DialogFixture.h"
#include "TestSupport.h"
#include "app/BannerPanel.h"
#include "app/Main.h"
#include "gui/MainWindowControls.h"
#include "game/dialogs/ResultCheck.h"
#include "game/dialogs/SetWord.h"
#include "game/dialogs/TwoPlayerGame.h"
#include "media/Reklama.h"
#include "platform/PaintBox.h"
#include "platform/PlainText.h"
#include "platform/ProgramFolders.h"
#include "platform/QtMessages.h"
#include "util/Cp1251.h"
#include "util/Global.h"

using namespace wf;
using namespace wf::test::controls;
using wf::test::CapturedMessages;
using wf::test::SmallGame;
using wf::test::TempFolder;
using wf::test::W;

namespace {

// Outside texts that Qt would take for rich text. Names hold at most ten
// characters, so they get the short one.
const QString kImage = QStringLiteral("<img src=\"/dev/zero\"><a href=\"file:///etc/passwd\">x</a>");
const QString kBold = QStringLiteral("<b>x</b>");

// A label shows its text as written when it is plain text, or when its text
// cannot be taken for markup.
void VerifyShownAsText(const QLabel& label) {
  if (Qt::mightBeRichText(label.text()))
    QCOMPARE(label.textFormat(), Qt::PlainText);
}

// Every label of a window and its children.
void VerifyLabelsOf(const QWidget& window) {
  for (const QLabel* label : window.findChildren<QLabel*>()) VerifyShownAsText(*label);
}

struct ShownBox {
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  bool found = false;
};

// Runs `show` (which opens a modal message box) and records the box's text
// and format before closing it.
ShownBox OpenBox(const std::function<void()>& show) {
  ShownBox seen;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (box == nullptr || !box->isVisible()) continue;
      seen = {box->text(), box->textFormat(), true};
      box->reject();
    }
  });
  show();
  return seen;
}

struct Host : SetWordHost {
  void RedrawGame() override {}
  void PassTurn() override {}
  void AllowFinishQuestion() override {}
};

struct ResultHost : GameResultHost {
  void GameResultClosed() override {}
};

}  // namespace

class TestPlainText : public QObject {
  Q_OBJECT

 private slots:
  void messageBoxesShowTheirTextAsText() {
    QtMessages messages;
    const QString text = QStringLiteral("Ошибка формата файла ") + kImage;
    const std::function<void()> shows[] = {[&] { messages.ShowMessage(text); },
                                           [&] { messages.AskWarning(text); },
                                           [&] { messages.AskError(text); }};
    for (const auto& show : shows) {
      const ShownBox box = OpenBox(show);
      QVERIFY(box.found);
      QCOMPARE(box.format, Qt::PlainText);
      QCOMPARE(box.text, text);
    }
  }

  void tooltipShowsTheHintLiterally() {
    const QString tip = PlainToolTip(kImage);
    QTextDocument document;
    document.setHtml(tip);
    QCOMPARE(document.toPlainText(), kImage);
    QVERIFY(!tip.contains(QStringLiteral("<img")));
    QCOMPARE(PlainToolTip(QString()), QString());
  }

  void mainWindowStatusBarAndBannerHint() {
    TempFolder folder;
    SetProgramFolder(folder.Root());
    QVERIFY(wf::test::ProvideStartupFiles(folder));
    // A banner record whose hint is markup: the tooltip shows it as written.
    const std::string record = MakeReklamaRecord(5, "none", "", "", kImage.toStdString());
    QVERIFY(WriteStringToFile(folder.Path("reklama.rek"), MakeReklamaFile({}, {record}), test::ShownErrors()));
    TReklama key;
    key.Add(record);
    QVERIFY(WriteStringToFile(folder.Path("cross.ini"), "[MAIN]\r\nKEY=" + std::to_string(key.CheckValue()) + "\r\n", test::ShownErrors()));
    CapturedMessages messages;
    TfmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const QLabel* panel : StatusPanels(window)) QCOMPARE(panel->textFormat(), Qt::PlainText);

    QCOMPARE(pnReklama(window)->Banner().Current(), 0);
    QTest::mouseMove(pnReklama(window)->pbReklama, QPoint(5, 5));
    QTextDocument shown;
    shown.setHtml(pnReklama(window)->pbReklama->toolTip());
    QCOMPARE(shown.toPlainText(), kImage);
    VerifyLabelsOf(window);
  }

  void dialogsShowPlayerNamesAsText() {
    CapturedMessages messages;
    SmallGame small(true);
    QVERIFY(small.ok);
    small.game.Player1.SetName(W("<b>x</b>"));
    small.game.Player2.SetName(W("<i>y</i>"));

    TfmSetWord entry;
    Host host;
    entry.SetGame(&small.game, &host);
    entry.SetTwoPlayerLayout(true);
    entry.show();
    entry.ShowWord(0);
    QCOMPARE(entry.lbPlayerName->text(), kBold);
    QCOMPARE(entry.lbPlayerName->textFormat(), Qt::PlainText);
    VerifyLabelsOf(entry);

    TfmGameResult result;
    ResultHost resultHost;
    result.SetHost(&resultHost);
    result.ShowGame(small.game);
    QCOMPARE(result.lbPlayerName[0]->text(), kBold);
    VerifyLabelsOf(result);

    TPlayer first, second;
    first.SetName(W("<b>x</b>"));
    second.SetName(W("<img src=x"));
    TfmTwoPlayerGame setup;
    setup.BindPlayer1(first);
    setup.BindPlayer2(second);
    QCOMPARE(setup.edName1->text(), kBold);
    QCOMPARE(setup.edName2->text(), QStringLiteral("<img src=x"));
    VerifyLabelsOf(setup);
  }
};

QTEST_MAIN(TestPlainText)
#include "test_plain_text.moc"
