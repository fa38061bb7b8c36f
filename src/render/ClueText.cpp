#include "render/ClueText.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "crossword/CrosswordStyle.h"
#include "render/Units.h"
#include "util/Cp1251.h"
#include "util/Hyphenation.h"

namespace wf {

namespace {

// The largest character height text is measured and drawn at, in units.
constexpr int kMaxMeasuredSize = 2048;
// Sizes above this (in units) are taken as this; no picture is that large.
constexpr int kMaxTrialSize = 100000000;

QFont BaseFont(const TFormatParameters& format) {
  // A file may name no font; Qt 6.4 crashes recording a QFont with no family
  // into a metafile, so an empty name takes the usual clue font.
  const QString family = FromCp1251(format.FontName);
  QFont font(family.isEmpty() ? QStringLiteral("Arial") : family);
  font.setBold((format.Style & kFontBold) != 0);
  font.setItalic((format.Style & kFontItalic) != 0);
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// Cell height over character height of a family, from a large sample.
constexpr int kRatioSampleSize = 1000;
double CellRatio(const QFont& base) {
  thread_local std::map<std::tuple<QString, bool, bool>, double> cache;
  const std::tuple<QString, bool, bool> key{base.family(), base.bold(), base.italic()};
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  QFont sample = base;
  sample.setPixelSize(kRatioSampleSize);
  const QFontMetricsF fm(sample);
  const double ratio = fm.height() > 0 ? fm.height() / kRatioSampleSize : 1.15;
  cache.emplace(key, ratio);
  return ratio;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) out += "\r\n";
    out += lines[i];
  }
  return out;
}

// One trial of FitClueText at a font height; false when the text does not fit.
class Trial {
 public:
  Trial(const TFormatParameters& format, int height, int maxWidth, int maxHeight)
      : format_(format), measure_(format, height), maxWidth_(maxWidth), maxHeight_(maxHeight) {}

  bool Run(const std::vector<std::string>& words) {
    const int mHeight = measure_.CellHeight();
    lineHeight_ = RoundEven(mHeight * format_.LineSpacingPercent / 100.0);
    used_ = mHeight;
    if (mHeight > maxHeight_) return false;
    for (const std::string& word : words) {
      if (!AddWord(word)) return false;
    }
    lines_.push_back(line_);
    return true;
  }

  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  bool Fits(std::size_t length, double width) const {
    return length <= format_.LineLimit && RoundEven(width * format_.WidthPercent / 100.0) <= maxWidth_;
  }

  bool CloseLine() {
    lines_.push_back(line_);
    line_.clear();
    lineWidth_ = 0;
    used_ += lineHeight_;
    return used_ <= maxHeight_;
  }

  bool AddWord(const std::string& word) {
    std::string part;        // characters of the word written so far on this line
    double partWidth = 0;
    int breakAt = -1;        // characters of `part` before the remembered break point
    bool breakIsHyphen = false;
    for (std::size_t k = 0; k < word.size();) {
      const char ch = word[k];
      if (ch == '~') {
        breakAt = static_cast<int>(part.size());
        breakIsHyphen = false;
        ++k;
        continue;
      }
      const bool space = !line_.empty();
      const std::size_t length = line_.size() + (space ? 1 : 0) + part.size() + 1;
      const double width =
          lineWidth_ + (space ? measure_.Advance(' ') : 0) + partWidth + measure_.Advance(static_cast<unsigned char>(ch));
      if (Fits(length, width)) {
        if (ch == '-') {
          breakAt = static_cast<int>(part.size());
          breakIsHyphen = true;
        }
        part += ch;
        partWidth += measure_.Advance(static_cast<unsigned char>(ch));
        ++k;
        continue;
      }
      if (breakAt <= 1) {  // a break before the first character or after a single one does not count
        if (line_.empty()) return false;  // the word is too long for any line
        if (!CloseLine()) return false;
        continue;  // the character is tried again, the word so far moves to the new line
      }
      // Break at the remembered point: its first part and a hyphen end the line.
      if (space) line_ += ' ';
      line_ += part.substr(0, breakAt);
      line_ += '-';
      part.erase(0, breakAt + (breakIsHyphen ? 1 : 0));
      partWidth = measure_.Width(part);
      breakAt = -1;
      if (!CloseLine()) return false;
    }
    if (!line_.empty()) {
      line_ += ' ';
      lineWidth_ += measure_.Advance(' ');
    }
    line_ += part;
    lineWidth_ += partWidth;
    return true;
  }

