// The game commands of the main window: starting one- and two-player games,
// opening and saving games, finishing into the result window, the JPEG export.
// File dialogs and messages are answered from scripts; the crosswords are
// written by the crossword model's own writer.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "TestSupport.h"
#include "app/Main.h"
#include "gui/MainWindowControls.h"
#include "app/WordList.h"
#include "app/WordListModel.h"
#include "crossword/ScanwordSource.h"
#include "game/CrossGame.h"
#include "game/dialogs/ResultCheck.h"
#include "game/dialogs/TwoPlayerGame.h"
#include "platform/Clock.h"
#include "platform/FileDialogs.h"
#include "platform/ProgramFolders.h"
#include "util/Cp1251.h"
#include "util/Global.h"

using namespace wf;
using namespace wf::test::controls;
using wf::test::W;

namespace {

QString T(const char* utf8) { return QString::fromUtf8(utf8); }

// Installs scripted file dialogs for the lifetime of a test.
struct RecordedDialogs {
  RecordedDialogs() { SetFileDialogs(&dialogs); }
  ~RecordedDialogs() { SetFileDialogs(nullptr); }
  ScriptedFileDialogs dialogs;
};

// A program folder with the start-up files, an empty style file and, in its
// cross folder, a small scanword:
//   #КОТ     КОТ across, КАША down (clues at the top left)
//   #А#О     ТОК down
//   #ШОК     ШОК across
//   .А..
struct Fixture {
  Fixture() {
    SetProgramFolder(folder.Root());
    QVERIFY(test::ProvideStartupFiles(folder));
    QVERIFY(WriteStringToFile(folder.Path("default.st2"), "[SHABLON_MAIN]\r\n", test::ShownErrors()));
    QVERIFY(QDir().mkpath(QString::fromStdString(CrossFolder())));
    crossword = CrossFolder() + "/small.crg";
    ScanwordSource source;
    for (const char* row : {"#КОТ", "#А#О", "#ШОК", ".А.."}) source.grid.push_back(W(row));
    source.clues = {{W("КОТ"), W("Домашний мурлыка")},
                    {W("КАША"), W("Гречневая или манная")},
                    {W("ТОК"), W("Электрический ...")},
                    {W("ШОК"), W("Сильное потрясение")}};
    std::string error;
    QVERIFY2(WriteScanwordFile(source, crossword, error, test::ShownErrors()), error.c_str());
    window = std::make_unique<TfmMain>();
    window->show();
  }

  QString Crossword() const { return QString::fromStdString(crossword); }
  QString InCross(const char* name) const { return QString::fromStdString(CrossFolder() + "/" + name); }

  // "&1 игрок" on `path`.
  void StartOnePlayer(const QString& path) {
    files->QueueAnswer(path);
    miNewCrossword(*window)->trigger();
  }
  // Runs `action` on the modal window that `trigger` opens.
  template <typename Dialog>
  static void OnModal(const std::function<void(Dialog&)>& action, const std::function<void()>& trigger) {
    QTimer::singleShot(0, [action] {
      if (auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget())) action(*d);
    });
    trigger();
  }

  test::ScopedUserFolders user;
  test::TempFolder folder;
  test::CapturedMessages messages;
  RecordedDialogs recorded;
  ScriptedFileDialogs* files = &recorded.dialogs;
  std::string crossword;
  std::unique_ptr<TfmMain> window;
};

std::string FileBytes(const QString& path) {
  std::string bytes;
  ReadFileToString(path.toStdString(), bytes, test::ShownErrors());
  return bytes;
}

}  // namespace

