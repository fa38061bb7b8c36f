/*
 * Turns a scanword written as text sections into a crossword model and its file. The parser walks
 * the text line by line, converts letters and names to Windows-1251 and fills one ScanwordSource.
 * BuildScanword then works in a fixed order: letter cells, possible clue cells for each word, one
 * matching over all words, arrows, the word list, and last answers, clues, settings and pictures.
 * Parsing and building stop at the first problem and leave one message in `error`, so a caller
 * gets either a complete result or a reason.
 */
#include "crossword/ScanwordSource.h"

#include <QString>
#include <algorithm>
#include <cstdio>
#include <set>

#include "crossword/ClueCellMatching.h"
#include "crossword/CrosswordFile.h"
#include "media/GraphCollection.h"
#include "util/Cp1251.h"
#include "util/Global.h"
#include "util/IniFile.h"

namespace wf {

TFormatParameters ScanwordSource::DefaultClueFormat() {
  TFormatParameters f;
  f.FontName = "Arial Cyr";
  f.FontSize = 8;
  return f;
}

// --- the text form -------------------------------------------------------------

namespace {

// The carriage return is cut too, so files with Windows line ends parse like the others.
std::string Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return std::string(s.substr(first, last - first + 1));
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return s;
}

// UTF-8 text as Windows-1251; false when a character has no Windows-1251 form.
bool ToWindows1251(const std::string& utf8, std::string& out) {
  const QString text = QString::fromUtf8(utf8);
  out = ToCp1251(text);
  // A character that Windows-1251 lacks does not survive the way back, so the texts differ. `out`
  // has been overwritten by then even when the result is false.
  return FromCp1251(out) == text;
}

bool ParseFlag(const std::string& value, bool& out) {
  const std::string v = Lower(value);
  // The comma assigns first and then returns true, so the result says that the word was
  // understood, not which value it had.
  if (v == "1" || v == "yes" || v == "on" || v == "true") return out = true, true;
  if (v == "0" || v == "no" || v == "off" || v == "false") return out = false, true;
  return false;
}

bool ParseNumber(const std::string& value, int low, int high, int& out) {
  int n = 0;
  if (!ParseIniInteger(value, n) || n < low || n > high) return false;
  out = n;
  return true;
}

// Keeps references to the caller's result and message, so both must outlive the parser. The
// current section carries over from line to line until the next heading.
class SourceParser {
 public:
  SourceParser(const std::string& folder, ScanwordSource& out, std::string& error)
      : folder_(folder), out_(out), error_(error) {}

  bool Parse(std::string_view text) {
    out_ = ScanwordSource{};
    std::size_t start = 0;
    // The equals sign lets the last line through when no line break ends it. Text that ends with a
    // break yields one more, empty line, which Line skips.
    while (start <= text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      ++line_;
      if (!Line(text.substr(start, end - start))) return false;
      start = end + 1;
    }
    line_ = 0;
    if (out_.grid.empty()) return Fail("no [grid] section");
    return true;
  }

 private:
  bool Fail(const std::string& what) {
    error_ = line_ ? "line " + std::to_string(line_) + ": " + what : what;
    return false;
  }

  bool Line(std::string_view raw) {
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == ';') return true;
    // Headings are tested before the section's own rules, so a line in brackets opens a section
    // even among clues. A lone "[" fails the test, which keeps size() - 2 from going below zero.
    if (line.front() == '[' && line.back() == ']') {
      section_ = Lower(Trim(std::string_view(line).substr(1, line.size() - 2)));
      if (section_ != "options" && section_ != "grid" && section_ != "clues" && section_ != "keyword" &&
          section_ != "pictures")
        return Fail("unknown section [" + section_ + "]");
      return true;
    }
    if (section_ == "grid") return GridRow(line);
    if (section_ == "keyword") return KeywordCell(line);
    // The first "=" splits the line, so a value may contain more of them.
    const auto eq = line.find('=');
    if (section_.empty()) return Fail("text before the first section");
    if (eq == std::string::npos) return Fail("expected NAME = VALUE");
    const std::string name = Trim(std::string_view(line).substr(0, eq));
    const std::string value = Trim(std::string_view(line).substr(eq + 1));
    if (section_ == "options") return Option(Lower(name), value);
    // The answer keeps its case here, because it must equal the grid letters byte for byte.
    if (section_ == "clues") return Clue(name, value);
    return Picture(name, value);
  }