  const TFormatParameters& format_;
  FontMeasure measure_;
  int maxWidth_, maxHeight_;
  int lineHeight_ = 0;
  int used_ = 0;
  std::string line_;
  double lineWidth_ = 0;
  std::vector<std::string> lines_;
};


}  // namespace

QFont FormatFont(const TFormatParameters& format, int height) {
  QFont font = BaseFont(format);
  const int pixels = height >= 0 ? RoundEven(height / CellRatio(font)) : -height;
  font.setPixelSize(std::max(1, pixels));
  return font;
}

namespace {

using MetricsKey = std::tuple<std::string, int, int>;
using FaceKey = std::tuple<QString, bool, bool>;

// What one thread has measured with.
struct ThreadFonts {
  std::map<MetricsKey, std::unique_ptr<FontMetricsCache::Metrics>> metrics;
  std::map<FaceKey, QRawFont> faces;  // invalid where a face does not serve
};
thread_local ThreadFonts threadFonts;

// Measuring a font at a new size through Qt's font matching asks fontconfig
// again for every size; clue fitting tries many. The face Qt matched, scaled
// to the size (Qt clones its engine), gives the same widths and heights
// without that, as long as Qt draws Cyrillic with the same face as the rest.
QRawFont ScalableFace(const QFont& font) {
  const FaceKey key{font.family(), font.bold(), font.italic()};
  auto it = threadFonts.faces.find(key);
  if (it != threadFonts.faces.end()) return it->second;
  // At the size CellRatio measured at, whose engine Qt has already made.
  QFont probe = font;
  probe.setPixelSize(kRatioSampleSize);
  QRawFont face = QRawFont::fromFont(probe);
  const QRawFont cyrillic = QRawFont::fromFont(probe, QFontDatabase::Cyrillic);
  // The family name keeps the letter case it was asked for by; the font
  // header tells one font file from another.
  if (!face.isValid() || !cyrillic.isValid() || face.familyName().compare(cyrillic.familyName(), Qt::CaseInsensitive) != 0 ||
      face.styleName() != cyrillic.styleName() || face.weight() != cyrillic.weight() || face.style() != cyrillic.style() ||
      face.fontTable("head") != cyrillic.fontTable("head"))
    face = QRawFont();
  return threadFonts.faces.emplace(key, face).first->second;
}

}  // namespace

FontMetricsCache::Metrics::Metrics(const QFont& font) : font_(font), face_(ScalableFace(font)) {
  double ascent = 0, descent = 0;
  if (face_.isValid()) {
    face_.setPixelSize(font_.pixelSize());
    ascent = face_.ascent();
    descent = face_.descent();
  } else {
    ascent = QtMetrics().ascent();
    descent = QtMetrics().descent();
  }
  cellHeight_ = RoundEven(ascent + descent);
  ascent_ = ascent;
  internalLeading_ = std::max(0, cellHeight_ - font_.pixelSize());
}

const QFontMetricsF& FontMetricsCache::Metrics::QtMetrics() const {
  if (!metrics_) metrics_.emplace(font_);
  return *metrics_;
}

double FontMetricsCache::Metrics::Advance(unsigned char c) const {
  if (c < 32) return 0;
  if (!measured_[c]) {
    const char byte = static_cast<char>(c);
    const QString ch = FromCp1251(std::string_view(&byte, 1));
    if (!ch.isEmpty()) {
      if (face_.isValid() && face_.supportsCharacter(ch.at(0))) {
        const QList<QPointF> advances = face_.advancesForGlyphIndexes(face_.glyphIndexesForString(ch));
        advances_[c] = advances.isEmpty() ? 0 : advances.front().x();
      } else {
        // Qt finds the character in a fallback font.
        advances_[c] = QtMetrics().horizontalAdvance(ch.at(0));
      }
    }
    measured_[c] = true;
  }
  return advances_[c];
}

const FontMetricsCache::Metrics& FontMetricsCache::Get(const TFormatParameters& format, int height) {
  const MetricsKey key{format.FontName, format.Style & (kFontBold | kFontItalic), height};
  auto it = threadFonts.metrics.find(key);
  if (it != threadFonts.metrics.end()) return *it->second;
  return *threadFonts.metrics.emplace(key, std::make_unique<Metrics>(FormatFont(format, height))).first->second;
}

void FontMetricsCache::ClearThisThread() {
  threadFonts.metrics.clear();
  threadFonts.faces.clear();
}

double FontMeasure::Width(std::string_view text) const {
  double w = 0;
  for (char c : text) w += Advance(static_cast<unsigned char>(c));
  return w;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      return lines;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 2;
  }
}

