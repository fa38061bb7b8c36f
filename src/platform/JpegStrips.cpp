#include "platform/JpegStrips.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string_view>

#include "platform/JpegCodec.h"

namespace wf {

namespace {

// A Huffman table as a DHT segment gives it: code counts by length, then the
// symbols in code order.
struct HuffmanTable {
  bool present = false;
  std::array<int, 17> counts{};  // [1..16]
  std::vector<unsigned char> symbols;
};

// What joining needs from a strip's file before its coded data.
struct StripLayout {
  std::array<HuffmanTable, 4> dc, ac;
  std::array<int, 3> dcTable{}, acTable{};  // per component
  std::size_t dataStart = 0;                // the first byte of the coded data
  std::size_t heightAt = 0;                 // the frame header's picture height (2 bytes)
};

int Word(std::string_view s, std::size_t at) {
  return static_cast<unsigned char>(s[at]) << 8 | static_cast<unsigned char>(s[at + 1]);
}

bool ReadHuffmanTables(std::string_view segment, StripLayout& layout) {
  std::size_t at = 0;
  while (at < segment.size()) {
    if (segment.size() - at < 17) return false;
    const int kind = static_cast<unsigned char>(segment[at]) >> 4, id = segment[at] & 15;
    if (kind > 1 || id > 3) return false;
    HuffmanTable& table = kind == 0 ? layout.dc[id] : layout.ac[id];
    table = HuffmanTable();
    int total = 0;
    for (int length = 1; length <= 16; ++length) total += table.counts[length] = static_cast<unsigned char>(segment[at + length]);
    at += 17;
    if (total > 256 || segment.size() - at < static_cast<std::size_t>(total)) return false;
    table.symbols.assign(segment.begin() + at, segment.begin() + at + total);
    table.present = true;
    at += total;
  }
  return true;
}

// Accepts only what EncodeJpegPlanes writes: a baseline frame of 8-bit Y, Cb
// and Cr sampled 2 x 2, 1 x 1, 1 x 1 and one scan of all three, with no
// restart markers.
bool ReadLayout(std::string_view file, StripLayout& layout) {
  if (file.size() < 4 || Word(file, 0) != 0xFFD8) return false;
  std::size_t at = 2;
  bool frame = false;
  while (true) {
    if (file.size() - at < 4 || static_cast<unsigned char>(file[at]) != 0xFF) return false;
    const int marker = static_cast<unsigned char>(file[at + 1]);
    const std::size_t length = static_cast<std::size_t>(Word(file, at + 2));
    if (length < 2 || file.size() - at - 2 < length) return false;
    const std::string_view segment = file.substr(at + 4, length - 2);
    switch (marker) {
      case 0xC0:  // baseline frame
        if (segment.size() != 15 || segment[0] != 8 || segment[5] != 3) return false;
        for (int c = 0; c < 3; ++c) {
          if (segment[6 + 3 * c] != c + 1) return false;
          if (static_cast<unsigned char>(segment[7 + 3 * c]) != (c == 0 ? 0x22 : 0x11)) return false;
        }
        layout.heightAt = at + 5;
        frame = true;
        break;
      case 0xC4:
        if (!ReadHuffmanTables(segment, layout)) return false;
        break;
      case 0xDD:  // restart interval
        if (segment.size() != 2 || Word(segment, 0) != 0) return false;
        break;
      case 0xDA: {  // the scan
        if (!frame || segment.size() != 10 || segment[0] != 3) return false;
        for (int c = 0; c < 3; ++c) {
          if (segment[1 + 2 * c] != c + 1) return false;
          layout.dcTable[c] = static_cast<unsigned char>(segment[2 + 2 * c]) >> 4;
          layout.acTable[c] = segment[2 + 2 * c] & 15;
          if (layout.dcTable[c] > 3 || layout.acTable[c] > 3 || !layout.dc[layout.dcTable[c]].present ||
              !layout.ac[layout.acTable[c]].present)
            return false;
        }
        if (segment[7] != 0 || segment[8] != 63 || segment[9] != 0) return false;
        layout.dataStart = at + 2 + length;
        return true;
      }
      default:
        if (marker < 0xE0 && marker != 0xDB && marker != 0xFE) return false;  // other frames and markers
        break;
    }
    at += 2 + length;
  }
}

// Canonical codes of a table, by symbol, as JPEG assigns them.
void CodesBySymbol(const HuffmanTable& table, std::array<std::uint16_t, 256>& code, std::array<std::uint8_t, 256>& length) {
  code.fill(0);
  length.fill(0);
  unsigned next = 0;
  std::size_t k = 0;
  for (int l = 1; l <= 16; ++l, next <<= 1)
    for (int i = 0; i < table.counts[l]; ++i, ++next, ++k) {
      code[table.symbols[k]] = static_cast<std::uint16_t>(next);
      length[table.symbols[k]] = static_cast<std::uint8_t>(l);
    }
}

// Decodes a table's codes: codes of up to kFastBits bits by one look-up,
// longer ones by the largest code of each length.
class HuffmanDecoder {
 public:
  static constexpr int kFastBits = 9;

