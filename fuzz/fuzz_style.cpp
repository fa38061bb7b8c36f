// Fuzzes the style file: the INI reader, every section applied to a scanword,
// and the scanword drawn with the looks it gives.

#include <QPainter>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "crossword/CrosswordFile.h"
#include "platform/Picture.h"
#include "render/CrosswordDraw.h"
#include "render/StyleFile.h"
#include "util/IniFile.h"
#include "util/Messages.h"

namespace {
std::string crosswordPath;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  wf::fuzz::StartQt(argc, argv);
  wf::Errors errors;  // only the result matters here
  crosswordPath = wf::fuzz::ScratchFolder() + "small.crg";
  wf::WriteStringToFile(crosswordPath, wf::fuzz::SmallScanwordBytes(), errors);
  wf::fuzz::WriteSeeds(*argc, *argv, {wf::fuzz::StyleFileText(), "[SHABLON_MAIN]\r\nWIDTH=40\r\nSCALE=2\r\n"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wf::fuzz::QuietMessages quiet;
  wf::Errors errors;  // only the result matters here
  wf::IniFile ini;
  ini.LoadFromData(std::string(wf::fuzz::Bytes(data, size)));
  wf::TSkanword s;
  s.FileName = crosswordPath;
  wf::ApplyTemplateStyle(s.Template(), ini);
  wf::ApplyCrosswordStyle(s, ini);
  if (!s.LoadCrossword(wf::AskUnplacedWord(wf::CurrentMessages(), errors), errors)) return 0;
  wf::TPicture picture;
  wf::DrawCrossword(s, picture);
  wf::fuzz::PaintSmall([&](QPainter& painter) {
    picture.Draw(painter, QRectF(0, 0, 48, 48));
    // The clue panel draws one clue with the clue style.
    double points = 0;
    if (s.WordCount() > 0) wf::DrawSingleClue(painter, QRect(0, 0, 40, 30), points, s, s.WordClue(0), true, 1, 2);
  });
  return 0;
}
