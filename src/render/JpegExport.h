#pragma once
// The JPEG export of a crossword file: its empty grid with the clues, drawn
// with the built-in style (no style file), 0.1 mm per drawing unit at the
// given resolution, at twice that pixel size, JPEG quality 60.

#include <QSize>
#include <string>

#include "crossword/Crossword.h"

namespace wf {

inline constexpr int kExportJpegQuality = 60;
// 96 dots per inch.
inline constexpr double kDefaultPixelsPerMm = 96.0 / 25.4;

enum class ExportResult {
  Ok,
  NotExported,  // the file is missing or not a crossword file (header): no error but a read error
  Failed,       // "Ошибка экспорта!" is the last error
};

// Reads and draws the crossword file and encodes the picture. On Ok `jpeg`
// holds the file's bytes and `pixels` the image size. Shows nothing: the
// crossword loader's errors and then "Ошибка экспорта!" go to `errors`. A
// word that does not fit is put to `askUnplaced`.
ExportResult ExportCrosswordJpeg(const std::string& crgPath, double pixelsPerMm, std::string& jpeg, QSize& pixels,
                                 const UnplacedWordQuestion& askUnplaced, Errors& errors);

// The exported image size of a picture of `units` drawing units: 0.1 mm per
// unit at pixelsPerMm, rounded, doubled.
QSize ExportPixelSize(QSize units, double pixelsPerMm);

}  // namespace wf
