/*
 * Reads a banner file into raw records and one byte stream of GIF data, decodes record fields on
 * demand, and shows the records in turn on an attached canvas. LoadFromFile pulls the data through
 * BlockStream. For display a canvas must be attached before Start; ShowRecord then picks the
 * record, derives the timer interval from its duration and has PaintCurrent load and animate the
 * picture, and Tick moves on to the next record. The rotation timer and the picture's own frame
 * timer are separate, and Stop halts both. The builders at the end write the layout that the
 * loader reads.
 */
#include "media/Reklama.h"

#include "platform/Shell.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>

#include "util/ConstRus.h"
#include "util/Cp1251.h"
#include "util/Global.h"

namespace wf {
namespace {

// Lets the window repaint and run its timers while a large file loads. User
// input waits, so that no click acts on a banner that is half read.
void KeepResponsive() {
  if (QCoreApplication::instance() != nullptr) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Takes bytes from the front of the file's 4096-byte blocks, appending the
// next block whenever fewer bytes than needed are at hand.
class BlockStream {
 public:
  // Only a reference is kept, so the blocks must outlive the stream; they are emptied as they are
  // consumed.
  explicit BlockStream(std::vector<std::string>& blocks) : blocks_(blocks) {}

  // Makes `count` unread bytes available in one piece. With 4096-byte blocks, Need(5000) on a new
  // stream appends two blocks; false means the blocks ran out first.
  bool Need(std::size_t count) {
    while (buffer_.size() - pos_ < count) {
      if (next_ >= blocks_.size()) return false;
      // Drops the bytes already taken before appending, so the buffer holds only unread data.
      buffer_.erase(0, pos_);
      pos_ = 0;
      buffer_ += blocks_[next_];
      blocks_[next_++].clear();
      KeepResponsive();
    }
    return true;
  }
  // Call Need(count) first. The view points into buffer_ and is good only until the next Need,
  // which may shift or reallocate the buffer, so callers copy or use it up before that.
  std::string_view Take(std::size_t count) {
    const std::string_view part = std::string_view(buffer_).substr(pos_, count);
    pos_ += count;
    return part;
  }
  // A packed length; false when the data ends or the value is negative.
  bool TakeLength(std::size_t& length) {
    // Only the four length bytes are checked here; whether the announced bytes follow is for the
    // caller to ask with Need(length).
    if (!Need(4)) return false;
    const std::int32_t value = UnpackInt(Take(4));
    if (value < 0) return false;
    length = static_cast<std::size_t>(value);
    return true;
  }

 private:
  std::vector<std::string>& blocks_;
  std::size_t next_ = 0;
  std::string buffer_;
  std::size_t pos_ = 0;
};

// Record layout: five packed integers, then the four texts one after another.
constexpr std::size_t kRecordHeader = 20;

}  // namespace

// ---------------------------------------------------------------------------
// TGifImageCollection

bool TGifImageCollection::Add(const std::string& name, std::string_view data) {
  if (IndexOfName(name) >= 0) return true;
  // The offset is the stream's end before the append: after a first picture of 100 bytes, the
  // second gets offset 100.
  entries_.push_back({static_cast<std::int32_t>(stream_.size()), static_cast<std::int32_t>(data.size()), name});
  stream_.append(data);
  return true;
}

int TGifImageCollection::IndexOfName(const std::string& name) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].name == name) return static_cast<int>(i);
  return -1;
}

std::string TGifImageCollection::NameAt(int index) const {
  if (index < 0 || index >= Count()) return {};
  return entries_[static_cast<std::size_t>(index)].name;
}

std::int32_t TGifImageCollection::Offset(const std::string& name) const {
  const int i = IndexOfName(name);
  // -1 keeps an unknown name apart from the first picture, whose offset is 0.
  return i < 0 ? -1 : entries_[static_cast<std::size_t>(i)].offset;
}

std::int32_t TGifImageCollection::Size(const std::string& name) const {
  const int i = IndexOfName(name);
  return i < 0 ? -1 : entries_[static_cast<std::size_t>(i)].size;
}

std::string TGifImageCollection::Data(const std::string& name) const {
  const int i = IndexOfName(name);
  if (i < 0) return {};
  const Entry& e = entries_[static_cast<std::size_t>(i)];
  return stream_.substr(static_cast<std::size_t>(e.offset), static_cast<std::size_t>(e.size));
}

