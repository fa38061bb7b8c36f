#pragma once
// Drawing a picture into a rectangle so that it fits, keeps its proportions
// and is centred.

#include <QRect>
#include <string>

class QPainter;

namespace wf {

class TPicture;

// Where a picture of pw x ph lands inside `rect`: scaled by the larger of
// pw / rect.width() and ph / rect.height() (single precision, never below 1
// unless allowEnlarge), sizes rounded half to even, centred with division
// toward zero. An empty QRect when either size of `rect` or the picture is 0.
QRect FittedRect(int pw, int ph, const QRect& rect, bool allowEnlarge);

// Draws the picture stretched into FittedRect(...); an empty picture draws
// nothing.
void DrawGraphicFitted(QPainter& canvas, const TPicture& picture, const QRect& rect, bool allowEnlarge);

// Loads the picture file (its kind chosen by the extension, see
// PictureKindOfExtension) and draws it fitted. A missing file, an unknown
// extension or a picture that does not load draws nothing, silently.
void DrawPictureFileFitted(QPainter& canvas, const std::string& fileName, const QRect& rect, bool allowEnlarge);

}  // namespace wf
