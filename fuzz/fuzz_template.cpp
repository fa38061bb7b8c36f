// Fuzzes the template text block of a scanword: its reader, then what the
// model derives from the cells (arrows, words, clue cells and areas, enclosed
// blanks) and the grid picture.
//
// Input: one byte placing the block (x0 = bits 0-1, y0 = bits 2-3, bit 4 makes
// the grid one cell smaller than the block), then the block.

#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "platform/Picture.h"
#include "render/CrosswordDraw.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  using wf::Cp1251;
  wf::fuzz::StartQt(argc, argv);
  const std::string small = wf::fuzz::ScanwordParts({"#" + Cp1251("кот"), Cp1251("слон"), Cp1251("реоб"), Cp1251("мнаа")},
                                                    {{1, 0, 3u << 3}, {0, 1, 1u}})
                                .templateText;
  const std::string wide =
      wf::fuzz::ScanwordParts({"#" + Cp1251("кот#дом"), Cp1251("слон#ар"), "#" + Cp1251("ебро#а"), Cp1251("мнаа##с")},
                              {{1, 0, 3u << 3}, {0, 1, 1u}, {5, 0, 1u}})
          .templateText;
  wf::fuzz::WriteSeeds(*argc, *argv, {std::string(1, '\0') + small, std::string(1, '\x05') + wide});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  wf::fuzz::QuietMessages quiet;
  wf::Errors errors;  // only the result matters here
  const int x0 = data[0] & 3, y0 = data[0] >> 2 & 3;
  const int smaller = data[0] >> 4 & 1;
  const std::string_view text = wf::fuzz::Bytes(data + 1, size - 1);
  wf::TSkanword s;
  if (text.size() >= 3) {
    s.SetWidth(static_cast<unsigned char>(text[1]) - 48 + x0 - smaller);
    s.SetHeight(static_cast<unsigned char>(text[2]) - 48 + y0 - smaller);
  }
  if (!s.Template().LoadTemplateText(text, x0, y0, errors)) return 0;
  wf::TSkanwordShablon& t = s.Template();
  t.Normalise();
  t.MarkEnclosedBlanks();
  (void)t.BoundingBox();
  (void)t.TemplateText(0, 0, s.Width() - 1, s.Height() - 1);
  s.BuildWordList();
  wf::TClueCells clues;
  wf::TClueBlocks blocks;
  t.ClueCellWords(clues);
  t.UniteClueAreas(0, 0, blocks, clues, s.Height(), s.Width());
  std::vector<int> order;
  s.ClueOrder(order, 0);
  for (int i = 0; i < s.WordCount(); ++i) (void)s.CrossingMask(i);
  wf::TPicture picture;
  wf::DrawCrossword(s, picture);
  wf::fuzz::PaintSmall([&](QPainter& painter) { picture.Draw(painter, QRectF(0, 0, 48, 48)); });
  return 0;
}