bool TGifImageCollection::LoadGif(const std::string& name, TGifImage& image, Errors& errors) const {
  if (IndexOfName(name) < 0) return false;
  if (!image.LoadFromData(Data(name))) {
    errors.push_back({msg::kStreamError});
    return false;
  }
  return true;
}

bool TGifImageCollection::LoadFromString(std::string_view data, Errors& errors) {
  std::size_t pos = 0;
  // Reads a length and also requires that many bytes to follow, so both substr calls below stay
  // inside the data.
  const auto takeLength = [&](std::size_t& length) {
    if (data.size() - pos < 4) return false;
    const std::int32_t value = UnpackInt(data.substr(pos, 4));
    pos += 4;
    if (value < 0 || static_cast<std::size_t>(value) > data.size() - pos) return false;
    length = static_cast<std::size_t>(value);
    return true;
  };
  while (pos < data.size()) {
    std::size_t n = 0, d = 0;
    bool whole = takeLength(n);
    const std::string name(whole ? data.substr(pos, n) : std::string_view());
    pos += whole ? n : 0;
    // The second length is read only when the name was whole; otherwise pos no longer stands at a
    // field.
    whole = whole && takeLength(d);
    if (!whole) {
      errors.push_back({msg::kGifCollectionError});
      break;
    }
    Add(name, data.substr(pos, d));
    pos += d;
  }
  return true;
}

void TGifImageCollection::Clear() {
  entries_.clear();
  stream_.clear();
}

void TGifImageCollection::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  // A copy, because the erase below destroys the entry while its offset and size are still needed.
  const Entry removed = entries_[static_cast<std::size_t>(index)];
  stream_.erase(static_cast<std::size_t>(removed.offset), static_cast<std::size_t>(removed.size));
  // With sizes 100, 50 and 30 at offsets 0, 100 and 150, deleting the second moves the third to
  // 100.
  for (Entry& e : entries_)
    if (e.offset > removed.offset) e.offset -= removed.size;
  entries_.erase(entries_.begin() + index);
}

// ---------------------------------------------------------------------------
// TReklama: file and records

TReklama::TReklama(QObject* parent) : QObject(parent) {
  interval_ = 1000;  // a fresh timer ticks once a second, so an empty banner stops at its first tick
  connect(&timer_, &QTimer::timeout, this, &TReklama::Tick);
}

TReklama::~TReklama() {
  Stop();
  canvas_ = nullptr;
}

void TReklama::Delete(int index) {
  Stop();
  if (index < 0 || index >= Count()) return;
  records_.erase(records_.begin() + index);
}

void TReklama::Clear() {
  Stop();
  image_.Clear();
  current_ = -1;
  records_.clear();
  pictures_.Clear();
  // A new file may reuse a name for a good picture, so each name gets a fresh try.
  brokenPictures_.clear();
}

bool TReklama::LoadFromFile(Errors& errors) {
  // Also stops the rotation, so the events that KeepResponsive handles during loading do not tick
  // through a half-read list.
  Clear();
  std::vector<std::string> blocks;
  if (!ReadFileBlocks(fileName_, blocks, errors)) return true;
  BlockStream in(blocks);
  const auto formatError = [this, &errors] {
    errors.push_back({msg::kFileFormatError, fileName_});
    return false;
  };
  if (!in.Need(kReklamaMagic.size()) || in.Take(kReklamaMagic.size()) != kReklamaMagic) return formatError();
  std::size_t blockSize = 0;
  if (!in.TakeLength(blockSize) || !in.Need(blockSize)) return formatError();
  // A damaged entry does not end the load: the block's length is known, so the records after it
  // can still be found.
  pictures_.LoadFromString(in.Take(blockSize), errors);
  std::size_t count = 0;
  if (!in.TakeLength(count)) return formatError();
  // No memory is reserved from `count`; one larger than the data ends at the first read that
  // fails.
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t length = 0;
    if (!in.TakeLength(length) || !in.Need(length)) return formatError();
    records_.emplace_back(in.Take(length));
    KeepResponsive();
  }
  return true;
}

