#pragma once
// Banner files (reklama.rek, the advertising strip, and graph.rek, the intro
// pictures): a set of named GIF pictures and a list of banner records, each
// naming a picture, how long it is shown, where a click leads and its hint.
//
// File layout (integers packed, 4 bytes, least significant first):
//   "REKLAMA" | A | picture block (A bytes) | B | B x (r | r bytes of record)
// Picture block entries, read to the end of the block:
//   n | name (n bytes) | d | GIF data (d bytes)
// A record (kept exactly as stored):
//   duration | p | l | m | h | picture name (p) | link (l) | mail (m) | hint (h)
//
// TReklama holds the file's records and pictures and the rotation state; it
// shows its records through a TReklamaCanvas, which the strip widget
// implements, and never touches a widget itself.

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "media/GifImage.h"
#include "util/Errors.h"

namespace wf {

inline constexpr std::string_view kReklamaMagic = "REKLAMA";

// The picture block of a banner file: the GIF data of all pictures kept one
// after another in one byte stream, with each picture's offset and size.
class TGifImageCollection {
 public:
  // Appends the picture when `name` is new; a known name keeps its first
  // picture. Always true.
  bool Add(const std::string& name, std::string_view data);
  int Count() const { return static_cast<int>(entries_.size()); }
  // Exact comparison; -1 when absent.
  int IndexOfName(const std::string& name) const;
  std::string NameAt(int index) const;
  // Offset of the picture's data in the stream and its size; -1 for an unknown name.
  std::int32_t Offset(const std::string& name) const;
  std::int32_t Size(const std::string& name) const;
  // The picture's GIF bytes; empty for an unknown name.
  std::string Data(const std::string& name) const;
  // Loads the named picture into `image`. An unknown name gives false quietly;
  // data that does not decode adds "Ошибка работы с потоком" to `errors` and
  // gives false.
  bool LoadGif(const std::string& name, TGifImage& image, Errors& errors) const;
  // Adds every entry of a picture block. A damaged entry adds "Ошибка
  // загрузки коллекция GIF-картинок!" to `errors` and ends the reading; the
  // entries read before it stay. The result is true.
  bool LoadFromString(std::string_view data, Errors& errors);
  void Clear();
  // Removes the entry and its bytes; the pictures stored after it move down.
  void Delete(int index);

 private:
  struct Entry {
    std::int32_t offset;
    std::int32_t size;
    std::string name;
  };
  std::vector<Entry> entries_;
  std::string stream_;
};

// Where a banner is painted (the strip widget; a recorder in tests).
class TReklamaCanvas {
 public:
  virtual ~TReklamaCanvas() = default;
  virtual void FillRect(const QRect& rect, const QColor& colour) = 0;
  // Paints one frame of the picture on show with its top-left corner at
  // `topLeft`; parts outside the strip are cut off.
  virtual void DrawFrame(const QPoint& topLeft, const QImage& frame) = 0;
};

class TReklama : public QObject {
  Q_OBJECT
 public:
  enum : std::uint8_t { kModeStopped = 0, kModeRotating = 2 };

  explicit TReklama(QObject* parent = nullptr);
  ~TReklama() override;

  // The records, in file order.
  int Count() const { return static_cast<int>(records_.size()); }
  const std::string& Record(int index) const { return records_.at(static_cast<std::size_t>(index)); }
  void Add(std::string record) { records_.push_back(std::move(record)); }
  // Stops the display, then removes the record.
  void Delete(int index);
  // Stops the display, empties the records and the pictures.
  void Clear();
  TGifImageCollection& Pictures() { return pictures_; }
  const TGifImageCollection& Pictures() const { return pictures_; }

  void SetFileName(const std::string& path) { fileName_ = path; }
  const std::string& FileName() const { return fileName_; }
  // Reads the file named by FileName(). A missing or unreadable file leaves
  // the banner empty and still returns true (an unreadable one after its read
  // error). A wrong magic or data that ends too early adds "Ошибка формата
  // файла %s" and returns false; what was read before the error stays. Errors
  // go to `errors` in order, the picture block's first. The window keeps
  // processing its paint and timer events between the 4096-byte blocks and
  // between the records.
  bool LoadFromFile(Errors& errors);

