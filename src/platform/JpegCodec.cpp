#include "platform/JpegCodec.h"

#include <jpeglib.h>
#include <jerror.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace wf {
namespace {

// libjpeg reports fatal errors through error_exit, whose default ends the
// process; ours jumps back to the caller instead.
struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

[[noreturn]] void JumpOnError(j_common_ptr info) {
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  std::longjmp(manager->jump, 1);
}

// Warnings (e.g. data ending early: the rest is filled grey) are tolerated,
// and nothing is printed to stderr.
void SilentMessage(j_common_ptr, int) {}
void SilentOutput(j_common_ptr) {}

void InstallErrorManager(jpeg_common_struct& info, ErrorManager& manager) {
  info.err = jpeg_std_error(&manager.pub);
  manager.pub.error_exit = JumpOnError;
  manager.pub.emit_message = SilentMessage;
  manager.pub.output_message = SilentOutput;
}

// Adobe writes CMYK JPEGs inverted (the Adobe marker tells); the conversion is
// the usual naive one, good enough for pictures meant for the screen.
void CmykToRgb(const unsigned char* cmyk, unsigned char* rgb, unsigned width, bool inverted) {
  for (unsigned x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
    int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
    if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
    rgb[0] = static_cast<unsigned char>(c * k / 255);
    rgb[1] = static_cast<unsigned char>(m * k / 255);
    rgb[2] = static_cast<unsigned char>(y * k / 255);
  }
}

// What libjpeg may allocate for one picture (a progressive picture keeps all
// its coefficients, two bytes a sample, whatever the output scale).
constexpr long kMaxDecoderMemory = 256L * 1024 * 1024;

// Everything between setjmp and the longjmp target lives in these functions
// with no C++ objects that need destructors: a longjmp skips them.
bool ReadHeader(jpeg_decompress_struct& info, std::string_view data, int maxSide, std::int64_t maxPixelsPerByte) {
  jpeg_create_decompress(&info);
  info.mem->max_memory_to_use = kMaxDecoderMemory;
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.data()), static_cast<unsigned long>(data.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
  return info.image_width != 0 && info.image_height != 0 && info.image_width <= static_cast<unsigned>(maxSide) &&
         info.image_height <= static_cast<unsigned>(maxSide) &&
         static_cast<std::int64_t>(info.image_width) * info.image_height <=
             maxPixelsPerByte * static_cast<std::int64_t>(data.size());
}

bool SizeInto(jpeg_decompress_struct& info, ErrorManager& manager, std::string_view data, int maxSide,
              std::int64_t maxPixelsPerByte, QSize& size) {
  if (setjmp(manager.jump)) return false;
  if (!ReadHeader(info, data, maxSide, maxPixelsPerByte)) return false;
  size = QSize(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
  return true;
}

bool DecodeInto(jpeg_decompress_struct& info, ErrorManager& manager, std::string_view data, int maxSide,
                std::int64_t maxPixelsPerByte, int eighths, QImage& image) {
  if (setjmp(manager.jump)) return false;
  if (!ReadHeader(info, data, maxSide, maxPixelsPerByte)) return false;
  info.scale_num = static_cast<unsigned>(eighths < 1 ? 1 : eighths > 8 ? 8 : eighths);
  info.scale_denom = 8;
  const bool gray = info.jpeg_color_space == JCS_GRAYSCALE;
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = gray ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_start_decompress(&info);
  // The image is allocated by the caller's QImage only after the size check.
  image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                 gray ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
  if (image.isNull()) return false;
  // CMYK rows go through a buffer from libjpeg's own pool (freed with the
  // decompressor, also after an error).
  JSAMPARRAY cmykRow =
      cmyk ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.output_width * 4, 1)
           : nullptr;
  while (info.output_scanline < info.output_height) {
    unsigned char* line = image.scanLine(static_cast<int>(info.output_scanline));
    JSAMPROW row = cmyk ? cmykRow[0] : line;
    jpeg_read_scanlines(&info, &row, 1);
    if (cmyk) CmykToRgb(row, line, info.output_width, info.saw_Adobe_marker);
  }
  jpeg_finish_decompress(&info);
  return true;
}

// The encoder's output in blocks of a fixed size, joined once at the end: a
// buffer that doubles as it grows copies the data over and over and, near the
// end, holds up to three times the file's size. The blocks are a chain of
// malloc'ed memory: libjpeg calls in here, where nothing may throw.
class BlockDestination {
 public:
  BlockDestination() = default;
  ~BlockDestination() { Free(); }
  BlockDestination(const BlockDestination&) = delete;
  BlockDestination& operator=(const BlockDestination&) = delete;