  // Lengths are taken after the conversion, where one byte is one cell; in UTF-8 a Cyrillic letter
  // takes two. The first row sets the width for the rest.
  bool GridRow(const std::string& row) {
    std::string bytes;
    if (!ToWindows1251(row, bytes)) return Fail("a grid character has no Windows-1251 form");
    if (bytes.find_first_of(" \t") != std::string::npos) return Fail("spaces in a grid row");
    if (!out_.grid.empty() && bytes.size() != out_.grid[0].size()) return Fail("grid rows differ in length");
    if (bytes.size() > static_cast<std::size_t>(kMaxGridSize)) return Fail("a grid row is longer than 200 cells");
    if (out_.grid.size() == static_cast<std::size_t>(kMaxGridSize)) return Fail("the grid has more than 200 rows");
    out_.grid.push_back(bytes);
    return true;
  }

  bool KeywordCell(const std::string& line) {
    int x = 0, y = 0;
    char extra = 0;
    // The trailing %c catches leftovers: "3 4" converts two values and passes, "3 4 5" converts
    // three and fails. Whether the cell holds a letter is left to BuildScanword, since the grid
    // may come later in the text.
    if (std::sscanf(line.c_str(), "%d %d %c", &x, &y, &extra) != 2 || x < 0 || y < 0 || x >= kMaxGridSize ||
        y >= kMaxGridSize)
      return Fail("expected a key-word cell as X Y");
    out_.keywordCells.emplace_back(x, y);
    return true;
  }

  bool Clue(const std::string& answer, const std::string& clue) {
    std::string a, c;
    if (!ToWindows1251(answer, a) || !ToWindows1251(clue, c)) return Fail("text without a Windows-1251 form");
    if (a.empty()) return Fail("a clue without an answer");
    if (!out_.clues.emplace(a, c).second) return Fail("a second clue for " + answer);
    return true;
  }

  bool Picture(const std::string& name, const std::string& file) {
    std::string n;
    if (!ToWindows1251(name, n) || n.empty()) return Fail("a picture needs a name");
    if (file.empty()) return Fail("a picture needs a file");
    out_.pictures.emplace_back(n, file[0] == '/' ? file : folder_ + file);
    return true;
  }

  bool Option(const std::string& name, const std::string& value) {
    TFormatParameters& f = out_.clueFormat;
    bool flag = false;
    int n = 0;
    if (name == "format") {
      if (!ParseNumber(value, 1, 2, out_.version)) return Fail("format is 1 or 2");
    } else if (name == "unite") {
      if (!ParseFlag(value, out_.canUnite)) return Fail("unite is yes or no");
    } else if (name == "spare-pictures") {
      if (!ParseFlag(value, out_.sparePictures)) return Fail("spare-pictures is yes or no");
    } else if (name == "spare-picture-names") {
      if (!ToWindows1251(value, out_.sparePictureNames)) return Fail("text without a Windows-1251 form");
    } else if (name == "font") {
      if (!ToWindows1251(value, f.FontName)) return Fail("text without a Windows-1251 form");
    } else if (name == "font-size") {
      if (!ParseNumber(value, 1, 255, n)) return Fail("font-size is 1..255");
      f.FontSize = n;
    } else if (name == "bold" || name == "italic") {
      if (!ParseFlag(value, flag)) return Fail(name + " is yes or no");
      const std::uint8_t bit = name == "bold" ? kFontBold : kFontItalic;
      // Only the named bit changes: with both set Style is 3, and "bold = no" leaves 2.
      f.Style = static_cast<std::uint8_t>(flag ? (f.Style | bit) : (f.Style & ~bit));
    } else if (name == "colour" || name == "color") {
      if (!ParseIniInteger(value, n)) return Fail("colour is a number (0xBBGGRR)");
      f.Color.value = n;
    } else if (name == "colour-model") {
      if (!ParseNumber(value, 0, 1, n)) return Fail("colour-model is 0 (RGB) or 1 (CMYK)");
      f.Color.model = static_cast<std::uint8_t>(n);
    } else if (name == "charset") {
      if (!ParseNumber(value, 0, 255, n)) return Fail("charset is 0..255");
      f.Charset = static_cast<std::uint8_t>(n);
    } else if (name == "width-percent" || name == "line-limit" || name == "line-spacing") {
      if (!ParseNumber(value, 0, 255, n)) return Fail(name + " is 0..255");
      (name == "width-percent" ? f.WidthPercent : name == "line-limit" ? f.LineLimit : f.LineSpacingPercent) =
          static_cast<std::uint8_t>(n);
    } else if (name == "hyphenation") {
      if (!ParseFlag(value, f.Hyphenation)) return Fail("hyphenation is yes or no");
    } else {
      return Fail("unknown option " + name);
    }
    return true;
  }

