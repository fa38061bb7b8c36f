/*
 * Keeps a list of drawing commands as byte strings, so that one list can be replayed or passed on
 * without a separate record type for each kind. Add appends a blank head and hands back its index,
 * and the getters and setters use that index to read or patch bytes in place. The specific
 * builders stack on one another: each calls a simpler builder with the same field layout, then
 * overwrites the kind and fills in the rest. Indices are not range-checked, and Clear makes the
 * earlier ones meaningless.
 */
#include "render/ComExport.h"

#include "crossword/CrosswordStyle.h"
#include "render/Units.h"
#include "util/Global.h"

namespace wf {

namespace {

// 0-based offsets of the head fields.
constexpr std::size_t kPosKind = 0;
constexpr std::size_t kPosParam = 4;
// The name takes bytes 8 to 71, so X must start at 8 + 64 = 72; a change to kComNameSize would
// move every offset below.
constexpr std::size_t kPosName = 8;
constexpr std::size_t kPosX = 72;
constexpr std::size_t kPosY = 76;
constexpr std::size_t kPosW = 80;
constexpr std::size_t kPosH = 84;
constexpr std::size_t kPosCentre = 88;
constexpr std::size_t kPosByte = 89;
constexpr std::size_t kPosFlag = 90;
// Three single-byte fields at 88, 89 and 90 leave the integers from here on unaligned, which is
// why they are read and written as byte runs and not through an int pointer.
constexpr std::size_t kPosOffset1 = 91;
constexpr std::size_t kPosOffset2 = 95;
constexpr std::size_t kPosColour = 99;
constexpr std::size_t kPosColourType = 103;

// The name field starts as spaces, the same padding SetName uses, so a command that was never
// named reads back as an empty name.
std::string FreshHead() {
  std::string head(kComHeadSize, '\0');
  head.replace(kPosName, kComNameSize, kComNameSize, ' ');
  return head;
}

}  // namespace

TComExport::TComExport() = default;
TComExport::~TComExport() = default;

void TComExport::Clear() { commands_.clear(); }

int TComExport::Add(int kind) {
  commands_.push_back({FreshHead(), nullptr});
  const int i = static_cast<int>(commands_.size()) - 1;
  SetIntAt(i, kPosKind, kind);
  return i;
}

// Needs a valid index and a pos at least four bytes before the end of the string; substr would
// otherwise return a shorter view.
std::int32_t TComExport::IntAt(int i, std::size_t pos) const {
  return UnpackInt(std::string_view(commands_[i].data).substr(pos, 4));
}

// Four bytes are replaced by the packed value, so PackInt has to yield exactly four, or all later
// fields and the text tail would shift.
void TComExport::SetIntAt(int i, std::size_t pos, std::int32_t v) { commands_[i].data.replace(pos, 4, PackInt(v)); }

// The mask drops bit 7 and everything above it: a stored 131 (0x83) reads as 3, kComBlock.
int TComExport::Kind(int i) const { return IntAt(i, kPosKind) & 0x7F; }
int TComExport::Param(int i) const { return IntAt(i, kPosParam); }

std::string TComExport::Name(int i) const {
  return TrimBytes(std::string_view(commands_[i].data).substr(kPosName, kComNameSize));
}

std::int32_t TComExport::X(int i) const { return IntAt(i, kPosX); }
std::int32_t TComExport::Y(int i) const { return IntAt(i, kPosY); }
std::int32_t TComExport::W(int i) const { return IntAt(i, kPosW); }
std::int32_t TComExport::H(int i) const { return IntAt(i, kPosH); }
// Only the character '1' counts as on, so the zero byte of a fresh head reads as false, just like
// a written '0'.
bool TComExport::Centre(int i) const { return commands_[i].data[kPosCentre] == '1'; }
std::uint8_t TComExport::ByteValue(int i) const { return static_cast<std::uint8_t>(commands_[i].data[kPosByte]); }
bool TComExport::Flag(int i) const { return commands_[i].data[kPosFlag] == '1'; }
std::int32_t TComExport::Offset1(int i) const { return IntAt(i, kPosOffset1); }
std::int32_t TComExport::Offset2(int i) const { return IntAt(i, kPosOffset2); }

TColorValue TComExport::Colour(int i) const {
  TColorValue c;
  c.value = IntAt(i, kPosColour);
  c.model = static_cast<std::uint8_t>(commands_[i].data[kPosColourType]);
  return c;
}

// The tail starts right after the head, so a command without text gives an empty string.
std::string TComExport::Text(int i) const { return commands_[i].data.substr(kComHeadSize); }
const TFormatParameters* TComExport::Format(int i) const { return commands_[i].format.get(); }

void TComExport::SetParam(int i, std::int32_t v) { SetIntAt(i, kPosParam, v); }

void TComExport::SetName(int i, std::string_view name) {
  // substr cuts a long name to 64 bytes and resize pads a short one, so the replacement has the
  // width of the field and the head keeps its length.
  std::string field(name.substr(0, kComNameSize));
  field.resize(kComNameSize, ' ');
  commands_[i].data.replace(kPosName, kComNameSize, field);
}

void TComExport::SetX(int i, std::int32_t v) { SetIntAt(i, kPosX, v); }
void TComExport::SetY(int i, std::int32_t v) { SetIntAt(i, kPosY, v); }
void TComExport::SetW(int i, std::int32_t v) { SetIntAt(i, kPosW, v); }
void TComExport::SetH(int i, std::int32_t v) { SetIntAt(i, kPosH, v); }
void TComExport::SetCentre(int i, bool on) { commands_[i].data[kPosCentre] = on ? '1' : '0'; }
void TComExport::SetByteValue(int i, std::uint8_t v) { commands_[i].data[kPosByte] = static_cast<char>(v); }
void TComExport::SetFlag(int i, bool on) { commands_[i].data[kPosFlag] = on ? '1' : '0'; }

void TComExport::SetOffsets(int i, std::int32_t a, std::int32_t b) {
  SetIntAt(i, kPosOffset1, a);
  SetIntAt(i, kPosOffset2, b);
}

void TComExport::SetColour(int i, const TColorValue& c) {
  SetIntAt(i, kPosColour, c.value);
  commands_[i].data[kPosColourType] = static_cast<char>(c.model);
}

void TComExport::SetText(int i, std::string_view text) {
  std::string& data = commands_[i].data;
  // Shrinking to the head size drops the previous tail first, so setting a text twice replaces it
  // and does not append.
  data.resize(kComHeadSize);
  data.append(text);
}

void TComExport::SetFormat(int i, const TFormatParameters& format) {
  // The command keeps its own constant copy, so the caller may change or destroy its format
  // afterwards.
  commands_[i].format = std::make_shared<const TFormatParameters>(format);
}

int TComExport::AddCaption(std::string_view text) {
  const int i = Add(kComCaption);
  SetText(i, text);
  return i;
}

int TComExport::AddCell(std::int32_t x, std::int32_t y, int style) {
  const int i = Add(kComCell);
  SetParam(i, style);
  SetX(i, x);
  SetY(i, y);
  return i;
}

int TComExport::AddBlock(std::int32_t x, std::int32_t y, int style, int wCells, int hCells) {
  const int i = AddCell(x, y, style);
  // AddCell has stored kComCell; the kind is overwritten here because both kinds share X, Y and
  // Param.
  SetIntAt(i, kPosKind, kComBlock);
  SetW(i, wCells);
  SetH(i, hCells);
  return i;
}

// Also the base for outlines, lines and pictures, which fill the same four integers with other
// meanings.
int TComExport::AddKeywordCell(std::int32_t x, std::int32_t y, int cellX, int cellY) {
  const int i = Add(kComKeywordCell);
  SetX(i, x);
  SetY(i, y);
  SetW(i, cellX);
  SetH(i, cellY);
  return i;
}

int TComExport::AddOutline(int cellX, int cellY, int minX, int minY, std::string_view path) {
  const int i = AddKeywordCell(cellX, cellY, minX, minY);
  SetIntAt(i, kPosKind, kComOutline);
  SetText(i, path);
  return i;
}

int TComExport::AddArrows(std::int32_t x, std::int32_t y, int bits) {
  const int i = Add(kComArrows);
  SetX(i, x);
  SetY(i, y);
  SetW(i, bits);
  return i;
}

int TComExport::AddLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::string_view name) {
  // The end point goes into W and H as absolute coordinates, not as a width and height.
  const int i = AddKeywordCell(x1, y1, x2, y2);
  SetIntAt(i, kPosKind, kComLine);
  SetName(i, name);
  return i;
}

int TComExport::AddPicture(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, bool centre,
                           std::string_view name) {
  const int i = AddKeywordCell(x, y, w, h);
  SetIntAt(i, kPosKind, kComPicture);
  SetCentre(i, centre);
  SetText(i, name);
  return i;
}

int TComExport::AddText(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::string_view name,
                        bool centre, std::int32_t offset1, std::int32_t offset2, const TFormatParameters& format,
                        std::string_view text) {
  // AddPicture puts the text into the tail where a picture keeps its name; the kind set next
  // decides how the tail is to be read.
  const int i = AddPicture(x, y, w, h, centre, text);
  SetIntAt(i, kPosKind, kComText);
  SetName(i, name);
  SetOffsets(i, offset1, offset2);
  // The colour is stored twice, in the head and inside the attached format, so it can be read from
  // the bytes alone.
  SetColour(i, format.Color);
  SetFormat(i, format);
  return i;
}

int TComExport::AddBackground(std::string_view name) {
  const int i = Add(kComBackground);
  SetText(i, name);
  return i;
}

}  // namespace wf
