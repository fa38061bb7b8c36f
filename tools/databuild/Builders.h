#pragma once
// The shipped pictures, drawn with QPainter, and the files made of them.

#include <QImage>
#include <string>
#include <vector>

#include "GifWriter.h"

namespace wf::databuild {

// One picture of a banner file: its frames and the colour it is shown on.
struct BannerPicture {
  std::string name;
  std::vector<GifFrame> frames;
  QColor matte;
};
// One banner record; texts in UTF-8 (written as Windows-1251).
struct BannerRecord {
  int duration;
  std::string picture, link, mail, hint;
};
struct BannerSource {
  std::vector<BannerPicture> pictures;
  std::vector<BannerRecord> records;
};

// graph.rek: record 0 the background tile, 1 the title, 2 the start menu.
BannerSource IntroSource();
// reklama.rek: the advertising strip of the product.
BannerSource StripSource();
// The banner file of `source`; empty when a picture cannot be encoded.
std::string BuildBannerFile(const BannerSource& source);

struct NamedImage {
  std::string name;
  QImage image;
};
// Pictures for empty clue blocks (graph2.dat), picture 0 the one-cell square.
std::vector<NamedImage> CluePictures();
// graph2.dat: JPEG records in the picture collection layout.
std::string BuildPictureCollection(const std::vector<NamedImage>& pictures);
// Player pictures for the pict folder, named with their file names.
std::vector<NamedImage> PlayerPictures();
// Drawings for picture clues, named with their file names.
std::vector<NamedImage> ClueDrawings();
// The theme card of a key-word crossword: `title` over `theme`, 192 x 192.
QImage ThemeCard(const QString& title, const QString& theme);
// JPEG bytes at the given quality; empty on failure.
std::string EncodeJpeg(const QImage& image, int quality = 90);

}  // namespace wf::databuild
