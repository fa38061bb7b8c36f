// Reading crossword files: the header check, the class by kind code, and the
// loader, which walks the file's 4096-byte blocks part by part.

#include "crossword/CrosswordFile.h"

#include <QString>
#include <algorithm>

#include "util/ConstRus.h"
#include "util/Cp1251.h"
#include "util/Global.h"
#include "util/Messages.h"

namespace wf {

TCrosswordHeader ReadCrosswordHeader(const std::string& path, Errors& errors) {
  TCrosswordHeader header;
  std::string data;
  if (!ReadFileToString(path, data, errors, 256)) return header;
  if (data.compare(0, 9, kCrosswordMagic) != 0) return header;
  const std::string_view rest = std::string_view(data).substr(9);
  if (rest.size() < 4) return header;
  auto digit = [&](std::size_t i) { return static_cast<unsigned char>(static_cast<unsigned char>(rest[i]) - 48); };
  header.kind = digit(0);
  header.width = digit(1);
  header.height = digit(2);
  header.ok = header.width <= kMaxGridSize && header.height <= kMaxGridSize;
  return header;
}

UnplacedWordQuestion AskUnplacedWord(Messages& messages, Errors& shownFirst) {
  return [&messages, &shownFirst](const std::string& answer) {
    ShowErrors(messages, shownFirst);
    return messages.AskError(FormatMsg(msg::kWordNotPlaced, {FromCp1251(answer)}));
  };
}

std::unique_ptr<TCrossword> CreateCrossword(int kind) {
  if (kind == kKindScanword) return std::make_unique<TSkanword>();
  if (kind >= 0 && kind < kKindCount) return std::make_unique<TCrossword>(kind);
  return nullptr;
}

namespace {

// The bytes of `s` from `pos` on (`count` of them at most); "" outside it.
std::string Clipped(std::string_view s, long long pos, long long count = -1) {
  if (pos < 0 || pos >= static_cast<long long>(s.size())) return {};
  const auto start = static_cast<std::size_t>(pos);
  return std::string(count < 0 ? s.substr(start) : s.substr(start, static_cast<std::size_t>(count)));
}

}  // namespace

TCrosswordWord DecodeWordRecord(std::string_view r) {
  const auto byteAt = [&](long long pos) {
    return pos >= 0 && pos < static_cast<long long>(r.size()) ? r[static_cast<std::size_t>(pos)] : '\0';
  };
  const auto codeAt = [&](std::size_t pos) { return pos < r.size() ? static_cast<unsigned char>(r[pos]) - 48 : 0; };
  const long long n = codeAt(0);
  TCrosswordWord w;
  w.head.x = codeAt(1);
  w.head.y = codeAt(2);
  if (n - 1 > 0 && r.size() > 3) w.head.path = std::string(r.substr(3, static_cast<std::size_t>(n - 1)));
  w.filled = byteAt(n + 2) == '1';
  w.fixed = byteAt(n + 3) == '1';
  const char state = byteAt(n + 4);
  w.dictionaryState = state == '\0' ? 0 : static_cast<unsigned char>(state) - 48;
  w.hasClue = byteAt(n + 5) == '1';
  // The length field is not read while the word is unfilled (a new word holds
  // "0000" there), and the answer holds at most the bytes the record has.
  const long long start = n + 10;
  long long length = 0;
  if (w.filled) {
    const std::string field = Clipped(r, start - 4, 4);
    const long long available = std::max(static_cast<long long>(r.size()) - start, 0LL);
    if (!field.empty()) length = std::clamp<long long>(UnpackInt(field), 0, available);
    w.answer = Clipped(r, start, length);
  }
  w.clue = Clipped(r, start + length);
  return w;
}

namespace {

// The body of a crossword file taken part by part off the front of its
// blocks: a block is appended only when the part needs more bytes than the
// buffer holds.
class BlockReader {
 public:
  BlockReader(const std::vector<std::string>& blocks, std::size_t skip) : blocks_(blocks) {
    if (!blocks.empty()) buffer_ = blocks[0].substr(std::min(skip, blocks[0].size()));
  }