  // Makes this the destination of a compressor just created.
  void Install(jpeg_compress_struct& info) {
    manager_.init_destination = [](j_compress_ptr cinfo) { Of(cinfo).NewBlock(cinfo); };
    manager_.empty_output_buffer = [](j_compress_ptr cinfo) -> boolean {
      Of(cinfo).NewBlock(cinfo);
      return TRUE;
    };
    manager_.term_destination = [](j_compress_ptr cinfo) {
      BlockDestination& self = Of(cinfo);
      self.last_->used = kBlockSize - self.manager_.free_in_buffer;
    };
    info.dest = &manager_;
    info.client_data = this;
  }

  // The bytes written; the blocks are freed as they are copied.
  std::string Take() {
    std::size_t total = 0;
    for (const Block* b = first_; b; b = b->next) total += b->used;
    std::string out;
    out.reserve(total);
    while (first_) {
      out.append(reinterpret_cast<const char*>(first_->bytes), first_->used);
      Block* next = first_->next;
      std::free(first_);
      first_ = next;
    }
    last_ = nullptr;
    return out;
  }

 private:
  static constexpr std::size_t kBlockSize = 1 << 20;
  struct Block {
    Block* next;
    std::size_t used;
    unsigned char bytes[kBlockSize];
  };

  static BlockDestination& Of(j_compress_ptr cinfo) { return *static_cast<BlockDestination*>(cinfo->client_data); }

  // A failed allocation is libjpeg's out-of-memory error, which jumps back
  // to the caller like any other.
  void NewBlock(j_compress_ptr cinfo) {
    auto* block = static_cast<Block*>(std::malloc(sizeof(Block)));
    if (!block) ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 0);
    block->next = nullptr;
    block->used = 0;
    if (last_) {
      last_->used = kBlockSize;
      last_->next = block;
    } else {
      first_ = block;
    }
    last_ = block;
    manager_.next_output_byte = block->bytes;
    manager_.free_in_buffer = kBlockSize;
  }

  void Free() {
    while (first_) {
      Block* next = first_->next;
      std::free(first_);
      first_ = next;
    }
  }

  jpeg_destination_mgr manager_{};
  Block* first_ = nullptr;
  Block* last_ = nullptr;
};

// What EncodeInto is given: rows in one of the layouts, or block rows of planes.
struct EncoderInput {
  JpegRowLayout layout = JpegRowLayout::Rgb;
  const JpegRowSource* rows = nullptr;
  const JpegBlockRowSource* blockRows = nullptr;
};

bool EncodeInto(jpeg_compress_struct& info, ErrorManager& manager, BlockDestination& destination, int width,
                int height, int quality, const EncoderInput& input) {
  if (setjmp(manager.jump)) return false;
  jpeg_create_compress(&info);
  destination.Install(info);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  if (input.blockRows) {
    info.input_components = 3;
    info.in_color_space = JCS_YCbCr;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.raw_data_in = TRUE;
    jpeg_start_compress(&info, TRUE);
    const int lumaWidth = jpeg_planes::LumaWidth(width), chromaWidth = jpeg_planes::ChromaWidth(width);
    JSAMPROW luma[16], cb[8], cr[8];
    JSAMPARRAY planes[3] = {luma, cb, cr};
    for (int blockRow = 0; info.next_scanline < info.image_height; ++blockRow) {
      auto* block = const_cast<JSAMPROW>((*input.blockRows)(blockRow));
      if (!block) return false;
      for (int i = 0; i < 16; ++i) luma[i] = block + i * lumaWidth;
      for (int i = 0; i < 8; ++i) {
        cb[i] = block + 16 * lumaWidth + i * chromaWidth;
        cr[i] = block + 16 * lumaWidth + (8 + i) * chromaWidth;
      }
      jpeg_write_raw_data(&info, planes, 16);
    }
    jpeg_finish_compress(&info);
    return true;
  }
  if (input.layout == JpegRowLayout::Rgb32) {
    // libjpeg-turbo reads the 32-bit words in their memory byte order.
    info.input_components = 4;
    info.in_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
  } else {
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
  }
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    auto row = const_cast<JSAMPROW>((*input.rows)(static_cast<int>(info.next_scanline)));
    if (!row) return false;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  return true;
}

