// The two-player setup: what it shows of the profiles, the checks of
// "Начать!", what it writes back, and choosing a picture with its preview.

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "DialogFixture.h"
#include "game/Player.h"
#include "game/dialogs/SpaceOpenDialog.h"
#include "game/dialogs/TwoPlayerGame.h"
#include "platform/FileDialogs.h"
#include "platform/Fonts.h"
#include "platform/PaintBox.h"
#include "platform/QtTranslation.h"
#include "util/ConstRus.h"

using namespace wf;
using wf::test::CapturedMessages;
using wf::test::CountPixels;
using wf::test::TempFolder;
using wf::test::W;

namespace {

QString T(const char* utf8) { return QString::fromUtf8(utf8); }

// Each test builds its own Setup, so changes to the profiles or the picture folder don't carry
// over into the next test or data row. The dialog works on first and second themselves, which lets
// a test read the outcome straight from them.
struct Setup {
  Setup() {
    SetProgramFolder(folder.Root());
    // RedPicture() saves into this folder, and QImage::save does not create missing directories.
    QDir(QString::fromStdString(folder.Root())).mkdir(QStringLiteral("pict"));
    SetFileDialogs(&files);
    first.SetPicture(wf::test::ShippedPicture("cat.jpg"));
    second.SetPicture(wf::test::ShippedPicture("robot.jpg"));
    first.SetName(W("Аня"));
    first.SetColour(2);
    second.SetName(W("Борис"));
    second.SetColour(5);
    // Shown as index 2 in cbType2. The refused rows below also rely on this value to see that
    // nothing was written back.
    second.Kind = kNormalComputer;
    dialog = std::make_unique<TfmTwoPlayerGame>();
    dialog->BindPlayer1(first);
    dialog->BindPlayer2(second);
    dialog->show();
  }
  // The destructor body runs before any member is destroyed, so the global pointer is reset while
  // files still exists.
  ~Setup() { SetFileDialogs(nullptr); }
  // A red 48 x 64 picture in the program's "pict" folder.
  std::string RedPicture() const {
    // The suffix makes Qt write a BMP, which is lossless, so the pixels stay exactly Qt::red for
    // the counts in the tests.
    const std::string path = folder.Path("pict/red.bmp");
    QImage image(48, 64, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(QString::fromStdString(path));
    return path;
  }
  // Members are destroyed in reverse order. The dialog must stay below the two profiles it is
  // bound to, so that it goes first.
  TempFolder folder;
  CapturedMessages messages;
  ScriptedFileDialogs files;
  TPlayer first, second;
  std::unique_ptr<TfmTwoPlayerGame> dialog;
};

}  // namespace

class TwoPlayerSetupTest : public QObject {
  Q_OBJECT
 private slots:
  // Runs once before the other tests, so each dialog is built with the fonts and translations
  // already in place.
  void initTestCase() {
    InstallFontSubstitutions();
    InstallQtTranslation();  // the file view of the picture chooser speaks Russian
  }

  void showsTheBoundProfiles() {
    Setup s;
    QCOMPARE(s.dialog->windowTitle(), T(msg::kTwoPlayerCaption));
    QCOMPARE(s.dialog->size(), QSize(234, 227));
    QCOMPARE(s.dialog->edName1->text(), T("Аня"));
    QCOMPARE(s.dialog->edName2->text(), T("Борис"));
    QCOMPARE(s.dialog->cbColor1->currentIndex(), 2);
    QCOMPARE(s.dialog->cbColor2->currentIndex(), 5);
    QCOMPARE(s.dialog->cbType1->currentIndex(), 0);
    QCOMPARE(s.dialog->cbType2->currentIndex(), 2);
    QCOMPARE(s.dialog->cbType2->currentText(), T("комп-нормал"));
    QCOMPARE(s.dialog->cbColor1->count(), 10);
    // The closed colour list shows its colour (index 5 is red).
    QVERIFY(CountPixels(s.dialog->cbColor2->grab().toImage(), Qt::red) > 100);
    wf::test::SaveScreenshot(*s.dialog, QStringLiteral("two-player-setup.png"));
  }

