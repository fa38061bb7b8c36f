// The main window's start-up data files, player profiles and banner strip.

#include <QFile>
#include <QtTest>
#include <memory>

#include "GifWriter.h"
#include "TestSupport.h"
#include "app/BannerPanel.h"
#include "app/Main.h"
#include "app/StartupData.h"
#include "gui/MainWindowControls.h"
#include "game/Player.h"
#include "media/Reklama.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/PlainText.h"
#include "platform/ProgramFolders.h"
#include "platform/Shell.h"
#include "util/ConstRus.h"
#include "util/Cp1251.h"
#include "util/Global.h"
#include "util/IniFile.h"
#include "util/ProductInfo.h"

using namespace wf;
using namespace wf::test::controls;
using wf::test::CapturedMessages;
using wf::test::TempFolder;
using wf::test::W;

namespace {

QString Msg(const char* format, const std::string& path) { return FormatMsg(format, {QString::fromStdString(path)}); }

// Path of a file in the built program folder, from which the tests copy into their own temporary
// one.
std::string Built(const std::string& name) { return qEnvironmentVariable("WF_PROGRAM_DIR").toStdString() + "/" + name; }

// A banner of three records, one with a link, one with a mail address only, one with neither.
std::string TestBanner(std::int32_t* checkValue) {
  // Plain colour, so a test can tell picture from background by a single pixel. The size of 200x40
  // is relied on where the strip's pixels are checked.
  QImage image(200, 40, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  std::vector<std::string> records = {
      MakeReklamaRecord(5, "p", "https://wordfiesta.example/a", "x@wordfiesta.example", W("Ссылка")),
      MakeReklamaRecord(5, "p", "", "x@wordfiesta.example", W("Почта")),
      MakeReklamaRecord(5, "p", "", "", W("Ничего")),
  };
  // The check value is taken from a banner that holds just the records. The picture is added only
  // to the file, and the window still accepts this value as KEY.
  TReklama banner;
  for (const std::string& r : records) banner.Add(r);
  *checkValue = banner.CheckValue();
  return MakeReklamaFile({{"p", databuild::EncodeGif(image)}}, records);
}

// A program folder laid out as the tests need it, and a window shown over it.
struct Folder {
  // Bits to be combined with |. kIntro and kDamagedIntro both write graph.rek, and kBanner and
  // kTestBanner both write reklama.rek, so a test passes at most one of each pair.
  enum Content : unsigned {
    kIntro = 1,        // the built graph.rek
    kDamagedIntro = 2, // a graph.rek that is not a banner file
    kBanner = 4,       // the built reklama.rek
    kTestBanner = 8,   // TestBanner()
    kPictures = 16,    // an empty graph2.dat
  };
  // Points the program at the temporary folder and fills it. Everything a window reads at start-up
  // must be in place before Show; tests that need further files add them in between.
  explicit Folder(unsigned content, const std::string& ini = {}, bool writeIni = true) {
    SetProgramFolder(dir.Root());
    if (content & kIntro) QFile::copy(QString::fromStdString(Built("graph.rek")), Path("graph.rek"));
    if (content & kDamagedIntro) WriteStringToFile(dir.Path("graph.rek"), "NOT A BANNER", test::ShownErrors());
    if (content & kBanner) QFile::copy(QString::fromStdString(Built("reklama.rek")), Path("reklama.rek"));
    // Stays 0 unless the test banner is written, which has to happen before cross.ini is composed.
    std::int32_t key = 0;
    if (content & kTestBanner) WriteStringToFile(dir.Path("reklama.rek"), TestBanner(&key), test::ShownErrors());
    if (content & kPictures) WriteStringToFile(dir.Path("graph2.dat"), "", test::ShownErrors());
    // With the test banner and no ini text, a matching KEY is supplied: a check value of 777
    // writes KEY=777 under [MAIN]. A given ini text is written unchanged, and an empty one without
    // the test banner makes an empty file. When writeIni is false there is no file at all.
    if (writeIni) WriteStringToFile(dir.Path("cross.ini"), ini.empty() && key ? "[MAIN]\r\nKEY=" + std::to_string(key) + "\r\n" : ini, test::ShownErrors());
  }
  QString Path(const std::string& name) const { return QString::fromStdString(dir.Path(name)); }
  // The caller owns the window, which may already be closed when it is returned. Start-up messages
  // appear during this call, so tests create their CapturedMessages first.
  std::unique_ptr<TfmMain> Show() {
    auto window = std::make_unique<TfmMain>();
    window->show();
    QCoreApplication::processEvents();  // a failed check closes the window through the event loop
    return window;
  }
  // The window's settings are written under these folders, not back into the cross.ini of the
  // program folder. Tests read them through SettingsFile().
  test::ScopedUserFolders user;
  TempFolder dir;
};

// Works out the check value from the built file itself, so the rows below stay right when its
// records change.
int Key(const char* file) {
  TReklama banner;
  banner.SetFileName(Built(file));
  banner.LoadFromFile(test::ShownErrors());
  return banner.CheckValue();
}

}  // namespace

class TestReklamaStartup : public QObject {
  Q_OBJECT
 private slots:
  // Tests close their only window again and again; by default Qt would take that as a request to
  // quit the application.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  void startupChecks_data() {
    QTest::addColumn<unsigned>("content");
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QStringList>("messages");  // names of the files in the messages, in order
    QTest::addColumn<bool>("runs");
    const QString goodKey = QStringLiteral("[MAIN]\r\nKEY=%1\r\n").arg(Key("reklama.rek"));
    const unsigned all = Folder::kIntro | Folder::kBanner | Folder::kPictures;
    QTest::newRow("shipped files") << all << goodKey << QStringList{} << true;
    // A missing banner goes with a missing KEY or KEY 0; both rows start without a message.
    QTest::newRow("no banner and no KEY") << (Folder::kIntro | Folder::kPictures) << QString() << QStringList{} << true;
    QTest::newRow("no banner, KEY 0") << (Folder::kIntro | Folder::kPictures) << "[MAIN]\r\nKEY=0\r\n" << QStringList{}
                                       << true;
    QTest::newRow("wrong KEY") << all << "[MAIN]\r\nKEY=12345\r\n" << QStringList{"banner"} << false;
    // Leaving KEY out does not switch the check off: a banner that is present needs its own value.
    QTest::newRow("banner without KEY") << all << QString() << QStringList{"banner"} << false;
    QTest::newRow("missing graph.rek") << (Folder::kBanner | Folder::kPictures) << goodKey << QStringList{"damaged"}
                                       << false;
    // A file that exists but cannot be read as a banner gives two messages, first about the format
    // and then about the load. A missing file gives only the "damaged" one.
    QTest::newRow("graph.rek of another format")
        << (Folder::kDamagedIntro | Folder::kBanner | Folder::kPictures) << goodKey
        << QStringList{"format", "intro load"} << false;
    QTest::newRow("missing graph2.dat") << (Folder::kIntro | Folder::kBanner) << goodKey << QStringList{"pictures"}
                                        << false;
    // The checks go on after a failure, so all three messages appear, in this order. The cast is
    // needed because a lone enumerator has type Content, while the column holds unsigned;
    // combining two with | already gives unsigned.
    QTest::newRow("everything wrong") << unsigned(Folder::kBanner) << "[MAIN]\r\nKEY=1\r\n"
                                      << QStringList{"damaged", "banner", "pictures"} << false;
  }
  void startupChecks() {
    QFETCH(unsigned, content);
    QFETCH(QString, ini);
    QFETCH(QStringList, messages);
    QFETCH(bool, runs);
    Folder folder(content, ini.toStdString());
    CapturedMessages shown;
    auto window = folder.Show();
    const std::string root = folder.dir.Root();
    QStringList expected;
    // The rows hold short names because the full texts contain the path of the temporary folder,
    // which exists only once the test runs.
    for (const QString& m : messages) {
      if (m == "banner") expected << Msg(msg::kBannerOpenError, root + "reklama.rek");
      if (m == "damaged") expected << Msg(msg::kGraphFileDamaged, root + "graph.rek");
      if (m == "format") expected << Msg(msg::kFileFormatError, root + "graph.rek");
      if (m == "intro load") expected << Msg(msg::kGraphFileLoadError, root + "graph.rek");
      // The same text as for the banner; only the path tells the two apart.
      if (m == "pictures") expected << Msg(msg::kBannerOpenError, root + "graph2.dat");
    }
    // Compares number and order as well as the texts.
    QCOMPARE(shown->Texts(), expected);
    QCOMPARE(window->isVisible(), runs);
    QCOMPARE(int(window->CurrentMode()), int(runs ? mdNoGame : mdClosing));
    // The intro runs only over a good graph.rek; the banner rotates only when it passed.
    QCOMPARE(Timer(*window)->isActive(), !messages.contains("damaged") && !messages.contains("intro load"));
    // The two can differ: with a wrong KEY or without graph2.dat the intro timer runs, yet the
    // banner is stopped because the window is closing.
    QCOMPARE(int(pnReklama(*window)->Banner().DisplayMode()), int(runs ? TReklama::kModeRotating : TReklama::kModeStopped));
  }

