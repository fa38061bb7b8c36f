/*
 * Rebuilds a template's arrow pictures one at a time, replacing those of the same name.
 * PrepareArrowPictures picks the source by the style's file name: an arrow file gives each picture
 * a file name of its own, while an empty name or "saved" is passed on unchanged for all of them.
 * MakeArrowPicture then tries the stored picture, a metafile from disk and finally the drawn
 * polyline, so a missing source still leaves an arrow.
 */
#include "render/ArrowPictures.h"

#include <QPainter>
#include <QPen>

#include "media/GraphCollection.h"
#include "platform/Picture.h"
#include "render/StyleFile.h"
#include "render/Units.h"
#include "template/Shablon.h"
#include "util/Cp1251.h"
#include "util/IniFile.h"

namespace wf {

namespace {

constexpr int kArrowCanvas = 100;
constexpr const char* kSavedArrows = "saved";

enum class Place { Start, Centre, End };

// The places put a picture loaded from a file where the drawn arrow of that kind starts: kind 4
// starts at (0, 100), hence Start and End.
struct ArrowFileKey {
  const char* key;
  ArrowAxis axis;
  int kind;
  Place horizontal;
  Place vertical;
};

// The keys of an arrow file's STRELKI section, in reading order.
constexpr ArrowFileKey kArrowFileKeys[] = {
    {"DOWN", ArrowAxis::Down, 1, Place::Centre, Place::Start},
    {"DOWNRIGHT_DOWN", ArrowAxis::Down, 2, Place::Start, Place::Start},
    {"RIGHT_DOWN", ArrowAxis::Down, 3, Place::Start, Place::Centre},
    {"UPRIGHT_DOWN", ArrowAxis::Down, 4, Place::Start, Place::End},
    {"UPLEFT_DOWN", ArrowAxis::Down, 5, Place::End, Place::End},
    {"LEFT_DOWN", ArrowAxis::Down, 6, Place::End, Place::Centre},
    {"DOWNLEFT_DOWN", ArrowAxis::Down, 7, Place::End, Place::Start},
    {"DOWN_RIGHT", ArrowAxis::Across, 1, Place::Centre, Place::Start},
    {"DOWNRIGHT_RIGHT", ArrowAxis::Across, 2, Place::Start, Place::Start},
    {"RIGHT", ArrowAxis::Across, 3, Place::Start, Place::Centre},
    {"UPRIGHT_RIGHT", ArrowAxis::Across, 4, Place::Start, Place::End},
    {"UPLEFT_RIGHT", ArrowAxis::Across, 5, Place::End, Place::End},
    {"DOWNLEFT_RIGHT", ArrowAxis::Across, 7, Place::End, Place::Start},
    {"UP_RIGHT", ArrowAxis::Across, 6, Place::Centre, Place::End},
};

// A picture 60 wide gets 20 for Centre and 40 for End. One larger than the canvas gets a negative
// offset: 120 at End starts at -20.
int Offset(Place place, int size) {
  switch (place) {
    case Place::Centre: return (kArrowCanvas - size) / 2;
    case Place::End: return kArrowCanvas - size;
    default: return 0;
  }
}

void DrawArrowLines(QPainter& painter, const TStrelkaGraphics& style, ArrowAxis axis, int kind) {
  QPen pen(ScreenColour(style.Color));
  pen.setWidth(style.PenWidth);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  const ArrowShape shape{style.Len1, style.Len2, style.Len3, style.Len4, style.Angle};
  painter.drawPolyline(ArrowPolyline(axis, kind, shape));
}

void MakeArrowPicture(TShablon& shablon, ArrowAxis axis, int kind, const std::string& fileName, Place horizontal,
                      Place vertical) {
  TGraphCollection& arrows = shablon.ArrowPictures();
  const std::string name = ArrowPictureName(axis, kind);
  const int old = arrows.IndexOfName(name);
  // Removed before anything is added, so a rebuild does not leave two pictures under one name.
  if (old >= 0) arrows.Delete(old);
  if (fileName == kSavedArrows) {
    const int stored = shablon.Pictures().IndexOfName(name);
    // A stored picture that is absent or cannot be copied does not end the work; the file and
    // drawing steps below take over.
    if (stored >= 0 && arrows.AddCopy(name, shablon.Pictures().PictureAt(stored)) >= 0) return;
  }
  const int i = arrows.AddEmpty(name, static_cast<int>(PictureKind::Metafile), kArrowCanvas, kArrowCanvas);
  if (i < 0) return;
  TMetafileCanvas canvas(arrows.PictureAt(i));
  QPainter& painter = canvas.Painter();
  painter.setRenderHint(QPainter::Antialiasing);
  const std::string path = fileName.empty() ? std::string() : FindDataFile(Cp1251ToUtf8(fileName));
  TPicture picture;
  if (!path.empty() && TPicture::FromFile(PictureKind::Metafile, path, picture) && !picture.IsEmpty()) {
    const int w = picture.Width(), h = picture.Height();
    // Drawn at its own size, not stretched to the cell; the places decide only its position.
    picture.Draw(painter, QRectF(Offset(horizontal, w), Offset(vertical, h), w, h));
  } else {
    DrawArrowLines(painter, shablon.Style.Arrows, axis, kind);
  }
  canvas.Finish();
}

}  // namespace

std::string ArrowPictureName(ArrowAxis axis, int kind) {
  return std::string(axis == ArrowAxis::Down ? "STRELKA_V_" : "STRELKA_H_") + std::to_string(kind);
}

void PrepareArrowPictures(TShablon& shablon) {
  const TStrelkaGraphics& style = shablon.Style.Arrows;
  // Returning here leaves ArrowPicturesStale as it was; the mark is cleared only after the
  // pictures have been gone through.
  if (!style.Show) return;
  const std::string fileName = style.FileName;
  if (!fileName.empty() && fileName != kSavedArrows) {
    const IniFile ini(Cp1251ToUtf8(fileName));
    for (const ArrowFileKey& k : kArrowFileKeys)
      MakeArrowPicture(shablon, k.axis, k.kind, ini.ReadString("STRELKI", k.key, ""), k.horizontal, k.vertical);
  } else {
    for (int kind = 1; kind <= 7; ++kind) {
      MakeArrowPicture(shablon, ArrowAxis::Down, kind, fileName, Place::Start, Place::Start);
      MakeArrowPicture(shablon, ArrowAxis::Across, kind, fileName, Place::Start, Place::Start);
    }
  }
  shablon.ArrowPicturesStale = false;
}

}  // namespace wf