  // Each refused row breaks a single rule, so exactly one message is expected. An empty message
  // selects the accepted branch of the test.
  void checksBeforeStarting_data() {
    QTest::addColumn<QString>("name1");
    QTest::addColumn<QString>("name2");
    QTest::addColumn<int>("colour1");
    QTest::addColumn<int>("colour2");
    QTest::addColumn<int>("kind1");
    QTest::addColumn<int>("kind2");
    QTest::addColumn<QString>("message");  // empty: accepted
    QTest::addColumn<QString>("focused");  // object name of the control to correct
    const QString names = T(msg::kNamesMustDiffer), colours = T(msg::kColoursMustDiffer),
                  duel = T(msg::kNoComputerDuel);
    QTest::newRow("equal names") << T("Аня") << T("Аня") << 1 << 2 << 0 << 0 << names << "edName1";
    QTest::newRow("equal but for end blanks") << T(" Аня") << T("Аня  ") << 1 << 2 << 0 << 0 << names << "edName1";
    // Blank names are not refused as such: both trim to the same empty string and so count as
    // equal. A single empty name passes further down.
    QTest::newRow("two empty names") << QString() << T("  ") << 1 << 2 << 0 << 0 << names << "edName1";
    QTest::newRow("equal colours") << T("Аня") << T("Боря") << 4 << 4 << 0 << 0 << colours << "cbColor1";
    // Kinds 1 and 3 differ, yet the pair is refused: what counts is that neither is 0, a person.
    QTest::newRow("two computers") << T("Аня") << T("Боря") << 1 << 2 << 1 << 3 << duel << "cbType1";
    QTest::newRow("names differ in case") << T("аня") << T("Аня") << 1 << 2 << 0 << 0 << QString() << QString();
    QTest::newRow("one empty name") << QString() << T("Боря") << 1 << 2 << 0 << 0 << QString() << QString();
    // Colours 0 and 9 are the two ends of the ten-entry list.
    QTest::newRow("two persons") << T("Аня") << T("Боря") << 0 << 9 << 0 << 0 << QString() << QString();
    QTest::newRow("computer first") << T("Аня") << T("Боря") << 1 << 2 << 3 << 0 << QString() << QString();
    QTest::newRow("computer second") << T("Аня") << T("Боря") << 1 << 2 << 0 << 1 << QString() << QString();
  }
  void checksBeforeStarting() {
    QFETCH(QString, name1);
    QFETCH(QString, name2);
    QFETCH(int, colour1);
    QFETCH(int, colour2);
    QFETCH(int, kind1);
    QFETCH(int, kind2);
    QFETCH(QString, message);
    QFETCH(QString, focused);
    Setup s;
    TfmTwoPlayerGame& d = *s.dialog;
    d.edName1->setText(name1);
    d.edName2->setText(name2);
    d.cbColor1->setCurrentIndex(colour1);
    d.cbColor2->setCurrentIndex(colour2);
    d.cbType1->setCurrentIndex(kind1);
    d.cbType2->setCurrentIndex(kind2);
    // The dialog was opened with show(), not exec(), so the click returns here and the outcome can
    // be read.
    QTest::mouseClick(d.btOk, Qt::LeftButton);
    // The names are trimmed in the edits whatever the outcome.
    QCOMPARE(d.edName1->text(), name1.trimmed());
    QCOMPARE(d.edName2->text(), name2.trimmed());
    if (!message.isEmpty()) {
      QCOMPARE(s.messages->Texts(), QStringList{message});
      QVERIFY(d.isVisible());
      // Rejected is also the result of a dialog that has not finished, so this check needs the
      // visibility check before it.
      QCOMPARE(d.result(), int(QDialog::Rejected));
      // focusWidget() gives the child that last received setFocus() in this window, so the check
      // does not need the window to be active.
      QCOMPARE(d.focusWidget(), d.findChild<QWidget*>(focused));
      QCOMPARE(s.first.Name, W("Аня"));
      // Refused rows choose 0 or 3 as the second kind, so a write-back would have replaced the
      // initial kind, index 2.
      QCOMPARE(s.second.Kind, kNormalComputer);
      return;
    }
    QVERIFY(s.messages->Texts().isEmpty());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // Profiles hold names as CP1251 bytes while the edits hold QString, hence the conversion
    // before comparing.
    QCOMPARE(s.first.Name, ToCp1251(name1.trimmed()));
    QCOMPARE(s.second.Name, ToCp1251(name2.trimmed()));
    QCOMPARE(int(s.first.Colour), colour1);
    QCOMPARE(int(s.second.Colour), colour2);
    QCOMPARE(int(s.first.Kind), kind1);
    QCOMPARE(int(s.second.Kind), kind2);
  }

