/*
 * Plays a placeable Windows metafile into a QPicture, serving libwmf as its drawing device.
 * PlayRecords repairs a copy of the bytes, scans the records for their extent, chooses a mapping
 * onto the requested size and then plays them. QtDeviceFunction installs the callbacks that turn
 * drawing records into QPainter calls. They share one Device for each api object: its painter
 * stays null during the scan, so nothing is drawn, and the mapping must be set before playing.
 * WmfStartProblem tries the same path with an empty metafile to tell why libwmf does not work.
 */
#include "platform/WmfPlayer.h"

#include <QFont>
#include <QImage>
#include <QtGlobal>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <numbers>
#include <string>

#include "util/Cp1251.h"

extern "C" {
#include <libwmf/api.h>
#include <libwmf/defs.h>
#include <libwmf/ipa.h>
#include <libwmf/macro.h>
}

namespace wf {
namespace {

// The device layer's state, allocated by libwmf (plain data: libwmf frees it).
struct Device {
  QPainter* painter;  // null while libwmf only scans the records
  // Device coordinates of the player to picture pixels.
  double scaleX, scaleY, offsetX, offsetY;
};

Device& DeviceOf(wmfAPI* api) { return *static_cast<Device*>(api->device_data); }

// With scaleX 2 and offsetX -20, a device x of 60 lands on picture x 100.
QPointF Map(const Device& d, wmfD_Coord p) { return {p.x * d.scaleX + d.offsetX, p.y * d.scaleY + d.offsetY}; }
QRectF MapRect(const Device& d, wmfD_Coord tl, wmfD_Coord br) { return QRectF(Map(d, tl), Map(d, br)).normalized(); }
QColor Colour(const wmfRGB* rgb) { return QColor(rgb->r, rgb->g, rgb->b); }

QPen PenOf(const Device& d, wmfDC* dc) {
  wmfPen* pen = WMF_DC_PEN(dc);
  const unsigned style = WMF_PEN_STYLE(pen);
  if (style == PS_NULL) return Qt::NoPen;
  // Pens of one device pixel stay one pixel wide at any scale, as on screen.
  const double width = (WMF_PEN_WIDTH(pen) * std::abs(d.scaleX) + WMF_PEN_HEIGHT(pen) * std::abs(d.scaleY)) / 2;
  // Width 0 is Qt's cosmetic pen, one pixel wide at any painter scale. At scales 0.5 and 0.25 a 4
  // by 4 pen gives (2 + 1) / 2 = 1.5 and keeps that width, while a 1 by 1 pen gives 0.375 and
  // becomes cosmetic.
  QPen result(Colour(WMF_PEN_COLOR(pen)), width <= 1.0 ? 0.0 : width);
  switch (style) {
    case PS_DASH: result.setStyle(Qt::DashLine); break;
    case PS_DOT:
    case PS_ALTERNATE: result.setStyle(Qt::DotLine); break;
    case PS_DASHDOT: result.setStyle(Qt::DashDotLine); break;
    case PS_DASHDOTDOT: result.setStyle(Qt::DashDotDotLine); break;
    default: result.setStyle(Qt::SolidLine); break;
  }
  switch (WMF_PEN_ENDCAP(pen)) {
    case PS_ENDCAP_SQUARE: result.setCapStyle(Qt::SquareCap); break;
    case PS_ENDCAP_FLAT: result.setCapStyle(Qt::FlatCap); break;
    default: result.setCapStyle(Qt::RoundCap); break;
  }
  switch (WMF_PEN_JOIN(pen)) {
    case PS_JOIN_BEVEL: result.setJoinStyle(Qt::BevelJoin); break;
    case PS_JOIN_MITER: result.setJoinStyle(Qt::MiterJoin); break;
    default: result.setJoinStyle(Qt::RoundJoin); break;
  }
  return result;
}

QBrush BrushOf(wmfDC* dc) {
  wmfBrush* brush = WMF_DC_BRUSH(dc);
  const QColor colour = Colour(WMF_BRUSH_COLOR(brush));
  switch (WMF_BRUSH_STYLE(brush)) {
    case BS_NULL: return Qt::NoBrush;
    case BS_HATCHED:
      switch (WMF_BRUSH_HATCH(brush)) {
        case HS_HORIZONTAL: return QBrush(colour, Qt::HorPattern);
        case HS_VERTICAL: return QBrush(colour, Qt::VerPattern);
        case HS_FDIAGONAL: return QBrush(colour, Qt::FDiagPattern);
        case HS_BDIAGONAL: return QBrush(colour, Qt::BDiagPattern);
        case HS_CROSS: return QBrush(colour, Qt::CrossPattern);
        default: return QBrush(colour, Qt::DiagCrossPattern);
      }
    case BS_PATTERN:
    case BS_DIBPATTERN:
    case BS_DIBPATTERNPT:
      // OnBitmapRead leaves data null when it cannot read a bitmap; the plain brush colour is used
      // then.
      if (const auto* image = static_cast<const QImage*>(WMF_BRUSH_BITMAP(brush)->data)) return QBrush(*image);
      return colour;
    default: return colour;
  }
}

// Sets pen, brush and background of the record's device context; false
// while scanning.
bool Prepare(wmfAPI* api, wmfDC* dc, bool fill = true, bool stroke = true) {
  Device& d = DeviceOf(api);
  if (!d.painter) return false;
  d.painter->setPen(stroke ? PenOf(d, dc) : QPen(Qt::NoPen));
  d.painter->setBrush(fill ? BrushOf(dc) : QBrush(Qt::NoBrush));
  // In opaque mode Qt also paints the gaps of dashed pens and hatched brushes, using the
  // background colour set next.
  d.painter->setBackgroundMode(WMF_DC_OPAQUE(dc) ? Qt::OpaqueMode : Qt::TransparentMode);
  d.painter->setBackground(Colour(WMF_DC_BACKGROUND(dc)));
  return true;
}

Qt::FillRule FillRuleOf(wmfDC* dc) { return WMF_DC_POLYFILL(dc) == WINDING ? Qt::WindingFill : Qt::OddEvenFill; }

QPolygonF Polygon(const Device& d, const wmfD_Coord* points, unsigned count) {
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(count));
  for (unsigned i = 0; i < count; ++i) polygon << Map(d, points[i]);
  return polygon;
}

// Angles of an arc's start and end points around the centre of its box, in
// Qt's 1/16 degree, counterclockwise on screen as in the default arc direction.
void ArcAngles(const Device& d, const wmfDrawArc_t* arc, int& start, int& span) {
  const QRectF box = MapRect(d, arc->TL, arc->BR);
  const QPointF s = Map(d, arc->start), e = Map(d, arc->end), c = box.center();
  // Scaling by the box's sides undoes the stretch of the ellipse, because Qt measures arc angles
  // as if the ellipse were a circle. In a box 200 by 100, a point 70.7 right of and 35.35 above
  // the centre gives atan2(7070, 7070), 45 degrees. The minus sign is there because y grows
  // downwards.
  const auto angle = [&](QPointF p) {
    return std::atan2(-(p.y() - c.y()) * box.width(), (p.x() - c.x()) * box.height()) * 180.0 / std::numbers::pi;
  };
  const double a = angle(s);
  // The sweep is brought above zero so that the arc runs counterclockwise: from 90 to 0 degrees
  // gives -90 + 360 = 270, a span of 4320. Equal start and end points give 360, the whole ellipse.
  double sweep = angle(e) - a;
  while (sweep <= 0) sweep += 360.0;
  start = static_cast<int>(std::lround(a * 16));
  span = static_cast<int>(std::lround(sweep * 16));
}

void DrawArcKind(wmfAPI* api, wmfDrawArc_t* arc, int kind) {
  // kind is 0 for an open arc, 1 for a pie and 2 for a chord. The open arc encloses no area, so it
  // gets no brush.
  if (!Prepare(api, arc->dc, kind != 0)) return;
  Device& d = DeviceOf(api);
  int start = 0, span = 0;
  ArcAngles(d, arc, start, span);
  const QRectF box = MapRect(d, arc->TL, arc->BR);
  if (kind == 0) d.painter->drawArc(box, start, span);
  else if (kind == 1) d.painter->drawPie(box, start, span);
  else d.painter->drawChord(box, start, span);
}

void OnArc(wmfAPI* api, wmfDrawArc_t* arc) { DrawArcKind(api, arc, 0); }
void OnPie(wmfAPI* api, wmfDrawArc_t* arc) { DrawArcKind(api, arc, 1); }
void OnChord(wmfAPI* api, wmfDrawArc_t* arc) { DrawArcKind(api, arc, 2); }

void OnEllipse(wmfAPI* api, wmfDrawArc_t* arc) {
  if (!Prepare(api, arc->dc)) return;
  Device& d = DeviceOf(api);
  d.painter->drawEllipse(MapRect(d, arc->TL, arc->BR));
}

void OnLine(wmfAPI* api, wmfDrawLine_t* line) {
  if (!Prepare(api, line->dc, false)) return;
  Device& d = DeviceOf(api);
  d.painter->drawLine(Map(d, line->from), Map(d, line->to));
}

void OnPolyLine(wmfAPI* api, wmfPolyLine_t* line) {
  if (!Prepare(api, line->dc, false) || line->count < 2) return;
  Device& d = DeviceOf(api);
  d.painter->drawPolyline(Polygon(d, line->pt, line->count));
}

void OnPolygon(wmfAPI* api, wmfPolyLine_t* polygon) {
  if (!Prepare(api, polygon->dc) || polygon->count < 2) return;
  Device& d = DeviceOf(api);
  d.painter->drawPolygon(Polygon(d, polygon->pt, polygon->count), FillRuleOf(polygon->dc));
}

void OnPolyPolygon(wmfAPI* api, wmfPolyPoly_t* poly) {
  if (!Prepare(api, poly->dc)) return;
  Device& d = DeviceOf(api);
  // All polygons go into one path so that the fill rule works across them: with odd-even filling,
  // a square inside another becomes a hole. Drawn one by one, the inner square would be filled as
  // well.
  QPainterPath path;
  path.setFillRule(FillRuleOf(poly->dc));
  for (unsigned i = 0; i < poly->npoly; ++i) {
    if (!poly->pt[i] || poly->count[i] < 2) continue;
    path.addPolygon(Polygon(d, poly->pt[i], poly->count[i]));
    path.closeSubpath();
  }
  d.painter->drawPath(path);
}

void OnRectangle(wmfAPI* api, wmfDrawRectangle_t* rect) {
  if (!Prepare(api, rect->dc)) return;
  Device& d = DeviceOf(api);
  const QRectF box = MapRect(d, rect->TL, rect->BR);
  // The record gives the full size of the corner ellipse and Qt wants radii: a width of 20 at
  // scale 0.5 becomes a radius of 5. Unless both sizes are positive the corners are square.
  if (rect->width > 0 && rect->height > 0)
    d.painter->drawRoundedRect(box, rect->width / 2 * std::abs(d.scaleX), rect->height / 2 * std::abs(d.scaleY));
  else
    d.painter->drawRect(box);
}

void OnPixel(wmfAPI* api, wmfDrawPixel_t* pixel) {
  Device& d = DeviceOf(api);
  // A pixel brings its own colour and needs no pen or brush, so Prepare is skipped and the scan
  // pass is checked for here.
  if (!d.painter) return;
  const QPointF p = Map(d, pixel->pt);
  d.painter->fillRect(QRectF(p, QSizeF(pixel->pixel_width * std::abs(d.scaleX), pixel->pixel_height * std::abs(d.scaleY))),
                      Colour(&pixel->color));
}

// Raster operations on a rectangle (PatBlt): the usual few are drawn.
void OnRop(wmfAPI* api, wmfROP_Draw_t* rop) {
  if (!Prepare(api, rop->dc, true, false)) return;
  Device& d = DeviceOf(api);
  const QRectF box = MapRect(d, rop->TL, rop->BR);
  constexpr unsigned long kPatCopy = 0x00F00021, kBlackness = 0x00000042, kWhiteness = 0x00FF0062;
  if (rop->ROP == kPatCopy) d.painter->fillRect(box, BrushOf(rop->dc));
  else if (rop->ROP == kBlackness) d.painter->fillRect(box, Qt::black);
  else if (rop->ROP == kWhiteness) d.painter->fillRect(box, Qt::white);
}

// Bitmaps in a WMF are DIBs (BITMAPINFO then bits); Qt's BMP reader reads
// them once a file header is put in front.
void OnBitmapRead(wmfAPI*, wmfBMP_Read_t* read) {
  // Cleared first, so that every early return below leaves a bitmap without an image, which
  // OnBitmapDraw skips.
  read->bmp.data = nullptr;
  read->bmp.width = read->bmp.height = 0;
  if (!read->buffer || read->length < 40) return;
  const auto* b = read->buffer;
  const auto u32 = [&](int at) {
    return static_cast<std::uint32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24);
  };
  const std::uint32_t headerSize = u32(0);
  const unsigned bitCount = static_cast<unsigned>(b[14] | b[15] << 8);
  const std::uint32_t compression = u32(16);
  std::uint32_t colours = u32(32);
  // A colour count of zero means the full palette of the depth: 16 entries at 4 bits, 256 at 8.
  // Above 8 bits zero means no palette.
  if (colours == 0 && bitCount <= 8) colours = 1u << bitCount;
  if (headerSize < 40 || colours > 256) return;
  // With compression 3 (bit fields) a 40-byte header is followed by three 4-byte colour masks;
  // longer headers contain the masks themselves.
  const std::uint32_t masks = compression == 3 && headerSize == 40 ? 12 : 0;
  // Where the pixels start in the built file. An 8-bit bitmap with a 40-byte header and a full
  // palette gives 14 + 40 + 0 + 256 * 4 = 1078.
  const std::uint32_t offBits = 14 + headerSize + masks + colours * 4;
  std::string file = "BM";
  const auto put32 = [&](std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) file.push_back(static_cast<char>(v >> shift & 0xFF));
  };
  put32(static_cast<std::uint32_t>(14 + read->length));
  put32(0);
  put32(offBits);
  file.append(reinterpret_cast<const char*>(b), static_cast<std::size_t>(read->length));
  QImage image;
  if (!image.loadFromData(reinterpret_cast<const uchar*>(file.data()), static_cast<int>(file.size()), "BMP")) return;
  // The bitmap's width and height fields hold 16 bits, so the casts below would cut a larger size
  // to a wrong one.
  if (image.width() > 0xFFFF || image.height() > 0xFFFF) return;
  read->bmp.width = static_cast<U16>(image.width());
  read->bmp.height = static_cast<U16>(image.height());
  // The libwmf bitmap owns this image from here on; OnBitmapFree deletes it.
  read->bmp.data = new QImage(std::move(image));
}

