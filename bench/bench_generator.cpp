// A fresh scanword as the game's "new scanword" command makes it, from the
// shipped word list: 15 x 15 should take well under 5 s; the menu's sizes
// (9, 13, 17) for comparison.

#include <benchmark/benchmark.h>

#include "generator/FreshScanword.h"
#include "generator/ScanwordGenerator.h"

namespace {

const std::vector<wf::gen::WordEntry>& ShippedWords() {
  static const std::vector<wf::gen::WordEntry> words = [] {
    std::vector<wf::gen::WordEntry> w;
    wf::Errors errors;  // only the result matters here
    wf::gen::ReadWordList(WF_SOURCE_DIR "/data/words/ru-nouns.txt", w, errors);
    return w;
  }();
  return words;
}

void BM_FreshScanword(benchmark::State& state) {
  const wf::gen::Lexicon lexicon(ShippedWords(), 2);
  unsigned seed = 1;
  for (auto _ : state) {
    wf::gen::Scanword grid;
    const bool made = wf::gen::GenerateScanword(lexicon, wf::gen::FreshOptions(static_cast<int>(state.range(0)), seed++), grid);
    if (!made) state.SkipWithError("no grid");
    benchmark::DoNotOptimize(grid);
  }
}
BENCHMARK(BM_FreshScanword)->Arg(9)->Arg(13)->Arg(15)->Arg(17)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
