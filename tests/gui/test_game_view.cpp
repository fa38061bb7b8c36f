// The main window with a game: the crossword view and its scale, clicks on
// the grid, the word list rows, the clue panel, the status bar and the turns
// the timer drives.

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>
#include <memory>
#include <set>

#include "GameWindow.h"
#include "ImageCompare.h"
#include "TestSupport.h"
#include "app/Main.h"
#include "gui/MainWindowControls.h"
#include "app/StartupData.h"
#include "app/WordList.h"
#include "app/WordListModel.h"
#include "game/GameFixture.h"
#include "game/CrossGame.h"
#include "game/dialogs/SetWord.h"
#include "crossword/CrosswordFile.h"
#include "render/CrosswordDraw.h"
#include "render/ScanwordFixture.h"
#include "platform/Clock.h"
#include "platform/FileDialogs.h"
#include "platform/PaintBox.h"
#include "platform/ProgramFolders.h"
#include "platform/Shell.h"
#include "util/Random.h"

using namespace wf;
using namespace wf::test::controls;
using wf::test::CapturedMessages;
using wf::test::GameWindow;
using wf::test::TempFolder;
using wf::test::W;

namespace {

QString T(const char* utf8) { return QString::fromUtf8(utf8); }

// Two rows of eleven letters after a clue cell each: wider than the view at 50 %.
std::vector<std::string> WideGrid() { return {"#абвгдежзик", "#лмнопрстуф"}; }
std::vector<wf::test::Arrow> WideGridArrows() { return {{1, 0, 3u << 3}, {1, 1, 3u << 3}}; }

// The word list as painted, once its rows are laid out.
QImage ListImage(TfmMain& w) {
  QCoreApplication::processEvents();
  return lbWords(w)->viewport()->grab().toImage();
}

// The colours a word list row shows, read back from the painted list:
// "blue", "yellow", "red", "black" for pixels clearly of that colour.
std::set<QString> RowColours(TfmMain& w, int row, int fromX = 0) {
  const QImage image = ListImage(w);
  const QRect rect = lbWords(w)->RowRect(row);
  std::set<QString> found;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left() + fromX; x <= rect.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      const int r = c.red(), g = c.green(), b = c.blue();
      if (b > 200 && r < 60 && g < 60) found.insert("blue");
      if (r > 200 && g > 200 && b < 60) found.insert("yellow");
      if (r > 200 && g < 60 && b < 60) found.insert("red");
      if (r < 50 && g < 50 && b < 50) found.insert("black");
    }
  return found;
}

bool IsBackground(const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; }

// Starts a game on a lattice scanword of the given size (every word clued).
TCrossGame& BeginLattice(GameWindow& f, int width, int height) {
  const std::string path = f.folder.Path("lattice.crg");
  if (!WriteCrosswordFile(*wf::test::MakeLatticeScanword(width, height), path, test::ShownErrors())) qFatal("crossword not written");
  auto game = std::make_unique<TCrossGame>();
  if (!game->StartGame(path, f.pictures, wf::test::AskThroughMessages(), test::ShownErrors())) qFatal("game not started");
  f.window->BeginGame(std::move(game));
  return *f.window->CurrentGame();
}

// The view as it was drawn from the whole crossword recorded once: that
// picture stretched to the scale into an image, the image at the scroll
// position, the selected word's tint over it, every letter drawn afresh.
QImage WholePictureView(TfmMain& w, const TCrossGame& g, TPicture& picture) {
  if (picture.IsEmpty()) DrawCrossword(*g.Crossword, picture);
  const double s = w.CurrentViewScale() / 100.0;
  const QPoint at(-30 * sbHor(w)->value(), -30 * sbVer(w)->value());
  const QSize size(static_cast<int>(std::nearbyint(picture.Width() * s)), static_cast<int>(std::nearbyint(picture.Height() * s)));
  QImage whole(size, QImage::Format_RGB32);
  whole.fill(Qt::white);
  const auto smooth = QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;
  {
    QPainter painter(&whole);
    painter.setRenderHints(smooth);
    picture.Draw(painter, QRectF(QPointF(0, 0), size));
  }
  QImage view(pbShow(w)->size(), QImage::Format_RGB32);
  view.fill(w.palette().color(QPalette::Button));
  QPainter painter(&view);
  painter.setRenderHints(smooth);
  painter.drawImage(at, whole);
  const double cell = g.Crossword->Template().CellWidth() * s;
  for (int index : g.WordCells(w.CurrentSelectedWord()))
    painter.fillRect(QRectF(at.x() + index / kGridSide * cell, at.y() + index % kGridSide * cell, cell, cell),
                     QColor(0, 0, 128, 38));
  g.PaintLetters(painter, QRectF(at, QSizeF(g.Crossword->Width() * cell, g.Crossword->Height() * cell)),
                 w.CurrentSelectedWord(), 11);
  return view;
}