void OnBitmapFree(wmfAPI*, wmfBMP* bmp) {
  delete static_cast<QImage*>(bmp->data);
  bmp->data = nullptr;
}

void OnBitmapDraw(wmfAPI* api, wmfBMP_Draw_t* draw) {
  Device& d = DeviceOf(api);
  const auto* image = static_cast<const QImage*>(draw->bmp.data);
  if (!d.painter || !image) return;
  const QPointF at = Map(d, draw->pt);
  const QRectF target(at, QSizeF(draw->crop.w * draw->pixel_width * d.scaleX, draw->crop.h * draw->pixel_height * d.scaleY));
  // The crop's y counts from the bottom row, as in a bottom-up DIB.
  const QRectF source(draw->crop.x, image->height() - draw->crop.y - draw->crop.h, draw->crop.w, draw->crop.h);
  // In an image 100 rows high, a crop with y 0 and h 30 starts at row 100 - 0 - 30 = 70 from the
  // top.
  d.painter->drawImage(target.normalized(), *image, source);
}

void OnText(wmfAPI* api, wmfDrawText_t* text) {
  Device& d = DeviceOf(api);
  if (!d.painter || !text->str) return;
  wmfFont* wmfFont = WMF_DC_FONT(text->dc);
  const double height = std::abs(text->font_height * d.scaleY);
  if (!(height > 0.05)) return;
  // The font is set ten times larger and the painter scaled down, to keep
  // fractional sizes when the picture is stretched.
  constexpr double kFontScale = 10.0;
  // A font with no family must not reach a QPicture: Qt 6.4 crashes writing it.
  QString family = wmfFont && WMF_FONT_NAME(wmfFont) ? FromCp1251(WMF_FONT_NAME(wmfFont)) : QString();
  if (family.trimmed().isEmpty()) family = QStringLiteral("Arial");
  QFont font(family);
  // A height of 7.34 pixels is set as 73 and shrunk to 7.3 by the scale below. The lower limit is
  // there because Qt accepts only pixel sizes above zero.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(height * kFontScale))));
  if (wmfFont) {
    const int weight = WMF_FONT_WEIGHT(wmfFont);
    font.setWeight(static_cast<QFont::Weight>(weight <= 0 ? 400 : std::clamp(weight, 100, 900)));
    font.setItalic(WMF_FONT_ITALIC(wmfFont) != 0);
    font.setUnderline(WMF_TEXT_UNDERLINE(wmfFont) != 0);
    font.setStrikeOut(WMF_TEXT_STRIKEOUT(wmfFont) != 0);
  }
  QPainter& p = *d.painter;
  // Keeps the text's font, pen and transformation from reaching the records drawn after it.
  p.save();
  p.setFont(font);
  p.setPen(Colour(WMF_DC_TEXTCOLOR(text->dc)));
  p.setBackgroundMode(Qt::TransparentMode);
  // Moving to the reference point comes before the rotation, so that the text turns around that
  // point and can be drawn at 0,0.
  p.translate(Map(d, text->pt));
  // Escapement counts tenths of a degree counterclockwise, while Qt turns clockwise for positive
  // angles: 900 gives -90, text running upwards.
  if (wmfFont) p.rotate(-WMF_FONT_ESCAPEMENT(wmfFont) / 10.0);
  p.scale(1.0 / kFontScale, 1.0 / kFontScale);
  p.drawText(QPointF(0, 0), FromCp1251(text->str));
  p.restore();
}

