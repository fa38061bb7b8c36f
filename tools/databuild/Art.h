#pragma once
// Drawing kit shared by the builders of the shipped pictures: the product's
// colours, its fonts and the letter cell that is its emblem.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace wf::databuild::art {

// The product's colours.
inline const QColor kNavy{0x1d, 0x3f, 0x72};
inline const QColor kBlue{0x2f, 0x6f, 0xb5};
inline const QColor kSky{0xdc, 0xeb, 0xf8};
inline const QColor kPaper{0xf2, 0xf6, 0xfb};
inline const QColor kOrange{0xf2, 0x8c, 0x28};
inline const QColor kYellow{0xff, 0xd3, 0x4d};
inline const QColor kCream{0xff, 0xf8, 0xe8};
inline const QColor kGreen{0x3a, 0xa3, 0x5b};
inline const QColor kRed{0xd9, 0x43, 0x4e};
inline const QColor kInk{0x23, 0x27, 0x2f};
// The strip and dialogs are button-face grey; pictures meant for them blend into it.
inline const QColor kButtonFace{0xf0, 0xf0, 0xf0};

// Sans (Liberation Sans, which every build has) or serif, in pixels.
QFont Sans(int pixels, bool bold = false, bool italic = false);
QFont Serif(int pixels, bool bold = false, bool italic = false);

// A transparent (or filled) ARGB picture.
QImage NewImage(int width, int height, const QColor& fill = Qt::transparent);
// A painter with antialiasing for text and shapes.
void Prepare(QPainter& p);

// One crossword cell with a letter: a rounded square, a soft bottom shade
// and the letter in bold white (or `ink`).
void LetterCell(QPainter& p, const QRectF& cell, QChar letter, const QColor& fill, const QColor& ink = Qt::white);
// Text with a one-pixel shadow below right.
void ShadowText(QPainter& p, const QRectF& rect, int flags, const QString& text, const QColor& colour,
                const QColor& shadow);
// Vertical gradient fill of a rectangle (rounded when `radius` > 0).
void GradientBox(QPainter& p, const QRectF& rect, const QColor& top, const QColor& bottom, qreal radius = 0);
// A pencil lying along the x axis from `tip` to the left, `length` long.
void Pencil(QPainter& p, const QPointF& tip, qreal length, qreal thickness);
// The largest pixel size of `font` at which `text` fits `width`.
QFont FitWidth(QFont font, const QString& text, qreal width);

}  // namespace wf::databuild::art
