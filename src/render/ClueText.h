#pragma once
// Clue texts: choosing line breaks so that a clue fits its area, and drawing a
// broken text as a block stretched into a rectangle. Texts are Windows-1251
// bytes; lines are separated by "\r\n".

#include <QFont>
#include <QRect>
#include <string>
#include <string_view>
#include <vector>

class QPainter;

namespace wf {

struct TFormatParameters;

// The font of a text format at a height in drawing units: a positive height
// is the cell height (ascent + descent), a negative one the character height.
// Kerning is off, so a line is as wide as the sum of its characters.
QFont FormatFont(const TFormatParameters& format, int height);

// Widths and heights of one font at one height, measured once and cached.
class FontMetricsCache {
 public:
  struct Metrics {
    QFont font;
    double advances[256] = {};
    int cellHeight = 0;       // the height of "M": ascent + descent
    double ascent = 0;
    int internalLeading = 0;  // cell height minus character height
  };
  static const Metrics& Get(const TFormatParameters& format, int height);
};

class FontMeasure {
 public:
  FontMeasure(const TFormatParameters& format, int height) : m_(&FontMetricsCache::Get(format, height)) {}
  double Advance(unsigned char c) const { return m_->advances[c]; }
  double Width(std::string_view text) const;
  int CellHeight() const { return m_->cellHeight; }
  double Ascent() const { return m_->ascent; }
  int InternalLeading() const { return m_->internalLeading; }
  const QFont& Font() const { return m_->font; }

 private:
  const FontMetricsCache::Metrics* m_;
};

// Breaks `text` into lines that fit a rectangle of width x height at the
// largest font height that fits (measured at four times the size; the
// format's size is in drawing units). Returns the lines joined by "\r\n", or
// an empty text when not even the smallest trial height fits.
std::string FitClueText(std::string_view text, int width, int height, const TFormatParameters& format);

// Draws `text` (broken by FitClueText first when `fit`) as a block stretched
// into `rect`, keeping its proportions, at the top-left corner or centred.
// `outSize` receives the point size the text ends up at (format size /
// (shrink factor x 3.58)). Draws nothing for an empty text.
void DrawTextBlock(QPainter& painter, std::string_view text, const QRect& rect, double& outSize, bool fit,
                   bool centre, const TFormatParameters& format);

// Splits a broken text at "\r\n".
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace wf