void OnRegionPaint(wmfAPI* api, wmfPolyRectangle_t* rects) {
  if (!Prepare(api, rects->dc, true, false)) return;
  Device& d = DeviceOf(api);
  for (unsigned i = 0; i < rects->count; ++i) d.painter->fillRect(MapRect(d, rects->TL[i], rects->BR[i]), BrushOf(rects->dc));
}

void OnRegionFrame(wmfAPI* api, wmfPolyRectangle_t* rects) {
  if (!Prepare(api, rects->dc, true, false)) return;
  Device& d = DeviceOf(api);
  const double w = rects->width * std::abs(d.scaleX), h = rects->height * std::abs(d.scaleY);
  const QBrush brush = BrushOf(rects->dc);
  // Four strips along the inner edge of each rectangle make the frame; they overlap at the
  // corners.
  for (unsigned i = 0; i < rects->count; ++i) {
    const QRectF r = MapRect(d, rects->TL[i], rects->BR[i]);
    d.painter->fillRect(QRectF(r.left(), r.top(), r.width(), h), brush);
    d.painter->fillRect(QRectF(r.left(), r.bottom() - h, r.width(), h), brush);
    d.painter->fillRect(QRectF(r.left(), r.top(), w, r.height()), brush);
    d.painter->fillRect(QRectF(r.right() - w, r.top(), w, r.height()), brush);
  }
}

