// Drawing speed: the full draw of a scanword (commands, clue fitting and the
// replay into a metafile) and the JPEG export of a crossword file.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "render/ScanwordFixture.h"
#include "crossword/CrosswordFile.h"
#include "platform/Fonts.h"
#include "platform/Picture.h"
#include "render/CrosswordDraw.h"
#include "render/JpegExport.h"
#include "util/Messages.h"

namespace {

void DrawScanword(benchmark::State& state, int width, int height) {
  auto scanword = wf::test::MakeLatticeScanword(width, height);
  // Letters are switched off and clues on, so the time goes into the grid and clue fitting.
  scanword->LetterStyle.NoPaint = true;
  scanword->ClueStyle.NoPaint = false;
  for (auto _ : state) {
    // A new metafile for each iteration, so no draw starts from an earlier result.
    wf::TPicture metafile;
    benchmark::DoNotOptimize(wf::DrawCrossword(*scanword, metafile));
  }
}

void BM_Draw200x200(benchmark::State& state) { DrawScanword(state, 200, 200); }
void BM_Draw20x30(benchmark::State& state) { DrawScanword(state, 20, 30); }

void BM_Export20x30(benchmark::State& state) {
  // The folder deletes itself with its contents on return, so it has to outlive the loop that
  // reads the file.
  QTemporaryDir folder;
  const std::string path = folder.filePath("bench.crg").toStdString();
  wf::Errors errors;  // only the result matters here
  auto scanword = wf::test::MakeLatticeScanword(20, 30);
  if (!wf::WriteCrosswordFile(*scanword, path, errors)) {
    state.SkipWithError("cannot write the crossword file");
    return;
  }
  wf::ScriptedMessages messages;
  // Declared after the messages it refers to, and therefore destroyed before them.
  wf::ScopedMessages scope(messages);
  for (auto _ : state) {
    std::string jpeg;
    QSize pixels;
    if (wf::ExportCrosswordJpeg(path, wf::kDefaultPixelsPerMm, jpeg, pixels, wf::UnplacedWordQuestion(), errors) !=
        wf::ExportResult::Ok) {
      state.SkipWithError("export failed");
      // Leaving the loop early is allowed only once SkipWithError has been called.
      return;
    }
    benchmark::DoNotOptimize(jpeg.data());
  }
}

// The large grid has 40,000 cells against 600, so one draw is slow; at least two seconds of
// running gives the average more iterations.
BENCHMARK(BM_Draw200x200)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Draw20x30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export20x30)->Unit(benchmark::kMillisecond);

}  // namespace
