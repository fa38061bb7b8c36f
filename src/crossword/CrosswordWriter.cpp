// Writing crossword files in the layout the reader accepts (format version 2
// unless told otherwise). The game never writes them; the authoring tool, the
// content generator and the tests do.

#include "crossword/CrosswordFile.h"
#include "media/GraphCollection.h"
#include "util/Global.h"

namespace wf {

namespace {

// Keeps the low 8 bits, so a value above 255 wraps: 300 is written as byte 44.
char Raw(int value) { return static_cast<char>(static_cast<unsigned char>(value)); }
// Values up to 207 fit the byte: a width of 200 becomes 248, while 208 would wrap to 0.
char Digit(int value) { return Raw(48 + value); }
char Flag(bool on) { return on ? '1' : '0'; }
std::string Packed(std::size_t n) { return PackInt(static_cast<std::int32_t>(n)); }

}  // namespace

// Builds the record front to back. The path holds one step fewer than the word has cells, so for a
// 5-cell word it fills bytes 3 to 6 and the filled flag lands at byte 7. The reader finds the
// later fields by that count, so no field may be added or moved here alone.
std::string EncodeWordRecord(const TCrosswordWord& w) {
  std::string r;
  r.reserve(static_cast<std::size_t>(w.Cells()) + 9 + w.answer.size() + w.clue.size());
  r += Digit(w.Cells());
  r += Digit(w.head.x);
  r += Digit(w.head.y);
  r += w.head.path;
  r += Flag(w.filled);
  r += Flag(w.fixed);
  r += Digit(w.dictionaryState);
  r += Flag(w.hasClue);
  r += Packed(w.answer.size());
  r += w.answer;
  // The clue has no length of its own: it runs to the end of the record, so it must stay last.
  r += w.clue;
  return r;
}

// The version must be the one written into the header, because version 1 leaves out a byte and
// everything after the colour then sits one byte earlier.
std::string EncodeCrosswordOptions(const TCrosswordOptions& options, int version) {
  const TFormatParameters& f = options.format;
  std::string s;
  s += Raw(f.FontSize);
  s += PackInt(f.Color.value);
  if (version == 2) s += Raw(f.Color.model);
  s += Raw(f.WidthPercent);
  s += Raw(f.LineLimit);
  s += Raw(f.LineSpacingPercent);
  s += Raw(f.Charset);
  s += Flag((f.Style & kFontBold) != 0);
  s += Flag((f.Style & kFontItalic) != 0);
  s += Flag(f.Hyphenation);
  s += '\0';  // layout marker of the current layout
  s += Packed(f.FontName.size());
  s += f.FontName;
  s += Flag(options.canUnite);
  s += Flag(options.emptyOpr);
  s += Packed(options.emptyOprFileName.size());
  s += options.emptyOprFileName;
  return s;
}

std::string EncodeCrosswordFile(const TCrosswordFileParts& p) {
  // Each record costs its bytes plus a 4-byte length prefix: records of 20 and 30 bytes make an
  // area of 58.
  std::size_t recordArea = 0;
  for (const std::string& r : p.records) recordArea += 4 + r.size();
  std::string out = kCrosswordMagic;
  out += Digit(p.kind);
  out += Digit(p.width);
  out += Digit(p.height);
  out += Packed(p.dictionaryName.size());
  out += Packed(p.templateText.size());
  out += Packed(recordArea);
  out += Packed(p.templateFileName.size());
  out += Raw(p.version);
  out += Raw(p.unitKind);
  out += Raw(p.latin);
  out += Packed(p.alphabet.size());
  out += Packed(p.options.size());
  out += Raw(p.wordMode);
  out += Packed(p.keywordCells.size());
  out += Packed(p.pictures.size());
  out.append(16, '\0');
  // From here the order must follow the lengths above, as the sections carry no markers and are
  // found only by adding up those lengths.
  out += p.dictionaryName;
  out += p.templateText;
  for (const std::string& r : p.records) {
    out += Packed(r.size());
    out += r;
  }
  out += p.templateFileName;
  out += p.alphabet;
  out += p.options;
  out += p.keywordCells;
  out += p.pictures;
  return out;
}

TCrosswordFileParts CrosswordFileParts(const TCrossword& crossword) {
  const TShablon& t = crossword.Template();
  TCrosswordFileParts p;
  p.kind = crossword.Kind();
  p.width = crossword.Width();
  p.height = crossword.Height();
  // Settled here once, so that the header byte and the layout of the options agree; a value other
  // than 1 becomes 2.
  p.version = crossword.FormatVersion == 1 ? 1 : 2;
  p.unitKind = crossword.Dictionary.UnitKind;
  p.latin = crossword.Dictionary.LatinAlphabet;
  p.wordMode = crossword.WordMode;
  p.dictionaryName = crossword.Dictionary.Name;
  p.templateText = t.TemplateText(0, 0, crossword.Width() - 1, crossword.Height() - 1);
  for (int i = 0; i < crossword.Words.Count(); ++i)
    if (crossword.Words.IsFilled(i)) p.records.push_back(EncodeWordRecord(crossword.Words.Word(i)));
  p.templateFileName = t.FileName;
  p.alphabet = crossword.Dictionary.Alphabet;
  TCrosswordOptions options;
  options.format = crossword.ClueFormat;
  options.canUnite = t.Style.Addishen.CanUnite;
  options.emptyOpr = crossword.ClueStyle.EmptyOpr;
  options.emptyOprFileName = crossword.ClueStyle.EmptyOprFileName;
  p.options = EncodeCrosswordOptions(options, p.version);
  p.keywordCells = t.KeywordCells;
  p.pictures = t.Pictures().SaveToString();
  return p;
}

bool WriteCrosswordFile(const TCrossword& crossword, const std::string& path, Errors& errors) {
  return WriteStringToFile(path, EncodeCrosswordFile(CrosswordFileParts(crossword)), errors);
}

}  // namespace wf