void OnRegionClip(wmfAPI* api, wmfPolyRectangle_t* rects) {
  Device& d = DeviceOf(api);
  if (!d.painter) return;
  // An empty list lifts the clipping. Otherwise the new rectangles replace the earlier clip and
  // stay in force for the records that follow.
  if (rects->count == 0) {
    d.painter->setClipping(false);
    return;
  }
  QPainterPath clip;
  for (unsigned i = 0; i < rects->count; ++i) clip.addRect(MapRect(d, rects->TL[i], rects->BR[i]));
  d.painter->setClipPath(clip);
}

void Ignore(wmfAPI*) {}
void IgnoreFlood(wmfAPI*, wmfFlood_t*) {}
void IgnoreUserData(wmfAPI*, wmfUserData_t*) {}

// The device layer's entry point, called by wmf_api_create.
void QtDeviceFunction(wmfAPI* api) {
  auto* fr = static_cast<wmfFunctionReference*>(api->function_reference);
  fr->device_open = fr->device_close = fr->device_begin = fr->device_end = Ignore;
  fr->flood_interior = fr->flood_exterior = IgnoreFlood;
  fr->draw_pixel = OnPixel;
  fr->draw_pie = OnPie;
  fr->draw_chord = OnChord;
  fr->draw_arc = OnArc;
  fr->draw_ellipse = OnEllipse;
  fr->draw_line = OnLine;
  fr->poly_line = OnPolyLine;
  fr->draw_polygon = OnPolygon;
  fr->draw_polypolygon = OnPolyPolygon;
  fr->draw_rectangle = OnRectangle;
  fr->rop_draw = OnRop;
  fr->bmp_draw = OnBitmapDraw;
  fr->bmp_read = OnBitmapRead;
  fr->bmp_free = OnBitmapFree;
  fr->draw_text = OnText;
  fr->udata_init = fr->udata_copy = fr->udata_set = fr->udata_free = IgnoreUserData;
  fr->region_frame = OnRegionFrame;
  fr->region_paint = OnRegionPaint;
  fr->region_clip = OnRegionClip;
  auto* device = static_cast<Device*>(wmf_malloc(api, sizeof(Device)));
  if (!device) return;
  // Zeroing leaves painter null, the state the scan pass relies on.
  std::memset(device, 0, sizeof(Device));
  api->device_data = device;
}

