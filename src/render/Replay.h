#pragma once
// Replays a drawing-command list onto a painter (a metafile recording, an
// image or a widget): one drawing routine for every output. Canvas
// coordinates are drawing units times the template's SCALE.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <string>

class QPainter;

namespace wf {

class TComExport;
class TShablon;
struct TCellStyle;

// The line that decides the picture's margin: the wide outline width when it
// is shown and at least PEN_WIDTH, else PEN_WIDTH.
int MarginLine(const TShablon& shablon);

// Width and height in drawing units, without the SCALE factor: the bounding
// box in cells times WIDTH plus the margin line, two rows more for the
// key-word table. Normalises the template.
QSize DrawingSizeUnits(TShablon& shablon);
// The picture's size: DrawingSizeUnits times SCALE.
QSize DrawingSize(TShablon& shablon);

// Command point (thousandths, Y upwards) to canvas point.
QPoint CanvasPoint(const TShablon& shablon, int x, int y);

// The canvas square of cell (x, y) counted from the grid's first column and
// row, as clue texts are placed (the game paints its letters there too).
QRect CellCanvasRect(const TShablon& shablon, int x, int y);

// Every command in order. `drawingSize` is DrawingSizeUnits (for the background).
void ReplayCommands(const TComExport& commands, QPainter& painter, const TShablon& shablon, QSize drawingSize);
// Command i alone. Commands set the pen, brush and font they need, so any
// subset replayed in list order draws what the whole list draws there.
void ReplayCommand(const TComExport& commands, int i, QPainter& painter, const TShablon& shablon, QSize drawingSize);
// The canvas rectangle command i may paint (its lines and antialiasing
// included); empty for commands that draw nothing.
QRect CommandBounds(const TComExport& commands, int i, const TShablon& shablon, QSize drawingSize);

// Primitives of the replay, also used by the clue panel.
// One cell or block of cells of a style (0 letter, 1 blank, 2 key-word).
void DrawCell(QPainter& painter, const TShablon& shablon, int x, int y, int style, int wCells, int hCells);
// The named picture of the template's collection, else the picture file of
// that name, fitted into `rect`; nothing (and no message) when neither exists.
void DrawNamedPicture(QPainter& painter, const TShablon& shablon, const std::string& name, bool allowEnlarge,
                      const QRect& rect);

}  // namespace wf
