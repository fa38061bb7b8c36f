// Fuzzes the crossword file as the game opens it: the header check, the
// loader, and what a game start builds on what was loaded (clue cells and
// areas, the computer plan, the grid picture), then a word answered.

#include <QPainter>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "PictureFixtures.h"
#include "crossword/CrosswordFile.h"
#include "game/CrossGame.h"
#include "media/GraphCollection.h"
#include "platform/ProgramFolders.h"
#include "render/CrosswordDraw.h"
#include "util/Messages.h"

namespace {
wf::TGraphCollection* advertising = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  wf::fuzz::StartQt(argc, argv);
  wf::Errors errors;  // only the result matters here
  wf::SetProgramFolder(wf::fuzz::ScratchFolder());
  wf::WriteStringToFile(wf::ProgramFolder() + "default.st2", wf::fuzz::StyleFileText(), errors);
  advertising = new wf::TGraphCollection;
  advertising->AddFromStream(1, "ad", wf::test::MakeBmp(4, 4, Qt::yellow));

  // A wider scanword with spare clue blocks and a background picture.
  wf::TCrosswordFileParts wide = wf::fuzz::WideScanwordParts();
  wf::TGraphCollection pictures;
  pictures.AddFromStream(0, "background", wf::test::MakeEmf(8, 8, Qt::cyan));
  wide.pictures = pictures.SaveToString();
  wf::TCrosswordOptions options;
  options.canUnite = true;
  options.emptyOpr = true;
  options.emptyOprFileName = "background|";
  wide.options = wf::EncodeCrosswordOptions(options, 2);
  wf::fuzz::WriteSeeds(*argc, *argv, {wf::fuzz::SmallScanwordBytes(), wf::EncodeCrosswordFile(wide)});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wf::fuzz::QuietMessages quiet;
  wf::Errors errors;  // only the result matters here
  const std::string path = wf::fuzz::InputFile(data, size, "input.crg", errors);
  if (path.empty()) return 0;
  wf::TCrossGame game;
  if (!game.StartGame(path, *advertising, wf::AskUnplacedWord(wf::CurrentMessages(), errors), errors)) return 0;
  wf::TPicture grid;
  wf::DrawCrossword(*game.Crossword, grid);
  wf::fuzz::PaintSmall([&](QPainter& painter) {
    grid.Draw(painter, QRectF(0, 0, 48, 48));
    game.PaintLetters(painter, QRectF(0, 0, 48, 48), 0);
  });
  const int words = std::min(game.WordCount(), 40);
  for (int i = 0; i < words; ++i) {
    (void)game.MaskWithoutOwnAnswer(i);
    game.PlaceAnswer(i, game.CorrectAnswer(i), false, wf::kAnswerCertain);
  }
  (void)game.SavedGameBytes();
  return 0;
}