// libwmf gives device coordinates that depend on the file's mapping mode:
// points (72 per inch) for the placeable default, or logical units from the
// window origin. When the drawing lies inside the frame in one of these, the
// frame maps onto the picture exactly; otherwise the drawing's own extent is
// stretched over the picture.
void ChooseMapping(Device& d, const wmfD_Rect& drawn, double logicalWidth, double logicalHeight, double inch,
                   QSize size) {
  // Points are tried first, then logical units, with 2 percent plus one unit of slack. For a frame
  // 1440 units wide at 1440 per inch, the first try gives w = 72 and accepts drawings up to x
  // 74.44; on a picture 144 pixels wide scaleX is then 2. A drawing that reaches x 1400 fails that
  // test and fits the second, where w = 1440 and scaleX is 0.1.
  for (const double unitsPerLogical : {72.0 / inch, 1.0}) {
    const double w = logicalWidth * unitsPerLogical, h = logicalHeight * unitsPerLogical;
    const double slackX = w * 0.02 + 1, slackY = h * 0.02 + 1;
    if (drawn.TL.x >= -slackX && drawn.TL.y >= -slackY && drawn.BR.x <= w + slackX && drawn.BR.y <= h + slackY) {
      d.scaleX = size.width() / w;
      d.scaleY = size.height() / h;
      d.offsetX = d.offsetY = 0;
      return;
    }
  }
  // The lower limit keeps the divisions below from dividing by zero when the drawing is empty or a
  // straight line.
  const double w = std::max(1e-6, static_cast<double>(drawn.BR.x - drawn.TL.x));
  const double h = std::max(1e-6, static_cast<double>(drawn.BR.y - drawn.TL.y));
  d.scaleX = size.width() / w;
  d.scaleY = size.height() / h;
  // Moves the drawing's top left corner to 0,0. A drawing from x 10 to 60 on a picture 100 wide
  // gets scale 2 and offset -20, so its edges land on 0 and 100.
  d.offsetX = -drawn.TL.x * d.scaleX;
  d.offsetY = -drawn.TL.y * d.scaleY;
}

