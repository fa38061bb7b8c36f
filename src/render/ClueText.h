#pragma once
// Clue texts: choosing line breaks so that a clue fits its area, and drawing a
// broken text as a block stretched into a rectangle. Texts are Windows-1251
// bytes; lines are separated by "\r\n".

#include <QFont>
#include <QFontMetricsF>
#include <QRawFont>
#include <bitset>
#include <optional>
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
// Each thread keeps caches of its own: a QFont is not shared between threads.
class FontMetricsCache {
 public:
  class Metrics {
   public:
    explicit Metrics(const QFont& font);
    const QFont& Font() const { return font_; }
    // The advance of a Windows-1251 character, measured when first asked for:
    // a clue uses few of the 224 characters, and measuring one that the font
    // lacks makes Qt search the fallback fonts.
    double Advance(unsigned char c) const;
    int CellHeight() const { return cellHeight_; }  // the height of "M": ascent + descent
    double Ascent() const { return ascent_; }
    int InternalLeading() const { return internalLeading_; }  // cell height minus character height

   private:
    const QFontMetricsF& QtMetrics() const;

    QFont font_;
    // The face scaled to the font's size, where it measures as the font
    // does (see ClueText.cpp); Qt's own metrics otherwise, made when needed.
    QRawFont face_;
    mutable std::optional<QFontMetricsF> metrics_;
    int cellHeight_ = 0;
    double ascent_ = 0;
    int internalLeading_ = 0;
    mutable double advances_[256] = {};
    mutable std::bitset<256> measured_;
  };
  static const Metrics& Get(const TFormatParameters& format, int height);
  // Frees this thread's fonts; a thread that measured calls it before it ends.
  static void ClearThisThread();
};

class FontMeasure {
 public:
  FontMeasure(const TFormatParameters& format, int height) : m_(&FontMetricsCache::Get(format, height)) {}
  double Advance(unsigned char c) const { return m_->Advance(c); }
  double Width(std::string_view text) const;
  int CellHeight() const { return m_->CellHeight(); }
  double Ascent() const { return m_->Ascent(); }
  int InternalLeading() const { return m_->InternalLeading(); }
  const QFont& Font() const { return m_->Font(); }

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