// `view` with the cell cursor's square blanked out: the cursor is drawn over
// the picture and compared elsewhere.
QImage WithoutCursor(const QImage& view, TfmMain& w, const TCrossGame& g) {
  QImage out = view.convertToFormat(QImage::Format_RGB32);
  const QPoint c = pnCrossword(w)->CursorCell();
  if (c.x() < 0) return out;
  const double cell = g.Crossword->Template().CellWidth() * w.CurrentViewScale() / 100.0;
  const QPointF at(c.x() * cell - 30 * sbHor(w)->value(), c.y() * cell - 30 * sbVer(w)->value());
  QPainter(&out).fillRect(QRectF(at, QSizeF(cell, cell)).adjusted(-3, -3, 3, 3), Qt::magenta);
  return out;
}


}  // namespace

class TestGameView : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  // The intro screen: the start menu slides in from x = -195 to x = 5 and
  // rests at x = 0; it is not drawn before frame 29.
  void introFrames() {
    GameWindow f;
    TfmMain& w = *f.window;
    // From frame 0, with only the test's ticks: ending a game starts the intro again.
    f.BeginSmall();
    w.SetMode(mdNoGame);
    Timer(w)->stop();
    TReklama intro;  // the program's intro pictures, as the window reads them
    QVERIFY(LoadIntroPictures(intro, ProgramFolder()));
    const std::vector<QImage> pictures = IntroImages(intro);
    QCOMPARE(int(pictures.size()), 3);
    const QImage& menu = pictures[2];
    // An opaque pixel near its right edge, on screen at every place.
    QPoint inMenu(-1, -1);
    for (int y = 0; y < menu.height() && inMenu.x() < 0; ++y)
      for (int x = menu.width() - 1; x >= 195 && inMenu.x() < 0; --x)
        if (menu.pixelColor(x, y).alpha() == 255) inMenu = QPoint(x, y);
    QVERIFY(inMenu.x() >= 195);
    const auto menuAt = [&](int x) {
      return pnCrossword(w)->RenderedView().pixelColor(x + inMenu.x(), 90 + inMenu.y()) == menu.pixelColor(inMenu);
    };
    QVERIFY(!menuAt(-195) && !menuAt(0));  // frame 0
    int frame = 0;
    const auto advanceTo = [&](int n) {
      for (; frame < n; ++frame) f.Tick();
    };
    advanceTo(29);
    QVERIFY(menuAt(-195));
    advanceTo(69);
    QVERIFY(menuAt(5));
    advanceTo(70);
    QVERIFY(menuAt(0));
  }

  // The intro's choices lie at x 21..199; y 91..119 starts a one-player game,
  // 181..209 opens a saved one, 226..254 the web site.
  void introClicks() {
    GameWindow f;
    ScriptedFileDialogs dialogs;  // every dialog cancelled
    SetFileDialogs(&dialogs);
    RecordingShell shell;
    SetShell(&shell);
    const auto titles = [&] {
      QStringList t;
      for (const FileDialogRequest& r : dialogs.Requests()) t << r.title;
      return t;
    };
    f.ClickAt(10, 100);
    f.ClickAt(100, 125);
    f.ClickAt(200, 100);
    QCOMPARE(titles(), QStringList());
    f.ClickAt(100, 100);
    QCOMPARE(titles(), QStringList{T("Новый кроссворд")});
    f.ClickAt(21, 195);
    QCOMPARE(titles(), (QStringList{T("Новый кроссворд"), T("Недоигранная игра")}));
    QVERIFY(shell.opened.isEmpty());
    f.ClickAt(199, 240);
    QCOMPARE(shell.opened.size(), 1);
    SetShell(nullptr);
    SetFileDialogs(nullptr);
  }

  // Every choice of a row reaches the window exactly once, also a second
  // press on the highlighted row; emptying the list is no choice.
  void wordListChoices() {
    GameWindow f;
    f.BeginSmall();
    WordList& list = *lbWords(*f.window);
    int chosen = 0;
    list.onChoose = [&] { ++chosen; };
    QCoreApplication::processEvents();
    auto press = [&](int row) { QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.RowRect(row).center()); };
    press(1);
    QCOMPARE(chosen, 1);
    press(1);
    QCOMPARE(chosen, 2);
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(list.CurrentRow(), 2);
    QCOMPARE(chosen, 3);
    f.window->SetMode(mdNoGame);
    QCOMPARE(list.RowCount(), 0);
    QCOMPARE(chosen, 3);
  }

  void beginGame() {
    GameWindow f;
    TfmMain& w = *f.window;
    f.window->SetScale(80);  // a new game starts at 50 % whatever the scale before
    TCrossGame& g = f.BeginSmall();
    QCOMPARE(int(w.CurrentMode()), int(mdPlaying));
    QCOMPARE(lbWords(w)->RowCount(), 8);
    QCOMPARE(lbWords(w)->model()->index(7, 0).data(WordListModel::kWordRole).toInt(), 7);
    QCOMPARE(w.CurrentViewScale(), 50);
    QCOMPARE(w.StatusText(2), QStringLiteral("50%"));
    QCOMPARE(w.StatusText(0), T("Слов: 0/0/8"));
    QCOMPARE(w.StatusText(3), T("Ожидаемое число очков: 0"));
    QCOMPARE(w.CurrentSelectedWord(), -1);
    QVERIFY(w.GameChanged());
    QVERIFY(fmSetWord(w)->isVisible());
    QCOMPARE(fmSetWord(w)->ShownWord(), -1);
    // The grid is drawn at half its size from the top left corner.
    const QImage& view = pnCrossword(w)->RenderedView();
    QCOMPARE(view.size(), pbShow(w)->size());
    const int side = static_cast<int>(std::lround(g.GridScene.Size().width() * 0.5));
    QVERIFY(!IsBackground(view.pixelColor(side / 8, side / 8)));   // the clue cell is grey
    QVERIFY(IsBackground(view.pixelColor(side * 5 / 8, side * 5 / 8)));  // a letter cell is white
    QCOMPARE(view.pixelColor(side + 5, 5), w.palette().color(QPalette::Button));  // right of the grid

    // A second game replaces the first, shown from its top left corner.
    f.Begin(WideGrid(), WideGridArrows());
    sbHor(w)->setValue(3);
    TCrossGame& third = f.Begin(WideGrid(), WideGridArrows());
    QCOMPARE(sbHor(w)->value(), 0);
    QCOMPARE(lbWords(w)->RowCount(), third.WordCount());
    w.SetMode(mdNoGame);
    QVERIFY(!fmSetWord(w)->isVisible());
    QCOMPARE(w.CurrentGame(), nullptr);
    QCOMPARE(lbWords(w)->RowCount(), 0);
  }

  // Word numbers of the small grid: 0 across (1,0), 1 down (1,0), 4 across
  // (0,1), 5 down (0,1); (1,1) lies in words 4 and 1.
  void clickOnGrid_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("keys");
    QTest::addColumn<int>("answered");  // word answered before the click, -1 none
    QTest::addColumn<int>("expected");
    const int ctrl = Qt::ControlModifier, alt = Qt::AltModifier;
    QTest::newRow("crossing, plain: the unanswered down word") << 1 << 1 << 0 << -1 << 1;
    QTest::newRow("crossing, plain, down answered: across") << 1 << 1 << 0 << 1 << 4;
    QTest::newRow("crossing, Ctrl: across") << 1 << 1 << ctrl << -1 << 4;
    QTest::newRow("crossing, Alt: down") << 1 << 1 << alt << 1 << 1;
    QTest::newRow("crossing, Ctrl+Alt: Alt decides") << 1 << 1 << (ctrl | alt) << -1 << 1;
    QTest::newRow("crossing, Shift as Alt") << 1 << 1 << int(Qt::ShiftModifier) << 1 << 1;
    QTest::newRow("first cell of two words, Ctrl") << 0 << 1 << ctrl << -1 << 4;
    QTest::newRow("clue cell: its first word") << 0 << 0 << 0 << -1 << 0;
    QTest::newRow("right of the grid") << 5 << 1 << 0 << -1 << -1;
    QTest::newRow("below the grid") << 1 << 6 << 0 << -1 << -1;
  }
  void clickOnGrid() {
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(int, keys);
    QFETCH(int, answered);
    QFETCH(int, expected);
    GameWindow f;
    TCrossGame& g = f.BeginSmall();
    TfmMain& w = *f.window;
    if (answered >= 0) g.PlaceAnswer(answered, g.CorrectAnswer(answered), false, kAnswerCertain);
    lbWords(w)->SetCurrentRow(3);  // chosen in the list first
    QCOMPARE(w.CurrentSelectedWord(), 3);
    f.ClickCell(col, row, Qt::KeyboardModifiers(keys));
    QCOMPARE(w.CurrentSelectedWord(), expected);
    // The list follows a chosen word and keeps its last row for none.
    QCOMPARE(lbWords(w)->CurrentRow(), expected >= 0 ? expected : 3);
    QCOMPARE(fmSetWord(w)->ShownWord(), expected);
  }

  // The clue panel shows the selected word's clue and empties for none.
  void cluePanel() {
    GameWindow f;
    f.BeginSmall();
    TfmMain& w = *f.window;
    const auto drawn = [&] {
      const QImage panel = pbOprInfo(w)->grab().toImage();
      int dark = 0;
      for (int y = 0; y < panel.height(); ++y)
        for (int x = 0; x < panel.width(); ++x) dark += panel.pixelColor(x, y).lightness() < 100;
      return dark;
    };
    QCOMPARE(drawn(), 0);
    f.ClickCell(1, 1);
    QVERIFY(drawn() > 20);  // "clue 1" in the clue cell's look
    f.ClickCell(7, 1);
    QCOMPARE(w.CurrentSelectedWord(), -1);
    QCOMPARE(drawn(), 0);
  }

  // Scrolled two steps to the right, a click at x = 10 hits what lies under
  // x = 70 of the unscrolled picture.
  void scrolledClick() {
    GameWindow f;
    f.Begin(WideGrid(), WideGridArrows());
    TfmMain& w = *f.window;
    QVERIFY(sbHor(w)->isEnabled());
    const int y = static_cast<int>(1.5 * f.CellPixels());
    f.ClickAt(70, y);
    const int under70 = w.CurrentSelectedWord();
    f.ClickAt(10, y);
    const int under10 = w.CurrentSelectedWord();
    QVERIFY(under70 >= 0 && under10 != under70);
    sbHor(w)->setValue(2);
    f.ClickAt(10, y);
    QCOMPARE(w.CurrentSelectedWord(), under70);
  }

  // A grid whose first column holds no used cell is drawn from its second
  // column: clicks and letters follow the picture, not the file's columns.
  void unusedFirstColumn() {
    GameWindow f;
    TCrossGame& g = f.Begin({"#слово", "#.###."}, {});
    TfmMain& w = *f.window;
    f.ClickAt(25, 25, Qt::ControlModifier);  // the first cell in the picture
    QCOMPARE(w.CurrentSelectedWord(), 0);
    QCOMPARE(g.Crossword->Words.X(0), 1);
    g.PlaceAnswer(0, g.CorrectAnswer(0), false, kAnswerCertain);
    w.RedrawGame();
    const QImage& view = pnCrossword(w)->RenderedView();
    int dark = 0;  // the black letter in the middle of the cell
    for (int y = 15; y < 35; ++y)
      for (int x = 15; x < 35; ++x) dark += view.pixelColor(x, y).lightness() < 80;
    QVERIFY(dark > 10);
  }

  // Choosing a word in the list brings its start, or its clue block, into
  // view; a start that is visible already leaves the view alone.
  void listChoiceScrollsToWord() {
    GameWindow f;
    f.Begin(WideGrid(), WideGridArrows());
    TfmMain& w = *f.window;
    w.SetScale(100);
    QCOMPARE(lbWords(w)->model()->index(10, 0).data(WordListModel::kWordRole).toInt(), 10);  // down from (10, 0)
    const int max = sbHor(w)->maximum();
    QVERIFY(1000 / 30 > max);
    lbWords(w)->SetCurrentRow(10);
    QCOMPARE(w.CurrentSelectedWord(), 10);
    QCOMPARE(sbHor(w)->value(), max);
    lbWords(w)->SetCurrentRow(2);  // starts at x = 200, left of the view
    QCOMPARE(sbHor(w)->value(), 200 / 30);
    lbWords(w)->SetCurrentRow(3);  // x = 300 is visible
    QCOMPARE(sbHor(w)->value(), 200 / 30);
    lbWords(w)->SetCurrentRow(0);  // starts at x = 100; its clue cell at x = 0
    QCOMPARE(sbHor(w)->value(), 0);
  }

  // The wheel scrolls the view, sideways with Shift; with Ctrl it zooms.
  void wheelOverView() {
    GameWindow f;
    f.Begin(WideGrid(), WideGridArrows());
    TfmMain& w = *f.window;
    const auto turn = [&](int notches, Qt::KeyboardModifiers keys) {
      const QPointF at(50, 50);
      QWheelEvent wheel(at, pbShow(w)->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, keys,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(pbShow(w), &wheel);
    };
    turn(-2, Qt::ShiftModifier);
    QCOMPARE(sbHor(w)->value(), 2);
    turn(1, Qt::ShiftModifier);
    QCOMPARE(sbHor(w)->value(), 1);
    turn(1, Qt::ControlModifier);
    QCOMPARE(w.CurrentViewScale(), 55);
    turn(-3, Qt::ControlModifier);
    QCOMPARE(w.CurrentViewScale(), 40);
  }

  // The menu's keys work while the word entry dialog has the focus.
  void menuKeysFromEntryDialog() {
    GameWindow f;
    f.BeginSmall();
    TfmMain& w = *f.window;
    f.ClickCell(1, 1);
    QApplication::setActiveWindow(fmSetWord(w));
    fmSetWord(w)->edWord->setFocus();
    QTRY_VERIFY(fmSetWord(w)->isActiveWindow());
    QTest::keyClick(fmSetWord(w)->edWord, Qt::Key_F7);
    QCOMPARE(w.CurrentViewScale(), 55);
  }

  void scaleStepsAndLimits() {
    GameWindow f;
    TCrossGame& g = f.Begin(WideGrid(), WideGridArrows());
    TfmMain& w = *f.window;
    for (int i = 0; i < 12; ++i) miScalePlus(w)->trigger();
    QCOMPARE(w.CurrentViewScale(), 100);
    QCOMPARE(w.StatusText(2), QStringLiteral("100%"));
    QVERIFY(!miScalePlus(w)->isEnabled());
    QVERIFY(miScaleMinus(w)->isEnabled());
    // Going down keeps the position unless the new Max is smaller.
    const int maxAt100 = sbHor(w)->maximum();
    sbHor(w)->setValue(1);
    miScaleMinus(w)->trigger();
    QCOMPARE(w.CurrentViewScale(), 95);
    QCOMPARE(sbHor(w)->value(), 1);
    miScaleNormal(w)->trigger();
    sbHor(w)->setValue(maxAt100);
    miScaleMinus(w)->trigger();
    QVERIFY(sbHor(w)->maximum() < maxAt100);
    QCOMPARE(sbHor(w)->value(), sbHor(w)->maximum());
    for (int i = 0; i < 20; ++i) miScaleMinus(w)->trigger();
    QCOMPARE(w.CurrentViewScale(), 20);
    QVERIFY(!miScaleMinus(w)->isEnabled());
    // Narrower than the view: no scrolling, the picture at the left edge.
    QVERIFY(!sbHor(w)->isEnabled());
    QCOMPARE(sbHor(w)->maximum(), 0);
    QCOMPARE(sbHor(w)->value(), 0);
    miScaleNormal(w)->trigger();
    QCOMPARE(w.CurrentViewScale(), 100);
    // A picture exactly 30 pixels wider than the view has two scroll steps.
    const int width = static_cast<int>(std::lround(g.GridScene.Size().width()));
    w.resize(w.width() + (width - 30) - pbShow(w)->width(), w.height());
    QTRY_COMPARE(pbShow(w)->width(), width - 30);
    QCOMPARE(sbHor(w)->maximum(), 2);
  }

  // The view draws only what it shows, from tiles and cached letters, and
  // after a scroll step only what came into sight: at every scale it shows
  // what the whole recorded picture with every letter drawn afresh shows.
  // Certain letters and the grid match to the level. The dark edges of
  // doubtful letters, laid on from their own images, may differ by up to 3
  // levels in a few pixels: where an outline point falls exactly halfway
  // between two of the painter's 1/64 pixel steps (at 35 % and 65 %), the
  // whole drawing rounds it either way by the floating-point noise of that
  // cell's position, which one image made per letter cannot follow.
  void sameAsTheWholePicture() {
    GameWindow f;
    TCrossGame& g = BeginLattice(f, 23, 19);
    TfmMain& w = *f.window;
    TPicture picture;
    for (bool doubtful : {false, true}) {
      for (int i = 0; i < g.WordCount(); i += 3)
        g.PlaceAnswer(i, g.CorrectAnswer(i), false, doubtful && i % 2 ? kAnswerDoubtful : kAnswerCertain);
      w.RedrawGame();
      w.SelectWord(7);
      const int allowed = doubtful ? 3 : 1;
      for (int scale : {20, 35, 50, 65, 80, 100}) {
        const QString where = QString("scale %1, doubtful letters %2").arg(scale).arg(doubtful);
        w.SetScale(scale);
        sbHor(w)->setValue(sbHor(w)->maximum() / 2);
        sbVer(w)->setValue(sbVer(w)->maximum() / 2);
        QVERIFY2(wf::test::LargestChannelDifference(WithoutCursor(pnCrossword(w)->RenderedView(), w, g),
                                                    WithoutCursor(WholePictureView(w, g, picture), w, g)) <= allowed, qPrintable(where));
        sbHor(w)->setValue(sbHor(w)->value() + 1);  // one step: what stays in sight is moved
        sbVer(w)->setValue(sbVer(w)->value() - 1);
        QVERIFY2(wf::test::LargestChannelDifference(WithoutCursor(pnCrossword(w)->RenderedView(), w, g),
                                                    WithoutCursor(WholePictureView(w, g, picture), w, g)) <= allowed,
                 qPrintable(where + ", scrolled"));
      }
    }
  }

  // A 200 x 200 grid is wider than any single picture may be: scrolled to
  // its bottom right corner, the view still shows the grid's last cells and
  // its edge, at the largest and the smallest scale.
  void bottomRightCornerOfTheLargestGrid() {
    GameWindow f;
    TCrossGame& g = BeginLattice(f, 200, 200);
    TfmMain& w = *f.window;
    g.SetCertainLetter(199, 199, W("ж").front());  // the letter of the last cell
    w.RedrawGame();
    for (int scale : {100, 20}) {
      w.SetScale(scale);
      sbHor(w)->setValue(sbHor(w)->maximum());
      sbVer(w)->setValue(sbVer(w)->maximum());
      const QImage& view = pnCrossword(w)->RenderedView();
      const double cell = g.Crossword->Template().CellWidth() * scale / 100.0;
      // The picture ends between 1 and 30 pixels before the view's right and bottom edges.
      const QSize size = g.GridScene.Size() * (scale / 100.0);
      const int right = size.width() - 30 * sbHor(w)->value();
      const int bottom = size.height() - 30 * sbVer(w)->value();
      QVERIFY2(right > 0 && right < view.width(), qPrintable(QString::number(right)));
      QVERIFY(bottom > 0 && bottom < view.height());
      QCOMPARE(view.pixelColor(right, bottom - 5), w.palette().color(QPalette::Button));
      bool edge = false;  // the grid's outer line
      for (int x = right - 4; x < right; ++x) edge = edge || view.pixelColor(x, bottom - static_cast<int>(cell / 2)).lightness() < 100;
      QVERIFY(edge);
      // The last cell's letter: dark pixels inside the bottom right cell.
      int dark = 0;
      const int x0 = right - static_cast<int>(cell), y0 = bottom - static_cast<int>(cell);
      for (int y = y0 + static_cast<int>(cell / 4); y < bottom - static_cast<int>(cell / 4); ++y)
        for (int x = x0 + static_cast<int>(cell / 4); x < right - static_cast<int>(cell / 4); ++x)
          dark += view.pixelColor(x, y).lightness() < 90;
      QVERIFY2(dark > 0, qPrintable(QString::number(scale)));
      // A click there chooses a word of that cell.
      QTest::mouseClick(pbShow(w), Qt::LeftButton, {}, QPoint(right - static_cast<int>(cell / 2), bottom - static_cast<int>(cell / 2)));
      QVERIFY(w.CurrentSelectedWord() >= 0);
      const std::vector<int>& cells = g.WordCells(w.CurrentSelectedWord());
      QVERIFY(std::find(cells.begin(), cells.end(), 199 * kGridSide + 199) != cells.end());
    }
  }

  // At the smallest scale a cell is 20 pixels: its letter is still about
  // half as high, not the fifth of a cell that scaling alone would leave.
  void lettersReadableAtSmallScale() {
    GameWindow f;
    TCrossGame& g = f.BeginSmall();
    TfmMain& w = *f.window;
    g.PlaceAnswer(0, g.CorrectAnswer(0), false, kAnswerCertain);  // "кот" from (1, 0)
    w.SetScale(20);
    const QImage& view = pnCrossword(w)->RenderedView();
    int top = 20, bottom = -1;
    for (int y = 2; y < 18; ++y)
      for (int x = 22; x < 38; ++x)
        if (view.pixelColor(x, y).lightness() < 90) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    QVERIFY2(bottom - top + 1 >= 7, qPrintable(QString::number(bottom - top + 1)));
  }

  // Rows over the small grid after "кот" certain (0), "мнаа" doubtful (7) and
  // "жлен" certain (1), which disagrees with "кот" in its first cell.
  void wordListRows_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("colours");
    QTest::newRow("certain, one cell in conflict") << 0 << QStringList{"blue", "red"};
    QTest::newRow("certain, conflict") << 1 << QStringList{"blue", "red"};
    QTest::newRow("doubtful answer") << 7 << QStringList{"yellow"};
    QTest::newRow("unanswered: crossing letters and ?") << 3 << QStringList{"black", "blue", "yellow"};
    QTest::newRow("unanswered, one doubtful crossing letter") << 5 << QStringList{"black", "yellow"};
  }
  void wordListRows() {
    QFETCH(int, row);
    QFETCH(QStringList, colours);
    GameWindow f;
    TCrossGame& g = f.BeginSmall();
    g.PlaceAnswer(0, W("кот"), false, kAnswerCertain);
    g.PlaceAnswer(7, W("мнаа"), false, kAnswerDoubtful);
    g.PlaceAnswer(1, W("жлен"), false, kAnswerCertain);
    f.window->RedrawGame();
    const std::set<QString> found = RowColours(*f.window, row);
    QCOMPARE(QStringList(found.begin(), found.end()), colours);
  }

  // A word of five cells nobody answered shows five black "?".
  void emptyWordShowsQuestionMarks() {
    GameWindow f;
    f.Begin({"#слово", "#.###."}, {});
    const std::set<QString> found = RowColours(*f.window, 0);
    QCOMPARE(QStringList(found.begin(), found.end()), QStringList{"black"});
  }

  // Two players: the owner's colour in a circle before the letters, an empty
  // circle for a word nobody answered; the mark of a word completed from
  // crossing letters.
  void ownersAndCompletedMark() {
    GameWindow f;
    TCrossGame& g = f.Begin(wf::test::SmallGrid(), wf::test::SmallGridArrows(), [](TCrossGame& game) {
      game.TwoPlayerMode = 1;
      game.Player1.SetColour(2);
      game.Player2.SetColour(5);
      game.CurrentPlayer = 2;
    });
    TfmMain& w = *f.window;
    f.messages->SetDefaultAnswer(false);  // the crossword may become full
    for (int word : {4, 6, 7, 0}) g.PlaceAnswer(word, g.CorrectAnswer(word), false, kAnswerCertain);
    QVERIFY(g.AutoFilled(1));  // "клен" from the four crossing words
    g.ClearAnswer(2);
    w.RedrawGame();
    const QImage image = ListImage(w);
    const auto circleCentre = [&](int row) {
      const QRect r = lbWords(w)->RowRect(row);
      return image.pixelColor(r.left() + r.height() / 2 - 1, r.top() + r.height() / 2);
    };
    QCOMPARE(circleCentre(0), QColor(255, 0, 0));  // player 2 has colour 5
    QCOMPARE(circleCentre(2), w.palette().color(QPalette::Button));  // nobody's
    const QRect autoRow = lbWords(w)->RowRect(1);
    QCOMPARE(image.pixelColor(autoRow.left() + autoRow.height() - 2 + 1, autoRow.top() + 8), QColor(0, 0, 255));
  }

  void statusBar() {
    GameWindow f;
    TCrossGame& g = f.BeginSmall();
    TfmMain& w = *f.window;
    for (int i : {0, 2, 4}) g.SetAnswerState(i, kAnswerCertain);
    for (int i : {5, 6}) g.SetAnswerState(i, kAnswerDoubtful);
    g.HintsTaken = 1;
    w.RedrawGame();
    QCOMPARE(w.StatusText(0), T("Слов: 3/2/8"));
    QCOMPARE(w.StatusText(3), T("Ожидаемое число очков: -20"));
    // The clock of a one-player game counts from the start of this run.
    g.SavedSeconds = 600;
    f.clock.AddSeconds(3125);
    f.Tick();
    QCOMPARE(w.StatusText(1), T("Прошло 62 мин. 5 сек"));
    QCOMPARE(g.RunSeconds, 3125);
    // After the game the selected word's correct answer.
    w.SetMode(mdFinished);
    f.ClickCell(1, 0, Qt::ControlModifier);
    QCOMPARE(w.CurrentSelectedWord(), 0);
    QCOMPARE(w.StatusText(3), T("Правильный ответ кот"));
    QVERIFY(!fmSetWord(w)->isVisible());
  }

  // Asked once when every word has an answer; declined, not again until a
  // word is cleared.
  void fullCrosswordQuestion() {
    GameWindow f;
    TCrossGame& g = f.BeginSmall();
    TfmMain& w = *f.window;
    for (int i = 0; i < 7; ++i) g.SetAnswerState(i, kAnswerCertain);
    w.RedrawGame();
    QVERIFY(f.messages->Texts().isEmpty());
    g.SetAnswerState(7, kAnswerDoubtful);
    f.messages->QueueAnswer(false);
    w.RedrawGame();
    const QStringList asked{T("Кроссворд заполнен полностью! Желаете закончить игру?")};
    QCOMPARE(f.messages->Texts(), asked);
    w.RedrawGame();
    QCOMPARE(f.messages->Texts(), asked);
    w.AllowFinishQuestion();
    f.messages->QueueAnswer(false);
    w.RedrawGame();
    QCOMPARE(f.messages->Texts().size(), 2);
    QCOMPARE(int(w.CurrentMode()), int(mdPlaying));
    // OK finishes the game without asking again.
    w.AllowFinishQuestion();
    f.messages->QueueAnswer(true);
    w.RedrawGame();
    QCOMPARE(f.messages->Texts().size(), 3);
    QCOMPARE(int(w.CurrentMode()), int(mdFinished));
  }

  // A game whose words all have answers asks at once; finished on OK, the
  // entry dialog stays hidden and the list is filled all the same.
  void fullGameBegun() {
    GameWindow f;
    const std::string path = f.folder.Path("full.crg");
    QVERIFY(wf::test::WriteScanword(path, wf::test::SmallGrid(), wf::test::SmallGridArrows()));
    auto game = std::make_unique<TCrossGame>();
    QVERIFY(game->StartGame(path, f.pictures, wf::test::AskThroughMessages(), test::ShownErrors()));
    for (int i = 0; i < game->WordCount(); ++i) game->PlaceAnswer(i, game->CorrectAnswer(i), false, kAnswerCertain);
    f.messages->QueueAnswer(true);
    TfmMain& w = *f.window;
    w.BeginGame(std::move(game));
    QCOMPARE(f.messages->Texts(), QStringList{T("Кроссворд заполнен полностью! Желаете закончить игру?")});
    QCOMPARE(int(w.CurrentMode()), int(mdFinished));
    QVERIFY(!fmSetWord(w)->isVisible());
    QCOMPARE(lbWords(w)->RowCount(), 8);
    QCOMPARE(w.StatusText(2), QStringLiteral("50%"));
  }

  // Two persons keep a scale each; the view follows the player on turn.
  void eachPersonKeepsScale() {
    GameWindow f;
    TCrossGame& g = f.Begin(wf::test::SmallGrid(), wf::test::SmallGridArrows(), [](TCrossGame& game) {
      game.TwoPlayerMode = 1;
      game.Player2.SetColour(5);
      game.CurrentPlayer = 1;
    });
    TfmMain& w = *f.window;
    w.SetScale(70);
    QCOMPARE(g.Player1.Scale, 70);
    QCOMPARE(g.Player2.Scale, 50);
    miChangePlayer(w)->trigger();
    QCOMPARE(w.CurrentViewScale(), 50);
    QCOMPARE(w.StatusText(2), QStringLiteral("50%"));
    miChangePlayer(w)->trigger();
    QCOMPARE(w.CurrentViewScale(), 70);
  }

  // A person answers through the entry dialog, which passes the turn
  // through the window; the computer answers on the next tick.
  void personThenComputer() {
    GameWindow f;
    SeedRandom(3);
    TCrossGame& g = f.Begin(wf::test::SmallGrid(), wf::test::SmallGridArrows(), [](TCrossGame& game) {
      game.TwoPlayerMode = 1;
      game.Player2.Kind = kStrongComputer;
      game.Player1.SetColour(2);
      game.Player2.SetColour(5);
      game.CurrentPlayer = 1;
    });
    TfmMain& w = *f.window;
    TfmSetWord& entry = *fmSetWord(w);
    f.ClickCell(1, 1, Qt::ControlModifier);
    QCOMPARE(entry.ShownWord(), 4);
    QVERIFY(entry.edWord->isEnabled());
    entry.edWord->setText(T("Слон"));
    entry.btOkClick();
    QCOMPARE(g.Owner(4), 1);
    QCOMPARE(g.CurrentPlayer, 2);
    f.Tick();
    QCOMPARE(g.CurrentPlayer, 1);
    const int taken = w.CurrentSelectedWord();
    QVERIFY(taken != 4 && g.Owner(taken) == 2);
    QCOMPARE(entry.ShownWord(), taken);
    QVERIFY(!entry.edWord->isEnabled());  // the other player's word
    // Player 1's estimate: one certain word of four letters.
    QCOMPARE(w.StatusText(3), T("Ожидаемое число очков: 24"));
  }

  // A person against the strong computer: the pass command, then the
  // computer's move on the next tick, with the clock fixed and the seed set.
  void computerTurn() {
    GameWindow f;
    SeedRandom(11);
    TCrossGame& g = f.Begin(wf::test::SmallGrid(), wf::test::SmallGridArrows(), [](TCrossGame& game) {
      game.TwoPlayerMode = 1;
      game.Player2.Kind = kStrongComputer;
      game.Player2.SetColour(5);
      game.CurrentPlayer = 1;
    });
    TfmMain& w = *f.window;
    QCOMPARE(g.Plan.size(), std::size_t(8));
    QVERIFY(miChangePlayer(w)->isEnabled());
    // The person's scale is followed by the computer, so the view keeps it.
    miScaleMinus(w)->trigger();
    QCOMPARE(g.Player2.Scale, 45);
    f.Tick();  // the person's turn: only the clock
    QCOMPARE(g.CurrentPlayer, 1);
    f.clock.AddSeconds(10);
    miChangePlayer(w)->trigger();
    QCOMPARE(g.Player1.TimeUsed, 10);
    QCOMPARE(g.CurrentPlayer, 2);

    const int planned = g.Plan.front().word;
    f.clock.AddSeconds(3);
    f.Tick();
    QCOMPARE(g.Owner(planned), 2);
    QCOMPARE(int(g.AnswerState(planned)), int(kAnswerCertain));
    QCOMPARE(g.Answer(planned), g.CorrectAnswer(planned));
    QCOMPARE(w.CurrentSelectedWord(), planned);
    QCOMPARE(g.Player2.TimeUsed, 3);
    QCOMPARE(g.CurrentPlayer, 1);  // the turn came back at once
    QCOMPARE(w.CurrentViewScale(), 45);
    QCOMPARE(fmSetWord(w)->ShownWord(), planned);
    QCOMPARE(w.StatusText(0), T("Слов: 1/0/8"));

    // With nothing left in its plan the computer passes on its tick.
    g.Plan.clear();
    miChangePlayer(w)->trigger();
    f.clock.AddSeconds(20);
    f.Tick();
    QCOMPARE(g.CurrentPlayer, 1);
    QCOMPARE(g.AnswerCounts().certain, 1);
    QCOMPARE(g.Player2.TimeUsed, 23);
    f.clock.AddSeconds(5);
    f.Tick();
    QCOMPARE(w.StatusText(1), T("Прошло 0 мин. 15 сек"));  // player 1: 10 s before, 5 s now
  }

  // With WF_SCREENSHOT=FILE.png (under a real display, e.g. Xvfb): a game in
  // progress on a shipped crossword, saved as a picture of the screen.
  void screenshot() {
    const QString out = qEnvironmentVariable("WF_SCREENSHOT");
    if (out.isEmpty()) QSKIP("set WF_SCREENSHOT to a file name to take the screenshot");
    // A copy of the built program folder: the window writes its profiles back.
    TempFolder folder;
    const QDir program(qEnvironmentVariable("WF_PROGRAM_DIR"));
    QDir().mkpath(QString::fromStdString(folder.Path("pict")));
    for (const char* name : {"cross.ini", "graph.rek", "reklama.rek", "graph2.dat", "default.st2"})
      QVERIFY(QFile::copy(program.filePath(name), QString::fromStdString(folder.Path(name))));
    for (const QString& name : QDir(program.filePath("pict")).entryList(QDir::Files))
      QFile::copy(program.filePath("pict/" + name), QString::fromStdString(folder.Path("pict/" + name.toStdString())));
    SetProgramFolder(folder.Root());
    TfmMain w;
    w.move(0, 0);
    w.resize(860, 700);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto game = std::make_unique<TCrossGame>();
    QVERIFY(game->StartGame(program.filePath("cross/01-razminka.crg").toStdString(), TGraphCollection(), wf::test::AskThroughMessages(), test::ShownErrors()));
    w.BeginGame(std::move(game));
    TCrossGame& g = *w.CurrentGame();
    // Whatever words the shipped crossword holds: a few answered certain,
    // one doubtful, one doubtful with a wrong letter.
    QVERIFY(g.WordCount() >= 12);
    for (int i : {0, 3, 7}) g.PlaceAnswer(i, g.CorrectAnswer(i), false, kAnswerCertain);
    g.PlaceAnswer(10, g.CorrectAnswer(10), false, kAnswerDoubtful);
    std::string guess = g.CorrectAnswer(11);
    guess.back() = W("ы").front();
    g.PlaceAnswer(11, guess, false, kAnswerDoubtful);
    w.RedrawGame();
    // The first unanswered down word, chosen with a click on its first cell.
    int selected = -1;
    for (int i = 0; i < g.WordCount() && selected < 0; ++i)
      if (g.AnswerState(i) == kNoAnswer && g.Crossword->Words.Path(i).front() == '2') selected = i;
    const double cell = g.Crossword->Template().CellWidth() * w.CurrentViewScale() / 100.0;
    const QPointF corner = QPointF(g.Crossword->Words.X(selected) + 0.5, g.Crossword->Words.Y(selected) + 0.5) * cell;
    QTest::mouseClick(pbShow(w), Qt::LeftButton, Qt::AltModifier, corner.toPoint());
    QCOMPARE(w.CurrentSelectedWord(), selected);
    fmSetWord(w)->move(w.frameGeometry().left() + 20, w.frameGeometry().top() + 484);
    QTest::qWait(400);
    const QRect area = w.frameGeometry().united(fmSetWord(w)->frameGeometry());
    QVERIFY(w.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(out));
  }
};

QTEST_MAIN(TestGameView)
#include "test_game_view.moc"