constexpr std::size_t kPlaceableSize = 22, kHeaderSize = 18;

// libwmf trusts the header's record counts (it allocates the largest record's
// size up front), so they are rewritten from a walk over the records that
// really are in the data. False when the header is not a metafile header.
bool RepairHeader(std::string& wmf) {
  const auto u16 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(wmf[at]) | static_cast<unsigned char>(wmf[at + 1]) << 8);
  };
  const auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
  const auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) wmf[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i) & 0xFF);
  };
  const std::size_t header = kPlaceableSize;
  // The length is tested first because u16 does not check its position. The 9 is the header's own
  // size in 16-bit words, the 18 bytes of kHeaderSize.
  if (wmf.size() < header + kHeaderSize || u16(header + 2) != 9) return false;
  std::size_t pos = header + kHeaderSize;
  std::uint32_t largest = 3;
  while (pos + 6 <= wmf.size()) {
    const std::uint32_t words = u32(pos);
    // A record has at least 3 words, a 4-byte size and a 2-byte function number; a size of zero
    // would keep the walk on one spot forever. Halving the remaining bytes, rather than doubling
    // words, keeps a huge size from overflowing the comparison.
    if (words < 3 || words > (wmf.size() - pos) / 2) break;
    largest = std::max(largest, words);
    pos += static_cast<std::size_t>(words) * 2;
    // pos is already past the record, so its function number is found by going back.
    if (u16(pos - words * 2 + 4) == 0) break;  // the end-of-file record
  }
  // Cuts off whatever follows the last whole record, so that the data and the sizes written below
  // agree.
  wmf.resize(pos);
  // Both sizes count 16-bit words and leave out the placeable header. For EmptyPlaceableWmf pos
  // ends at 46, which gives (46 - 22) / 2 = 12 words and a largest record of 3.
  put32(header + 6, static_cast<std::uint32_t>((pos - header) / 2));  // mtSize
  put32(header + 12, largest);                                        // mtMaxRecord
  return true;
}

