// Speed of the crossword model on the largest grid: loading a 200 x 200
// scanword of about 8000 words, and the clue blocks the game computes at start.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <random>
#include <set>

#include "crossword/CrosswordFile.h"
#include "crossword/ScanwordSource.h"
#include "util/Global.h"
#include "util/Messages.h"

namespace {

// A 200 x 200 grid: row 0 and column 0 are clue cells, and inside a clue cell
// stands wherever (x + 3y) mod 10 is 0, so every row and column is cut into
// runs of nine letters. Each inner clue cell carries the across word to its
// right and the down word below it. Letters are random, then changed until
// no answer occurs twice.
wf::ScanwordSource LargeSource() {
  constexpr int kSize = 200;
  wf::ScanwordSource s;
  std::mt19937 random(7);
  auto letter = [&] { return static_cast<char>(0xE0 + random() % 32); };
  for (int y = 0; y < kSize; ++y) {
    std::string row;
    for (int x = 0; x < kSize; ++x) row += (x == 0 || y == 0 || (x + 3 * y) % 10 == 0) ? '#' : letter();
    s.grid.push_back(row);
  }
  auto isLetter = [&](int x, int y) { return x < kSize && y < kSize && s.grid[y][x] != '#'; };
  struct Run {
    int x, y, dx, dy, n;
  };
  std::vector<Run> runs;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      if (!isLetter(x, y)) continue;
      for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
        if (isLetter(x - dx, y - dy)) continue;
        int n = 0;
        while (isLetter(x + n * dx, y + n * dy)) ++n;
        if (n >= 2) runs.push_back({x, y, dx, dy, n});
      }
    }
  auto text = [&](const Run& r) {
    std::string t;
    for (int i = 0; i < r.n; ++i) t += s.grid[r.y + i * r.dy][r.x + i * r.dx];
    return t;
  };
  for (bool again = true; again;) {
    again = false;
    std::set<std::string> seen;
    for (const Run& r : runs)
      if (!seen.insert(text(r)).second) {
        s.grid[r.y + (r.n - 1) * r.dy][r.x + (r.n - 1) * r.dx] = letter();
        again = true;
      }
  }
  for (const Run& r : runs) s.clues[text(r)] = "&S020" + std::string(30, 'c');
  return s;
}

class LargeScanword {
 public:
  LargeScanword() {
    std::string error;
    auto scanword = wf::BuildScanword(LargeSource(), error);
    if (!scanword) {
      std::fprintf(stderr, "bench_model: %s\n", error.c_str());
      return;
    }
    wf::TCrosswordFileParts parts = wf::CrosswordFileParts(*scanword);
    wf::Errors errors;  // only the result matters here
    wf::WriteStringToFile(Path(), wf::EncodeCrosswordFile(parts), errors);
    parts.wordMode = 1;  // the same words, given by the records alone
    wf::WriteStringToFile(WordModePath(), wf::EncodeCrosswordFile(parts), errors);
  }
  std::string Path() const { return dir_.filePath("large.crg").toStdString(); }
  std::string WordModePath() const { return dir_.filePath("large-records.crg").toStdString(); }

 private:
  QTemporaryDir dir_;
};

const LargeScanword& Fixture() {
  static const LargeScanword fixture;
  return fixture;
}

std::unique_ptr<wf::TCrossword> Load(const std::string& path) {
  wf::Errors errors;  // only the result matters here
  auto crossword = wf::CreateCrossword(wf::ReadCrosswordHeader(path, errors).kind);
  crossword->FileName = path;
  if (!crossword->LoadCrossword(wf::UnplacedWordQuestion(), errors)) return nullptr;
  return crossword;
}

void BM_LoadLargeScanword(benchmark::State& state) {
  wf::ScriptedMessages messages;
  wf::ScopedMessages scope(messages);
  const std::string path = state.range(0) ? Fixture().WordModePath() : Fixture().Path();
  for (auto _ : state) {
    auto crossword = Load(path);
    if (!crossword || !messages.Texts().isEmpty()) state.SkipWithError("the large scanword did not load cleanly");
    benchmark::DoNotOptimize(crossword);
  }
  state.counters["words"] = Load(path)->WordCount();
}
// Argument 1: the file's words come from its records (word mode 1).
BENCHMARK(BM_LoadLargeScanword)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_UniteClueAreasLargeScanword(benchmark::State& state) {
  wf::ScriptedMessages messages;
  wf::ScopedMessages scope(messages);
  auto crossword = Load(Fixture().Path());
  if (!crossword) {
    state.SkipWithError("the large scanword did not load");
    return;
  }
  auto& t = static_cast<wf::TSkanwordShablon&>(crossword->Template());
  wf::TClueCells clues;
  wf::TClueBlocks blocks;
  for (auto _ : state) {
    t.NormaliseArrows();
    t.ClueCellWords(clues);
    t.UniteClueAreas(0, 0, blocks, clues, t.Height(), t.Width());
    benchmark::DoNotOptimize(blocks);
  }
  state.counters["blocks"] = blocks.Count();
}
BENCHMARK(BM_UniteClueAreasLargeScanword)->Unit(benchmark::kMillisecond);