  void aBannerPictureThatDoesNotDecodeIsShownOnceByTheWindow() {
    // The banner only reports it; the window's strip shows it, once however often it comes round.
    const std::vector<std::string> records = {MakeReklamaRecord(1, "broken", "", "", ""),
                                              MakeReklamaRecord(1, "broken", "", "", "")};
    // Serves only to work out the KEY for these records; the window loads its own banner from the
    // file.
    TReklama key;
    for (const std::string& r : records) key.Add(r);
    Folder folder(Folder::kIntro | Folder::kPictures, "[MAIN]\r\nKEY=" + std::to_string(key.CheckValue()) + "\r\n");
    // Written after the folder is set up but before Show, since the window reads it at start-up.
    QVERIFY(WriteStringToFile(folder.dir.Path("reklama.rek"), MakeReklamaFile({{"broken", "GIF89a?"}}, records),
                              test::ShownErrors()));
    CapturedMessages shown;
    auto window = folder.Show();
    // Start-up shows record 0, and the ticks show record 1 and record 0 again. Both records name
    // the same picture, so three showings must give one message.
    pnReklama(*window)->Banner().Tick();
    pnReklama(*window)->Banner().Tick();
    QCOMPARE(shown->Texts(), QStringList{Text(msg::kStreamError)});
  }