// libjpeg's fixed-point RGB to YCbCr conversion (16 fraction bits; the
// difference channels round with one half less a little, so they never
// reach 256).
constexpr std::int32_t kFix0299 = 19595, kFix0587 = 38470, kFix0114 = 7471, kFix0169 = 11059, kFix0331 = 21709,
                       kFix0500 = 32768, kFix0419 = 27439, kFix0081 = 5329;
constexpr std::int32_t kHalf = 1 << 15, kCentre = 128 << 16;

// One RGB32 row as luma and full-size difference channels. The pointers
// never overlap, and where the processor has AVX2 the compiler's second
// copy of the loop converts eight pixels at a time (32-bit products).
__attribute__((target_clones("avx2", "default"))) void ConvertRow(const std::uint32_t* __restrict pixels, int width,
                                                                  unsigned char* __restrict y,
                                                                  unsigned char* __restrict cb,
                                                                  unsigned char* __restrict cr) {
  for (int x = 0; x < width; ++x) {
    const std::uint32_t p = pixels[x];
    const std::int32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
    y[x] = static_cast<unsigned char>((kFix0299 * r + kFix0587 * g + kFix0114 * b + kHalf) >> 16);
    cb[x] = static_cast<unsigned char>((-kFix0169 * r - kFix0331 * g + kFix0500 * b + kCentre + kHalf - 1) >> 16);
    cr[x] = static_cast<unsigned char>((kFix0500 * r - kFix0419 * g - kFix0081 * b + kCentre + kHalf - 1) >> 16);
  }
}

// Each 2 x 2 square's mean of two full-size rows, rounded alternately down
// and up along the row.
void HalveRows(const unsigned char* __restrict upper, const unsigned char* __restrict lower, int width,
               unsigned char* __restrict out) {
  for (int x = 0; x < width; ++x)
    out[x] = static_cast<unsigned char>(
        (upper[2 * x] + upper[2 * x + 1] + lower[2 * x] + lower[2 * x + 1] + 1 + (x & 1)) >> 2);
}

}  // namespace

namespace jpeg_planes {

int LumaWidth(int width) { return (width + 7) / 8 * 8; }
int ChromaWidth(int width) { return (width + 15) / 16 * 8; }
std::size_t BlockRowBytes(int width) {
  return 16 * static_cast<std::size_t>(LumaWidth(width)) + 16 * static_cast<std::size_t>(ChromaWidth(width));
}

void ConvertRgb32(int width, const unsigned char* first, std::ptrdiff_t stride, int count, unsigned char* out) {
  const int lumaWidth = LumaWidth(width), chromaWidth = ChromaWidth(width);
  unsigned char* luma = out;
  unsigned char* cb = out + 16 * static_cast<std::ptrdiff_t>(lumaWidth);
  unsigned char* cr = cb + 8 * static_cast<std::ptrdiff_t>(chromaWidth);
  // A row pair's difference channels at full size, the last column repeated
  // to twice the chroma width, as libjpeg widens them before halving.
  const std::size_t wideWidth = 2 * static_cast<std::size_t>(chromaWidth);
  std::vector<unsigned char> wide(4 * wideWidth);
  unsigned char* wideCb[2] = {wide.data(), wide.data() + wideWidth};
  unsigned char* wideCr[2] = {wide.data() + 2 * wideWidth, wide.data() + 3 * wideWidth};
  const int pairs = (count + 1) / 2;
  for (int pair = 0; pair < pairs; ++pair) {
    for (int half = 0; half < 2; ++half) {
      // A lone last row is repeated to make the pair.
      const int row = std::min(2 * pair + half, count - 1);
      const auto* pixels = reinterpret_cast<const std::uint32_t*>(first + row * stride);
      unsigned char* y = luma + (2 * pair + half) * static_cast<std::ptrdiff_t>(lumaWidth);
      ConvertRow(pixels, width, y, wideCb[half], wideCr[half]);
      std::fill(y + width, y + lumaWidth, y[width - 1]);
      std::fill(wideCb[half] + width, wideCb[half] + wideWidth, wideCb[half][width - 1]);
      std::fill(wideCr[half] + width, wideCr[half] + wideWidth, wideCr[half][width - 1]);
    }
    unsigned char* outCb = cb + pair * static_cast<std::ptrdiff_t>(chromaWidth);
    unsigned char* outCr = cr + pair * static_cast<std::ptrdiff_t>(chromaWidth);
    HalveRows(wideCb[0], wideCb[1], chromaWidth, outCb);
    HalveRows(wideCr[0], wideCr[1], chromaWidth, outCr);
  }
  // Below the picture's last row, its last rows repeated to whole blocks.
  for (int row = 2 * pairs; row < 16; ++row)
    std::copy_n(luma + (2 * pairs - 1) * static_cast<std::ptrdiff_t>(lumaWidth), lumaWidth,
                luma + row * static_cast<std::ptrdiff_t>(lumaWidth));
  for (int row = pairs; row < 8; ++row) {
    std::copy_n(cb + (pairs - 1) * static_cast<std::ptrdiff_t>(chromaWidth), chromaWidth,
                cb + row * static_cast<std::ptrdiff_t>(chromaWidth));
    std::copy_n(cr + (pairs - 1) * static_cast<std::ptrdiff_t>(chromaWidth), chromaWidth,
                cr + row * static_cast<std::ptrdiff_t>(chromaWidth));
  }
}

}  // namespace jpeg_planes

