// Entering answers on the largest grid: every answer rebuilds both letter
// grids from all answered words and looks for completed words.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "crossword/Crossword.h"
#include "game/CrossGame.h"

namespace {

constexpr int kSide = 200;
constexpr int kAnswered = 4000;

// A 200 x 200 scanword whose letter runs are six cells long in both
// directions (a blank cell every seventh place), about 11 000 words.
std::unique_ptr<wf::TCrossGame> LargeGame() {
  auto game = std::make_unique<wf::TCrossGame>();
  game->Crossword = std::make_unique<wf::TSkanword>();
  wf::TSkanword& s = *game->Crossword;
  s.SetWidth(kSide);
  s.SetHeight(kSide);
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y) s.Template().SetLetterCell(x, y, (x + 2 * y) % 7 != 0);
  s.BuildWordList();
  game->ResetAnswers();
  // Answer across words of rows y % 6 != 5 only, so that no down word is full.
  int answered = 0;
  for (int i = 0; i < game->WordCount() && answered < kAnswered; ++i) {
    const bool across = s.Words.Path(i).find('2') == std::string::npos;
    if (!across || s.Words.Y(i) % 6 == 5) continue;
    game->SetAnswerState(i, wf::kAnswerCertain);
    game->SetAnswer(i, std::string(static_cast<std::size_t>(s.Words.Cells(i)), '\xe0'));
    ++answered;
  }
  game->RebuildLetterGrids();
  return game;
}

void BM_PlaceAnswer(benchmark::State& state) {
  const auto game = LargeGame();
  // The last down word: free and crossing answered rows only in part.
  int word = game->WordCount() - 1;
  while (word >= 0 && (game->AnswerState(word) != wf::kNoAnswer ||
                       game->Crossword->Words.Path(word).find('6') != std::string::npos))
    --word;
  const std::string answer(game->WordCells(word).size(), '\xe1');
  for (auto _ : state) {
    game->PlaceAnswer(word, answer, false, wf::kAnswerDoubtful);
    state.PauseTiming();
    game->ClearAnswer(word);
    state.ResumeTiming();
  }
  state.counters["words"] = game->WordCount();
  state.counters["answered"] = game->AnswerCounts().certain;
}
BENCHMARK(BM_PlaceAnswer)->Unit(benchmark::kMicrosecond);

// What the entry dialog asks each time a word is shown: the crossing letters
// without the word's own answer, computed on scratch grids.
void BM_MaskWithoutOwnAnswer(benchmark::State& state) {
  const auto game = LargeGame();
  int word = 0;
  while (game->AnswerState(word) == wf::kNoAnswer) ++word;
  for (auto _ : state) benchmark::DoNotOptimize(game->MaskWithoutOwnAnswer(word));
}
BENCHMARK(BM_MaskWithoutOwnAnswer)->Unit(benchmark::kMicrosecond);

}  // namespace