  explicit HuffmanDecoder(const HuffmanTable& table) : symbols_(table.symbols) {
    fast_.fill(0);
    unsigned next = 0;
    int k = 0;
    for (int l = 1; l <= 16; ++l) {
      offset_[l] = k - static_cast<int>(next);
      for (int i = 0; i < table.counts[l]; ++i, ++next, ++k)
        if (l <= kFastBits) {
          const unsigned first = next << (kFastBits - l);
          for (unsigned j = 0; j < 1u << (kFastBits - l); ++j)
            fast_[first + j] = static_cast<std::uint16_t>(l << 8 | table.symbols[static_cast<std::size_t>(k)]);
        }
      maxCode_[l] = table.counts[l] ? static_cast<int>(next) - 1 : -1;
      next <<= 1;
    }
  }

  // The symbol whose code begins the 16 bits `peek`, and the code's length;
  // false for bits that begin no code.
  bool Decode(std::uint32_t peek, int& symbol, int& length) const {
    const std::uint16_t entry = fast_[peek >> (16 - kFastBits)];
    if (entry) {
      length = entry >> 8;
      symbol = entry & 0xFF;
      return true;
    }
    for (int l = kFastBits + 1; l <= 16; ++l) {
      const int code = static_cast<int>(peek >> (16 - l));
      if (code <= maxCode_[l]) {
        length = l;
        symbol = symbols_[static_cast<std::size_t>(code + offset_[l])];
        return true;
      }
    }
    return false;
  }

 private:
  std::array<std::uint16_t, 1 << kFastBits> fast_;  // length << 8 | symbol; 0 for longer codes
  std::array<int, 17> maxCode_{}, offset_{};
  std::vector<unsigned char> symbols_;
};

// Reads bits from the start of a buffer that has 8 bytes to spare after them.
class BitReader {
 public:
  BitReader(const unsigned char* data, std::uint64_t bits) : data_(data), bits_(bits) {}

  // The next 32 bits (0 beyond the end).
  std::uint32_t Peek() const {
    std::uint64_t word;
    std::memcpy(&word, data_ + (at_ >> 3), 8);
    word = __builtin_bswap64(word) << (at_ & 7);
    return static_cast<std::uint32_t>(word >> 32);
  }
  std::uint32_t Take(int count) {
    const std::uint32_t value = count ? Peek() >> (32 - count) : 0;
    at_ += static_cast<std::uint64_t>(count);
    return value;
  }
  void Skip(int count) { at_ += static_cast<std::uint64_t>(count); }
  std::uint64_t At() const { return at_; }
  bool Overrun() const { return at_ > bits_; }

