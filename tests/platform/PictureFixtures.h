#pragma once
// Picture files built in code for the tests: BMP, JPEG, EMF and placeable WMF
// showing a filled rectangle over the whole picture. Linking
// PictureFixtures.cpp also starts a QGuiApplication for the test run.

#include <QColor>
#include <QImage>
#include <string>

namespace wf::test {

// A 24-bit bottom-up BMP file of one colour.
std::string MakeBmp(int width, int height, QColor color);
// A JPEG file (quality 90) of one colour.
std::string MakeJpeg(int width, int height, QColor color);
// An enhanced metafile whose frame is width x height pixels at 96 dpi, filled
// with one colour by a rectangle record.
std::string MakeEmf(int width, int height, QColor color);
// A placeable WMF of width x height units at 96 units per inch, filled with
// one colour by a rectangle record; its logical frame starts at (left, top).
// With `text`, the text follows in black Liberation Sans of the given height.
std::string MakeWmf(int width, int height, QColor color, int left = 0, int top = 0, const std::string& text = {},
                    int textHeight = 0);

// Draws `draw` onto a white image of the size and returns it.
template <typename Draw>
QImage Paint(int width, int height, Draw draw);

}  // namespace wf::test

#include <QPainter>

template <typename Draw>
QImage wf::test::Paint(int width, int height, Draw draw) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  draw(painter);
  painter.end();
  return image;
}