bool PlayRecords(std::string_view bytes, QSize size, QPicture& picture) {
  const auto u16 = [&](std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
  };
  const auto s16 = [&](std::size_t at) { return static_cast<std::int16_t>(u16(at)); };
  const double inch = u16(14);
  // The frame's sides are signed and may come in either order: left 100 and right -100 still give
  // a width of 200.
  const double logicalWidth = std::abs(s16(10) - s16(6)), logicalHeight = std::abs(s16(12) - s16(8));

  // libwmf keeps font state of its own and says nothing of threads; export
  // bands are drawn on several.
  static std::mutex libwmfMutex;
  // Held until PlayRecords returns. The mutex is not recursive, so nothing called from here may
  // call PlayRecords again.
  const std::lock_guard lock(libwmfMutex);
  std::string copy(bytes);  // libwmf reads from a mutable buffer
  if (!RepairHeader(copy)) return false;
  wmfAPI_Options options{};
  options.function = QtDeviceFunction;
  wmfAPI* api = nullptr;
  const unsigned long flags =
      WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  // device_data is null when QtDeviceFunction could not allocate its state. An api object that
  // exists is destroyed on this path too.
  if (wmf_api_create(&api, flags, &options) != wmf_E_None || !api || !api->device_data) {
    if (api) wmf_api_destroy(api);
    return false;
  }
  bool ok = false;
  wmfD_Rect drawn{};
  // libwmf reads straight from copy, so copy must stay unchanged until the api is destroyed. The
  // scan draws nothing and only fills in the extent that ChooseMapping needs.
  if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(copy.data()), static_cast<long>(copy.size())) == wmf_E_None &&
      wmf_scan(api, 0, &drawn) == wmf_E_None) {
    Device& device = DeviceOf(api);
    ChooseMapping(device, drawn, logicalWidth, logicalHeight, inch, size);
    // Recorded into a local picture and handed over only on success, so a failed play leaves the
    // caller's picture as it was.
    QPicture recorded;
    QPainter painter(&recorded);
    painter.setRenderHint(QPainter::Antialiasing);
    device.painter = &painter;
    ok = wmf_play(api, 0, &drawn) == wmf_E_None;
    // The device must not keep a pointer to a finished painter, and the recording is complete only
    // after end().
    device.painter = nullptr;
    painter.end();
    // The picture reports the requested size, even when the drawing covers less or more than that.
    recorded.setBoundingRect(QRect(QPoint(0, 0), size));
    if (ok) picture = recorded;
    wmf_mem_close(api);
  }
  wmf_api_destroy(api);
  return ok;
}

