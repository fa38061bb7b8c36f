// Speed of the crossword view on a small and on the largest grid: repaints
// after a scroll step or a letter at each scale, with no answers and with
// every word answered (a quarter doubtful), and opening a game up to its
// first paint in the main window. Lattice scanwords: clue cells on a
// diagonal lattice, every word answered in the file and clued.
//
// With WF_BENCH_DIR set, the crossword files are written there and kept
// (scripts/bench times the JPEG export of the same files).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "app/CrosswordView.h"
#include "app/Main.h"
#include "crossword/CrosswordFile.h"
#include "game/CrossGame.h"
#include "media/GraphCollection.h"
#include "platform/PaintBox.h"
#include "platform/ProgramFolders.h"
#include "render/ScanwordFixture.h"
#include "util/Messages.h"

namespace {

// The view's paint box in a main window of 1280 x 1024 with the word list beside it.
constexpr int kViewWidth = 1000;
constexpr int kViewHeight = 760;

// The letters the letter change puts into a cell by turns (Windows-1251
// capitals Zhe and A).
constexpr char kOtherLetter = '\xC6';
constexpr char kLetterA = '\xC0';

struct Size {
  int w, h;
};

QString FixtureFolder() {
  static QTemporaryDir temporary;
  const QString kept = qEnvironmentVariable("WF_BENCH_DIR");
  if (kept.isEmpty()) return temporary.path();
  QDir().mkpath(kept);
  return kept;
}

// The lattice scanword file of that size, written once.
std::string CrosswordFile(Size size) {
  static std::map<std::pair<int, int>, std::string> written;
  auto& path = written[{size.w, size.h}];
  if (path.empty()) {
  wf::Errors errors;  // only the result matters here
    path = QDir(FixtureFolder()).filePath(QString("lattice-%1x%2.crg").arg(size.w).arg(size.h)).toStdString();
    wf::WriteCrosswordFile(*wf::test::MakeLatticeScanword(size.w, size.h), path, errors);
  }
  return path;
}

void UseProgramFolder() { wf::SetProgramFolder(WF_BENCH_PROGRAM_DIR); }

std::unique_ptr<wf::TCrossGame> StartedGame(Size size) {
  auto game = std::make_unique<wf::TCrossGame>();
  wf::Errors errors;  // only the result matters here
  if (!game->StartGame(CrosswordFile(size), wf::TGraphCollection(), wf::UnplacedWordQuestion(), errors)) return nullptr;
  return game;
}

// Every word answered with its correct answer, every fourth doubtful.
void AnswerEverything(wf::TCrossGame& game) {
  for (int i = 0; i < game.WordCount(); ++i) {
    game.SetAnswer(i, game.CorrectAnswer(i));
    game.SetAnswerState(i, i % 4 == 0 ? wf::kAnswerDoubtful : wf::kAnswerCertain);
  }
  game.RebuildLetterGrids();
}

// The letter cell nearest the middle of what the view shows, or (-1, -1).
QPoint MiddleLetterCell(const wf::CrosswordView& view, wf::TCrossGame& game, int scale) {
  wf::TShablon& grid = game.Crossword->Template();
  const double cell = grid.CellWidth() * scale / 100.0;
  const wf::TGridBox box = grid.BoundingBox();
  const int x = box.MinX + static_cast<int>((view.sbHor->value() * 30 + view.pbShow->width() / 2) / cell);
  const int y = box.MinY + static_cast<int>((view.sbVer->value() * 30 + view.pbShow->height() / 2) / cell);
  for (int d = 0; d < 4; ++d)
    for (int cx = x - d; cx <= x + d; ++cx)
      for (int cy = y - d; cy <= y + d; ++cy)
        if (cx >= 0 && cy >= 0 && cx < grid.Width() && cy < grid.Height() && grid.IsLetterCell(cx, cy))
          return QPoint(cx, cy);
  return QPoint(-1, -1);
}

// Each iteration is a scroll step (one position down, and up again from the
// last; across where the grid is not higher than the view) or a letter
// change (a letter in the middle of the view put in or changed, and the
// whole visible part drawn again), alternately, and the paint.
// The idle work between steps (drawing the tiles around the visible part)
// is not timed: it runs while the program waits for the next key or wheel.
void ViewRepaint(benchmark::State& state, Size size, int scale, bool answered) {
  wf::ScriptedMessages messages;
  wf::ScopedMessages scope(messages);
  UseProgramFolder();
  auto game = StartedGame(size);
  if (!game) {
    state.SkipWithError("the game did not start");
    return;
  }
  if (answered) AnswerEverything(*game);
  wf::CrosswordView view;
  view.resize(kViewWidth + 20, kViewHeight + 20);
  view.show();
  QCoreApplication::processEvents();
  view.SetMode(wf::mdPlaying);
  view.SetGame(game.get());
  view.SetScale(scale);
  view.SetSelectedWord(game->WordCount() / 2);
  view.sbHor->setValue(view.sbHor->maximum() / 2);
  view.sbVer->setValue(view.sbVer->maximum() / 2);
  view.RenderedView();
  QScrollBar* bar = view.sbVer->maximum() > 0 ? view.sbVer : view.sbHor;
  bool scroll = true;
  int step = 1;
  for (auto _ : state) {
    if (scroll && bar->maximum() > 0) {
      if (bar->value() + step < 0 || bar->value() + step > bar->maximum()) step = -step;
      bar->setValue(bar->value() + step);
    } else {
      const QPoint cell = MiddleLetterCell(view, *game, scale);
      if (cell.x() >= 0) {
        const char now = game->CertainLetter(cell.x(), cell.y());
        game->SetCertainLetter(cell.x(), cell.y(), now == kOtherLetter ? kLetterA : kOtherLetter);
      }
      view.Invalidate();
    }
    scroll = !scroll;
    benchmark::DoNotOptimize(view.RenderedView().constBits());
    // The event loop between two steps: the view draws the tiles around
    // what it shows while idle.
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["view_px"] = view.pbShow->width() * view.pbShow->height();
}

// Open + start + first paint: the game started from its file, handed to the
// main window (word list, scale 50 %) and the view painted.
void OpenGame(benchmark::State& state, Size size) {
  wf::ScriptedMessages messages;
  wf::ScopedMessages scope(messages);
  UseProgramFolder();
  CrosswordFile(size);
  wf::TfmMain window;
  window.resize(1280, 1024);
  window.show();
  QCoreApplication::processEvents();
  auto* view = window.findChild<wf::CrosswordView*>(QStringLiteral("pnCrossword"));
  for (auto _ : state) {
    auto game = StartedGame(size);
    if (!game) {
      state.SkipWithError("the game did not start");
      return;
    }
    window.BeginGame(std::move(game));
    benchmark::DoNotOptimize(view->RenderedView().constBits());
    state.PauseTiming();
    window.SetMode(wf::mdNoGame);
    state.ResumeTiming();
  }
}

// From creating the main window to its painted intro screen.
void LaunchToIntro(benchmark::State& state) {
  wf::ScriptedMessages messages;
  wf::ScopedMessages scope(messages);
  UseProgramFolder();
  for (auto _ : state) {
    auto window = std::make_unique<wf::TfmMain>();
    window->resize(1280, 1024);
    window->show();
    benchmark::DoNotOptimize(window->findChild<wf::CrosswordView*>(QStringLiteral("pnCrossword"))->RenderedView().constBits());
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}

const bool kRegistered = [] {
  for (Size size : {Size{20, 30}, Size{200, 200}}) {
    const std::string grid = std::to_string(size.w) + "x" + std::to_string(size.h);
    for (int scale : {20, 50, 100})
      for (int answered : {0, 100}) {
        const std::string name = "BM_ViewRepaint/" + grid + "/scale:" + std::to_string(scale) +
                                 "/answered:" + std::to_string(answered);
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& s) { ViewRepaint(s, size, scale, answered != 0); })
            ->Unit(benchmark::kMillisecond);
      }
  }
  for (Size size : {Size{20, 30}, Size{200, 200}}) {
    const std::string name = "BM_OpenGame/" + std::to_string(size.w) + "x" + std::to_string(size.h);
    benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& s) { OpenGame(s, size); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(size.w > 100 ? 7 : 30);
  }
  benchmark::RegisterBenchmark("BM_LaunchToIntro", LaunchToIntro)->Unit(benchmark::kMillisecond)->Iterations(20);
  return true;
}();

}  // namespace