  void profilesWithoutSettingsFile() {
    // The last argument leaves cross.ini out altogether, so the profiles come from built-in
    // defaults.
    Folder folder(Folder::kIntro | Folder::kPictures, {}, false);
    CapturedMessages shown;
    auto window = folder.Show();
    QVERIFY(shown->Texts().isEmpty());
    const TPlayer& p1 = window->PlayerProfile(1);
    const TPlayer& p2 = window->PlayerProfile(2);
    QCOMPARE(test::U(p1.Name), std::string("Игрок 1"));
    QCOMPARE(test::U(p2.Name), std::string("Игрок 2"));
    QCOMPARE(int(p1.Colour), 1);
    QCOMPARE(int(p2.Colour), 2);
    QCOMPARE(int(p1.Kind), 0);
    QCOMPARE(int(p2.Kind), 0);
    // The window is closed and destroyed before the file is read, so the values compared are the
    // final ones.
    window->close();
    window.reset();
    const IniFile written(folder.user.SettingsFile());
    QCOMPARE(test::U(written.ReadString("PLAYERS", "NAME1", "")), std::string("Игрок 1"));
    QCOMPARE(test::U(written.ReadString("PLAYERS", "NAME2", "")), std::string("Игрок 2"));
    // The default of -1 is none of the expected values, so a key that was not written cannot pass
    // for one that was.
    QCOMPARE(written.ReadInteger("PLAYERS", "COLOR1", -1), 1);
    QCOMPARE(written.ReadInteger("PLAYERS", "COLOR2", -1), 2);
    QCOMPARE(written.ReadInteger("PLAYERS", "TYPE1", -1), 0);
    // Only the presence of the key is required, whatever its value.
    QVERIFY(written.HasKey("PLAYERS", "PICT2"));
  }

