#pragma once
// The looks of a template as plain records: cell styles, the key-word numbers,
// the arrow geometry, the wide outline and the template-wide settings. The
// values here are the built-in defaults; the style file reader (render/)
// replaces them, and the crossword file may switch CanUnite on.

#include <cstdint>
#include <string>

#include "util/ColorValue.h"

namespace wf {

// Cell shapes of TCellStyle::Shape.
enum class CellShape : std::uint8_t { RoundRect = 0, Ellipse = 1, Triangle = 2, Hexagon = 3, Octagon = 4 };

// The style of one kind of cell (letter, blank, key-word).
struct TCellStyle {
  bool NoPaint = false;        // cells of this kind are not drawn at all
  bool NoFill = false;         // outline only
  TColorValue BrushColor{};    // fill
  TColorValue PenColor{};      // lines
  std::uint8_t Shape = 0;      // CellShape
};

// Style of numbers drawn in cells (the key-word numbers).
struct TDigitGraphics {
  bool Hidden = false;                       // inverse of the style key VISIBLE
  TColorValue FontColor{255, 0, {0, 0, 0}};
  std::string FontName = "Arial Cyr";
  std::uint8_t FontSize = 10;                // points
  std::uint8_t FontStyle = 0;                // bit 0 bold, bit 1 italic
  std::int32_t DX = 10;
  std::int32_t DY = 10;
  std::uint8_t Align = 1;                    // 0 (DX, DY) from the top-left, 1 from the bottom-right, 2 centred
};

// Arrow style: how the arrow pictures are made.
struct TStrelkaGraphics {
  bool Show = true;                              // SHOW_STRELKS
  TColorValue Color{0xFF0000, 0, {0, 0, 0}};
  std::int32_t PenWidth = 5;
  std::uint8_t Len1 = 40;                        // percent of the cell
  std::uint8_t Len2 = 30;
  std::uint8_t Len3 = 15;
  std::uint8_t Len4 = 7;
  std::uint8_t Angle = 30;                       // degrees
  // Arrow picture file, arrow INI file with a STRELKI section, "saved" for the
  // pictures stored with the crossword, or "" for drawn arrows.
  std::string FileName;
};

// Settings that apply to the whole template.
struct TAddishenGraphics {
  bool CanUnite = true;            // clues may occupy merged blocks of blank cells
  bool CmykAdaptation = true;      // kept; not used by the drawing
  std::string BackgroundPicture;   // picture drawn under the grid ("" = none)
};

// The wide outline around the grid.
struct TWideOutline {
  bool Show = false;
  TColorValue Color{0xC0C0C0, 0, {0, 0, 0}};
  std::int32_t Width = 20;   // drawing units
  bool OutlineOnly = true;   // only the outer border of the letter cells
};

// Every style setting of a template (sections SHABLON_MAIN, WIDE_ABRIS,
// KEYWORD and SHABLON_STRELKI of the style file).
struct TShablonStyle {
  std::int32_t Width = 100;      // cell size in drawing units
  std::int32_t Round = 0;        // corner rounding of shape 0, percent of the cell
  std::int32_t Scale = 1;        // multiplier of all drawing sizes
  std::int32_t PenWidth = 7;     // grid line width in drawing units

  TCellStyle LetterCells{false, false, {0xFFFFFF, 0, {0, 0, 0}}, {}, 0};
  // Blank cells: not drawn by default in the base template; the scanword
  // template paints them grey.
  TCellStyle BlankCells{true, false, {}, {}, 0};
  bool ShowOutside = false;      // also draw blank cells that are not enclosed

  // Key-word cells: NoPaint = the KEYWORD key NOPAINT (drawn as plain letter cells).
  TCellStyle KeywordCells{true, false, {0xFFFFFF, 0, {0, 0, 0}}, {255, 0, {0, 0, 0}}, 0};
  TDigitGraphics KeywordDigits{};
  bool KeywordShowTable = true;  // key-word table below the grid
  std::int32_t KeywordBeginNumber = 1;

  TStrelkaGraphics Arrows{};
  TAddishenGraphics Addishen{};
  TWideOutline WideOutline{};
};

}  // namespace wf
