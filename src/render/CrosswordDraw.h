#pragma once
// Drawing a whole crossword: its commands (template, then clues) replayed
// onto a metafile, and one clue alone for the clue panel.

#include <QRect>
#include <QSize>
#include <string>

class QPainter;

namespace wf {

class TComExport;
class TCrossword;
class TSkanword;
class TPicture;

// What a clue cell shows (OPR_SHOW_TYPE).
enum ClueShowType : int {
  kShowClue = 0,
  kShowNumber = 1,
  kShowNumberedClue = 2,
  kShowClueWithLength = 3,
  kShowConsonants = 4,
  kShowShuffled = 5,
};

// The template's commands, then the scanword's clue commands (letters are
// never written: the game paints them itself).
void BuildCrosswordCommands(TCrossword& crossword, TComExport& out);

// The clue texts, clue pictures and spare-block pictures of a scanword;
// nothing when its clues are switched off (NO_PAINT).
void BuildClueCommands(TSkanword& scanword, TComExport& out);

// The text a clue cell shows for word `index` by the show type, or "" when
// it shows nothing. `clueNumber` is the word's position in the clue order
// (ClueOrder) plus 1, or 0 when the order does not name it.
std::string ShownClueText(const TCrossword& crossword, int index, int clueNumber);

// Draws the crossword into `metafile` (made anew, of DrawingSize): prepares
// the arrow pictures, builds the commands and replays them. Returns the
// picture's size.
QSize DrawCrossword(TCrossword& crossword, TPicture& metafile);

// Replays the crossword's commands onto any painter at 1 unit = 1 pixel
// (times SCALE); the painter's target should be DrawingSize.
void PaintCrossword(TCrossword& crossword, QPainter& painter);

// One clue as the clue panel shows it: a clue background of w x h cells, the
// text (or picture) in the whole cell or its upper half, fitted into `target`.
// `outSize` receives the point size of the drawn text (-1 for a picture).
void DrawSingleClue(QPainter& painter, const QRect& target, double& outSize, const TCrossword& crossword,
                    const std::string& clueText, bool wholeCell, int hCells, int wCells);

}  // namespace wf