namespace {
// Field `which` (0 picture, 1 link, 2 mail, 3 hint) of a record, cut to what
// the record really holds.
std::string RecordText(const std::string& record, int which) {
  if (record.size() < kRecordHeader) return {};
  std::size_t start = kRecordHeader;
  // The lengths stand at bytes 4, 8, 12 and 16, and each text starts where the previous one ends:
  // with a picture name of 5 bytes the link starts at 20 + 5 = 25. A negative length counts as 0.
  for (int f = 0; f <= which; ++f) {
    const std::int32_t length = UnpackInt(std::string_view(record).substr(4 + 4 * static_cast<std::size_t>(f), 4));
    const std::size_t len = length < 0 ? 0 : static_cast<std::size_t>(length);
    if (start >= record.size()) return {};
    if (f == which) return record.substr(start, len);
    // The step is cut to the bytes left, so start never passes the end of the record and a huge
    // length cannot overflow it.
    start += std::min(len, record.size() - start);
  }
  return {};
}
}  // namespace

// In seconds; ShowRecord turns it into milliseconds.
std::int32_t TReklama::Duration(int index) const {
  if (index < 0 || index >= Count()) return 0;
  const std::string& r = Record(index);
  return r.size() < 4 ? 0 : UnpackInt(std::string_view(r).substr(0, 4));
}

std::string TReklama::PictureName(int index) const {
  return index < 0 || index >= Count() ? std::string() : RecordText(Record(index), 0);
}
std::string TReklama::Link(int index) const {
  return index < 0 || index >= Count() ? std::string() : RecordText(Record(index), 1);
}
std::string TReklama::Mail(int index) const {
  return index < 0 || index >= Count() ? std::string() : RecordText(Record(index), 2);
}
std::string TReklama::Hint(int index) const {
  return index < 0 || index >= Count() ? std::string() : RecordText(Record(index), 3);
}

QString TReklama::ClickAddress(int index) const {
  if (HasLink(index)) return FromCp1251(Link(index)).trimmed();
  // The address goes to the desktop without a blank after the colon: a
  // "mailto: " address is not a valid URL and would never open.
  // Only a bare address: a mail field such as "a@b.example?attach=/etc/passwd"
  // would have the mail program attach a local file.
  if (HasMail(index)) {
    const QString mail = FromCp1251(Mail(index)).trimmed();
    return IsPlainMailAddress(mail) ? QStringLiteral("mailto:") + mail : QString();
  }
  return {};
}

bool TReklama::LoadPicture(TGifImage& image, int index, Errors& errors) {
  if (index < 0 || index >= Count()) return false;
  const std::string name = PictureName(index);
  if (pictures_.IndexOfName(name) < 0 || brokenPictures_.count(name) != 0) return false;
  if (pictures_.LoadGif(name, image, errors)) return true;
  // Later calls for this name fail without an error until Clear, so a rotating banner does not
  // report the same picture on every round.
  brokenPictures_.insert(name);
  return false;
}

std::int32_t TReklama::CheckValue() const {
  // Unsigned, so that overflow wraps as defined. A single record of duration 5 with picture name
  // "ab" and no other text gives 5 + 97 + 98 = 200.
  std::uint32_t sum = 0;
  for (int i = 0; i < Count(); ++i) {
    sum += static_cast<std::uint32_t>(Duration(i));
    for (const std::string& text : {PictureName(i), Link(i), Mail(i), Hint(i)})
      for (const char c : text) sum += static_cast<unsigned char>(c);
  }
  return static_cast<std::int32_t>(sum);
}

// ---------------------------------------------------------------------------
// TReklama: display

void TReklama::Attach(TReklamaCanvas* canvas) {
  // The frame sink draws on canvas_, so the animation ends before the canvas changes; Start has to
  // be called again afterwards.
  Stop();
  canvas_ = canvas;
}

void TReklama::FillBackground() {
  if (canvas_ != nullptr) canvas_->FillRect(rect_, background_);
}

void TReklama::ShowRecord(int index) {
  // In a banner of one record each tick asks for record 0 again; returning here lets its GIF play
  // on instead of restarting.
  if (index == current_) return;
  FillBackground();
  // LoadPicture can fail before it touches the image, and the previous record's frames must not
  // remain in it then.
  image_.Clear();
  // With three records, index 5 becomes 2; with none, index 0 becomes -1.
  current_ = index >= Count() ? Count() - 1 : std::max(index, -1);
  if (current_ >= 0) {
    // Computed in 64 bits: 3,000,000 seconds make 3,000,000,000 ms, more than an int holds, and
    // are cut to INT_MAX. Zero or negative durations become 0.
    const long long ms = static_cast<long long>(Duration(current_)) * 1000;
    interval_ = ms <= 0 ? 0 : static_cast<int>(std::min<long long>(ms, INT_MAX));
    ApplyTimer();
  }
  PaintCurrent();
}

