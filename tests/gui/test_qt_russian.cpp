// Qt's own texts in Russian and the substituted Windows font names.

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "platform/Fonts.h"
#include "platform/QtTranslation.h"

// Checks the Russian texts of Qt's own dialogs and the font that Windows family names resolve to.
// The translation and the substitutions are process-wide state installed once in initTestCase; the
// later slots only create widgets and fonts that read it.
class TestQtRussian : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test runs this slot first, and a failed check here skips all the others.
  void initTestCase() {
    QVERIFY(wf::InstallQtTranslation());
    wf::InstallFontSubstitutions();
    wf::InstallFontSubstitutions();  // a second call must not add the substitutes again
  }

  void messageBoxButtons() {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("x"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QString::fromUtf8("ОК"));  // Cyrillic letters
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8("Отмена"));
  }

  void fileDialogTexts() {
    QFileDialog dialog(nullptr, QStringLiteral("t"), QDir::tempPath());
    // A native dialog would leave no Qt button box or labels to find among the children.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8("Отмена"));
    QStringList labels;
    for (auto* label : dialog.findChildren<QLabel*>()) labels << label->text();
    // Joining the labels lets one substring check cover them all, and a failure prints the whole
    // set.
    QVERIFY2(labels.join(u'|').contains(QString::fromUtf8("Имя файла")), qPrintable(labels.join(u'|')));
    // The type column of folders, which Qt's catalogue lacks.
    QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), QString::fromUtf8("Папка"));
  }

  void windowsFontNamesUseLiberationSans() {
    for (const char* family : {"MS Sans Serif", "Arial Cyr", "Arial"}) {
      // QFontInfo reports the font actually matched, so this needs Liberation Sans installed.
      QCOMPARE(QFontInfo(QFont(QString::fromLatin1(family), 10)).family(), QStringLiteral("Liberation Sans"));
      // Exactly one entry, although the substitutions were installed twice.
      QCOMPARE(QFont::substitutes(QString::fromLatin1(family)).filter(QStringLiteral("Liberation Sans"), Qt::CaseInsensitive).size(), 1);
    }
    QCOMPARE(QFontInfo(wf::WindowFont()).pointSize(), 8);
  }
};

QTEST_MAIN(TestQtRussian)
#include "test_qt_russian.moc"
