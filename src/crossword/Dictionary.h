#pragma once
// Letter masks and the settings part of the work dictionary.
//
// A mask is a sequence of letter units, one per grid cell of a word; a unit is
// a known letter string or unknown. How units sit in the data depends on the
// letter-unit kind:
//   0, 4: one character per unit, unknown = " "
//   1:    two characters per unit, unknown = "  "
//   2, 3: units separated by "~", unknown = " " or an empty unit
//   5+:   no units at all

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace wf {

class TMask {
 public:
  TMask() = default;
  TMask(std::string data, int unitKind) : data(std::move(data)), kind(static_cast<std::uint8_t>(unitKind)) {}

  int UnitCount() const;
  // Unit i (0-based); empty when i is not below the count.
  std::string Unit(int i) const;
  bool IsUnknown(int i) const;
  // Extends the mask with unknown units to i + 1 units when needed, then
  // stores s: kinds 0/4 its first character, kind 1 its first two characters
  // padded with blanks, kinds 2/3 the whole of s.
  void SetUnit(int i, std::string_view s);
  void SetUnknown(int i);
  // Cuts the mask to n units or pads it with unknown units.
  void SetUnitCount(int n);
  // True when the word has the mask's unit count and agrees with every known unit.
  bool Matches(std::string_view word) const;

  std::string data;
  std::uint8_t kind = 0;
};

// The default alphabet of answers: 32 letters without "ё", "ч" before "ц".
extern const char* const kDefaultAlphabet;

// The work dictionary holds no words in this program; the crossword keeps its
// settings from the file.
struct TWorkDictionary {
  std::string Name;               // dictionary file name from the crossword file, stored only
  std::uint8_t UnitKind = 0;      // letter-unit kind of masks (0 = one character per cell)
  std::uint8_t LatinAlphabet = 0; // non-zero: answers are Latin, clues use the Latin character set
  std::string Alphabet = kDefaultAlphabet;
};

}  // namespace wf
