// Fuzzes the crossword file reader alone, as the tool opens a file (with its
// messages), and the word queries on what it read: many more inputs a second
// than the game start of fuzz_crossword.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "PictureFixtures.h"
#include "crossword/CrosswordFile.h"
#include "media/GraphCollection.h"
#include "util/Messages.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  wf::fuzz::StartQt(argc, argv);
  wf::TCrosswordFileParts wide = wf::fuzz::WideScanwordParts();
  wf::TGraphCollection pictures;
  pictures.AddFromStream(1, "background", wf::test::MakeBmp(2, 2, Qt::cyan));
  wide.pictures = pictures.SaveToString();
  wide.version = 1;
  wide.wordMode = 1;
  wf::TCrosswordOptions options;
  options.format.FontName = "Arial";
  wide.options = wf::EncodeCrosswordOptions(options, 1);
  wf::fuzz::WriteSeeds(*argc, *argv, {wf::fuzz::SmallScanwordBytes(), wf::EncodeCrosswordFile(wide)});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wf::fuzz::QuietMessages quiet;
  wf::Errors errors;  // only the result matters here
  const std::string path = wf::fuzz::InputFile(data, size, "input.crg", errors);
  if (path.empty()) return 0;
  const wf::TCrosswordHeader header = wf::ReadCrosswordHeader(path, errors);
  if (!header.ok) return 0;
  std::unique_ptr<wf::TCrossword> crossword = wf::CreateCrossword(header.kind);
  if (!crossword) return 0;
  crossword->FileName = path;
  if (!crossword->LoadCrossword(wf::AskUnplacedWord(wf::CurrentMessages(), errors), errors)) return 0;
  std::vector<int> order;
  crossword->ClueOrder(order, 0);
  for (int i = 0; i < crossword->WordCount(); ++i) {
    (void)crossword->CrossingMask(i);
    (void)crossword->ParseClueText(crossword->WordClue(i));
  }
  (void)wf::EncodeCrosswordFile(wf::CrosswordFileParts(*crossword));
  return 0;
}
