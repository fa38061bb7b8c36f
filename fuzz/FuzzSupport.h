#pragma once
// What the fuzz targets share: a Qt application on the offscreen platform,
// seed inputs written into an empty corpus folder at start, a scratch folder,
// a quiet message seam, and a small scanword file made with the model's writer.

#include <unistd.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "crossword/CrosswordFile.h"
#include "crossword/Crossword.h"
#include "util/Cp1251.h"
#include "util/Global.h"
#include "util/Messages.h"

namespace wf::fuzz {

// Starts the one QGuiApplication of the process (decoders, fonts, painters).
// Qt's warnings about damaged input are dropped: millions of inputs would
// bury libFuzzer's own report.
inline void StartQt(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  static QGuiApplication app(*argc, *argv);
}

// Writes `seeds` into the corpus folder (the first argument that is not an
// option) when that folder is empty or missing, so every run starts from valid
// inputs. A file argument (reproducing one input) gets nothing.
inline void WriteSeeds(int argc, char** argv, const std::vector<std::string>& seeds) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.empty() || arg[0] == '-') continue;
    QDir dir(QString::fromStdString(arg));
    if (QFileInfo(dir.path()).isFile()) return;
    if (!dir.exists() && !QDir().mkpath(dir.path())) return;
    if (!dir.isEmpty()) return;
    for (std::size_t n = 0; n < seeds.size(); ++n) {
      const std::string path = arg + "/seed" + std::to_string(n);
      if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(seeds[n].data(), 1, seeds[n].size(), f);
        std::fclose(f);
      }
    }
    return;
  }
}

// A folder of this process under /tmp, ending with '/'.
inline const std::string& ScratchFolder() {
  static const std::string folder = [] {
    const std::string f = "/tmp/wf-fuzz-" + std::to_string(getpid()) + "/";
    QDir().mkpath(QString::fromStdString(f));
    return f;
  }();
  return folder;
}

// A message seam for one input: answers every question with OK and forgets
// the texts when the input is done.
class QuietMessages {
 private:
  ScriptedMessages messages_{true};
  ScopedMessages scope_{messages_};
};

// A small scanword: rows of cells ('#' a clue cell, any other byte a letter),
// every word filled with its letters and given a clue. The arrows are set on
// the first letters of the words (bits 0..2 down kind, 3..5 across kind).
struct SeedArrow {
  int x, y;
  std::uint32_t bits;
};
inline TCrosswordFileParts ScanwordParts(const std::vector<std::string>& rows, const std::vector<SeedArrow>& arrows) {
  const int height = static_cast<int>(rows.size());
  const int width = static_cast<int>(rows[0].size());
  TSkanword s;
  s.SetWidth(width);
  s.SetHeight(height);
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      s.Template().SetLetterCell(x, y, rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] != '#');
  for (const SeedArrow& a : arrows) s.Template().SetArrows(a.x, a.y, a.bits);
  s.Template().Normalise();
  s.BuildWordList();
  for (int i = 0; i < s.WordCount(); ++i) {
    const TCoord c = s.Words.CellsOf(i, width, height);
    std::string answer;
    for (int k = 0; k < c.Count(); ++k) answer += rows[static_cast<std::size_t>(c.Y(k))][static_cast<std::size_t>(c.X(k))];
    s.WriteWord(i, answer);
    s.SetWordClue(i, Cp1251("вопрос ") + std::to_string(i));
  }
  return CrosswordFileParts(s);
}

// The 4 x 4 scanword the seeds use: a clue cell at the top left.
inline std::string SmallScanwordBytes() {
  return EncodeCrosswordFile(ScanwordParts({"#" + Cp1251("кот"), Cp1251("слон"), Cp1251("реоб"), Cp1251("мнаа")},
                           {{1, 0, 3u << 3}, {0, 1, 1u}}));
}

// A 7 x 4 scanword with several clue cells, the base of the wider seeds.
inline TCrosswordFileParts WideScanwordParts() {
  return ScanwordParts({"#" + Cp1251("кот#дом"), Cp1251("слон#ар"), "#" + Cp1251("ебро#а"), Cp1251("мнаа##с")},
                       {{1, 0, 3u << 3}, {0, 1, 1u}, {5, 0, 1u}});
}

// A style file that sets keys of every section.
inline std::string StyleFileText() {
  return "[SHABLON_MAIN]\r\nWIDTH=100\r\nROUND=25\r\nSCALE=1\r\nPEN_WIDTH=7\r\nCHARKLETKA_BRUSH_COLOR=$FFFFFF\r\n"
         "GRAPH_FORM1=1\r\nGRAPH_FORM2=2\r\nNOT_CHARKLETKA_NOPAINT=0\r\nSHOW_OUTSIDE=1\r\nCAN_UNITE=1\r\n"
         "[WIDE_ABRIS]\r\nSHOW=1\r\nWIDTH=20\r\nCOLOR=12632256\r\n"
         "[KEYWORD]\r\nNOPAINT=0\r\nVISIBLE=1\r\nFONT_NAME=Arial\r\nFONT_SIZE=10\r\nALIGN=1\r\nDX=10\r\n"
         "[SHABLON_STRELKI]\r\nSHOW_STRELKS=1\r\nWIDTH=10\r\nLEN1=40\r\nLEN2=20\r\nLEN3=15\r\nLEN4=5\r\nANGLE=30\r\n"
         "[RTF_PARAMETERS]\r\nFONT_NAME1=Arial\r\nFONT_SIZE1=8\r\nBOLD2=1\r\n"
         "[CROSSWORD_MAIN]\r\nNOPAINT=0\r\nFONT_SIZE=14\r\nCENTER=1\r\nSHOW_FRAGMENTS=1\r\nFRAGMENTS_TYPE_SHOW=1\r\n"
         "[SKANWORD_OPR]\r\nNO_PAINT=0\r\nFONT_NAME=Arial\r\nFONT_SIZE=7\r\nCENTER=1\r\nOPR_SHOW_TYPE=2\r\n";
}

// Draws `draw` onto a small image, as a window would.
template <typename Draw>
void PaintSmall(Draw draw) {
  QImage canvas(48, 48, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  QPainter painter(&canvas);
  draw(painter);
}

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Writes the input into the scratch folder as `name`, since the code under
// test reads files; the path, or "" when it could not be written.
inline std::string InputFile(const std::uint8_t* data, std::size_t size, const char* name, Errors& errors) {
  const std::string path = ScratchFolder() + name;
  return WriteStringToFile(path, Bytes(data, size), errors) ? path : std::string();
}

}  // namespace wf::fuzz