  void profilesAreReadCheckedAndWrittenBack() {
    // The names go through W on the way in and test::U on the way out, so the comparisons can use
    // the source file's own encoding.
    const std::string ini = "[MAIN]\r\nTIMERGAME=0\r\n[PLAYERS]\r\nNAME1=" + W("Владимир Петров") +
                            "\r\nCOLOR1=12\r\nTYPE1=2\r\nPICT1=owl.jpg\r\nNAME2=" + W("Маша") +
                            "\r\nCOLOR2=7\r\nTYPE2=3\r\n";
    Folder folder(Folder::kIntro | Folder::kPictures, ini);
    // QFile::copy does not create folders, so pict has to exist first.
    QDir().mkpath(folder.Path("pict"));
    QFile::copy(QString::fromStdString(Built("pict/owl.jpg")), folder.Path("pict/owl.jpg"));
    CapturedMessages shown;
    auto window = folder.Show();
    const TPlayer& p1 = window->PlayerProfile(1);
    QCOMPARE(test::U(p1.Name), std::string("Владимир П"));  // the first 10 of 15 characters
    QCOMPARE(int(p1.Colour), 0);                            // 12 is no colour: white
    QCOMPARE(int(p1.Kind), 2);
    QCOMPARE(p1.PictureFile, std::string("owl.jpg"));
    // Colour 7 and kind 3 are kept as they are, in contrast to colour 12 of the first player.
    QCOMPARE(int(window->PlayerProfile(2).Colour), 7);
    QCOMPARE(int(window->PlayerProfile(2).Kind), 3);
    window->close();
    window.reset();
    QVERIFY(shown->Texts().isEmpty());
    const IniFile written(folder.user.SettingsFile());
    // The checked values are written, not the ones read: the name stays cut and colour 12 has
    // become 0.
    QCOMPARE(test::U(written.ReadString("PLAYERS", "NAME1", "")), std::string("Владимир П"));
    QCOMPARE(written.ReadString("PLAYERS", "PICT1", ""), std::string("owl.jpg"));
    QCOMPARE(written.ReadInteger("PLAYERS", "COLOR1", -1), 0);
    QCOMPARE(written.ReadInteger("PLAYERS", "TYPE2", -1), 3);
    // This value was set in the program folder's cross.ini and is now found in the user's file, so
    // settings outside the profiles are carried over too.
    QCOMPARE(written.ReadInteger("MAIN", "TIMERGAME", -1), 0);  // the rest of the file stays
  }

  void unwritableSettingsFileIsReported() {
    Folder folder(Folder::kIntro | Folder::kPictures, {}, false);
    // A folder of that name makes writing fail whatever rights the test runs with.
    QDir().mkpath(QString::fromStdString(folder.user.SettingsFile()));  // a folder where the file should be
    CapturedMessages shown;
    auto window = folder.Show();
    window->close();
    window.reset();
    // One message for the whole run, so start-up itself does not complain about the folder.
    QCOMPARE(shown->Texts(), QStringList{Msg(msg::kIniWriteError, folder.user.SettingsFile())});
  }

  void stripOpensTheRecordsAddressAndShowsItsHint() {
    Folder folder(Folder::kIntro | Folder::kPictures | Folder::kTestBanner);
    CapturedMessages shown;
    RecordingShell shell;
    // From here on addresses are recorded instead of opened, so no browser or mail program starts.
    SetShell(&shell);
    auto window = folder.Show();
    QVERIFY(shown->Texts().isEmpty());
    TReklama& banner = pnReklama(*window)->Banner();
    QCOMPARE(banner.Current(), 0);
    QStringList expected;
    int x = 10;
    // One address per record, in rotation order. The first record has a link and a mail address
    // and the link wins; the second has only mail and gets the mailto: prefix; the third has
    // neither and its click opens nothing.
    for (const QString& address : {QStringLiteral("https://wordfiesta.example/a"),
                                  QStringLiteral("mailto:x@wordfiesta.example"), QString()}) {
      QTest::mouseClick(pnReklama(*window)->pbReklama, Qt::LeftButton, {}, QPoint(10, 10));
      // The pointer goes to 15, 20 and 25 in turn, because moving to the place where it already is
      // may produce no event.
      QTest::mouseMove(pnReklama(*window)->pbReklama, QPoint(x += 5, 12));
      // The hint is stored in CP1251 and is compared after the conversion to a plain-text tooltip.
      QCOMPARE(pnReklama(*window)->pbReklama->toolTip(), PlainToolTip(FromCp1251(banner.Hint(banner.Current()))));
      if (!address.isEmpty()) expected << address;
      // Moves on to the next record by hand instead of waiting out its five seconds.
      banner.Tick();
    }
    QCOMPARE(shell.opened, expected);
    // Unhooked before the local shell object goes out of scope.
    SetShell(nullptr);
  }