// The clue blocks of the template, computed once per iteration.
void UniteEachIteration(benchmark::State& state, const wf::TSkanwordShablon& t) {
  wf::TClueCells clues;
  wf::TClueBlocks blocks;
  t.ClueCellWords(clues);
  for (auto _ : state) {
    t.UniteClueAreas(0, 0, blocks, clues, t.Height(), t.Width());
    benchmark::DoNotOptimize(blocks);
  }
  state.counters["blocks"] = blocks.Count();
}

// A grid that is mostly blank: an across word on every fifth row with its
// clue at the left edge, and free strips of blank cells between them.
void BM_UniteClueAreasSparseGrid(benchmark::State& state) {
  wf::TSkanwordShablon t(200, 200);
  for (int y = 0; y < 200; y += 5) {
    for (int x = 1; x < 200; ++x) t.SetLetterCell(x, y, true);
    t.SetArrows(1, y, wf::ArrowBits(0, 3));
  }
  t.NormaliseArrows();
  UniteEachIteration(state, t);
}
BENCHMARK(BM_UniteClueAreasSparseGrid)->Unit(benchmark::kMillisecond);

// Random letters of the given density in percent inside [x0, x1) x [y0, y1),
// the other cells left as they are.
void RandomLettersIn(wf::TSkanwordShablon& t, std::mt19937& random, int density, int x0, int y0, int x1, int y1) {
  for (int x = x0; x < x1; ++x)
    for (int y = y0; y < y1; ++y) t.SetLetterCell(x, y, static_cast<int>(random() % 100) < density);
}

// A random allowed arrow for every word.
void RandomArrows(wf::TSkanwordShablon& t, std::mt19937& random) {
  auto pick = [&](int mask) {
    std::vector<int> kinds;
    for (int k = 1; k <= 7; ++k)
      if (mask >> (k - 1) & 1) kinds.push_back(k);
    return kinds.empty() ? 0 : kinds[random() % kinds.size()];
  };
  for (int x = 0; x < t.Width(); ++x)
    for (int y = 0; y < t.Height(); ++y)
      t.SetArrows(x, y, wf::ArrowBits(pick(t.ArrowMaskVertical(x, y)), pick(t.ArrowMaskHorizontal(x, y))));
  t.NormaliseArrows();
}

// Random letters (density in percent) with a random allowed arrow for every
// word: many small free pockets and clues competing for them.
void BM_UniteClueAreasRandomGrid(benchmark::State& state) {
  wf::TSkanwordShablon t(200, 200);
  std::mt19937 random(3);
  RandomLettersIn(t, random, static_cast<int>(state.range(0)), 0, 0, 200, 200);
  RandomArrows(t, random);
  UniteEachIteration(state, t);
}
BENCHMARK(BM_UniteClueAreasRandomGrid)->Arg(20)->Arg(50)->Arg(75)->Unit(benchmark::kMillisecond);

// A file whose header gives a large grid while its template fills only a
// 12 x 12 corner: all the rest is one blank area (argument: the grid size).
void BM_UniteClueAreasBlankBeyondCorner(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  wf::TSkanwordShablon t(size, size);
  std::mt19937 random(5);
  RandomLettersIn(t, random, 60, 0, 0, 12, 12);
  RandomArrows(t, random);
  UniteEachIteration(state, t);
}
BENCHMARK(BM_UniteClueAreasBlankBeyondCorner)->Arg(60)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// A 200 x 200 grid of random letters around a blank 120 x 120 hole.
void BM_UniteClueAreasBlankHole(benchmark::State& state) {
  wf::TSkanwordShablon t(200, 200);
  std::mt19937 random(5);
  RandomLettersIn(t, random, 50, 0, 0, 200, 200);
  for (int x = 40; x < 160; ++x)
    for (int y = 40; y < 160; ++y) t.SetLetterCell(x, y, false);
  RandomArrows(t, random);
  UniteEachIteration(state, t);
}
BENCHMARK(BM_UniteClueAreasBlankHole)->Unit(benchmark::kMillisecond);

}  // namespace
