/*
 * Packs one or more equally sized frames into a GIF held in a string. EncodeGif blends the pixels
 * over the matte, lets giflib choose one palette for all frames, has Dither assign the final
 * indexes, and then writes header, loop block and frames through AppendToString. Transparent
 * pixels are marked while blending and get their index after dithering. The closing call completes
 * the stream, so the string is returned only once that has succeeded.
 */
#include "GifWriter.h"

#include <gif_lib.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <span>
#include <memory>

namespace wf::databuild {
namespace {

// giflib's write callback. It must report the number of bytes taken, since a smaller count is
// treated as a write error.
int AppendToString(GifFileType* gif, const GifByteType* bytes, int length) {
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
  return length;
}

// Closes the encoder on the early returns of EncodeGif, where the result is already a failure and
// the closing error no longer matters.
struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    EGifCloseFile(gif, &error);
  }
};

bool PutLoopForever(GifFileType* gif) {
  static const GifByteType app[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  static const GifByteType loop[] = {1, 0, 0};  // sub-block 1: repeat count 0 = for ever
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof app, app) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof loop, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

// Maps the pixels to the palette again with a 4 x 4 ordered dither, so soft
// gradients show no bands. An ordered pattern stays put from frame to frame,
// where error diffusion would make still parts of an animation shimmer.
void Dither(int width, int height, const std::vector<GifByteType>& red, const std::vector<GifByteType>& green,
            const std::vector<GifByteType>& blue, std::span<const GifColorType> palette,
            std::vector<GifByteType>& indexes) {
  static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // Nearest palette entry per colour at 6 bits a channel, found once.
  std::vector<std::int16_t> nearest(1 << 18, -1);
  const auto lookup = [&](int r, int g, int b) {
    // Six bits per channel make an 18-bit key, which matches the table size. For example (255, 0,
    // 4) gives 63 << 12 | 1 = 258049.
    const int key = (r >> 2) << 12 | (g >> 2) << 6 | (b >> 2);
    std::int16_t& cached = nearest[static_cast<std::size_t>(key)];
    // -1 marks a key not searched yet. The first colour to reach a key decides the entry for all
    // colours that share it, so nearby shades may get a neighbour that is not strictly the
    // nearest.
    if (cached < 0) {
      int best = 0, bestDistance = INT_MAX;
      for (std::size_t i = 0; i < palette.size(); ++i) {
        const int dr = palette[i].Red - r, dg = palette[i].Green - g, db = palette[i].Blue - b;
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
          bestDistance = distance;
          best = static_cast<int>(i);
        }
      }
      cached = static_cast<std::int16_t>(best);
    }
    return static_cast<GifByteType>(cached);
  };
  const std::size_t frameWidth = static_cast<std::size_t>(width);
  for (std::size_t k = 0; k < indexes.size(); ++k) {
    const int x = static_cast<int>(k % frameWidth);
    // The frames lie one below another in the buffer. Taking the row modulo the height restarts
    // the pattern in every frame; with a height of 30 the second frame would otherwise be shifted
    // by two rows and still parts would flicker.
    const int y = static_cast<int>((k / frameWidth) % static_cast<std::size_t>(height));
    const int offset = (kBayer[y & 3][x & 3] - 8) / 2;  // -4 .. +3
    const auto shift = [offset](int c) { return std::clamp(c + offset, 0, 255); };
    indexes[k] = lookup(shift(red[k]), shift(green[k]), shift(blue[k]));
  }
}

}  // namespace