  void introTilesItsBackgroundAndTakesMenuClicks() {
    Folder folder(Folder::kIntro | Folder::kPictures);
    CapturedMessages shown;
    RecordingShell shell;
    SetShell(&shell);
    auto window = folder.Show();
    Timer(*window)->stop();  // the title and menu stay off the part looked at
    TReklama intro;  // the intro pictures as the window reads them
    QVERIFY(LoadIntroPictures(intro, folder.dir.Root()));
    const QImage background = IntroImages(intro)[0];
    const QImage seen = pbShow(*window)->grab().toImage();
    // Rows of tiles overlap by one pixel.
    for (const QPoint p : {QPoint(300, 5), QPoint(230, 300), QPoint(419, 160)}) {
      // Rows repeat every height - 1 pixels. With a tile 100 high, y = 300 is in row 300 / 99 = 3,
      // at 300 - 297 = 3 within the tile. Columns repeat at the full width.
      const int row = p.y() / (background.height() - 1);
      const QPoint inTile(p.x() % background.width(), p.y() - row * (background.height() - 1));
      QCOMPARE(seen.pixelColor(p), background.pixelColor(inTile));
    }
    // The last choice takes 20 < x < 200 and 225 < y < 255. The first point is too far left, the
    // second lies in a gap and the third is on the excluded edge x = 200. The last two are inside,
    // hence two openings.
    for (const QPoint p : {QPoint(10, 240), QPoint(100, 125), QPoint(200, 240), QPoint(100, 240), QPoint(199, 226)})
      QTest::mouseClick(pbShow(*window), Qt::LeftButton, {}, p);
    QCOMPARE(shell.opened, QStringList({QString::fromUtf8(product::kWebSite), QString::fromUtf8(product::kWebSite)}));
    SetShell(nullptr);
  }

  void stripFollowsItsPanelAndShowsThePictureCentred() {
    Folder folder(Folder::kIntro | Folder::kPictures | Folder::kTestBanner);
    CapturedMessages shown;
    auto window = folder.Show();
    window->resize(900, 600);
    // Lets the layout pass the new window size on to the strip before it is measured.
    QCoreApplication::processEvents();
    const QSize strip = pnReklama(*window)->pbReklama->size();
    const TReklama& banner = pnReklama(*window)->Banner();
    QCOMPARE(banner.Rectangle(), QRect(QPoint(0, 0), strip));
    const QImage seen = pnReklama(*window)->pbReklama->grab().toImage();
    QCOMPARE(seen.size(), strip);
    QCOMPARE(seen.pixelColor(strip.width() / 2, strip.height() / 2), QColor(Qt::darkCyan));
    // The picture is 200 wide, so it reaches 100 to each side of the centre; 105 to the left is
    // just past its edge.
    QCOMPARE(seen.pixelColor(strip.width() / 2 - 105, strip.height() / 2), banner.Background());
    window->close();
    // The window is closed but not yet destroyed, so the reference to its banner still holds.
    QCOMPARE(int(banner.DisplayMode()), int(TReklama::kModeStopped));
  }
};

// The class has Q_OBJECT in a .cpp file, so the moc output must be included below for the program
// to link.
QTEST_MAIN(TestReklamaStartup)
#include "test_reklama_startup.moc"
