/*
 * Turns a crossword into drawing commands and paints them, either as a whole grid or as one clue
 * on its own. For a grid, the template's commands come first; for a scanword, ClueCommandBuilder
 * then walks the clue cells, collects pending lines, pictures and texts, breaks the texts into
 * lines and writes everything out in the collected order. Positions are in thousandths of a
 * drawing unit with Y growing upwards, while text is measured in whole units, so areas carry both.
 * Drawing a single clue skips the command list and paints straight onto a temporary metafile.
 */
#include "render/CrosswordDraw.h"

#include <QPainter>
#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

#include "crossword/Crossword.h"
#include "platform/DrawFitted.h"
#include "platform/Picture.h"
#include "render/ArrowPictures.h"
#include "render/ClueText.h"
#include "render/ComExport.h"
#include "render/GridCommands.h"
#include "render/Replay.h"
#include "render/Units.h"
#include "util/ConstRus.h"
#include "util/Cp1251.h"
#include "util/Global.h"

namespace wf {

namespace {

// Letters of `answer` that are not left out; the set is compared without
// regard to letter case, as answers are stored in capitals.
std::string WithoutLetters(const std::string& answer, const std::string& letters) {
  const std::string lower = RusLowerCase(letters);
  std::string out;
  for (char c : answer)
    if (lower.find(RusLowerChar(c)) == std::string::npos) out += c;
  return out;
}

// Splits at '|' and drops empty parts, so "a||b" gives "a" and "b", and an empty string gives no
// names.
std::vector<std::string> SparePictureNames(const std::string& names) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= names.size()) {
    // Without the min, a missing bar would leave npos here, and npos + 1 wraps to 0, so the loop
    // would start over forever.
    const std::size_t bar = std::min(names.find('|', start), names.size());
    if (bar > start) out.push_back(names.substr(start, bar - start));
    start = bar + 1;
  }
  return out;
}

struct Area {
  // The corner is the outer one, while w and h already leave out the pen on both sides; whoever
  // uses the area still has to move the corner inwards by one pen width.
  std::int32_t x, y, w, h;  // command coordinates and size (thousandths)
  int measureW, measureH;   // the measuring rectangle in drawing units
};

// A clue command in the making: lines and pictures are ready, a text waits
// for its line breaks.
struct PendingCommand {
  enum Kind { Line, Picture, Text };
  PendingCommand(Kind k, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
      : kind(k), x(x0), y(y0), w(x1), h(y1) {}

  Kind kind;
  std::int32_t x, y, w, h;  // a line's end points, or the command's rectangle
  bool centre = false;
  std::string text;  // the picture name, or the text to break
  // Two versions of one format: format goes into the command with its size in points, while
  // measuring has the size converted to drawing units for line breaking.
  TFormatParameters format, measuring;
  int measureW = 0, measureH = 0;
  std::string broken;  // the text's lines, once fitted
};

// Clue texts take one more thread for about this many: a thread measures
// with fonts of its own, set up first.
constexpr std::size_t kTextsPerFittingThread = 2000;
constexpr int kMaxFittingThreads = 8;

// Breaks every pending text into lines. The texts do not depend on one
// another, so large grids share them out between threads; the results are
// the same whichever thread fits a text.
void FitTexts(std::vector<PendingCommand>& pending) {
  // These point into pending, so the vector must not grow or shrink until all the threads are
  // done.
  std::vector<PendingCommand*> texts;
  for (PendingCommand& p : pending)
    if (p.kind == PendingCommand::Text) texts.push_back(&p);
  // Each fetch-and-increment hands out an index once, so no two threads write the same text's
  // result and the results need no lock.
  std::atomic<std::size_t> next{0};
  std::mutex failedMutex;
  std::exception_ptr failed;
  const auto fit = [&] {
    try {
      for (std::size_t i = next++; i < texts.size(); i = next++)
        texts[i]->broken = FitClueText(texts[i]->text, texts[i]->measureW, texts[i]->measureH, texts[i]->measuring);
    } catch (...) {
      // An exception leaving a helper thread would end the program, so the first one is kept for
      // the calling thread; moving next to the end stops the others from taking further texts.
      const std::lock_guard lock(failedMutex);
      if (!failed) failed = std::current_exception();
      next = texts.size();
    }
  };
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  // With 5000 texts this is 5000 / 2000 = 2, which means one helper beside the calling thread.
  // Below 4000 texts no helper starts, and neither does one when the core count is unknown and
  // reported as 0.
  const int wanted = static_cast<int>(std::min<std::size_t>(texts.size() / kTextsPerFittingThread, kMaxFittingThreads));
  std::vector<std::thread> helpers;
  try {
    for (int t = 1; t < std::min(wanted, cores); ++t)
      helpers.emplace_back([&fit] {
        fit();
        // The metrics belong to the thread that used them, so they have to be cleared from inside
        // the helper.
        FontMetricsCache::ClearThisThread();
      });
  } catch (const std::system_error&) {
    // Fewer threads, or none: this one fits the rest.
  }
  fit();
  // Joining comes before the rethrow: destroying a thread that is still joinable would terminate
  // the program, and the helpers use this function's locals.
  for (std::thread& helper : helpers) helper.join();
  if (failed) std::rethrow_exception(failed);
}

class ClueCommandBuilder {
 public:
  // cell_, pw_, canUnite_ and box_ are computed from t_, which works because t_ is declared before
  // them; members are initialised in declaration order. The scanword and the command list are held
  // by reference and must outlive the builder.
  ClueCommandBuilder(TSkanword& scanword, TComExport& out)
      : sw_(scanword), t_(scanword.Template()), out_(out), cell_(t_.CellWidth()),
        pw_(t_.Style.Scale * t_.Style.PenWidth), canUnite_(t_.Style.Addishen.CanUnite), box_(t_.BoundingBox()),
        clues_(scanword.ClueLayout().cells), blocks_(scanword.ClueLayout().blocks) {}