  // Empty or ending in "/", as ParseScanwordSource arranges, so a file name can be appended
  // directly.
  std::string folder_;
  ScanwordSource& out_;
  std::string& error_;
  std::string section_;
  int line_ = 0;
};

}  // namespace

bool ParseScanwordSource(std::string_view text, const std::string& folder, ScanwordSource& out, std::string& error) {
  std::string base = folder;
  if (!base.empty() && base.back() != '/') base += '/';
  return SourceParser(base, out, error).Parse(text);
}

// --- building the scanword -------------------------------------------------------

namespace {

// A word before it has an arrow: its first cell, its direction and the arrow kinds that would
// reach a clue cell.
struct WordSlot {
  int x, y;
  bool down;
  std::vector<std::pair<int, int>> options;  // (clue cell index, kind) in preference order
};

std::string Where(int x, int y, bool down) {
  return "the " + std::string(down ? "down" : "across") + " word at " + std::to_string(x) + "," + std::to_string(y);
}

}  // namespace

// Checks the grid again because a source can also be filled without the parser. The model is
// handed over only at the end; an early return frees it with its template.
std::unique_ptr<TSkanword> BuildScanword(const ScanwordSource& source, std::string& error) {
  const int h = static_cast<int>(source.grid.size());
  const int w = h ? static_cast<int>(source.grid[0].size()) : 0;
  if (w < 1 || h < 1 || w > kMaxGridSize || h > kMaxGridSize) {
    error = "the grid needs 1..200 columns and rows";
    return nullptr;
  }
  for (const std::string& row : source.grid)
    if (static_cast<int>(row.size()) != w) {
      error = "grid rows differ in length";
      return nullptr;
    }
  auto at = [&](int x, int y) { return source.grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; };
  auto isLetter = [&](int x, int y) { return at(x, y) != '#' && at(x, y) != '.'; };

  auto sk = std::make_unique<TSkanword>();
  sk->SetWidth(w);
  sk->SetHeight(h);
  TSkanwordShablon& t = sk->Template();
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) t.SetLetterCell(x, y, isLetter(x, y));

  // The words and their possible clue cells.
  std::vector<int> clueCellIndex(static_cast<std::size_t>(w * h), -1);
  // Clue cells are numbered row by row from 0 and other cells keep -1: a first row "#A#" gives 0,
  // -1, 1.
  std::size_t clueCells = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (at(x, y) == '#') clueCellIndex[static_cast<std::size_t>(y * w + x)] = static_cast<int>(clueCells++);
  std::vector<WordSlot> words;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      for (const bool down : {false, true}) {
        const int mask = down ? t.ArrowMaskVertical(x, y) : t.ArrowMaskHorizontal(x, y);
        // A word starts where at least two letters run on and the cell before is no letter or lies
        // outside the grid. In the row "#CAT" only C starts one: A has a letter on its left, and T
        // has nothing on its right.
        const bool starts = down ? (y + 1 < h && isLetter(x, y) && isLetter(x, y + 1) && (y == 0 || !isLetter(x, y - 1)))
                                 : (x + 1 < w && isLetter(x, y) && isLetter(x + 1, y) && (x == 0 || !isLetter(x - 1, y)));
        if (!starts) continue;
        WordSlot slot{x, y, down, {}};
        for (int kind : down ? kDownArrowPreference : kAcrossArrowPreference) {
          // Kinds count from 1 and mask bits from 0, so kind 3 is tested as bit 2.
          if (!(mask >> (kind - 1) & 1)) continue;
          const auto [dx, dy] = down ? DownClueOffset(kind) : AcrossClueOffset(kind);
          // The index is not checked against the grid, so the mask must offer only kinds whose
          // clue cell lies inside it.
          const int cell = clueCellIndex[static_cast<std::size_t>((y + dy) * w + x + dx)];
          if (cell >= 0) slot.options.emplace_back(cell, kind);
        }
        words.push_back(std::move(slot));
      }
    }
  }
  std::vector<std::vector<int>> cellOptions;
  for (const WordSlot& slot : words) {
    cellOptions.emplace_back();
    for (const auto& option : slot.options) cellOptions.back().push_back(option.first);
  }
  // Word i gets a position in its own option list, or a negative number when no room is left. The
  // cell lists keep the order of slot.options, so that position later finds the arrow kind as
  // well.
  const std::vector<int> chosen = MatchClueCells(cellOptions, clueCells);
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i].options.empty()) {
      error = Where(words[i].x, words[i].y, words[i].down) + " has no clue cell (#) beside its first letter";
      return nullptr;
    }
    if (chosen[i] < 0) {
      error = Where(words[i].x, words[i].y, words[i].down) +
              " finds no clue cell with room: a clue cell carries at most two words";
      return nullptr;
    }
  }
  for (std::size_t i = 0; i < words.size(); ++i) {
    const WordSlot& slot = words[i];
    const int kind = slot.options[static_cast<std::size_t>(chosen[i])].second;
    // SetArrows takes both directions at once. The kind already stored for the other direction is
    // read and passed back, or a cell that starts two words would lose its first arrow.
    const std::uint32_t bits = t.ArrowData(slot.x, slot.y);
    t.SetArrows(slot.x, slot.y,
                slot.down ? ArrowBits(kind, AcrossArrowKind(bits)) : ArrowBits(DownArrowKind(bits), kind));
  }
  t.NormaliseArrows();
  sk->BuildWordList();

  // Every letter belongs to a word; answers are the letters along the words.
  TShablonWords through;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!isLetter(x, y)) continue;
      t.WordsThroughCell(x, y, through);
      if (through.empty()) {
        error = "the letter at " + std::to_string(x) + "," + std::to_string(y) + " belongs to no word";
        return nullptr;
      }
    }
  std::set<std::string> answered;
  for (int i = 0; i < sk->WordCount(); ++i) {
    const TCoord cells = sk->Words.CellsOf(i, w, h);
    std::string answer;
    // Crossing words read the same grid cell, so their answers agree there without a separate
    // check.
    for (int j = 0; j < cells.Count(); ++j) answer += at(cells.X(j), cells.Y(j));
    const std::string where = Where(sk->Words.X(i), sk->Words.Y(i), sk->Words.Path(i)[0] == kStepDown);
    const auto clue = source.clues.find(answer);
    if (clue == source.clues.end()) {
      error = where + " (" + Cp1251ToUtf8(answer) + ") has no clue";
      return nullptr;
    }
    if (sk->PlaceWord(i, answer) != kPlaceOk) {
      error = where + ": the answer " + Cp1251ToUtf8(answer) + " is used twice";
      return nullptr;
    }
    sk->SetWordClue(i, clue->second);
    answered.insert(answer);
  }
  // Looks at the match from the other side: a clue whose answer no word used stops the build
  // instead of being dropped.
  for (const auto& [answer, clue] : source.clues)
    if (!answered.count(answer)) {
      error = "the clue for " + Cp1251ToUtf8(answer) + " answers no word of the grid";
      return nullptr;
    }

  sk->FormatVersion = static_cast<std::uint8_t>(source.version);
  sk->ClueFormat = source.clueFormat;
  t.Style.Addishen.CanUnite = source.canUnite;
  sk->ClueStyle.EmptyOpr = source.sparePictures;
  sk->ClueStyle.EmptyOprFileName = source.sparePictureNames;
  for (const auto& [x, y] : source.keywordCells) {
    // The parser checked only the 200-cell limit, so a cell beyond this grid or on a clue cell is
    // caught here.
    if (x >= w || y >= h || !isLetter(x, y)) {
      error = "the key-word cell " + std::to_string(x) + "," + std::to_string(y) + " is not a letter cell";
      return nullptr;
    }
    // Plain bytes without the added 48; positions up to 199 fit.
    t.KeywordCells += static_cast<char>(x);
    t.KeywordCells += static_cast<char>(y);
  }
  for (const auto& [name, path] : source.pictures) {
    if (t.Pictures().AddFromFile(name, path) < 0) {
      error = "the picture " + Cp1251ToUtf8(name) + " cannot be read from " + path +
              " (a missing file, a repeated name or not WMF, EMF, BMP, JPG)";
      return nullptr;
    }
  }
  return sk;
}

// A failed build touches no file and reports through `error` alone. A failed write fills `error`
// as well and leaves the details in `errors`.
bool WriteScanwordFile(const ScanwordSource& source, const std::string& path, std::string& error, Errors& errors) {
  const auto scanword = BuildScanword(source, error);
  if (!scanword) return false;
  if (!WriteCrosswordFile(*scanword, path, errors)) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace wf
