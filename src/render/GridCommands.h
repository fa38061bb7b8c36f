#pragma once
// The drawing commands of a template: background, wide outline, blank and
// letter cells, key-word cells and table, and for scanwords the clue blocks
// and the arrows. Coordinates are thousandths of a drawing unit, Y upwards,
// relative to the bounding box of the used cells.

#include <string>
#include <vector>

namespace wf {

class TClueCells;
class TComExport;
class TCrossword;
class TShablon;
class TSkanwordShablon;
struct TGridBox;

// Appends the commands of the crossword's template in drawing order, its clue
// blocks and arrows from the crossword's clue layout. Normalises the template
// and marks its enclosed blanks first.
void BuildTemplateCommands(TCrossword& crossword, TComExport& out);

// The wide outline: one path per closed trace around the used cells, each
// chr(x) chr(y) of its start cell, its start edge (1 bottom, 2 right, 4 top,
// 8 left) and one step character per cell edge ("6" right, "2" down, "4"
// left, "8" up).
std::vector<std::string> OutlinePaths(const TShablon& shablon);

// The arrow commands of a scanword (kind 11), one per word of each clue cell;
// in a clue cell of two words a side arrow moves a quarter cell towards its
// own clue. Words whose first letter cell lies outside the grid or has no
// arrow get none; nothing else can fail.
void BuildArrowCommands(const TSkanwordShablon& shablon, const TClueCells& clues, const TGridBox& box,
                        TComExport& out);

}  // namespace wf