  void Build() {
    std::vector<int> order;
    sw_.ClueOrder(order, 0);
    numbers_.assign(static_cast<std::size_t>(std::max(sw_.WordCount(), 0)), 0);
    for (std::size_t k = 0; k < order.size(); ++k) {
      const int word = order[k];
      // The first place in the order wins, and a repeat still uses up its position: the order 4,
      // 2, 4, 7 gives word 4 number 1, word 2 number 2 and word 7 number 4.
      if (word >= 0 && word < sw_.WordCount() && numbers_[word] == 0) numbers_[word] = static_cast<int>(k) + 1;
    }
    out_.AddCaption(Cp1251(msg::kCdrExportTemplate));
    // The clue texts are chosen in order (a shuffled answer draws random
    // numbers), fitted, and then written in order.
    for (int c = 0; c < clues_.Count(); ++c) {
      const std::vector<TTemplateWord>& words = clues_.Words(c);
      // Cells with no words or more than two add nothing.
      if (words.size() == 1) OneWord(clues_.X(c), clues_.Y(c), words[0]);
      else if (words.size() == 2) TwoWords(clues_.X(c), clues_.Y(c), words[0], words[1]);
    }
    FitTexts(pending_);
    for (const PendingCommand& p : pending_) {
      switch (p.kind) {
        case PendingCommand::Line:
          out_.AddLine(p.x, p.y, p.w, p.h, "CHAR_POLE");
          break;
        case PendingCommand::Picture:
          out_.AddPicture(p.x, p.y, p.w, p.h, p.centre, p.text);
          break;
        case PendingCommand::Text:
          // A text whose fitting left no lines gets no command.
          if (!p.broken.empty())
            out_.AddText(p.x, p.y, p.w, p.h, "SKANWORD_OPR", p.centre, pw_ * 1000 / 2, pw_ * 1000 / 2, p.format,
                         p.broken);
          break;
      }
    }
    pending_.clear();
    SparePictures();
  }

 private:
  // Cell corners relative to the drawn rectangle, as the template's commands.
  std::int32_t CornerX(int x) const { return (x - box_.MinX) * cell_ * 1000; }
  // Grid rows count downwards but command coordinates grow upwards, hence the minus: with a cell
  // of 40 units, the row two below the top edge lies at -80000.
  std::int32_t CornerY(int y) const { return -((y - box_.MinY) * cell_ * 1000); }

  // With a cell of 40 and a pen of 2, a single cell gives a width of 40000 - 4000 = 36000
  // thousandths and a measuring width of 36 units.
  Area BlockArea(int x, int y, int w, int h) const {
    return {CornerX(x), CornerY(y), w * cell_ * 1000 - 2 * pw_ * 1000, h * cell_ * 1000 - 2 * pw_ * 1000,
            w * cell_ - 2 * pw_, h * cell_ - 2 * pw_};
  }

  void OneWord(int x, int y, const TTemplateWord& word) {
    Area area = BlockArea(x, y, 1, 1);
    if (canUnite_) {
      // When uniting is allowed, a clue inside a larger block gets the whole block's area;
      // otherwise it stays within its own cell.
      if (const TClueBlock* block = blocks_.ClueBlockAt(x, y)) area = BlockArea(block->x, block->y, block->w, block->h);
    }
    AddWord(area, word);
  }

