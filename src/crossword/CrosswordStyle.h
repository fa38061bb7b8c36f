#pragma once
// The crossword's own settings as plain records: the text format every clue
// starts from, the clue settings (style section SKANWORD_OPR), the settings of
// letters written into the grid (CROSSWORD_MAIN) and the two text-export
// formats (RTF_PARAMETERS). Values are the built-in defaults; the style file
// reader (render/) and the crossword file's options replace them.

#include <cstdint>
#include <string>

#include "util/ColorValue.h"

namespace wf {

// Bits of TFormatParameters::Style.
inline constexpr std::uint8_t kFontBold = 1;
inline constexpr std::uint8_t kFontItalic = 2;

// The text format of a clue.
struct TFormatParameters {
  std::string FontName = "Arial Cyr";
  std::int32_t FontSize = 10;             // points
  TColorValue Color{};
  std::uint8_t Style = 0;                 // kFontBold | kFontItalic
  std::uint8_t Charset = 0;               // 0 and 2 Cyrillic, 1 Western, 3 default
  std::uint8_t WidthPercent = 100;        // horizontal stretch of measured text (&W)
  bool Hyphenation = true;                // automatic soft hyphens (&H)
  std::uint8_t LineLimit = 100;           // most characters on one line (&S)
  std::uint8_t LineSpacingPercent = 100;  // (&L)
  bool ManualBreaks = false;              // "~" breaks lines (&Z)
};

// Clue settings (SKANWORD_OPR).
struct TSkanwordOpr {
  bool NoPaint = false;                       // clues not drawn
  std::string FontName = "Arial Cyr";
  std::int32_t FontSize = 7;
  bool Bold = false;
  bool Italic = false;
  TColorValue FontColor{0xFF0000, 0, {0, 0, 0}};
  bool Center = true;                         // centre texts and pictures in their area
  bool EmptyOpr = true;                       // fill spare blocks with pictures
  std::string EmptyOprFileName;               // picture or file names separated by "|"
  std::string LettersOut = "\xe0\xff\xe5\xe8\xee\xf3\xfe\xfd\xfe\xb8";  // "аяеиоуюэюё" (Windows-1251)
  std::int32_t OprShowType = 0;               // 0..5: what a clue cell shows
};

// Settings of letters written into the grid (CROSSWORD_MAIN).
struct TCrosswordMainStyle {
  bool NoPaint = false;
  std::string FontName = "Arial Cyr";
  std::int32_t FontSize = 16;
  bool Bold = true;
  bool Italic = false;
  TColorValue FontColor{0xFF0000, 0, {0, 0, 0}};
  bool Center = true;
  std::int32_t DX = 0;
  std::int32_t DY = 0;
  bool FillEmpty = false;
  bool ShowFragments = true;
  std::int32_t FragmentsTypeShow = 0;
};

// One text-export format (RTF_PARAMETERS, keys ending in 1 or 2). Stored only.
struct TRtfParameters {
  std::string FontName = "Arial Cyr";
  std::int32_t FontSize = 8;
  bool Bold = false;
  bool Italic = false;
  TColorValue FontColor{};
};

}  // namespace wf
