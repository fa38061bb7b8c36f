// Fuzzes resuming a saved game: the header, the crossword it names (a fixed
// small scanword), the player block and the word records, then the letters drawn.
//
// The seeds name the crossword by a fixed path so a corpus stays valid between runs.

#include <QPainter>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "crossword/CrosswordFile.h"
#include "game/CrossGame.h"
#include "game/SavedGameFile.h"
#include "media/GraphCollection.h"
#include "platform/ProgramFolders.h"
#include "util/Messages.h"

namespace {
const std::string kCrosswordFolder = "/tmp/wf-fuzz-saved-game/";
wf::TGraphCollection* advertising = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  wf::fuzz::StartQt(argc, argv);
  wf::Errors errors;  // only the result matters here
  wf::SetProgramFolder(wf::fuzz::ScratchFolder());
  wf::WriteStringToFile(wf::ProgramFolder() + "default.st2", wf::fuzz::StyleFileText(), errors);
  advertising = new wf::TGraphCollection;
  // Written beside and renamed, as parallel jobs share the file.
  QDir().mkpath(QString::fromStdString(kCrosswordFolder));
  const std::string crossword = kCrosswordFolder + "small.crg";
  const std::string scratch = wf::fuzz::ScratchFolder() + "small.crg";
  wf::WriteStringToFile(scratch, wf::fuzz::SmallScanwordBytes(), errors);
  std::rename(scratch.c_str(), crossword.c_str());

  wf::SavedGame one;
  one.seconds = 75;
  one.timed = true;
  one.crosswordFile = crossword;
  for (int i = 0; i < 8; ++i) one.words.push_back({});
  one.words[0] = {wf::Cp1251("кот"), 0, false, 0};
  one.words[3] = {wf::Cp1251("тнб"), 1, true, 0};
  wf::SavedGame two = one;
  two.mode = 1;
  two.current = 2;
  two.players[0] = {wf::Cp1251("Дмитрий"), "1.bmp", 5, 65, 1, 0};
  two.players[1] = {wf::Cp1251("Комп"), "", 2, 30, 0, 3};
  two.words[0].owner = 1;
  two.words[3].owner = 2;
  wf::fuzz::WriteSeeds(*argc, *argv, {wf::ComposeSavedGame(one), wf::ComposeSavedGame(two)});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wf::fuzz::QuietMessages quiet;
  wf::Errors errors;  // only the result matters here
  const std::string path = wf::fuzz::InputFile(data, size, "input.sve", errors);
  if (path.empty()) return 0;
  wf::TCrossGame game;
  game.SaveFile = path;
  if (!game.LoadGame(*advertising, wf::AskUnplacedWord(wf::CurrentMessages(), errors), errors)) return 0;
  wf::fuzz::PaintSmall([&](QPainter& painter) { game.PaintLetters(painter, QRectF(0, 0, 48, 48), 1); });
  (void)game.AnswerCounts();
  (void)game.SavedGameBytes();
  return 0;
}