 private:
  const unsigned char* data_;
  std::uint64_t bits_;
  std::uint64_t at_ = 0;
};

// A DC difference or AC value of `size` bits as JPEG codes it.
int Extend(std::uint32_t bits, int size) {
  return size == 0 ? 0 : bits < (1u << (size - 1)) ? static_cast<int>(bits) - (1 << size) + 1 : static_cast<int>(bits);
}

// Reads the strip's blocks through: where they end, and its DC values.
bool ReadBlocks(const StripLayout& layout, int width, int height, JpegStrip& strip) {
  const std::array<HuffmanDecoder, 3> dc{HuffmanDecoder(layout.dc[layout.dcTable[0]]),
                                         HuffmanDecoder(layout.dc[layout.dcTable[1]]),
                                         HuffmanDecoder(layout.dc[layout.dcTable[2]])};
  const std::array<HuffmanDecoder, 3> ac{HuffmanDecoder(layout.ac[layout.acTable[0]]),
                                         HuffmanDecoder(layout.ac[layout.acTable[1]]),
                                         HuffmanDecoder(layout.ac[layout.acTable[2]])};
  const std::uint64_t units = static_cast<std::uint64_t>((width + 15) / 16) * ((height + 15) / 16);
  BitReader in(reinterpret_cast<const unsigned char*>(strip.bits.data()),
               static_cast<std::uint64_t>(strip.bits.size() - 8) * 8);
  std::array<int, 3> value{};
  for (std::uint64_t unit = 0; unit < units; ++unit) {
    // Four luma blocks, then one of each difference channel.
    for (int block = 0; block < 6; ++block) {
      const int c = block < 4 ? 0 : block - 3;
      const std::uint64_t start = in.At();
      int size = 0, length = 0;
      if (!dc[c].Decode(in.Peek() >> 16, size, length) || size > 11) return false;
      in.Skip(length);
      value[c] += Extend(in.Take(size), size);
      if (unit == 0 && (block == 0 || block >= 4)) {
        strip.firstDcStart[c] = start;
        strip.firstDcEnd[c] = in.At();
        strip.firstDc[c] = value[c];
      }
      for (int k = 1; k < 64;) {
        int symbol = 0;
        if (!ac[c].Decode(in.Peek() >> 16, symbol, length)) return false;
        in.Skip(length);
        const int run = symbol >> 4, bits = symbol & 15;
        if (bits == 0) {
          if (run != 15) break;  // the rest are zeros
          k += 16;
          continue;
        }
        k += run;
        if (k > 63) return false;
        in.Skip(bits);
        ++k;
      }
      if (in.Overrun()) return false;
    }
  }
  strip.lastDc = value;
  strip.bitCount = in.At();
  // What follows is padding: fewer than 8 bits, all ones.
  const std::uint64_t total = static_cast<std::uint64_t>(strip.bits.size() - 8) * 8;
  if (total - strip.bitCount >= 8) return false;
  const int rest = static_cast<int>(total - strip.bitCount);
  return rest == 0 || in.Take(rest) == (1u << rest) - 1;
}

}  // namespace

bool EncodeJpegStrip(int width, int height, int quality, int firstBlockRow, int blockRows, const unsigned char* planes,
                     JpegStrip& strip) {
  strip = JpegStrip();
  const int rows = std::min(16 * blockRows, height - 16 * firstBlockRow);
  if (width <= 0 || rows <= 0) return false;
  const std::size_t blockRowBytes = jpeg_planes::BlockRowBytes(width);
  std::string file = EncodeJpegPlanes(width, rows, quality, [&](int blockRow) {
    return planes + static_cast<std::size_t>(blockRow) * blockRowBytes;
  });
  StripLayout layout;
  if (file.size() < 2 || !ReadLayout(file, layout) || Word(file, file.size() - 2) != 0xFFD9) return false;
  strip.header = file.substr(0, layout.dataStart);
  // The coded data moves to the front of the file's own memory without the 0
  // byte libjpeg writes after each 0xFF, with 8 bytes to spare for the reader.
  const std::size_t end = file.size() - 2;
  std::size_t kept = 0;
  for (std::size_t i = layout.dataStart; i < end; ++i) {
    file[kept++] = file[i];
    if (static_cast<unsigned char>(file[i]) == 0xFF) {
      if (i + 1 >= end || file[i + 1] != 0) return false;
      ++i;
    }
  }
  file.resize(kept);
  file.append(8, '\0');
  strip.bits = std::move(file);
  return ReadBlocks(layout, width, rows, strip);
}

bool JpegStripJoiner::Add(const JpegStrip& strip) {
  if (failed_) return false;
  if (header_.empty()) {
    StripLayout layout;
    if (!ReadLayout(strip.header, layout) || layout.dataStart != strip.header.size()) {
      failed_ = true;
      return false;
    }
    header_ = strip.header;
    heightAt_ = layout.heightAt;
    header_[heightAt_] = static_cast<char>(height_ >> 8);
    header_[heightAt_ + 1] = static_cast<char>(height_ & 0xFF);
    for (int c = 0; c < 3; ++c) {
      std::array<std::uint16_t, 256> code;
      std::array<std::uint8_t, 256> length;
      CodesBySymbol(layout.dc[layout.dcTable[c]], code, length);
      std::copy_n(code.begin(), 16, dcCode_[c].begin());
      std::copy_n(length.begin(), 16, dcLength_[c].begin());
    }
    out_ = header_;
    out_.reserve(kChunkBytes + 16);
  } else {
    // Every strip's tables and markers are the first's; only the height differs.
    std::string same = strip.header;
    if (same.size() == header_.size()) same.replace(heightAt_, 2, header_, heightAt_, 2);
    if (same != header_) {
      failed_ = true;
      return false;
    }
  }
  // The first DC value of each component, coded against the last of the
  // strip above; every other code as it stands.
  std::uint64_t at = 0;
  for (int c = 0; c < 3; ++c) {
    Copy(strip.bits, at, strip.firstDcStart[c]);
    PutDc(c, strip.firstDc[c] - previousDc_[c]);
    at = strip.firstDcEnd[c];
  }
  Copy(strip.bits, at, strip.bitCount);
  previousDc_ = strip.lastDc;
  return !failed_;
}

void JpegStripJoiner::PutDc(int component, int diff) {
  int magnitude = diff < 0 ? -diff : diff;
  const std::uint32_t bits = static_cast<std::uint32_t>(diff < 0 ? diff - 1 : diff);
  int size = 0;
  while (magnitude) {
    ++size;
    magnitude >>= 1;
  }
  if (size > 11 || dcLength_[component][size] == 0) {
    failed_ = true;
    return;
  }
  Put(dcCode_[component][size], dcLength_[component][size]);
  if (size) Put(bits & ((1u << size) - 1), size);
}

void JpegStripJoiner::Put(std::uint32_t bits, int count) {
  pending_ = pending_ << count | bits;
  pendingCount_ += count;
  if (pendingCount_ >= 32) {
    // Four bytes at once when none of them is 0xFF (none needs a 0 after it).
    const auto word = static_cast<std::uint32_t>(pending_ >> (pendingCount_ - 32));
    const std::uint32_t inverse = ~word;
    if (((inverse - 0x01010101u) & ~inverse & 0x80808080u) == 0) {
      const char bytes[4] = {static_cast<char>(word >> 24), static_cast<char>(word >> 16), static_cast<char>(word >> 8),
                             static_cast<char>(word)};
      out_.append(bytes, 4);
      pendingCount_ -= 32;
    }
  }
  while (pendingCount_ >= 8) {
    pendingCount_ -= 8;
    const auto byte = static_cast<unsigned char>(pending_ >> pendingCount_);
    out_ += static_cast<char>(byte);
    if (byte == 0xFF) out_ += '\0';
  }
  pending_ &= (std::uint64_t{1} << pendingCount_) - 1;
  if (out_.size() >= kChunkBytes) {
    chunks_.push_back(std::move(out_));
    out_ = std::string();
    out_.reserve(kChunkBytes + 16);
  }
}

void JpegStripJoiner::Copy(const std::string& from, std::uint64_t start, std::uint64_t end) {
  for (std::uint64_t at = start; at < end;) {
    const int count = static_cast<int>(std::min<std::uint64_t>(32, end - at));
    std::uint64_t word;
    std::memcpy(&word, from.data() + (at >> 3), 8);
    word = __builtin_bswap64(word) << (at & 7);
    Put(static_cast<std::uint32_t>(word >> (64 - count)), count);
    at += static_cast<std::uint64_t>(count);
  }
}

std::string JpegStripJoiner::Finish() {
  if (failed_ || header_.empty()) return {};
  // The last byte is filled with ones, as libjpeg fills it.
  if (pendingCount_) Put((1u << (8 - pendingCount_)) - 1, 8 - pendingCount_);
  out_ += "\xFF\xD9";
  std::size_t total = out_.size();
  for (const std::string& chunk : chunks_) total += chunk.size();
  std::string file;
  file.reserve(total);
  // Each chunk goes as soon as it is copied: the file is in memory about once.
  for (std::string& chunk : chunks_) {
    file += chunk;
    std::string().swap(chunk);
  }
  chunks_.clear();
  file += out_;
  out_.clear();
  return file;
}

}  // namespace wf