  // Record readers; a record index out of range, or fields that run past the
  // end of a damaged record, read as 0 and empty texts (Windows-1251 bytes).
  std::int32_t Duration(int index) const;
  std::string PictureName(int index) const;
  std::string Link(int index) const;
  std::string Mail(int index) const;
  std::string Hint(int index) const;
  bool HasLink(int index) const { return !Link(index).empty(); }
  bool HasMail(int index) const { return !Mail(index).empty(); }
  // Where a click on record `index` leads: its link, else "mailto:" and its
  // mail address when that is a plain address (IsPlainMailAddress), else an
  // empty text (nothing to open).
  QString ClickAddress(int index) const;

  // Loads record `index`'s picture into `image`; false when there is no such
  // record or picture, or the picture does not decode (added to `errors` the
  // first time only for each picture).
  bool LoadPicture(TGifImage& image, int index, Errors& errors);
  // The 32-bit wrapping sum over all records of the duration and the unsigned
  // byte values of picture name, link, mail address and hint.
  std::int32_t CheckValue() const;

  // Display. Attach stops the banner and remembers the canvas (not owned;
  // nullptr detaches).
  void Attach(TReklamaCanvas* canvas);
  TReklamaCanvas* Canvas() const { return canvas_; }
  void SetRectangle(const QRect& rect) { rect_ = rect; }
  QRect Rectangle() const { return rect_; }
  void SetBackground(const QColor& colour) { background_ = colour; }
  QColor Background() const { return background_; }

  void FillBackground();
  // Makes record `index` current (an index past the end means the last
  // record; -1 for an empty banner), sets the timer to its duration and paints it.
  void ShowRecord(int index);
  // Paints the current record's picture, animated, centred in the rectangle.
  // A picture that does not decode is reported through `failed`.
  void PaintCurrent();
  // Shows record `index` and runs the timer in `mode`. Without a canvas
  // reports "Не определена канва вывода изображений!" through `failed` and
  // returns false.
  bool Start(int index, std::uint8_t mode);
  // Stops the timer and the picture's animation; mode 0.
  void Stop();
  // The timer's handler: the next record, after the last the first again.
  void Tick();

  int Current() const { return current_; }
  std::uint8_t DisplayMode() const { return mode_; }
  // The rotation timer as it stands: a duration of 0 never fires.
  bool TimerRunning() const { return timer_.isActive(); }
  int TimerInterval() const { return interval_; }
  const TGifImage& Image() const { return image_; }

 signals:
  // The display went wrong; sent at once, from the call or the timer tick
  // that found it. The program shows the errors, tests record them.
  void failed(const wf::Errors& errors);

 private:
  void ApplyTimer();

  std::vector<std::string> records_;
  TGifImageCollection pictures_;
  TReklamaCanvas* canvas_ = nullptr;
  QRect rect_{0, 0, 1, 1};
  std::uint8_t mode_ = kModeStopped;
  std::string fileName_;
  int current_ = -1;
  TGifImage image_;
  QTimer timer_;
  bool timerEnabled_ = false;
  int interval_ = 0;
  bool inTick_ = false;
  std::set<std::string> brokenPictures_;  // reported once, then shown as nothing
  QColor background_{240, 240, 240};  // the button face colour until the window sets its own
};

// Builders of banner data, for the data tools, crgtool and the tests.
std::string MakeReklamaRecord(std::int32_t duration, std::string_view picture, std::string_view link,
                              std::string_view mail, std::string_view hint);
struct ReklamaPicture {
  std::string name;
  std::string gif;
};
std::string MakeReklamaFile(const std::vector<ReklamaPicture>& pictures, const std::vector<std::string>& records);

}  // namespace wf
