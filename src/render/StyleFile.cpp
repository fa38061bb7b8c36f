/*
 * Loads a crossword's look from a style file made of sections and keys. ReadCrosswordStyleFile
 * finds and loads the file, then passes it to ApplyTemplateStyle for the grid and to
 * ApplyCrosswordStyle for letters, clues and RTF text; these call one reader per section. The
 * readers go through SectionReader, which mostly leaves a setting alone when its key is absent, so
 * a file is laid over the current style and does not reset it. If loading fails, the crossword is
 * left untouched.
 */
#include "render/StyleFile.h"

#include <QFileInfo>
#include <algorithm>
#include <cstdint>

#include "crossword/Crossword.h"
#include "platform/ProgramFolders.h"
#include "util/ConstRus.h"
#include "util/IniFile.h"

namespace wf {

namespace {

// The largest cell, SCALE x WIDTH, in drawing units.
constexpr int kMaxCellUnits = 10000;

// A folder or an empty name does not count as a file. The name is taken as UTF-8.
bool FileExists(const std::string& name) {
  const QFileInfo info(QString::fromStdString(name));
  return !name.empty() && info.exists() && info.isFile();
}

// Reads the keys of one section into settings, each with its read default.
class SectionReader {
 public:
  // The reader keeps a reference to the ini, which must therefore outlive it; the section name is
  // its own copy.
  SectionReader(const IniFile& ini, std::string section) : ini_(ini), section_(std::move(section)) {}

  template <typename T>
  void Int(const char* key, T& field, int readDefault) {
    // An absent key keeps the field's present value, so readDefault matters only for a key that is
    // listed. The cast lets one method serve fields of different integer types.
    if (ini_.HasKey(section_, key)) field = static_cast<T>(ini_.ReadInteger(section_, key, readDefault));
  }
  // Read even when the section does not list the key.
  template <typename T>
  void IntAlways(const char* key, T& field, int readDefault) {
    // Unlike Int, this assigns the field in every case, so the earlier value is not kept when the
    // key is absent.
    field = static_cast<T>(ini_.ReadInteger(section_, key, readDefault));
  }
  void Bool(const char* key, bool& field, int readDefault) {
    if (ini_.HasKey(section_, key)) field = ini_.ReadInteger(section_, key, readDefault) != 0;
  }
  // Changes only the mask's bit, so several keys can share one byte, as bold and italic do.
  // Clearing mask 2 in the value 3 leaves 1.
  void Bit(const char* key, std::uint8_t& bits, std::uint8_t mask, int readDefault) {
    if (!ini_.HasKey(section_, key)) return;
    if (ini_.ReadInteger(section_, key, readDefault) != 0) bits |= mask;
    else bits &= static_cast<std::uint8_t>(~mask);
  }
  // The colour key and its companion key + "_T" (the colour model).
  void Colour(const std::string& key, TColorValue& colour, int readValue, int readModel = 0) {
    // Value and model are read independently: a file that lists only the colour key keeps the
    // model set before.
    Int(key.c_str(), colour.value, readValue);
    const std::string typeKey = key + "_T";
    Int(typeKey.c_str(), colour.model, readModel);
  }
  void String(const char* key, std::string& field, const char* readDefault) {
    if (ini_.HasKey(section_, key)) field = ini_.ReadString(section_, key, readDefault);
  }