std::string EncodeGif(const std::vector<GifFrame>& frames, const QColor& matte) {
  if (frames.empty() || frames.front().image.isNull()) return {};
  const int w = frames.front().image.width();
  const int h = frames.front().image.height();
  for (const GifFrame& f : frames)
    if (f.image.size() != QSize(w, h)) return {};

  // Quantise all frames together, stacked, so the animation shares one palette.
  const std::size_t framePixels = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  const std::size_t pixels = framePixels * frames.size();
  std::vector<GifByteType> red(pixels), green(pixels), blue(pixels), indexes(pixels);
  std::vector<bool> clear(pixels, false);
  bool anyClear = false;
  std::size_t k = 0;
  for (const GifFrame& f : frames) {
    const QImage argb = f.image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
      for (int x = 0; x < w; ++x, ++k) {
        const QRgb p = line[x];
        const int a = qAlpha(p);
        // Rounded mix of colour and matte: alpha 255 returns c unchanged, alpha 0 returns the
        // matte, and black at alpha 128 over white gives 127.
        const auto blend = [a](int c, int m) { return static_cast<GifByteType>((c * a + m * (255 - a) + 127) / 255); };
        red[k] = blend(qRed(p), matte.red());
        green[k] = blend(qGreen(p), matte.green());
        blue[k] = blend(qBlue(p), matte.blue());
        if (a < 128) {
          clear[k] = true;
          anyClear = true;
        }
      }
    }
  }
  // With transparency the last palette entry is kept for it.
  int colours = anyClear ? 255 : 256;
  std::vector<GifColorType> palette(256);
  // giflib sees the stack as one tall picture. colours goes in as the limit and comes back as the
  // number of entries used, which is how many Dither may choose from.
  if (GifQuantizeBuffer(static_cast<unsigned>(w), static_cast<unsigned>(h) * static_cast<unsigned>(frames.size()),
                        &colours, red.data(), green.data(), blue.data(), indexes.data(), palette.data()) != GIF_OK)
    return {};
  Dither(w, h, red, green, blue, {palette.data(), static_cast<std::size_t>(colours)}, indexes);
  const int transparent = anyClear ? 255 : NO_TRANSPARENT_COLOR;
  if (anyClear) {
    palette[255] = GifColorType{static_cast<GifByteType>(matte.red()), static_cast<GifByteType>(matte.green()),
                                static_cast<GifByteType>(matte.blue())};
    // This must follow Dither, which rewrites every index. The palette search stopped before entry
    // 255, so no visible pixel can share it.
    for (std::size_t i = 0; i < pixels; ++i)
      if (clear[i]) indexes[i] = 255;
  }
  ColorMapObject* map = GifMakeMapObject(256, palette.data());
  if (map == nullptr) return {};

  std::string out;
  int error = 0;
  // The encoder writes into out until it is closed; out is declared first so that it outlives gif
  // on every return.
  std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&out, AppendToString, &error));
  if (!gif) {
    GifFreeMapObject(map);
    return {};
  }
  // Delays and transparency are GIF89 features, so the version is set before the header is
  // written.
  EGifSetGifVersion(gif.get(), true);
  const bool headerOk = EGifPutScreenDesc(gif.get(), w, h, 8, 0, map) == GIF_OK;
  // EGifPutScreenDesc keeps its own copy of the map, so this one is freed whether or not the
  // header was written.
  GifFreeMapObject(map);
  if (!headerOk) return {};
  if (frames.size() > 1 && !PutLoopForever(gif.get())) return {};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    GraphicsControlBlock gcb{};
    // Every frame is whole: with transparency the previous one must go first.
    gcb.DisposalMode = anyClear ? DISPOSE_BACKGROUND : DISPOSE_DO_NOT;
    // GIF counts in hundredths of a second. The division drops the rest: 90 ms becomes 9, 15 ms
    // becomes 1, and less than 10 ms becomes 0.
    gcb.DelayTime = frames[i].delayMs / 10;
    gcb.TransparentColor = transparent;
    GifByteType ext[4];
    const std::size_t extLength = EGifGCBToExtension(&gcb, ext);
    if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extLength), ext) != GIF_OK) return {};
    if (EGifPutImageDesc(gif.get(), 0, 0, w, h, false, nullptr) != GIF_OK) return {};
    GifByteType* frame = indexes.data() + i * framePixels;
    for (int y = 0; y < h; ++y)
      if (EGifPutLine(gif.get(), frame + static_cast<std::size_t>(y) * static_cast<std::size_t>(w), w) != GIF_OK)
        return {};
  }
  // release keeps GifCloser from closing a second time, and closing here lets a failure to finish
  // the file be reported.
  if (EGifCloseFile(gif.release(), &error) != GIF_OK) return {};
  return out;
}

std::string EncodeGif(const QImage& image, const QColor& matte) {
  return EncodeGif(std::vector<GifFrame>{{image, 0}}, matte);
}

}  // namespace wf::databuild
