// crgtool dump FILE.crg [--answer ok|cancel] [--style FILE.st2]: loads the
// crossword with the game's calls (header check, CreateCrossword, the style
// file when given, LoadCrossword(true)), answers every question as told and
// prints the model as one JSON object: header, shown messages, grid, arrows,
// words, clue cells, clue order, clue blocks, bounding box, key-word cells
// and pictures.

#include <QJsonArray>
#include <QJsonObject>
#include <memory>

#include "CommandRegistry.h"
#include "crossword/CrosswordFile.h"
#include "media/GraphCollection.h"
#include "render/StyleFile.h"
#include "util/Cp1251.h"
#include "util/Messages.h"

namespace {

using wf::FromCp1251;

// One shape for a position, [x, y], shared by the clue areas and the key-word cells.
QJsonArray Cell(int x, int y) { return QJsonArray{x, y}; }

// Gives one string per row, top row first, with one letter per cell. The tests run in a fixed
// order, so a cell that is enclosed shows E only if it is neither a letter nor a clue cell. Model
// has to mark the enclosed blanks before calling this.
QJsonArray GridRows(wf::TShablon& t) {
  QJsonArray rows;
  for (int y = 0; y < t.Height(); ++y) {
    QString row;
    for (int x = 0; x < t.Width(); ++x)
      row += t.IsLetterCell(x, y) ? 'L' : t.IsClueCell(x, y) ? 'C' : t.IsEnclosed(x, y) ? 'E' : '.';
    rows.append(row);
  }
  return rows;
}

// Lists only cells that have arrows, as [x, y, data], row by row. The data is widened to 64 bits,
// an integer type that JSON values accept.
QJsonArray Arrows(const wf::TShablon& t) {
  QJsonArray arrows;
  for (int y = 0; y < t.Height(); ++y)
    for (int x = 0; x < t.Width(); ++x)
      if (t.HasArrows(x, y)) arrows.append(QJsonArray{x, y, static_cast<qint64>(t.ArrowData(x, y))});
  return arrows;
}

// An answer that is not filled in and a missing clue become null, so a reader can tell them from
// an empty string.
QJsonArray Words(const wf::TCrossword& c) {
  QJsonArray words;
  for (int i = 0; i < c.WordCount(); ++i) {
    const wf::TCrosswordWords& w = c.Words;
    words.append(QJsonObject{
        {"x", w.X(i)},
        {"y", w.Y(i)},
        {"path", QString::fromStdString(w.Path(i))},
        {"answer", w.IsFilled(i) ? QJsonValue(FromCp1251(w.WordAnswer(i))) : QJsonValue()},
        {"clue", w.HasClue(i) ? QJsonValue(FromCp1251(w.WordClue(i))) : QJsonValue()},
    });
  }
  return words;
}

// Words are named by their start cell and path, the same fields that Words prints, so the two
// lists can be matched without an index.
QJsonArray ClueCells(const wf::TClueCells& clues) {
  QJsonArray cells;
  for (int i = 0; i < clues.Count(); ++i) {
    QJsonArray words;
    for (const wf::TTemplateWord& word : clues.Words(i))
      words.append(QJsonArray{word.x, word.y, QString::fromStdString(word.path)});
    cells.append(QJsonObject{{"x", clues.X(i)}, {"y", clues.Y(i)}, {"words", words}});
  }
  return cells;
}

// The result is flat: a clue cell with several blocks gives several entries, and "at" tells which
// cell each belongs to.
QJsonArray ClueAreas(const wf::TClueBlocks& blocks) {
  QJsonArray areas;
  for (int i = 0; i < blocks.Count(); ++i)
    for (const wf::TClueBlock& b : blocks.Blocks(i)) {
      areas.append(QJsonObject{{"at", Cell(blocks.X(i), blocks.Y(i))},
                               {"x", b.x},
                               {"y", b.y},
                               {"w", b.w},
                               {"h", b.h},
                               {"spare", b.spare}});
    }
  return areas;
}

// Expects a crossword that has loaded. It works on the crossword's own template and changes it,
// hence the non-const parameter.
QJsonObject Model(wf::TCrossword& c) {
  QJsonObject out;
  wf::TShablon& t = c.Template();
  // Both calls come before any output is taken from the template, so the grid, the arrows and the
  // rest describe the same state.
  t.Normalise();
  t.MarkEnclosedBlanks();
  out["width"] = c.Width();
  out["height"] = c.Height();
  out["grid"] = GridRows(t);
  out["arrows"] = Arrows(t);
  out["words"] = Words(c);
  const wf::TClueLayout& clues = c.ClueLayout();
  out["clueCells"] = ClueCells(clues.cells);
  std::vector<int> order;
  c.ClueOrder(order, 0);
  QJsonArray clueOrder;
  for (int i : order) clueOrder.append(i);
  out["clueOrder"] = clueOrder;
  out["canUnite"] = t.Style.Addishen.CanUnite;
  out["clueAreas"] = ClueAreas(clues.blocks);
  const wf::TGridBox box = t.BoundingBox();
  out["boundingBox"] = QJsonArray{box.MinX, box.MinY, box.MaxX1, box.MaxY1};
  QJsonArray keyword;
  // The cells lie in one byte string as x, y, x, y, so the loop takes pairs and stops before a
  // lone last byte. The cast to unsigned char keeps a coordinate above 127 from turning negative
  // where char is signed.
  for (std::size_t i = 0; i + 1 < t.KeywordCells.size(); i += 2)
    keyword.append(Cell(static_cast<unsigned char>(t.KeywordCells[i]), static_cast<unsigned char>(t.KeywordCells[i + 1])));
  out["keywordCells"] = keyword;
  QJsonArray pictures;
  for (int i = 0; i < t.Pictures().Count(); ++i)
    pictures.append(QJsonObject{{"name", FromCp1251(t.Pictures().NameAt(i))}, {"kind", t.Pictures().KindAt(i)}});
  out["pictures"] = pictures;
  return out;
}

int RunDump(const QStringList& args) {
  QString file, style;
  bool answer = true;
  for (int i = 0; i < args.size(); ++i) {
    // An option that comes last has no value; it fails this test, reaches the check for a leading
    // "--" and ends in the usage error.
    if (args[i] == "--answer" && i + 1 < args.size()) {
      const QString a = args[++i];
      if (a != "ok" && a != "cancel") return crgtool::UsageError("dump");
      answer = a == "ok";
    } else if (args[i] == "--style" && i + 1 < args.size()) {
      style = args[++i];
    } else if (args[i].startsWith("--") || !file.isEmpty()) {
      // An unknown option or a second file name is refused rather than ignored.
      return crgtool::UsageError("dump");
    } else {
      file = args[i];
    }
  }
  if (file.isEmpty()) return crgtool::UsageError("dump");

  wf::ScriptedMessages messages(answer);
  wf::ScopedMessages scope(messages);
  const std::string path = file.toLocal8Bit().toStdString();
  wf::Errors errors;
  const wf::TCrosswordHeader header = wf::ReadCrosswordHeader(path, errors);
  wf::ShowErrors(messages, errors);
  QJsonObject out;
  out["header"] = QJsonObject{{"ok", header.ok}, {"kind", header.kind}, {"width", header.width}, {"height", header.height}};
  bool loaded = false;
  // The pointer stays null after a bad header, and may be null for a kind that can't be created.
  // The output then holds just the header, loaded = false and the messages.
  std::unique_ptr<wf::TCrossword> crossword = header.ok ? wf::CreateCrossword(header.kind) : nullptr;
  if (crossword) {
    // The style is read before the load, so it is already in place when the crossword's content
    // comes in.
    if (!style.isEmpty()) wf::ReadCrosswordStyleFile(*crossword, style.toLocal8Bit().toStdString(), errors);
    // LoadCrossword takes no path, so the name has to be set first.
    crossword->FileName = path;
    loaded = crossword->LoadCrossword(wf::AskUnplacedWord(messages, errors), errors);
    wf::ShowErrors(messages, errors);
  }
  out["loaded"] = loaded;
  // The texts are taken here, before Model runs, so they cover the header check, the style and the
  // load.
  QJsonArray texts;
  for (const QString& text : messages.Texts()) texts.append(text);
  out["messages"] = texts;
  if (loaded) {
    const QJsonObject model = Model(*crossword);
    // The model's keys move up to the top level. None of them is header, loaded or messages, so
    // nothing set above is overwritten.
    for (auto it = model.begin(); it != model.end(); ++it) out[it.key()] = it.value();
  } else if (crossword) {
    out["width"] = crossword->Width();  // 1 x 1 after a failed load
    out["height"] = crossword->Height();
  }
  crgtool::PrintJson(out);
  // A failed load still prints its object; scripts have to look at the exit code or at "loaded".
  return loaded ? crgtool::kExitOk : crgtool::kExitFailed;
}

const crgtool::Registrar registrar("dump", {"dump FILE.crg [--answer ok|cancel] [--style FILE.st2]",
                                            "load a crossword as the game does and print it as JSON", RunDump});

}  // namespace