  void TwoWords(int x, int y, const TTemplateWord& first, const TTemplateWord& second) {
    const std::int32_t half = cell_ * 1000 / 2;
    // Each half loses the pen width at top and bottom. For an odd cell of 41 and a pen of 2, the
    // command height is 20500 - 4000 = 16500, while the measuring height rounds down to 20 - 4 =
    // 16.
    Area area{CornerX(x), CornerY(y), cell_ * 1000 - 2 * pw_ * 1000, cell_ * 1000 / 2 - 2 * pw_ * 1000,
              cell_ - 2 * pw_, cell_ / 2 - 2 * pw_};
    AddWord(area, first);
    // The dividing line spans the full cell width from the outer corner, without the pen inset,
    // and is added even when one of the words yields no text.
    pending_.emplace_back(PendingCommand::Line, area.x, area.y - half, area.x + cell_ * 1000, area.y - half);
    area.y -= half;
    AddWord(area, second);
  }

  void AddWord(const Area& area, const TTemplateWord& word) {
    const int index = sw_.FindWord(word);
    if (index < 0) return;
    // Asked for once per word and kept, since a second call could shuffle the answer differently.
    const std::string text = ShownClueText(sw_, index, numbers_[index]);
    if (text.empty()) return;
    const TParsedClue parsed = sw_.ParseClueText(text);
    const bool centre = sw_.ClueStyle.Center;
    // Moves from the outer corner to inside the pen; Y grows upwards, so going down means
    // subtracting.
    const std::int32_t x = area.x + pw_ * 1000, y = area.y - pw_ * 1000;
    if (parsed.isPicture) {
      PendingCommand& picture = pending_.emplace_back(PendingCommand::Picture, x, y, area.w, area.h);
      picture.centre = centre;
      picture.text = parsed.text;
      return;
    }
    std::string shown = parsed.text;
    const int type = sw_.ClueStyle.OprShowType;
    // The number and the length are added after parsing, so the parser sees the clue text alone
    // and a picture clue gets neither. Clue 3 becomes "3. " plus the text, and a five-letter
    // answer adds " (5)".
    if (type == kShowNumberedClue) shown = std::to_string(numbers_[index]) + ". " + shown;
    if (type == kShowClueWithLength)
      shown += " (" + std::to_string(sw_.WordAnswer(index).size()) + ")";
    PendingCommand& fitted = pending_.emplace_back(PendingCommand::Text, x, y, area.w, area.h);
    fitted.centre = centre;
    fitted.text = std::move(shown);
    fitted.format = fitted.measuring = parsed.format;
    // Only the measuring copy is scaled from points to drawing units; the format stored in the
    // command keeps its point size.
    fitted.measuring.FontSize = RoundEven(parsed.format.FontSize * t_.Style.Scale * kUnitsPerPoint);
    fitted.measureW = area.measureW;
    fitted.measureH = area.measureH;
  }

  void AddSpare(int x, int y, int w, int h, const std::string& name) {
    const Area a = BlockArea(x, y, w, h);
    out_.AddPicture(a.x + pw_ * 1000, a.y - pw_ * 1000, a.w, a.h, sw_.ClueStyle.Center, name);
  }

  void SparePictures() {
    if (!sw_.ClueStyle.EmptyOpr) return;
    const std::vector<std::string> names = SparePictureNames(sw_.ClueStyle.EmptyOprFileName);
    if (names.empty()) return;
    if (canUnite_) {
      // The first name is for single-cell blocks. With names A, B and C, larger blocks take B, C,
      // B, C in turn; with A and B they all take B, and with one name every block uses it.
      std::size_t next = 1;  // rotation over the second name onwards
      for (int b = 0; b < blocks_.Count(); ++b)
        for (const TClueBlock& block : blocks_.Blocks(b)) {
          if (!block.spare) continue;
          std::string name = names[0];
          if ((block.w > 1 || block.h > 1) && names.size() >= 2) {
            name = names[next];
            next = next + 1 < names.size() ? next + 1 : 1;
          }
          AddSpare(block.x, block.y, block.w, block.h, name);
        }
      return;
    }
    // Without uniting, each free cell gets its own picture: letter and clue cells are skipped, and
    // cells that are not enclosed count only when the outside is shown. The upper bounds are
    // exclusive.
    for (int x = box_.MinX; x < box_.MaxX1; ++x)
      for (int y = box_.MinY; y < box_.MaxY1; ++y) {
        if (t_.IsLetterCell(x, y) || t_.IsClueCell(x, y)) continue;
        if (!t_.IsEnclosed(x, y) && !t_.Style.ShowOutside) continue;
        AddSpare(x, y, 1, 1, names[0]);
      }
  }

  TSkanword& sw_;
  TSkanwordShablon& t_;
  TComExport& out_;
  int cell_, pw_;
  bool canUnite_;
  TGridBox box_;
  std::vector<int> numbers_;  // clue number of each word, 0 when it has none
  std::vector<PendingCommand> pending_;  // the clue cells' commands, in order
  const TClueCells& clues_;
  const TClueBlocks& blocks_;
};

}  // namespace

