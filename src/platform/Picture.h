#pragma once
// A picture of the program: a metafile (vector), a bitmap or a JPEG image.
// TPicture is a value: copies share the decoded data and are cheap. Every
// picture keeps the bytes it was loaded from (or, for a recorded metafile, the
// bytes of its recording), so saving and copying are lossless.

#include <QImage>
#include <QRectF>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

class QPainter;
class QPicture;

namespace wf {

// The kind numbers are those stored in collection files.
enum class PictureKind : int {
  None = -1,     // no picture at all (a default-constructed TPicture)
  Metafile = 0,  // EMF, placeable or plain WMF, or a recording made with TMetafileCanvas
  Bitmap = 1,    // BMP file
  Jpeg = 2,      // JPEG file
};

// Pictures whose decoded width or height would exceed this are refused.
inline constexpr int kMaxPictureSide = 16384;
// Raster pictures announcing more pixels per byte of data than this are
// refused too: no real file compresses that well, and a damaged header must
// not make a small file take hundreds of megabytes.
inline constexpr std::int64_t kMaxPixelsPerByte = 1024;

// JPEG pictures are decoded when drawn, at the size they are drawn (never above
// their own), and the pictures loaded from one file share a budget of decoded
// pixels: once it is spent, a picture is kept with fewer pixels, so a file of
// huge pictures still opens and draws them, only less sharp.
inline constexpr std::int64_t kPixelBudgetPerFile = 64LL * 1024 * 1024;
// A picture is kept at least this many pixels wide and high (or its own size),
// whatever is left of the budget.
inline constexpr int kMinKeptSide = 16;

class TPixelBudget {
 public:
  explicit TPixelBudget(std::int64_t pixels = kPixelBudgetPerFile) : left_(pixels) {}
  // Takes up to `wanted` pixels from the budget; returns how many it took.
  std::int64_t Take(std::int64_t wanted);
  void Give(std::int64_t pixels);
  std::int64_t Left() const;

 private:
  mutable std::mutex mutex_;
  std::int64_t left_;
};

// The kind a file extension (without the dot, any letter case) stands for:
// "EMF"/"WMF" metafile, "BMP" bitmap, "JPG"/"JPEG" JPEG; None otherwise.
PictureKind PictureKindOfExtension(std::string_view extension);
// The kind for a collection file's kind byte 0, 1 or 2; None for any other.
PictureKind PictureKindOfByte(int kindByte);

class TPicture {
 public:
  // No picture: kind None, empty, no bytes.
  TPicture();
  // An empty picture of the kind (not None) with a nominal size, as a new
  // metafile or bitmap of that size: a metafile holds an empty recording
  // (draw into it with TMetafileCanvas), a bitmap is white.
  static TPicture MakeEmpty(PictureKind kind, int width, int height);
  // Decodes `bytes` as a picture of the kind. Always returns a picture of that
  // kind holding the bytes; when they do not decode (or the kind is None, or
  // the size is refused, see above) the picture is empty: IsEmpty(), size
  // 0 x 0, Draw does nothing. A JPEG picture only has its header read here;
  // `budget` is the decoding budget of the file it comes from (a budget of
  // its own when null).
  static TPicture FromBytes(PictureKind kind, std::string_view bytes, std::shared_ptr<TPixelBudget> budget = {});
  // Like FromBytes with the file's contents; false (and an empty TPicture of
  // kind None) when the file cannot be read. No message is shown.
  static bool FromFile(PictureKind kind, const std::string& path, TPicture& out);

  PictureKind Kind() const;
  // True when there is nothing to draw (nothing decoded and nothing recorded).
  bool IsEmpty() const;
  // The size in pixels: a metafile's frame at 96 dpi, a raster's own size;
  // 0 x 0 for a picture that did not decode.
  int Width() const;
  int Height() const;
  // The bytes the picture saves itself as (the file contents for its kind;
  // for a recorded metafile, the recording form documented in Picture.cpp).
  // Loading them back with FromBytes(Kind(), ...) gives the same picture.
  const std::string& Bytes() const;
  // The decoded raster of a bitmap or JPEG picture (a JPEG at its own size as
  // far as its budget allows); a null image otherwise.
  QImage Image() const;
  // The raster a JPEG picture keeps decoded now (null before it was drawn).
  QImage KeptRaster() const;

  // Stretches the picture over `target`; a metafile is replayed as vectors,
  // so it stays sharp at any scale. A JPEG picture is decoded for the size
  // `target` has on the painter's device. An empty picture draws nothing.
  void Draw(QPainter& painter, const QRectF& target) const;

  struct Data;  // opaque, shared between copies

 private:
  friend class TMetafileCanvas;
  explicit TPicture(std::shared_ptr<const Data> data);
  std::shared_ptr<const Data> data_;
};

// Records drawing into a metafile picture: the painter's coordinates are the
// picture's pixels (0,0 to Width x Height). When the canvas is finished (or
// destroyed) the recording replaces the picture's contents, keeping its size.
// A target that is not a metafile is turned into one of its size.
// Give every font a family name: Qt 6.4 crashes recording a QFont whose
// family is empty.
class TMetafileCanvas {
 public:
  explicit TMetafileCanvas(TPicture& target);
  ~TMetafileCanvas();
  TMetafileCanvas(const TMetafileCanvas&) = delete;
  TMetafileCanvas& operator=(const TMetafileCanvas&) = delete;

  QPainter& Painter();
  // Ends the recording and stores it into the target; later calls do nothing.
  void Finish();

 private:
  TPicture& target_;
  std::unique_ptr<QPicture> picture_;
  std::unique_ptr<QPainter> painter_;
};

}  // namespace wf