  void nameEditsHoldTenCharacters() {
    Setup s;
    // The edit starts with "Аня", which would use up three of the ten places.
    s.dialog->edName1->clear();
    // 18 characters go in and the first ten stay. The limit counts characters, not UTF-8 bytes, of
    // which those ten take 20.
    s.dialog->edName1->insert(T("Константин Великий"));
    QCOMPARE(s.dialog->edName1->text(), T("Константин"));
  }

  void aChosenPictureStaysEvenWhenTheSetupIsClosed() {
    Setup s;
    const std::string red = s.RedPicture();
    // The answer must be queued before the click, because the request is made and answered during
    // it.
    s.files.QueueAnswer(QString::fromStdString(red));
    QTest::mouseClick(s.dialog->pbPict1, Qt::LeftButton);
    QCOMPARE(s.files.Requests().size(), std::size_t(1));
    const FileDialogRequest& request = s.files.Requests()[0];
    QCOMPARE(request.title, T(msg::kDlgChoosePicture));
    QCOMPARE(request.filter, T(msg::kFilterPictures));
    QCOMPARE(request.defaultExtension, QStringLiteral("bmp"));
    QCOMPARE(request.initialFolder, QString::fromStdString(s.folder.Root() + "pict"));
    // The full path was chosen, but the profile keeps only the file name within "pict".
    QCOMPARE(s.first.PictureFile, std::string("red.bmp"));
    QVERIFY(CountPixels(s.dialog->pbPict1->grab().toImage(), Qt::red) > 1000);
    // A cancelled choice for the second column changes nothing.
    const std::string before = s.second.PictureFile;
    // No answer is queued this time, which the scripted dialogs treat as Cancel.
    QTest::mouseClick(s.dialog->pbPict2, Qt::LeftButton);
    QCOMPARE(s.second.PictureFile, before);
    // The picture goes into the profile as soon as it is chosen, unlike names, colours and kinds,
    // which wait for btOk. Rejecting therefore does not undo it.
    s.dialog->reject();
    QCOMPARE(s.first.PictureFile, std::string("red.bmp"));
  }

  void previewShowsTheSelectedPicture() {
    Setup s;
    const std::string red = s.RedPicture();
    // This drives the real chooser directly; the scripted file dialogs play no part here.
    TSpaceOpenDialog& open = *s.dialog->SpaceOpenDialog;
    open.show();
    // What the file view reports when the user moves onto a file.
    open.selectFile(QString::fromStdString(red));
    emit open.currentChanged(QString::fromStdString(red));
    QCOMPARE(open.SelectedFile(), QString::fromStdString(red));
    // The picture has 48 x 64 = 3072 red pixels, so 1000 leaves room for scaling or a frame.
    QVERIFY(CountPixels(open.pbPaintBox->grab().toImage(), Qt::red) > 1000);
    wf::test::SaveScreenshot(open, QStringLiteral("picture-chooser.png"));
    // A file that is no picture leaves the preview empty.
    const std::string text = s.folder.Path("pict/notes.bmp");
    // The name still ends in .bmp, so only the content shows that it is no picture. The red
    // preview is still up at this point, so a count of 0 also proves the old picture was cleared.
    WriteStringToFile(text, "not a bitmap", test::ShownErrors());
    emit open.currentChanged(QString::fromStdString(text));
    QCOMPARE(CountPixels(open.pbPaintBox->grab().toImage(), Qt::red), 0);
    open.hide();
  }
};

// Supplies main() with a QApplication, which widgets need, and runs the private slots as tests.
QTEST_MAIN(TwoPlayerSetupTest)
#include "test_dialogs_twoplayer.moc"
