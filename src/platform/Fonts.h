#pragma once
// Font names of the game's files and windows mapped to fonts found on Linux.
// The crossword files and the windows name Windows fonts ("Arial Cyr",
// "Arial", "MS Sans Serif"); Liberation Sans has the same metrics as Arial.

#include <QFont>

namespace wf {

// Registers the substitutions with Qt; call once after the application object
// exists and before any text is measured. The game, crgtool and the renderer
// call the same function so that they measure text alike. Safe to call twice.
void InstallFontSubstitutions();

// The font of the program's windows: "MS Sans Serif" 8 pt (substituted).
QFont WindowFont();

}  // namespace wf