std::string FitClueText(std::string_view text, int width, int height, const TFormatParameters& format) {
  std::string s = TrimBytes(text);
  if (s.size() <= 3) return s;
  if (format.FontSize <= 0) return {};  // no height to try
  if (s.size() >= 2 && s.compare(s.size() - 2, 2, "\r\n") == 0) s.resize(s.size() - 2);
  if (format.ManualBreaks) {
    std::string out;
    for (char c : s) {
      if (c == '~') out += "\r\n";
      else out += c;
    }
    return out;
  }
  std::vector<std::string> words;
  std::size_t pos = 0;
  while (pos < s.size()) {
    const std::size_t end = s.find(' ', pos);
    const std::size_t stop = end == std::string::npos ? s.size() : end;
    if (stop > pos) {
      // Syllable marks once for all trials.
      const std::string word = s.substr(pos, stop - pos);
      words.push_back(format.Hyphenation ? HyphenateText(word) : word);
    }
    pos = stop + 1;
  }
  const int maxWidth = 4 * width, maxHeight = 4 * height;
  const int size = std::min(format.FontSize, kMaxTrialSize);
  auto attempt = [&](int h, std::vector<std::string>& lines) {
    if (h > maxHeight) return false;  // the first line alone is taller than the area
    Trial trial(format, h, maxWidth, maxHeight);
    if (!trial.Run(words)) return false;
    lines = trial.Lines();
    return true;
  };
  std::vector<std::string> best;
  int hi = 4 * size;
  if (attempt(hi, best)) return Join(best);
  int lo = 3;
  if (!attempt(lo, best)) return {};
  // Keep the breaking of the largest height that fits.
  while (hi - lo >= 2) {
    const int mid = (hi + lo) / 2;
    std::vector<std::string> lines;
    if (attempt(mid, lines)) {
      lo = mid;
      best = std::move(lines);
    } else {
      hi = mid;
    }
  }
  return Join(best);
}

void DrawTextBlock(QPainter& painter, std::string_view text, const QRect& rect, double& outSize, bool fit,
                   bool centre, const TFormatParameters& format) {
  const std::string broken = fit ? FitClueText(text, rect.width(), rect.height(), format) : std::string(text);
  if (broken.empty() || format.FontSize <= 0) return;
  const int fontSize = std::min(format.FontSize, kMaxTrialSize);
  const std::vector<std::string> lines = SplitLines(broken);
  // Sizes beyond any screen are measured at a smaller size and scaled by k.
  const int em = std::min(fontSize, kMaxMeasuredSize);
  const double k = static_cast<double>(fontSize) / em;
  const FontMeasure measure(format, -em);
  double widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, measure.Width(line));
  const int lineHeight = RoundEven(measure.CellHeight() * k);
  const int blockWidth = static_cast<int>(std::ceil(widest * k));
  const int blockHeight = RoundEven((lines.size() - 1) * lineHeight * format.LineSpacingPercent / 100.0) + lineHeight -
                          RoundEven(measure.InternalLeading() * k);
  const int w = static_cast<int>(format.WidthPercent * static_cast<long long>(blockWidth) / 100);
  const int h = blockHeight;
  if (w <= 0 || h <= 0) return;
  double f = 1;
  if (w > rect.width() + 1 || h > rect.height() + 1)
    f = std::max(static_cast<double>(w) / (rect.width() + 1), static_cast<double>(h) / (rect.height() + 1));
  outSize = fontSize / (f * kUnitsPerPoint);
  const int outW = RoundEven(w / f), outH = RoundEven(h / f);
  int x = rect.left(), y = rect.top();
  if (centre) {
    x += (rect.width() - outW) / 2;
    y += (rect.height() - outH) / 2;
  }
  const int step = RoundEven(format.LineSpacingPercent * static_cast<double>(lineHeight) / 100.0);
  // The block is stretched by a transform of its own; the painter's other
  // state is changed only where it differs, so a recording stays small.
  const QTransform previous = painter.worldTransform();
  QTransform block = previous;
  block.translate(x, y);
  block.scale(outW * k / blockWidth, outH * k / blockHeight);
  painter.setWorldTransform(block);
  if (painter.font() != measure.Font()) painter.setFont(measure.Font());
  const QColor colour = ScreenColour(format.Color);
  if (painter.pen().color() != colour || painter.pen().style() != Qt::SolidLine) painter.setPen(colour);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int lx = centre ? (blockWidth - static_cast<int>(std::ceil(measure.Width(lines[i]) * k))) / 2 : 0;
    DrawTextLine(painter, QPointF(lx / k, i * step / k + measure.Ascent()), FromCp1251(lines[i]));
  }
  painter.setWorldTransform(previous);
}

}  // namespace wf