  // False when the file ends before `n` bytes.
  bool Take(std::size_t n, std::string& part) {
    while (buffer_.size() - pos_ < n) {
      if (next_ >= blocks_.size()) return false;
      buffer_.erase(0, pos_);
      pos_ = 0;
      buffer_ += blocks_[next_++];
    }
    part.assign(buffer_, pos_, n);
    pos_ += n;
    return true;
  }

 private:
  const std::vector<std::string>& blocks_;
  std::string buffer_;
  std::size_t pos_ = 0;
  std::size_t next_ = 1;
};

// Header field readers over block 0 (which holds at least 64 bytes).
std::int32_t PackedAt(const std::string& b, std::size_t offset) { return UnpackInt(std::string_view(b).substr(offset, 4)); }
int RawAt(const std::string& b, std::size_t offset) { return static_cast<unsigned char>(b[offset]); }
// A negative section length reads as an empty section.
std::size_t SectionLength(const std::string& b, std::size_t offset) {
  const std::int32_t n = PackedAt(b, offset);
  return n > 0 ? static_cast<std::size_t>(n) : 0;
}

// Clipped reads inside the options section.
struct Section {
  std::string_view s;
  int Byte(long long i) const { return i >= 0 && i < Size() ? static_cast<unsigned char>(s[static_cast<std::size_t>(i)]) : 0; }
  std::int32_t Packed(long long i) const { return i < Size() ? UnpackInt(Text(i, 4)) : 0; }
  std::string Text(long long i, long long n) const {
    if (i < 0 || i >= Size() || n <= 0) return {};
    return std::string(s.substr(static_cast<std::size_t>(i), static_cast<std::size_t>(n)));
  }
  long long Size() const { return static_cast<long long>(s.size()); }
};

}  // namespace

// The clue options: see TCrosswordOptions and EncodeCrosswordOptions.
static void ApplyOptions(TCrossword& crossword, std::string_view bytes, int version) {
  const Section s{bytes};
  TFormatParameters& f = crossword.ClueFormat;
  if (s.Size() >= 13) {
    const long long n = version == 2 ? 1 : 0;
    f.FontSize = s.Byte(0);
    f.Color.value = s.Packed(1);
    f.Color.model = static_cast<std::uint8_t>(n ? s.Byte(5) : 0);
    f.WidthPercent = static_cast<std::uint8_t>(s.Byte(5 + n));
    f.LineLimit = static_cast<std::uint8_t>(s.Byte(6 + n));
    f.LineSpacingPercent = static_cast<std::uint8_t>(s.Byte(7 + n));
    f.Charset = static_cast<std::uint8_t>(s.Byte(8 + n));
    f.Style = static_cast<std::uint8_t>((s.Byte(9 + n) == '1' ? kFontBold : 0) | (s.Byte(10 + n) == '1' ? kFontItalic : 0));
    f.Hyphenation = s.Byte(11 + n) == '1';
    if (s.Byte(12 + n) != 0) {
      // An older layout: the font name runs to the end of the section.
      f.FontName = s.Text(12 + n, s.Size());
    } else {
      const long long fontLength = std::max<std::int32_t>(s.Packed(13 + n), 0);
      f.FontName = s.Text(17 + n, fontLength);
      const long long after = 17 + n + fontLength;
      if (after < s.Size()) crossword.Template().Style.Addishen.CanUnite = s.Byte(after) == '1';
      if (after + 1 < s.Size()) {
        crossword.ClueStyle.EmptyOpr = s.Byte(after + 1) == '1';
        crossword.ClueStyle.EmptyOprFileName = s.Text(after + 6, std::max<std::int32_t>(s.Packed(after + 2), 0));
      }
    }
  }
  // The file's clue font replaces the style file's, whether or not the
  // section was long enough to carry one.
  crossword.ClueStyle.FontName = f.FontName;
  crossword.ClueStyle.FontSize = f.FontSize;
  crossword.ClueStyle.FontColor = f.Color;
  crossword.ClueStyle.Bold = (f.Style & kFontBold) != 0;
  crossword.ClueStyle.Italic = (f.Style & kFontItalic) != 0;
}

bool TCrossword::LoadCrossword(const UnplacedWordQuestion& askUnplaced, Errors& errors) {
  std::vector<std::string> blocks;
  if (!ReadFileBlocks(FileName, blocks, errors)) return false;
  if (!blocks.empty() && blocks[0].compare(0, 9, kCrosswordMagic) != 0) return false;

  auto fail = [&] {
    errors.push_back({msg::kFileFormatError, FileName});
    SetWidth(1);
    SetHeight(1);
    return false;
  };
  if (blocks.empty() || blocks[0].size() < kCrosswordHeaderSize) return fail();
  const std::string& head = blocks[0];
  const int fileKind = RawAt(head, 9) - 48;
  const int width = RawAt(head, 10) - 48;
  const int height = RawAt(head, 11) - 48;
  // Only the scanword's words and template are known to this program; a
  // grid needs at least one cell and fits in 200 x 200.
  if (fileKind != kind_ || kind_ != kKindScanword) return fail();
  if (width < 1 || width > kMaxGridSize || height < 1 || height > kMaxGridSize) return fail();
  SetWidth(width);
  SetHeight(height);
  const std::size_t dictionaryLength = SectionLength(head, 12);
  const std::size_t templateLength = SectionLength(head, 16);
  const std::int32_t recordArea = PackedAt(head, 20);
  const std::size_t templateNameLength = SectionLength(head, 24);
  const int version = RawAt(head, 28);
  Dictionary.UnitKind = static_cast<std::uint8_t>(RawAt(head, 29));
  Dictionary.LatinAlphabet = static_cast<std::uint8_t>(RawAt(head, 30));
  const std::size_t alphabetLength = SectionLength(head, 31);
  const std::size_t optionsLength = SectionLength(head, 35);
  WordMode = RawAt(head, 39);
  const std::size_t keywordLength = SectionLength(head, 40);
  const std::size_t picturesLength = SectionLength(head, 44);
  if (version != 1 && version != 2) return fail();
  FormatVersion = static_cast<std::uint8_t>(version);

  BlockReader body(blocks, kCrosswordHeaderSize);
  std::string dictionaryName, templateText, templateName, alphabet, options, keywordCells, pictures;
  std::vector<TCrosswordWord> records;
  if (!body.Take(dictionaryLength, dictionaryName) || !body.Take(templateLength, templateText)) return fail();
  for (long long taken = 0; taken < recordArea;) {
    std::string prefix, entry;
    if (!body.Take(4, prefix)) return fail();
    const std::int32_t length = UnpackInt(prefix);
    // A negative length would keep the area from advancing.
    if (length < 0 || !body.Take(static_cast<std::size_t>(length), entry)) return fail();
    if (!entry.empty()) records.push_back(DecodeWordRecord(entry));
    taken += 4 + static_cast<long long>(length);
  }
  if (!body.Take(templateNameLength, templateName) || !body.Take(alphabetLength, alphabet) ||
      !body.Take(optionsLength, options) || !body.Take(keywordLength, keywordCells) ||
      !body.Take(picturesLength, pictures))
    return fail();

  Dictionary.Alphabet = alphabet;
  Dictionary.Name = dictionaryName;
  if (optionsLength != 0) ApplyOptions(*this, options, version);
  if (!template_->LoadTemplateText(templateText, 0, 0, errors)) {
    errors.push_back({msg::kTemplateReadError});
    return fail();
  }
  template_->Normalise();
  BuildWordList();
  template_->FileName = templateName;
  ApplyWordRecords(records, askUnplaced);
  template_->KeywordCells = keywordCells;
  if (picturesLength != 0) LoadPictures(pictures);
  return true;
}

}  // namespace wf