 private:
  const IniFile& ini_;
  std::string section_;
};

void ReadMain(TShablonStyle& s, const IniFile& ini) {
  SectionReader r(ini, "SHABLON_MAIN");
  // Sizes are stored here as the file gives them; they are brought into range later by
  // KeepDrawable.
  r.Int("WIDTH", s.Width, 100);
  r.Int("ROUND", s.Round, 25);
  r.Int("SCALE", s.Scale, 1);
  r.Int("PEN_WIDTH", s.PenWidth, 7);
  // No key sets LetterCells.NoPaint, so that setting survives the reading of a style file, unlike
  // the NoPaint of blank and key-word cells.
  r.Bool("CHARKLETKA_NOFILL", s.LetterCells.NoFill, 0);
  r.Colour("CHARKLETKA_BRUSH_COLOR", s.LetterCells.BrushColor, 0xFFFFFF);
  r.Colour("CHARKLETKA_PEN_COLOR", s.LetterCells.PenColor, 0);
  r.Int("GRAPH_FORM1", s.LetterCells.Shape, 0);
  r.Bool("NOT_CHARKLETKA_NOPAINT", s.BlankCells.NoPaint, 1);
  r.Bool("NOT_CHARKLETKA_NOFILL", s.BlankCells.NoFill, 0);
  r.Colour("NOT_CHARKLETKA_BRUSH_COLOR", s.BlankCells.BrushColor, 0);
  r.Colour("NOT_CHARKLETKA_PEN_COLOR", s.BlankCells.PenColor, 0);
  r.Int("GRAPH_FORM2", s.BlankCells.Shape, 0);
  r.Bool("SHOW_OUTSIDE", s.ShowOutside, 0);
  r.Bool("CMYK_ADAPTATION", s.Addishen.CmykAdaptation, 1);
  r.Bool("CAN_UNITE", s.Addishen.CanUnite, 0);
  r.String("BACKGROUND_PICTURE", s.Addishen.BackgroundPicture, "");
}

// Every size is multiplied by SCALE and WIDTH, so a drawing needs both to be
// at least 1; a whole grid of 200 cells must stay within the command
// coordinates (thousandths of a unit in 32 bits); no line is wider than a
// cell or negative.
void KeepDrawable(TShablonStyle& s) {
  // The order matters: Width's limit divides by Scale, and the line limits use Width. Scale 300
  // becomes 255, which allows a Width of at most 10000 / 255 = 39, so Width 100 becomes 39 and an
  // outline of 50 also becomes 39.
  s.Scale = std::clamp(s.Scale, 1, 255);
  // At the largest cell, 200 cells reach 200 * 10000 * 1000 = 2,000,000,000, just below the 32-bit
  // limit of 2,147,483,647. Since Scale is at most 255, the upper bound never falls below 1, as
  // std::clamp requires.
  s.Width = std::clamp(s.Width, 1, kMaxCellUnits / s.Scale);
  s.PenWidth = std::clamp(s.PenWidth, 0, s.Width);
  s.WideOutline.Width = std::clamp(s.WideOutline.Width, 0, s.Width);
  // The arrow pen has its own fixed range and does not depend on Width.
  s.Arrows.PenWidth = std::clamp(s.Arrows.PenWidth, 0, 100);
}

void ReadWideOutline(TWideOutline& o, const IniFile& ini) {
  SectionReader r(ini, "WIDE_ABRIS");
  r.Bool("SHOW", o.Show, 0);
  r.Int("WIDTH", o.Width, 20);
  r.Colour("COLOR", o.Color, 0xC0C0C0);
  r.Bool("OUTLINE_ONLY", o.OutlineOnly, 1);
}

void ReadKeyword(TShablonStyle& s, const IniFile& ini) {
  SectionReader r(ini, "KEYWORD");
  r.Bool("NOPAINT", s.KeywordCells.NoPaint, 1);
  r.Bool("NOFILL", s.KeywordCells.NoFill, 0);
  r.Colour("BRUSH_COLOR", s.KeywordCells.BrushColor, 0);
  r.Colour("PEN_COLOR", s.KeywordCells.PenColor, 0);
  r.Int("GRAPH_FORM", s.KeywordCells.Shape, 0);
  TDigitGraphics& d = s.KeywordDigits;
  // The file speaks of visible, the setting of hidden. Starting from the inverted present value
  // means that an absent key changes nothing after the second inversion.
  bool visible = !d.Hidden;
  r.Bool("VISIBLE", visible, 1);
  d.Hidden = !visible;
  r.String("FONT_NAME", d.FontName, "Arial Cyr");
  r.Int("FONT_SIZE", d.FontSize, 10);
  r.Bit("FONT_BOLD", d.FontStyle, kFontBold, 0);
  r.Bit("FONT_ITALIC", d.FontStyle, kFontItalic, 0);
  r.Colour("FONT_COLOR", d.FontColor, 255);
  r.Int("ALIGN", d.Align, 0);
  r.Int("DX", d.DX, 10);
  r.Int("DY", d.DY, 10);
  // SHOWTABLE is read even when it is not listed, and IntAlways stores a number, so it goes
  // through a local integer before becoming a flag.
  std::int32_t showTable = 1;
  r.IntAlways("SHOWTABLE", showTable, 1);
  s.KeywordShowTable = showTable != 0;
  r.IntAlways("BEGIN_NUMBER", s.KeywordBeginNumber, 1);
}

void ReadArrows(TStrelkaGraphics& a, const IniFile& ini) {
  SectionReader r(ini, "SHABLON_STRELKI");
  r.Bool("SHOW_STRELKS", a.Show, 1);
  r.Colour("COLOR", a.Color, 0x8000);
  r.Int("WIDTH", a.PenWidth, 10);
  r.Int("LEN1", a.Len1, 40);
  r.Int("LEN2", a.Len2, 20);
  r.Int("LEN3", a.Len3, 15);
  r.Int("LEN4", a.Len4, 5);
  r.Int("ANGLE", a.Angle, 30);
  r.String("FILENAME", a.FileName, "");
}

// The keys carry the suffix 1 or 2, one behind the array index: formats[1] reads FONT_NAME2, BOLD2
// and so on. The read default for bold is 1 for that second format and 0 for the first.
void ReadRtf(TRtfParameters (&formats)[2], const IniFile& ini) {
  SectionReader r(ini, "RTF_PARAMETERS");
  for (int n = 0; n < 2; ++n) {
    TRtfParameters& f = formats[n];
    const std::string k = std::to_string(n + 1);
    // The joined key is a temporary that ends with this statement, so the reader must not keep the
    // pointer it is given.
    r.String(("FONT_NAME" + k).c_str(), f.FontName, "Arial Cyr");
    r.Int(("FONT_SIZE" + k).c_str(), f.FontSize, 8);
    r.Bool(("BOLD" + k).c_str(), f.Bold, n == 1 ? 1 : 0);
    r.Bool(("ITALIC" + k).c_str(), f.Italic, 0);
    r.Colour("FONT_COLOR" + k, f.FontColor, 0);
  }
}

void ReadLetters(TCrosswordMainStyle& l, const IniFile& ini) {
  SectionReader r(ini, "CROSSWORD_MAIN");
  r.Bool("NOPAINT", l.NoPaint, 1);
  r.String("FONT_NAME", l.FontName, "Arial Cyr");
  r.Int("FONT_SIZE", l.FontSize, 14);
  r.Bool("BOLD", l.Bold, 0);
  r.Bool("ITALIC", l.Italic, 0);
  r.Colour("FONT_COLOR", l.FontColor, 0xFF0000);
  r.Bool("CENTER", l.Center, 1);
  r.Int("DX", l.DX, 10);
  r.Int("DY", l.DY, 10);
  r.Bool("FILL_EMPTY", l.FillEmpty, 1);
  r.Bool("SHOW_FRAGMENTS", l.ShowFragments, 1);
  r.Int("FRAGMENTS_TYPE_SHOW", l.FragmentsTypeShow, 0);
}

// Fills the clue settings alone; ApplyCrosswordStyle afterwards copies the font part into
// ClueFormat.
void ReadClues(TSkanwordOpr& c, const IniFile& ini) {
  SectionReader r(ini, "SKANWORD_OPR");
  r.Bool("NO_PAINT", c.NoPaint, 1);
  r.String("FONT_NAME", c.FontName, "Arial Cyr");
  r.Int("FONT_SIZE", c.FontSize, 7);
  r.Bool("BOLD", c.Bold, 0);
  r.Bool("ITALIC", c.Italic, 0);
  r.Colour("FONT_COLOR", c.FontColor, 0);
  r.Bool("CENTER", c.Center, 1);
  r.Bool("EMPTY_OPR", c.EmptyOpr, 0);
  r.String("EMPTY_OPR_FILE_NAME", c.EmptyOprFileName, "");
  r.String("LETTERS_OUT", c.LettersOut, "");
  r.Int("OPR_SHOW_TYPE", c.OprShowType, 0);
}

bool LoadStyle(IniFile& ini, const std::string& fileName, Errors& errors) {
  const std::string resolved = FindDataFile(fileName);
  if (!resolved.empty() && ini.LoadFromFile(resolved)) return true;
  // A file not found and a file that fails to load give the same error, with the name as the
  // caller wrote it and not the resolved path.
  errors.push_back({msg::kStyleReadError, fileName});
  return false;
}

}  // namespace

// The name as given wins over a file of that name in the program folder. An empty result means
// that neither exists.
std::string FindDataFile(const std::string& fileName) {
  if (FileExists(fileName)) return fileName;
  // The parts are joined with no separator, so the folder text has to end in one.
  const std::string inProgram = ProgramFolder() + fileName;
  if (!fileName.empty() && FileExists(inProgram)) return inProgram;
  return {};
}

void ApplyTemplateStyle(TShablon& shablon, const IniFile& ini) {
  TShablonStyle& s = shablon.Style;
  ReadMain(s, ini);
  ReadWideOutline(s.WideOutline, ini);
  ReadKeyword(s, ini);
  ReadArrows(s.Arrows, ini);
  // This has to follow the readers, since it also limits the outline and arrow widths they have
  // just set.
  KeepDrawable(s);
  // The arrow settings may have changed, so pictures prepared from the earlier ones must no longer
  // be used.
  shablon.ArrowPicturesStale = true;
}

void ApplyCrosswordStyle(TCrossword& crossword, const IniFile& ini) {
  ReadRtf(crossword.RtfFormats, ini);
  ReadLetters(crossword.LetterStyle, ini);
  // RTF formats and letters are read for any crossword, but with another flag value both ClueStyle
  // and ClueFormat stay as they were.
  if (crossword.ClueStyleFlag != 1) return;
  TSkanwordOpr& c = crossword.ClueStyle;
  ReadClues(c, ini);
  // ClueFormat repeats the font settings of ClueStyle. Copying after the read keeps the two in
  // step even for keys the file lacks.
  TFormatParameters& f = crossword.ClueFormat;
  f.FontName = c.FontName;
  f.FontSize = c.FontSize;
  // The whole byte is replaced, so style bits other than bold and italic are cleared.
  f.Style = static_cast<std::uint8_t>((c.Bold ? kFontBold : 0) | (c.Italic ? kFontItalic : 0));
  f.Color = c.FontColor;
}

bool ReadCrosswordStyleFile(TCrossword& crossword, const std::string& fileName, Errors& errors) {
  IniFile ini;
  if (!LoadStyle(ini, fileName, errors)) return false;
  ApplyTemplateStyle(crossword.Template(), ini);
  ApplyCrosswordStyle(crossword, ini);
  return true;
}

}  // namespace wf