class TestGameCommands : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  void dialogsCarryTheirTitlesFiltersAndFolders() {
    Fixture f;
    // Crosswords come from the shipped folder, with the user's own ones
    // offered beside it; games and pictures go to the user's documents.
    const QString cross = QString::fromStdString(CrossFolder());
    const QString documents = f.user.Home() + "/Documents/WordFiesta/";
    const QString own = f.user.Data() + "/WordFiesta/scanwords";
    // Each command cancels its dialog, but for the export's crossword and the
    // game that is then saved.
    miNewCrossword(*f.window)->trigger();
    miOpenCrossword(*f.window)->trigger();
    f.files->QueueAnswer(f.Crossword());
    miJPGExport(*f.window)->trigger();
    f.StartOnePlayer(f.Crossword());
    QCOMPARE(f.window->CurrentMode(), mdPlaying);
    miSaveCrossword(*f.window)->trigger();
    const std::vector<FileDialogRequest>& asked = f.files->Requests();
    QCOMPARE(asked.size(), std::size_t(6));
    struct Row {
      const FileDialogRequest& dialog;
      const char* title;
      const char* filter;
      const char* extension;
      QString folder;
      QStringList places;
    } rows[] = {
        {asked[0], "Новый кроссворд", "Кроссворды |*.crg", "cmg", cross, {cross, own, documents}},
        {asked[1], "Недоигранная игра", "Файлы записи|*.sve", "sve", documents, {documents, cross}},
        {asked[3], "Экспорт кроссворда", "JPG|*.jpg", "jpg", documents, {documents}},
        {asked[5], "Запись игры", "Файлы записи|*.sve", "sve", documents, {documents}},
    };
    // The export and the new game pick their crossword in the same dialog.
    QCOMPARE(asked[2].title, asked[0].title);
    QCOMPARE(asked[4].places, asked[0].places);
    for (const Row& r : rows) {
      QCOMPARE(r.dialog.title, T(r.title));
      QCOMPARE(r.dialog.filter, T(r.filter));
      QCOMPARE(r.dialog.defaultExtension, T(r.extension));
      QCOMPARE(r.dialog.initialFolder, r.folder);
      QCOMPARE(r.dialog.places, r.places);
    }
  }

  void onePlayerGameStartsOnTheChosenCrossword_data() {
    QTest::addColumn<bool>("timed");
    QTest::newRow("timed") << true;
    QTest::newRow("not timed") << false;
  }
  void onePlayerGameStartsOnTheChosenCrossword() {
    QFETCH(bool, timed);
    Fixture f;
    miTimerGame(*f.window)->setChecked(timed);
    f.window->SetScale(80);
    f.StartOnePlayer(f.Crossword());
    QCOMPARE(f.files->Requests().size(), std::size_t{1});
    QCOMPARE(f.files->Requests()[0].title, T("Новый кроссворд"));
    QCOMPARE(f.window->CurrentMode(), mdPlaying);
    TCrossGame* game = f.window->CurrentGame();
    QVERIFY(game);
    QCOMPARE(game->WordCount(), 4);
    QCOMPARE(game->TwoPlayerMode, std::uint8_t{0});
    QCOMPARE(game->TimedGame, timed);
    QCOMPARE(game->CrosswordFile, f.crossword);
    QCOMPARE(lbWords(*f.window)->RowCount(), 4);
    QCOMPARE(lbWords(*f.window)->model()->index(3, 0).data(WordListModel::kWordRole).toInt(), 3);
    QCOMPARE(f.window->CurrentViewScale(), 50);
    QCOMPARE(f.window->CurrentSelectedWord(), -1);
    QVERIFY(f.window->GameChanged());
    QVERIFY(!miTimerGame(*f.window)->isEnabled());
    QVERIFY(f.messages->Texts().isEmpty());
  }

  // Cancel in any file dialog, or a name with no file behind it, changes nothing.
  void cancelledDialogsChangeNothing_data() {
    QTest::addColumn<int>("command");  // 0 new game, 1 open, 2 export
    QTest::addColumn<QString>("answer");
    QTest::newRow("new game, cancel") << 0 << QString();
    QTest::newRow("new game, missing file") << 0 << QStringLiteral("/no/such.crg");
    QTest::newRow("open, cancel") << 1 << QString();
    QTest::newRow("export, cancel") << 2 << QString();
    QTest::newRow("export, missing file") << 2 << QStringLiteral("/no/such.crg");
  }
  void cancelledDialogsChangeNothing() {
    QFETCH(int, command);
    QFETCH(QString, answer);
    Fixture f;
    f.files->QueueAnswer(answer);
    QAction* actions[] = {miNewCrossword(*f.window), miOpenCrossword(*f.window), miJPGExport(*f.window)};
    actions[command]->trigger();
    QCOMPARE(f.files->Requests().size(), std::size_t{1});
    QCOMPARE(f.window->CurrentMode(), mdNoGame);
    QVERIFY(!f.window->CurrentGame());
    QVERIFY(f.messages->Texts().isEmpty());
  }

  // During a game: Cancel at the question, or OK and then Cancel in the file
  // dialog. The first keeps the game; the second has closed it, as asked.
  void cancelDuringAGame() {
    Fixture f;
    f.StartOnePlayer(f.Crossword());
    TCrossGame* game = f.window->CurrentGame();
    f.messages->QueueAnswer(false);  // "Закрыть текущую игру?"
    miNewCrossword(*f.window)->trigger();
    QCOMPARE(f.messages->Texts(), QStringList({T("Закрыть текущую игру?")}));
    QCOMPARE(f.files->Requests().size(), std::size_t{1});  // no dialog
    QCOMPARE(f.window->CurrentGame(), game);
    QCOMPARE(f.window->CurrentMode(), mdPlaying);

    // OK, then Cancel at "Текущая игра не сохранена. Сохранить?": closed without saving.
    f.messages->Clear();
    f.messages->QueueAnswer(true);
    f.messages->QueueAnswer(false);
    miNewCrossword(*f.window)->trigger();
    QCOMPARE(f.messages->Texts(), QStringList({T("Закрыть текущую игру?"), T("Текущая игра не сохранена. Сохранить?")}));
    QCOMPARE(f.files->Requests().size(), std::size_t{2});
    QCOMPARE(f.files->Requests()[1].title, T("Новый кроссворд"));
    QCOMPARE(f.window->CurrentMode(), mdNoGame);
    QVERIFY(!f.window->CurrentGame());
  }

  // A file the game cannot play: its message, and the intro screen stays.
  void unplayableCrosswordKeepsTheIntro_data() {
    QTest::addColumn<int>("damage");  // 0 not a crossword, 1 another kind, 2 cut short
    QTest::addColumn<QString>("message");
    QTest::newRow("not a crossword") << 0 << T("Ошибка формата файла %1");
    QTest::newRow("another kind") << 1 << T("Кроссворд %1 не является сканвордом: играть можно только в сканворды!");
    QTest::newRow("cut short") << 2 << T("Ошибка формата файла %1");
  }
  void unplayableCrosswordKeepsTheIntro() {
    QFETCH(int, damage);
    QFETCH(QString, message);
    Fixture f;
    std::string bytes = FileBytes(f.Crossword());
    if (damage == 0) bytes = "not a crossword at all";
    if (damage == 1) bytes[9] = '0' + 1;  // the kind digit after the magic
    if (damage == 2) bytes.resize(bytes.size() / 2);
    const QString path = f.InCross("bad.crg");
    QVERIFY(WriteStringToFile(path.toStdString(), bytes, test::ShownErrors()));
    f.StartOnePlayer(path);
    QCOMPARE(f.messages->Texts(), QStringList({message.arg(path)}));
    QCOMPARE(f.window->CurrentMode(), mdNoGame);
    QVERIFY(!f.window->CurrentGame());
    QVERIFY(Timer(*f.window)->isActive());  // the intro animation goes on
    QVERIFY(!QGuiApplication::overrideCursor());  // the wait cursor is gone again
  }

  // A finished game stays, with its result window, when the next one fails.
  void failedStartKeepsAFinishedGame() {
    Fixture f;
    f.StartOnePlayer(f.Crossword());
    miCloseGame(*f.window)->trigger();
    TCrossGame* finished = f.window->CurrentGame();
    QVERIFY(f.window->ResultWindow());
    const QString path = f.InCross("bad.crg");
    QVERIFY(WriteStringToFile(path.toStdString(), "junk", test::ShownErrors()));
    f.StartOnePlayer(path);
    QCOMPARE(f.window->CurrentMode(), mdFinished);
    QCOMPARE(f.window->CurrentGame(), finished);
    QVERIFY(f.window->ResultWindow());
    QVERIFY(f.window->ResultWindow()->isVisible());
  }

  void saveThenOpenRestoresTheGame() {
    Fixture f;
    miTimerGame(*f.window)->setChecked(false);
    f.StartOnePlayer(f.Crossword());
    TCrossGame* game = f.window->CurrentGame();
    game->PlaceAnswer(0, W("кот"), false, kAnswerCertain);
    game->PlaceAnswer(3, W("шух"), false, kAnswerDoubtful);
    game->HintsTaken = 2;
    const QString saved = f.InCross("game.sve");

    // The first save asks for the file, the second writes it again without asking.
    f.files->QueueAnswer(saved);
    miSaveCrossword(*f.window)->trigger();
    QCOMPARE(f.files->Requests().size(), std::size_t{2});
    QCOMPARE(f.files->Requests()[1].title, T("Запись игры"));
    QVERIFY(!f.window->GameChanged());
    QVERIFY(!miSaveCrossword(*f.window)->isEnabled());
    const std::string first = FileBytes(saved);
    QCOMPARE(first.substr(0, 10), std::string("WORDFIESTA"));
    f.window->SelectWord(1);  // any selection marks the game changed
    QVERIFY(f.window->GameChanged());
    game->PlaceAnswer(1, W("каша"), false, kAnswerCertain);
    miSaveCrossword(*f.window)->trigger();
    QCOMPARE(f.files->Requests().size(), std::size_t{2});
    QVERIFY(FileBytes(saved) != first);

    // Open it again: an unchanged game is closed after the one question.
    miTimerGame(*f.window)->setChecked(true);
    f.files->QueueAnswer(saved);
    miOpenCrossword(*f.window)->trigger();
    QCOMPARE(f.messages->Texts(), QStringList({T("Закрыть текущую игру?")}));
    QCOMPARE(f.files->Requests().back().title, T("Недоигранная игра"));
    QCOMPARE(f.window->CurrentMode(), mdPlaying);
    TCrossGame* opened = f.window->CurrentGame();
    QVERIFY(opened);
    QCOMPARE(opened->SaveFile, saved.toStdString());
    QCOMPARE(opened->Answer(0), W("кот"));
    QCOMPARE(opened->AnswerState(0), kAnswerCertain);
    QCOMPARE(opened->Answer(1), W("каша"));
    QCOMPARE(opened->Answer(3), W("шух"));
    QCOMPARE(opened->AnswerState(3), kAnswerDoubtful);
    QCOMPARE(opened->AnswerState(2), kNoAnswer);
    QCOMPARE(opened->HintsTaken, std::uint8_t{2});
    QVERIFY(!opened->TimedGame);
    QVERIFY(!miTimerGame(*f.window)->isChecked());  // ticked as the game was played
    QCOMPARE(lbWords(*f.window)->RowCount(), 4);
    QCOMPARE(f.window->CurrentViewScale(), 50);
    QVERIFY(f.messages->Texts().size() == 1);
  }

  // The seconds played are saved as they stand at the save, the time between
  // saving and opening does not count, and finishing scores the time up to now.
  void clockCarriesOverASavedGame() {
    struct InstalledClock {
      InstalledClock() { SetClock(&clock); }
      ~InstalledClock() { SetClock(nullptr); }
      FixedClock clock{QTime(10, 0)};
    } installed;
    FixedClock& clock = installed.clock;
    Fixture f;
    f.StartOnePlayer(f.Crossword());
    clock.AddSeconds(95);
    const QString saved = f.InCross("timed.sve");
    f.files->QueueAnswer(saved);
    miSaveCrossword(*f.window)->trigger();
    clock.AddSeconds(1000);
    f.files->QueueAnswer(saved);
    miOpenCrossword(*f.window)->trigger();
    QCOMPARE(f.window->CurrentGame()->ElapsedSeconds(), 95);
    clock.AddSeconds(5);
    miCloseGame(*f.window)->trigger();
    QVERIFY(f.window->ResultWindow());
    QVERIFY(f.window->ResultWindow()->reResults->toPlainText().contains(T("1 мин. 40 сек.")));
  }

  void twoPlayerGameSavesAndOpensItsPlayers() {
    Fixture f;
    f.files->QueueAnswer(f.Crossword());
    Fixture::OnModal<TfmTwoPlayerGame>(
        [](TfmTwoPlayerGame& d) {
          d.edName1->setText(T("Аня"));
          d.edName2->setText(T("Боря"));
          d.cbColor2->setCurrentIndex(5);
          d.btOk->click();
        },
        [&] { miTwoPlayerGame(*f.window)->trigger(); });
    QCOMPARE(f.window->CurrentMode(), mdPlaying);
    TCrossGame* game = f.window->CurrentGame();
    QVERIFY(game);
    QCOMPARE(game->TwoPlayerMode, std::uint8_t{1});
    QCOMPARE(game->CurrentPlayer, std::uint8_t{1});
    QCOMPARE(game->Player1.Name, W("Аня"));
    QCOMPARE(game->Player2.Name, W("Боря"));
    QCOMPARE(game->Player2.Colour, std::uint8_t{5});
    QVERIFY(f.window->IsTwoPlayerGame());
    game->PlaceAnswer(0, W("кот"), false, kAnswerCertain);  // owned by player 1
    game->Player2.TimeUsed = 77;

    const QString saved = f.InCross("duel.sve");
    f.files->QueueAnswer(saved);
    miSaveCrossword(*f.window)->trigger();
    f.files->QueueAnswer(saved);
    miOpenCrossword(*f.window)->trigger();
    TCrossGame* opened = f.window->CurrentGame();
    QVERIFY(opened);
    QCOMPARE(opened->TwoPlayerMode, std::uint8_t{1});
    QCOMPARE(opened->Player1.Name, W("Аня"));
    QCOMPARE(opened->Player2.TimeUsed, 77);
    QCOMPARE(opened->Owner(0), std::uint8_t{1});
    QVERIFY(f.window->IsTwoPlayerGame());
  }

  // Cancel in the setup dialog: no crossword is asked for, nothing starts.
  void cancelledTwoPlayerSetupStartsNothing() {
    Fixture f;
    Fixture::OnModal<TfmTwoPlayerGame>([](TfmTwoPlayerGame& d) { d.reject(); },
                                       [&] { miTwoPlayerGame(*f.window)->trigger(); });
    QVERIFY(f.files->Requests().empty());
    QCOMPARE(f.window->CurrentMode(), mdNoGame);
  }

  void damagedSavedGameKeepsTheIntro() {
    Fixture f;
    f.StartOnePlayer(f.Crossword());
    const QString saved = f.InCross("game.sve");
    f.files->QueueAnswer(saved);
    miSaveCrossword(*f.window)->trigger();
    f.window->SetMode(mdNoGame);
    std::string bytes = FileBytes(saved);
    bytes.resize(bytes.size() - 3);  // the last word record cut short
    const QString damaged = f.InCross("damaged.sve");
    QVERIFY(WriteStringToFile(damaged.toStdString(), bytes, test::ShownErrors()));
    f.files->QueueAnswer(damaged);
    miOpenCrossword(*f.window)->trigger();
    QCOMPARE(f.messages->Texts(), QStringList({T("Ошибка формата файла %1").arg(damaged)}));
    QCOMPARE(f.window->CurrentMode(), mdNoGame);
    QVERIFY(!f.window->CurrentGame());
  }

  // A save that does not happen leaves the game marked as changed, and a
  // closing question answered "save" keeps the game when nothing was saved.
  void unsavedGameStaysChanged() {
    Fixture f;
    f.StartOnePlayer(f.Crossword());
    miSaveCrossword(*f.window)->trigger();  // the save dialog is cancelled
    QVERIFY(f.window->GameChanged());
    QVERIFY(f.window->CurrentGame()->SaveFile.empty());

    f.files->QueueAnswer(QString::fromStdString(f.folder.Path("no/such/folder/game.sve")));
    miSaveCrossword(*f.window)->trigger();
    QCOMPARE(f.messages->Texts().size(), qsizetype{1});
    QVERIFY(f.messages->Texts()[0].startsWith(T("Ошибка записи в файл")));
    QVERIFY(f.window->GameChanged());
    QVERIFY(f.window->CurrentGame()->SaveFile.empty());  // the next save asks again

    f.messages->Clear();
    miNewCrossword(*f.window)->trigger();  // OK, OK to save, then the save dialog is cancelled
    QCOMPARE(f.messages->Texts(), QStringList({T("Закрыть текущую игру?"), T("Текущая игра не сохранена. Сохранить?")}));
    QCOMPARE(f.files->Requests().back().title, T("Запись игры"));
    QCOMPARE(f.window->CurrentMode(), mdPlaying);
    QVERIFY(f.window->CurrentGame());
  }

  void finishingOpensTheResultWindow() {
    Fixture f;
    f.StartOnePlayer(f.Crossword());
    f.window->CurrentGame()->PlaceAnswer(0, W("кот"), false, kAnswerCertain);
    miCloseGame(*f.window)->trigger();  // one player: no question
    QVERIFY(f.messages->Texts().isEmpty());
    QCOMPARE(f.window->CurrentMode(), mdFinished);
    TfmGameResult* result = f.window->ResultWindow();
    QVERIFY(result);
    QVERIFY(result->isVisible());
    QCOMPARE(result->pgGame->currentWidget(), result->tsSinglePlayer);
    QVERIFY(result->reResults->toPlainText().startsWith(T("Всего очков: ")));
    QVERIFY(result->reAnswers->toPlainText().toLower().startsWith(T("кот")));
    QVERIFY(!Timer(*f.window)->isActive());

    // The command again brings the same window forward.
    miCloseGame(*f.window)->trigger();
    QCOMPARE(f.window->ResultWindow(), result);
    QCOMPARE(f.window->findChildren<TfmGameResult*>().size(), qsizetype{1});

    QPointer<TfmGameResult> watched(result);
    result->close();
    QCOMPARE(f.window->CurrentMode(), mdNoGame);
    QVERIFY(!f.window->CurrentGame());
    QVERIFY(!f.window->ResultWindow());
    QTRY_VERIFY(!watched);  // the window frees itself
  }

  void finishingATwoPlayerGameAsksFirst() {
    Fixture f;
    f.files->QueueAnswer(f.Crossword());
    Fixture::OnModal<TfmTwoPlayerGame>([](TfmTwoPlayerGame& d) { d.btOk->click(); },
                                       [&] { miTwoPlayerGame(*f.window)->trigger(); });
    QVERIFY(f.window->IsTwoPlayerGame());
    f.messages->QueueAnswer(false);
    miCloseGame(*f.window)->trigger();
    QCOMPARE(f.messages->Texts(), QStringList({T("Закончить текущую игру и подсчитать очки?")}));
    QCOMPARE(f.window->CurrentMode(), mdPlaying);
    miCloseGame(*f.window)->trigger();
    QCOMPARE(f.window->CurrentMode(), mdFinished);
    TfmGameResult* result = f.window->ResultWindow();
    QVERIFY(result);
    QCOMPARE(result->pgGame->currentWidget(), result->tsTwoPlayers);
  }

  // A new game while a result window is open: the window goes, and closing it
  // can no longer end the new game.
  void newGameClosesThePreviousResultWindow() {
    Fixture f;
    f.StartOnePlayer(f.Crossword());
    miCloseGame(*f.window)->trigger();
    QPointer<TfmGameResult> old(f.window->ResultWindow());
    QVERIFY(old);
    f.StartOnePlayer(f.Crossword());  // no question in mdFinished
    QCOMPARE(f.window->CurrentMode(), mdPlaying);
    QVERIFY(!f.window->ResultWindow());
    QTRY_VERIFY(!old || !old->isVisible());
    QCOMPARE(f.window->CurrentMode(), mdPlaying);
  }

  // Closing the program with a result window open asks nothing and takes the
  // result window along.
  void closingWithTheResultWindowOpen() {
    Fixture f;
    f.StartOnePlayer(f.Crossword());
    miCloseGame(*f.window)->trigger();
    QPointer<TfmGameResult> result(f.window->ResultWindow());
    QVERIFY(result);
    QVERIFY(f.window->close());
    QVERIFY(f.messages->Texts().isEmpty());
    f.window.reset();
    QTRY_VERIFY(!result);
  }

  void jpegExportWritesAPicture() {
    Fixture f;
    const QString target = QString::fromStdString(f.folder.Path("small.jpg"));
    f.files->QueueAnswer(f.Crossword());
    f.files->QueueAnswer(target);
    miJPGExport(*f.window)->trigger();
    QCOMPARE(f.files->Requests().size(), std::size_t{2});
    QCOMPARE(f.files->Requests()[0].title, T("Новый кроссворд"));
    QCOMPARE(f.files->Requests()[1].title, T("Экспорт кроссворда"));
    QVERIFY(f.messages->Texts().isEmpty());
    const std::string jpeg = FileBytes(target);
    QVERIFY(jpeg.size() > 1000);
    QCOMPARE(jpeg.substr(0, 2), std::string("\xFF\xD8"));
    QImage picture;
    QVERIFY(picture.loadFromData(reinterpret_cast<const uchar*>(jpeg.data()), static_cast<int>(jpeg.size()), "JPG"));
    // Four cells of 100 units at 0.1 mm each, twice the display's pixels.
    QVERIFY(picture.width() > 100 && picture.width() % 2 == 0);
    QCOMPARE(f.window->CurrentMode(), mdNoGame);
  }

  void jpegExportFailures() {
    Fixture f;
    // A damaged crossword: the message, and the save dialog never opens.
    std::string bytes = FileBytes(f.Crossword());
    bytes.resize(80);
    const QString damaged = f.InCross("cut.crg");
    QVERIFY(WriteStringToFile(damaged.toStdString(), bytes, test::ShownErrors()));
    f.files->QueueAnswer(damaged);
    miJPGExport(*f.window)->trigger();
    QCOMPARE(f.files->Requests().size(), std::size_t{1});
    QVERIFY(!f.messages->Texts().isEmpty());
    QCOMPARE(f.messages->Texts().back(), T("Ошибка экспорта!"));

    // A picture that cannot be written: the file's message, then the export's.
    f.messages->Clear();
    const QString target = QString::fromStdString(f.folder.Path("no/such/folder/small.jpg"));
    f.files->QueueAnswer(f.Crossword());
    f.files->QueueAnswer(target);
    miJPGExport(*f.window)->trigger();
    QCOMPARE(f.messages->Texts(), QStringList({T("Ошибка записи в файл %1").arg(target), T("Ошибка экспорта!")}));
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(!QGuiApplication::overrideCursor());
  }
};

QTEST_MAIN(TestGameCommands)
#include "test_game_commands.moc"
