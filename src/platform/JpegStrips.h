#pragma once
// A baseline JPEG file encoded in strips of block rows on several threads at
// once and joined in order into the very bytes libjpeg writes for the whole
// picture in one pass.
//
// Each strip is encoded by libjpeg as a picture of its own and its coded
// data read back: where it ends to the bit, and the first and last DC value
// of each colour component. Joining only has to re-code the first DC value
// of each component against the strip above it (libjpeg codes DC values as
// differences from the previous block, starting at 0) and to lay the coded
// bits end to end.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace wf {

// One strip, encoded and read back.
struct JpegStrip {
  std::string header;               // the strip's file up to its coded data (markers and tables)
  std::string bits;                 // the coded data, with libjpeg's 0 bytes after 0xFF taken out
  std::uint64_t bitCount = 0;       // the bits of its blocks (the padding after them excluded)
  // Per component (Y, Cb, Cr): where the code of its first DC value starts
  // and ends in `bits`, that value, and the DC value of its last block.
  std::array<std::uint64_t, 3> firstDcStart{}, firstDcEnd{};
  std::array<int, 3> firstDc{}, lastDc{};
};

// Encodes block rows `firstBlockRow` .. + `blockRows` of a picture of
// width x height at `quality`, from their planes (jpeg_planes layout, one
// block row after another at `planes`). False when libjpeg fails or its
// output is not what joining expects.
bool EncodeJpegStrip(int width, int height, int quality, int firstBlockRow, int blockRows, const unsigned char* planes,
                     JpegStrip& strip);

// Lays strips end to end; they are added in order, from block row 0 to the
// picture's last.
class JpegStripJoiner {
 public:
  explicit JpegStripJoiner(int height) : height_(height) {}

  // False when the strip does not join (its markers or tables differ from
  // the first strip's).
  bool Add(const JpegStrip& strip);
  // The file; empty when no strip was added or one failed to join.
  std::string Finish();

 private:
  void Put(std::uint32_t bits, int count);
  void Copy(const std::string& from, std::uint64_t start, std::uint64_t end);
  void PutDc(int component, int diff);

  int height_;
  std::size_t heightAt_ = 0;  // the picture height in the header
  bool failed_ = false;
  // The file so far: full chunks and the one being written, joined at the end
  // (a string that doubles as it grows would hold the file up to twice).
  static constexpr std::size_t kChunkBytes = 1 << 20;
  std::vector<std::string> chunks_;
  std::string out_;
  std::uint64_t pending_ = 0;  // bits not yet written out, in the low `pendingCount_` bits
  int pendingCount_ = 0;
  std::array<int, 3> previousDc_{};
  // The DC code and its length by size category, per component.
  std::array<std::array<std::uint16_t, 16>, 3> dcCode_{};
  std::array<std::array<std::uint8_t, 16>, 3> dcLength_{};
  std::string header_;
};

}  // namespace wf