// libwmf loads its thirteen standard fonts from this folder before it reads
// any metafile, and reads none when they are missing.
constexpr const char* kWmfFontFolder = "/usr/share/fonts/type1/urw-base35";
constexpr const char* kWmfFirstFont = "/usr/share/fonts/type1/urw-base35/NimbusSans-Regular.t1";

bool WmfFontsPresent() {
  std::error_code error;
  // Only the first font is looked for, as a sign of the whole set. The error_code form returns
  // false instead of throwing when the path cannot be examined.
  return std::filesystem::is_regular_file(kWmfFirstFont, error);
}

// A placeable metafile with nothing but its end record.
std::string EmptyPlaceableWmf() {
  // 22 + 18 + 6 = 46 bytes. The header's file size and largest record stay zero here, since
  // RepairHeader fills them in before libwmf reads them.
  std::string wmf(kPlaceableSize + kHeaderSize + 6, '\0');
  const auto put16 = [&](std::size_t at, unsigned v) {
    wmf[at] = static_cast<char>(v & 0xFF);
    wmf[at + 1] = static_cast<char>(v >> 8 & 0xFF);
  };
  put16(0, 0xCDD7), put16(2, 0x9AC6);  // key
  put16(10, 10), put16(12, 10);        // frame 0,0 to 10,10
  put16(14, 1440);                     // units per inch
  put16(kPlaceableSize, 1), put16(kPlaceableSize + 2, 9), put16(kPlaceableSize + 4, 0x0300);
  put16(kPlaceableSize + kHeaderSize, 3);  // the end record: 3 words, function 0
  return wmf;
}

}  // namespace

bool PlayPlaceableWmf(std::string_view bytes, QSize size, QPicture& picture) {
  if (PlayRecords(bytes, size, picture)) return true;
  if (!WmfFontsPresent()) {
    // The warning appears once per run, however many pictures fail and on whichever thread.
    // WmfStartProblem calls PlayRecords again, which works because the call above has returned and
    // released the mutex.
    static std::once_flag once;
    std::call_once(once, [] { qWarning("%s", WmfStartProblem().c_str()); });
  }
  return false;
}

// Returns an empty string when libwmf can play a metafile, otherwise the reason as text. The fonts
// are checked only after the trial has failed, so a libwmf that works without them is not
// reported.
std::string WmfStartProblem() {
  QPicture picture;
  if (PlayRecords(EmptyPlaceableWmf(), QSize(10, 10), picture)) return {};
  if (!WmfFontsPresent())
    return std::string("libwmf cannot start: its fonts are missing from ") + kWmfFontFolder +
           " (install the Debian package fonts-urw-base35); WMF pictures stay empty";
  return "libwmf cannot read an empty metafile; WMF pictures stay empty";
}

}  // namespace wf
