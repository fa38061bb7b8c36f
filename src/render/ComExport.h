#pragma once
// The drawing-command list: a picture described as commands in
// device-independent coordinates (thousandths of a drawing unit, Y growing
// upwards), built by the template and the crossword and replayed onto a
// painter. Every command is a byte string with a fixed 200-character head and
// a free text tail, so the same list can feed exports to other programs.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "util/ColorValue.h"

namespace wf {

struct TFormatParameters;

// Command kinds. Only the low 7 bits of the stored kind are read.
enum ComKind : int {
  kComCaption = 0,     // progress caption of an export; skipped on screen
  kComCell = 1,        // X, Y, Param = cell style
  kComCellRaw = 2,     // like kComCell, X and Y already canvas coordinates
  kComBlock = 3,       // X, Y, Param = cell style, W x H cells
  kComKeywordCell = 7, // X, Y, W = cell x, H = cell y
  kComOutline = 9,     // X = cell x, Y = cell y, W = min x, H = min y, text = path
  kComArrows = 11,     // X, Y, W = arrow bits
  kComLine = 12,       // (X, Y) - (W, H), name
  kComPicture = 17,    // X, Y, W, H, centre, text = picture name
  kComText = 18,       // X, Y, W, H, name, centre, offsets, format, text
  kComBackground = 19, // text = picture name
};

// Cell styles carried in Param.
enum CellStyleIndex : int { kStyleLetter = 0, kStyleBlank = 1, kStyleKeyword = 2 };

inline constexpr std::size_t kComHeadSize = 200;
inline constexpr std::size_t kComNameSize = 64;

class TComExport {
 public:
  TComExport();
  ~TComExport();
  TComExport(const TComExport&) = delete;
  TComExport& operator=(const TComExport&) = delete;

  // Appends a fresh command of `kind` (8 zero bytes, 64 spaces, 128 zero bytes,
  // the kind packed at the start) and returns its index.
  int Add(int kind);
  std::size_t Count() const { return commands_.size(); }
  void Clear();

  // The raw command string (head and tail).
  const std::string& Raw(int i) const { return commands_[i].data; }

  int Kind(int i) const;
  int Param(int i) const;
  // The name with trailing and leading spaces removed.
  std::string Name(int i) const;
  std::int32_t X(int i) const;
  std::int32_t Y(int i) const;
  std::int32_t W(int i) const;
  std::int32_t H(int i) const;
  bool Centre(int i) const;  // flag character at position 89
  std::uint8_t ByteValue(int i) const;
  bool Flag(int i) const;  // flag character at position 91
  std::int32_t Offset1(int i) const;
  std::int32_t Offset2(int i) const;
  TColorValue Colour(int i) const;
  std::string Text(int i) const;
  // The attached text format, or nullptr for commands that carry none.
  const TFormatParameters* Format(int i) const;

  void SetParam(int i, std::int32_t v);
  // Writes the name padded with spaces or cut to 64 characters.
  void SetName(int i, std::string_view name);
  void SetX(int i, std::int32_t v);
  void SetY(int i, std::int32_t v);
  void SetW(int i, std::int32_t v);
  void SetH(int i, std::int32_t v);
  void SetCentre(int i, bool on);
  void SetByteValue(int i, std::uint8_t v);
  void SetFlag(int i, bool on);
  void SetOffsets(int i, std::int32_t a, std::int32_t b);
  void SetColour(int i, const TColorValue& c);
  // Replaces everything after the 200-character head.
  void SetText(int i, std::string_view text);
  void SetFormat(int i, const TFormatParameters& format);

  // Builders of the command kinds the scanword produces; each returns the index.
  int AddCaption(std::string_view text);
  int AddCell(std::int32_t x, std::int32_t y, int style);
  int AddBlock(std::int32_t x, std::int32_t y, int style, int wCells, int hCells);
  int AddKeywordCell(std::int32_t x, std::int32_t y, int cellX, int cellY);
  int AddOutline(int cellX, int cellY, int minX, int minY, std::string_view path);
  int AddArrows(std::int32_t x, std::int32_t y, int bits);
  int AddLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::string_view name);
  int AddPicture(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, bool centre, std::string_view name);
  int AddText(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::string_view name, bool centre,
              std::int32_t offset1, std::int32_t offset2, const TFormatParameters& format, std::string_view text);
  int AddBackground(std::string_view name);

 private:
  struct Command {
    std::string data;
    std::shared_ptr<const TFormatParameters> format;
  };
  std::int32_t IntAt(int i, std::size_t pos) const;
  void SetIntAt(int i, std::size_t pos, std::int32_t v);
  std::vector<Command> commands_;
};

}  // namespace wf