std::string ShownClueText(const TCrossword& crossword, int index, int clueNumber) {
  const std::string answer = crossword.WordAnswer(index);
  switch (crossword.ClueStyle.OprShowType) {
    case kShowNumber:
      return clueNumber > 0 ? std::to_string(clueNumber) : std::string();
    case kShowConsonants:
      return answer.empty() ? std::string() : WithoutLetters(answer, crossword.ClueStyle.LettersOut);
    case kShowShuffled:
      return answer.empty() ? std::string() : ShuffleChars(answer);
    // Plain, numbered and length-showing clues share this text; AddWord adds the number or length
    // later. A word without an answer shows nothing even if it has a clue.
    default:
      if (answer.empty() || !crossword.Words.HasClue(index)) return {};
      return TrimBytes(crossword.WordClue(index));
  }
}

void BuildClueCommands(TSkanword& scanword, TComExport& out) {
  if (scanword.ClueStyle.NoPaint) return;
  ClueCommandBuilder(scanword, out).Build();
}

void BuildCrosswordCommands(TCrossword& crossword, TComExport& out) {
  BuildTemplateCommands(crossword, out);
  // Only a scanword has clue cells to fill; for any other crossword the list ends with the
  // template's commands.
  if (auto* scanword = dynamic_cast<TSkanword*>(&crossword)) BuildClueCommands(*scanword, out);
}

void PaintCrossword(TCrossword& crossword, QPainter& painter) {
  TShablon& shablon = crossword.Template();
  const QSize units = DrawingSizeUnits(shablon);
  // Has to come before the replay, and is skipped when the style shows no arrows.
  if (shablon.Style.Arrows.Show) PrepareArrowPictures(shablon);
  TComExport commands;
  BuildCrosswordCommands(crossword, commands);
  ReplayCommands(commands, painter, shablon, units);
}

QSize DrawCrossword(TCrossword& crossword, TPicture& metafile) {
  const QSize size = DrawingSize(crossword.Template());
  metafile = TPicture::MakeEmpty(PictureKind::Metafile, size.width(), size.height());
  TMetafileCanvas canvas(metafile);
  canvas.Painter().setRenderHint(QPainter::Antialiasing);
  canvas.Painter().setRenderHint(QPainter::TextAntialiasing);
  PaintCrossword(crossword, canvas.Painter());
  // The painter's work is completed before the size is returned, so the caller gets a finished
  // metafile.
  canvas.Finish();
  return size;
}

void DrawSingleClue(QPainter& painter, const QRect& target, double& outSize, const TCrossword& crossword,
                    const std::string& clueText, bool wholeCell, int hCells, int wCells) {
  const TShablon& t = crossword.Template();
  const int cell = t.CellWidth();
  const int pw = t.Style.Scale * t.Style.PenWidth;
  // Zero or negative counts become 1, so the picture is at least one cell in size.
  wCells = std::max(1, wCells);
  hCells = std::max(1, hCells);
  TPicture clue = TPicture::MakeEmpty(PictureKind::Metafile, wCells * cell, hCells * cell);
  {
    TMetafileCanvas canvas(clue);
    QPainter& p = canvas.Painter();
    p.setRenderHint(QPainter::Antialiasing);
    DrawCell(p, t, 0, 0, kStyleBlank, wCells, hCells);
    // The half-cell height comes from a single cell whatever hCells is. With a cell of 40, a pen
    // of 2 and one row, the text gets 36 units in the whole cell or 16 in the half.
    const int textHeight = wholeCell ? hCells * cell - 2 * pw : cell / 2 - 2 * pw;
    const QRect textRect(pw, pw, wCells * cell - 2 * pw, textHeight);
    if (!wholeCell) {
      // The blank-cell pen colour, black when blank cells are not painted.
      const TColorValue pen = t.Style.BlankCells.NoPaint ? TColorValue{} : t.Style.BlankCells.PenColor;
      QPen line(ScreenColour(pen));
      line.setWidth(pw);
      p.setPen(line);
      p.drawLine(0, cell / 2, wCells * cell, cell / 2);
    }
    const TParsedClue parsed = crossword.ParseClueText(clueText);
    if (parsed.isPicture) {
      DrawNamedPicture(p, t, parsed.text, true, textRect);
      outSize = -1;
    } else {
      TFormatParameters format = parsed.format;
      // The clue style's size replaces the parsed one here, whereas the grid commands measure with
      // the parsed size.
      format.FontSize = RoundEven(crossword.ClueStyle.FontSize * kUnitsPerPoint * t.Style.Scale);
      DrawTextBlock(p, parsed.text, textRect, outSize, true, crossword.ClueStyle.Center, format);
    }
    canvas.Finish();
  }
  // The inner block has closed the canvas by now, so the clue picture is complete before it is
  // scaled into the target.
  DrawGraphicFitted(painter, clue, target, crossword.ClueStyle.Center);
}

}  // namespace wf