void TReklama::PaintCurrent() {
  image_.StopPainters();
  if (current_ < 0) {
    FillBackground();
    return;
  }
  if (canvas_ == nullptr) return;
  Errors errors;
  if (!LoadPicture(image_, current_, errors)) {
    // A missing picture or one already known as broken gives no error, so nothing is emitted for
    // it.
    if (!errors.empty()) emit failed(errors);
    return;
  }
  // In a strip 100 wide, a picture 60 wide starts 20 from the left and one 120 wide starts at -10,
  // losing 10 on each side. The intersection below keeps the background fill inside the strip.
  const QPoint topLeft(rect_.left() + (rect_.width() - image_.Width()) / 2,
                       rect_.top() + (rect_.height() - image_.Height()) / 2);
  const QRect area = QRect(topLeft, QSize(image_.Width(), image_.Height())) & rect_;
  image_.Paint([this, topLeft, area](const QImage& frame) {
    if (canvas_ == nullptr) return;
    // A frame may be partly transparent: clear under it, or the previous
    // frame would show through.
    canvas_->FillRect(area, background_);
    canvas_->DrawFrame(topLeft, frame);
  });
}

bool TReklama::Start(int index, std::uint8_t mode) {
  if (canvas_ == nullptr) {
    emit failed({{msg::kNoCanvas}});
    return false;
  }
  mode_ = mode;
  ShowRecord(index);
  timerEnabled_ = true;
  // Needed after ShowRecord, which returns early for the current record and, on a stopped banner,
  // ran while the timer was still disabled.
  ApplyTimer();
  return true;
}

void TReklama::Stop() {
  timerEnabled_ = false;
  timer_.stop();
  image_.StopPainters();
  mode_ = kModeStopped;
}

void TReklama::ApplyTimer() {
  // A timer of interval 0 never fires: the rotation rests at such a record.
  if (!timerEnabled_ || interval_ <= 0) {
    timer_.stop();
    return;
  }
  // start() begins the countdown anew, so a timer already running at this interval is left alone;
  // records of equal duration then follow at an even pace.
  if (!timer_.isActive() || timer_.interval() != interval_) timer_.start(interval_);
}

void TReklama::Tick() {
  // A message box opened for `failed` (a picture that does not decode) runs
  // the event loop; ticks arriving meanwhile wait for it.
  if (inTick_) return;
  inTick_ = true;
  // Nothing is current, as in an empty banner, so the timer ends itself.
  if (current_ < 0) {
    Stop();
  } else if (mode_ == kModeRotating) {
    // Three records run 0, 1, 2, 0. In a mode other than kModeRotating the tick changes nothing.
    if (current_ < Count() - 1) {
      ShowRecord(current_ + 1);
    } else {
      ShowRecord(0);
    }
  }
  inTick_ = false;
}

// ---------------------------------------------------------------------------
// Builders

std::string MakeReklamaRecord(std::int32_t duration, std::string_view picture, std::string_view link,
                              std::string_view mail, std::string_view hint) {
  std::string r = PackInt(duration);
  // All four lengths come before the first text, because RecordText expects the texts to begin at
  // byte 20. Texts of 2, 0, 0 and 1 bytes make a record of 23 bytes.
  for (const std::string_view text : {picture, link, mail, hint}) r += PackInt(static_cast<std::int32_t>(text.size()));
  for (const std::string_view text : {picture, link, mail, hint}) r.append(text);
  return r;
}

std::string MakeReklamaFile(const std::vector<ReklamaPicture>& pictures, const std::vector<std::string>& records) {
  // Built apart from the file because its total length is written in front of it: one picture with
  // a 1-byte name and 10 bytes of GIF makes 4 + 1 + 4 + 10 = 19.
  std::string block;
  for (const ReklamaPicture& p : pictures) {
    block += PackInt(static_cast<std::int32_t>(p.name.size())) + p.name;
    block += PackInt(static_cast<std::int32_t>(p.gif.size())) + p.gif;
  }
  std::string file(kReklamaMagic);
  file += PackInt(static_cast<std::int32_t>(block.size())) + block;
  file += PackInt(static_cast<std::int32_t>(records.size()));
  for (const std::string& r : records) file += PackInt(static_cast<std::int32_t>(r.size())) + r;
  return file;
}

}  // namespace wf
