#pragma once
// The style file (an INI file such as default.st2): every look of a drawn
// crossword. Keys that a section lists replace the current values; a listed
// key that is not a whole number takes the key's read default.

#include <string>

#include "util/Errors.h"

namespace wf {

class IniFile;
class TCrossword;
class TShablon;

// The name itself when such a file exists, else the name inside the program
// folder when that exists, else "".
std::string FindDataFile(const std::string& fileName);

// What the game calls: resolves the name, then reads the template's sections
// (SHABLON_MAIN, WIDE_ABRIS, KEYWORD, SHABLON_STRELKI; the arrow pictures
// are then stale) and the crossword's (RTF_PARAMETERS, CROSSWORD_MAIN and,
// for kinds with clues in cells, SKANWORD_OPR, whose font, size, style and
// colour also go to the clue format). A missing or unreadable file adds
// "Ошибка чтения файла стилей %s" with `fileName` as passed to `errors` and
// returns false; the values stay as they were.
bool ReadCrosswordStyleFile(TCrossword& crossword, const std::string& fileName, Errors& errors);

// The sections from an INI file already loaded.
void ApplyTemplateStyle(TShablon& shablon, const IniFile& ini);
void ApplyCrosswordStyle(TCrossword& crossword, const IniFile& ini);

}  // namespace wf
