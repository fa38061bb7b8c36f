/*
 * Turns a list of drawing commands into QPainter calls, taking sizes, colours and pictures from
 * the template. ReplayCommands walks the list in order; ReplayCommand converts a command's point
 * to the canvas and picks the drawing helper by kind. CommandBounds switches over the same kinds
 * to tell which area a command may paint, so a change to how a kind is drawn needs a matching
 * change there. Both place things through CanvasPoint, whose offset comes from MarginLine, as does
 * the extra line width in DrawingSizeUnits.
 */
#include "render/Replay.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "crossword/CrosswordStyle.h"
#include "media/GraphCollection.h"
#include "platform/DrawFitted.h"
#include "render/CellShapes.h"
#include "render/ClueText.h"
#include "render/ArrowPictures.h"
#include "render/ComExport.h"
#include "render/Units.h"
#include "template/Shablon.h"
#include "util/Cp1251.h"

namespace wf {

namespace {

// Any number other than the blank and key-word styles falls back to the letter style, so an
// unknown value still yields a usable reference.
const TCellStyle& StyleOf(const TShablon& shablon, int style) {
  const TShablonStyle& s = shablon.Style;
  if (style == kStyleBlank) return s.BlankCells;
  if (style == kStyleKeyword) return s.KeywordCells;
  return s.LetterCells;
}

// Round caps and joins suit the bends of an outline; DrawCell replaces them for cells. A width of
// 0 gives Qt's cosmetic pen, one pixel wide.
QPen SolidPen(const TColorValue& colour, int width) {
  QPen pen(ScreenColour(colour));
  pen.setWidth(width);
  pen.setStyle(Qt::SolidLine);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

// The picture path of a wide outline: a start cell, its edge and steps.
void DrawOutline(QPainter& painter, const TShablon& shablon, const TComExport& list, int i) {
  const std::string path = list.Text(i);
  // The first three bytes are the start column, start row and edge code; without them there is no
  // starting corner.
  if (path.size() < 3) return;
  const TShablonStyle& s = shablon.Style;
  // For this kind W and H hold the grid's first column and row. The start cell is made relative to
  // them, and the unsigned casts keep bytes above 127 from turning negative.
  const int minX = list.W(i), minY = list.H(i);
  int cx = static_cast<unsigned char>(path[0]) - minX;
  int cy = static_cast<unsigned char>(path[1]) - minY;
  // The edge codes are raw byte values, unlike the steps below, which are digit characters. Start
  // bytes 5 and 4 with minimum 3 and 4 and edge 2 give corner (3, 0).
  switch (path[2]) {
    case 2: cx += 1; break;           // right edge: top-right corner
    case 1: cx += 1; cy += 1; break;  // bottom edge: bottom-right corner
    case 8: cy += 1; break;           // left edge: bottom-left corner
    default: break;                   // top edge: top-left corner
  }
  const int half = MarginLine(shablon) / 2;
  auto corner = [&](int x, int y) { return QPoint(s.Scale * (x * s.Width + half), s.Scale * (y * s.Width + half)); };
  QPolygon line;
  line << corner(cx, cy);
  char previous = 0;
  for (std::size_t k = 3; k < path.size(); ++k) {
    const char step = path[k];
    // A point is added only where the direction changes, so straight runs become one segment and
    // the joins fall on real bends. Steps "6662" give three points: the start, the corner after
    // three moves right, and the end.
    if (previous != 0 && step != previous) line << corner(cx, cy);
    switch (step) {
      case '6': ++cx; break;
      case '4': --cx; break;
      case '2': ++cy; break;
      case '8': --cy; break;
      default: break;
    }
    previous = step;
  }
  // No turn follows the last step, so its end point has to be added here.
  line << corner(cx, cy);
  painter.setPen(SolidPen(s.WideOutline.Color, s.WideOutline.Width * s.Scale));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolyline(line);
}

// The cell coordinates look up the number in the template, while the canvas point only says where
// to draw. The range test must come before the lookup. A negative number means there is nothing to
// draw, and NoPaint drops the digits along with the cell.
void DrawKeywordCell(QPainter& painter, const TShablon& shablon, QPoint at, int cellX, int cellY) {
  const TShablonStyle& s = shablon.Style;
  if (shablon.OutOfRange(cellX, cellY)) return;
  const int number = shablon.KeywordNumber(cellX, cellY);
  if (number < 0 || s.KeywordCells.NoPaint) return;
  DrawCell(painter, shablon, at.x(), at.y(), kStyleKeyword, 1, 1);
  const TDigitGraphics& d = s.KeywordDigits;
  if (d.Hidden) return;
  TFormatParameters format;
  format.FontName = d.FontName;
  format.Style = d.FontStyle;
  const QFont font = FormatFont(format, RoundEven(d.FontSize * kUnitsPerPoint * s.Scale));
  const QFontMetricsF fm(font);
  const QString text = QString::number(number);
  const int w = RoundEven(fm.horizontalAdvance(text));
  const int h = RoundEven(fm.height() * 0.9);
  const int cell = shablon.CellWidth();
  // Alignment 1 measures the same insets from the bottom right, 2 centres and ignores them, and
  // any other value keeps this top left position. With a cell of 100, text 12 wide, Scale 1 and DX
  // 10, alignment 1 puts the text 78 from the left edge.
  int x = at.x() + s.Scale * d.DX, y = at.y() + s.Scale * d.DY;
  if (d.Align == 1) {
    x = at.x() + cell - w - s.Scale * d.DX;
    y = at.y() + cell - h - s.Scale * d.DY;
  } else if (d.Align == 2) {
    x = at.x() + (cell - w) / 2;
    y = at.y() + (cell - h) / 2;
  }
  painter.setFont(font);
  painter.setPen(ScreenColour(d.FontColor));
  // Until here y is the top of the text; adding the ascent moves it down to the baseline.
  DrawTextLine(painter, QPointF(x, y + fm.ascent()), text);
}

// One bit set can hold both a down and an across arrow, and both pictures then go over the same
// cell square. A kind of 0 or a picture absent from the collection draws nothing.
void DrawArrows(QPainter& painter, const TShablon& shablon, QPoint at, int bits) {
  if (!shablon.Style.Arrows.Show) return;
  const int d = shablon.CellWidth();
  const QRectF square(at.x(), at.y(), d, d);
  const TGraphCollection& arrows = shablon.ArrowPictures();
  const int down = DownArrowKind(bits), across = AcrossArrowKind(bits);
  if (down > 0) {
    const int i = arrows.IndexOfName(ArrowPictureName(ArrowAxis::Down, down));
    if (i >= 0) arrows.PictureAt(i).Draw(painter, square);
  }
  if (across > 0) {
    const int i = arrows.IndexOfName(ArrowPictureName(ArrowAxis::Across, across));
    if (i >= 0) arrows.PictureAt(i).Draw(painter, square);
  }
}

QRect CommandRect(QPoint at, int w, int h) {
  return QRect(at, QSize(RoundEven(w / 1000.0), RoundEven(h / 1000.0)));
}

}  // namespace

int MarginLine(const TShablon& shablon) {
  const TShablonStyle& s = shablon.Style;
  // With PenWidth 7, a shown outline of 20 gives 20, while one of 5 or a hidden one gives 7.
  return s.WideOutline.Show && s.WideOutline.Width >= s.PenWidth ? s.WideOutline.Width : s.PenWidth;
}

QSize DrawingSizeUnits(TShablon& shablon) {
  const TGridBox box = shablon.BoundingBox();
  const TShablonStyle& s = shablon.Style;
  const int line = MarginLine(shablon);
  // The box's maximum is exclusive, so the difference is the cell count. Ten columns by eight rows
  // at Width 100 with a line of 7 give 1007 by 807, or 1007 by 1007 with the key-word table.
  int height = (box.MaxY1 - box.MinY) * s.Width + line;
  if (!s.KeywordCells.NoPaint && s.KeywordShowTable) height += 2 * s.Width;
  return QSize((box.MaxX1 - box.MinX) * s.Width + line, height);
}

QSize DrawingSize(TShablon& shablon) { return DrawingSizeUnits(shablon) * shablon.Style.Scale; }

QPoint CanvasPoint(const TShablon& shablon, int x, int y) {
  // Only the offset is multiplied by Scale, because command coordinates already include it. With a
  // margin line of 7 and Scale 2 the offset is 2 * 3 = 6, so the command point (200000, -100000)
  // lands on (206, 106).
  const int offset = shablon.Style.Scale * (MarginLine(shablon) / 2);
  return QPoint(x / 1000 + offset, -y / 1000 + offset);
}

QRect CellCanvasRect(const TShablon& shablon, int x, int y) {
  const int cell = shablon.CellWidth();
  // Rows count downwards but command points go upwards, so y is negated here and CanvasPoint turns
  // it back.
  return QRect(CanvasPoint(shablon, x * cell * 1000, -(y * cell * 1000)), QSize(cell, cell));
}

void DrawCell(QPainter& painter, const TShablon& shablon, int x, int y, int style, int wCells, int hCells) {
  const TCellStyle& cs = StyleOf(shablon, style);
  if (cs.NoPaint) return;
  const TShablonStyle& s = shablon.Style;
  const int cell = shablon.CellWidth();
  QPen pen = SolidPen(cs.PenColor, s.Scale * s.PenWidth);
  // Square caps and mitred joins keep cell corners sharp where SolidPen would round them.
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  // Only changes are recorded: a grid has many cells of few styles.
  if (painter.pen() != pen) painter.setPen(pen);
  const QBrush brush = cs.NoFill ? QBrush(Qt::NoBrush) : QBrush(ScreenColour(cs.BrushColor));
  if (painter.brush() != brush) painter.setBrush(brush);
  // A block is one shape, not several cells: 2 by 1 cells of 100 make a single 200 by 100 figure.
  DrawCellShape(painter, static_cast<CellShape>(cs.Shape), x, y, wCells * cell, hCells * cell, s.Round);
}

void DrawNamedPicture(QPainter& painter, const TShablon& shablon, const std::string& name, bool allowEnlarge,
                      const QRect& rect) {
  const TGraphCollection& pictures = shablon.Pictures();
  const int i = pictures.IndexOfName(name);
  if (i >= 0) {
    DrawGraphicFitted(painter, pictures.PictureAt(i), rect, allowEnlarge);
    return;
  }
  // Names are stored in CP1251 while QString::fromStdString expects UTF-8, so the name is
  // converted before the file test.
  const std::string path = Cp1251ToUtf8(name);
  if (!path.empty() && QFileInfo(QString::fromStdString(path)).isFile())
    DrawPictureFileFitted(painter, path, rect, allowEnlarge);
}

// W and H change meaning with the kind: cell counts for a block, the template cell for a key-word
// cell, arrow bits in W, the end point of a line, and a size in thousandths for pictures and text.
void ReplayCommand(const TComExport& list, int i, QPainter& painter, const TShablon& shablon, QSize drawingSize) {
  const TShablonStyle& s = shablon.Style;
  const QPoint at = CanvasPoint(shablon, list.X(i), list.Y(i));
  switch (list.Kind(i)) {
    case kComCell:
      DrawCell(painter, shablon, at.x(), at.y(), list.Param(i), 1, 1);
      break;
    case kComCellRaw:
      // These coordinates are canvas units already, so they bypass CanvasPoint and its margin
      // offset.
      DrawCell(painter, shablon, list.X(i), list.Y(i), list.Param(i), 1, 1);
      break;
    case kComBlock:
      DrawCell(painter, shablon, at.x(), at.y(), list.Param(i), list.W(i), list.H(i));
      break;
    case kComKeywordCell:
      DrawKeywordCell(painter, shablon, at, list.W(i), list.H(i));
      break;
    case kComOutline:
      DrawOutline(painter, shablon, list, i);
      break;
    case kComArrows:
      DrawArrows(painter, shablon, at, list.W(i));
      break;
    case kComLine:
      if (list.Name(i) == "CHAR_POLE") painter.setPen(SolidPen(s.LetterCells.PenColor, s.Scale * s.PenWidth));
      painter.drawLine(at, CanvasPoint(shablon, list.W(i), list.H(i)));
      break;
    case kComPicture:
      DrawNamedPicture(painter, shablon, list.Text(i), list.Centre(i), CommandRect(at, list.W(i), list.H(i)));
      break;
    case kComText:
      if (const TFormatParameters* stored = list.Format(i)) {
        // The list is constant, so the size is converted from points to canvas units in a copy.
        // Text without a stored format is not drawn.
        TFormatParameters format = *stored;
        format.FontSize = RoundEven(format.FontSize * kUnitsPerPoint * s.Scale);
        double outSize = 0;
        DrawTextBlock(painter, list.Text(i), CommandRect(at, list.W(i), list.H(i)), outSize, false, list.Centre(i),
                      format);
      }
      break;
    case kComBackground: {
      const std::string name = list.Text(i);
      const QRect all(0, 0, drawingSize.width(), drawingSize.height());
      const TGraphCollection& pictures = shablon.Pictures();
      // Only the name "background" is looked up in the collection; any other name, or a failed
      // lookup, is treated as a picture file.
      const int p = name == "background" ? pictures.IndexOfName(name) : -1;
      if (p >= 0) DrawGraphicFitted(painter, pictures.PictureAt(p), all, true);
      else DrawPictureFileFitted(painter, Cp1251ToUtf8(name), all, true);
      break;
    }
    default:
      break;  // captions and the primitives of other crossword kinds
  }
}

void ReplayCommands(const TComExport& list, QPainter& painter, const TShablon& shablon, QSize drawingSize) {
  for (int i = 0; i < static_cast<int>(list.Count()); ++i) ReplayCommand(list, i, painter, shablon, drawingSize);
}

QRect CommandBounds(const TComExport& list, int i, const TShablon& shablon, QSize drawingSize) {
  const TShablonStyle& s = shablon.Style;
  const int cell = shablon.CellWidth();
  // Lines are centred on the shapes' edges and antialiased: half the widest
  // pen and a pixel more on every side.
  const int pen = s.Scale * std::max({s.PenWidth, s.WideOutline.Width, 1});
  // With PenWidth 7, an outline width of 20 and Scale 2, the pen is 40 and the margin 20 + 4 + 2 =
  // 26.
  const int margin = pen / 2 + 2 * s.Scale + 2;
  const QPoint at = CanvasPoint(shablon, list.X(i), list.Y(i));
  QRect r;
  switch (list.Kind(i)) {
    case kComCaption:
      return {};
    case kComCell:
    case kComKeywordCell:
    case kComArrows:
      r = QRect(at, QSize(cell, cell));
      break;
    case kComCellRaw:
      r = QRect(list.X(i), list.Y(i), cell, cell);
      break;
    case kComBlock:
      // Counts below 1 are taken as 1 so that the rectangle never collapses.
      r = QRect(at, QSize(std::max(1, list.W(i)) * cell, std::max(1, list.H(i)) * cell));
      break;
    case kComLine:
      // A line may run left or up, which would give a negative size; normalizing swaps the ends.
      r = QRect(at, CanvasPoint(shablon, list.W(i), list.H(i))).normalized();
      break;
    case kComPicture:
    case kComText:
      r = CommandRect(at, list.W(i), list.H(i)).normalized();
      break;
    default:  // the outline, the background and anything else: the whole picture
      return QRect(QPoint(-margin, -margin), drawingSize * s.Scale + QSize(2 * margin, 2 * margin));
  }
  return r.adjusted(-margin, -margin, margin, margin);
}

}  // namespace wf