bool ReadJpegSize(std::string_view data, int maxSide, std::int64_t maxPixelsPerByte, QSize& size) {
  if (data.empty()) return false;
  jpeg_decompress_struct info{};
  ErrorManager manager{};
  InstallErrorManager(*reinterpret_cast<jpeg_common_struct*>(&info), manager);
  const bool ok = SizeInto(info, manager, data, maxSide, maxPixelsPerByte, size);
  jpeg_destroy_decompress(&info);
  return ok;
}

int JpegScaleFor(QSize full, QSize wanted) {
  for (int eighths = 1; eighths < 8; ++eighths) {
    const auto scaled = [eighths](int side) { return (static_cast<std::int64_t>(side) * eighths + 7) / 8; };
    if (scaled(full.width()) >= wanted.width() && scaled(full.height()) >= wanted.height()) return eighths;
  }
  return 8;
}

QImage DecodeJpeg(std::string_view data, int maxSide, std::int64_t maxPixelsPerByte, int eighths) {
  if (data.empty()) return {};
  jpeg_decompress_struct info{};
  ErrorManager manager{};
  InstallErrorManager(*reinterpret_cast<jpeg_common_struct*>(&info), manager);
  QImage image;
  const bool ok = DecodeInto(info, manager, data, maxSide, maxPixelsPerByte, eighths, image);
  jpeg_destroy_decompress(&info);
  if (!ok) return {};
  return image;
}

namespace {

std::string Encode(int width, int height, int quality, const EncoderInput& input) {
  if (width <= 0 || height <= 0 || width > kMaxJpegSide || height > kMaxJpegSide) return {};
  jpeg_compress_struct info{};
  ErrorManager manager{};
  InstallErrorManager(*reinterpret_cast<jpeg_common_struct*>(&info), manager);
  BlockDestination destination;
  const bool ok =
      EncodeInto(info, manager, destination, width, height, quality < 1 ? 1 : quality > 100 ? 100 : quality, input);
  jpeg_destroy_compress(&info);
  return ok ? destination.Take() : std::string();
}

}  // namespace

std::string EncodeJpegRows(int width, int height, int quality, const JpegRowSource& rows, JpegRowLayout layout) {
  return Encode(width, height, quality, EncoderInput{layout, &rows, nullptr});
}

std::string EncodeJpegPlanes(int width, int height, int quality, const JpegBlockRowSource& blockRows) {
  return Encode(width, height, quality, EncoderInput{JpegRowLayout::Rgb, nullptr, &blockRows});
}

std::string EncodeJpeg(const QImage& image, int quality) {
  if (image.isNull()) return {};
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  return EncodeJpegRows(rgb.width(), rgb.height(), quality, [&rgb](int y) { return rgb.constScanLine(y); });
}

}  // namespace wf
