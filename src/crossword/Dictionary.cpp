/*
 * Reads, edits and compares masks held as one plain string whose layout follows the unit kind.
 * Reading goes through UnitCount and Unit; storing a unit goes through SetUnit, which first lets
 * SetUnitCount grow the mask so that the position exists. Nothing is cached: kinds 2 and 3 split
 * the string afresh and join it again after a change. Kinds from 5 up count zero units, ignore
 * writes and match no word.
 */
#include "crossword/Dictionary.h"

#include <algorithm>
#include <vector>

namespace wf {

// "абвгдежзийклмнопрстуфхчцшщъыьэюя" in Windows-1251.
const char* const kDefaultAlphabet =
    "\xe0\xe1\xe2\xe3\xe4\xe5\xe6\xe7\xe8\xe9\xea\xeb\xec\xed\xee\xef"
    "\xf0\xf1\xf2\xf3\xf4\xf5\xf7\xf6\xf8\xf9\xfa\xfb\xfc\xfd\xfe\xff";

namespace {

bool OneCharKind(int kind) { return kind == 0 || kind == 4; }
bool SeparatedKind(int kind) { return kind == 2 || kind == 3; }

// Empty parts are kept as units: "a~~b" gives three, and a trailing "~" adds an empty last one.
// Only empty data gives none.
std::vector<std::string> SplitUnits(const std::string& data) {
  std::vector<std::string> units;
  if (data.empty()) return units;
  std::size_t start = 0;
  for (;;) {
    const std::size_t sep = data.find('~', start);
    if (sep == std::string::npos) {
      units.push_back(data.substr(start));
      return units;
    }
    units.push_back(data.substr(start, sep - start));
    start = sep + 1;
  }
}

std::string JoinUnits(const std::vector<std::string>& units) {
  std::string data;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (i) data += '~';
    data += units[i];
  }
  return data;
}

}  // namespace

int TMask::UnitCount() const {
  if (OneCharKind(kind)) return static_cast<int>(data.size());
  // An odd last byte is not counted: 5 bytes hold two units.
  if (kind == 1) return static_cast<int>(data.size() / 2);
  if (SeparatedKind(kind)) return static_cast<int>(SplitUnits(data).size());
  return 0;
}

std::string TMask::Unit(int i) const {
  if (i < 0 || i >= UnitCount()) return {};
  const auto pos = static_cast<std::size_t>(i);
  if (OneCharKind(kind)) return data.substr(pos, 1);
  if (kind == 1) return data.substr(pos * 2, 2);
  return SplitUnits(data)[pos];
}

bool TMask::IsUnknown(int i) const {
  const std::string unit = Unit(i);
  if (kind == 1) return unit == "  ";
  return unit.empty() || unit == " ";
}

void TMask::SetUnit(int i, std::string_view s) {
  if (i < 0 || kind >= 5) return;
  if (UnitCount() < i + 1) SetUnitCount(i + 1);
  const auto pos = static_cast<std::size_t>(i);
  if (OneCharKind(kind)) {
    data[pos] = s.empty() ? ' ' : s[0];
  } else if (kind == 1) {
    std::string unit(s.substr(0, 2));
    unit.resize(2, ' ');
    data.replace(pos * 2, 2, unit);
  } else {
    auto units = SplitUnits(data);
    // For these kinds s must hold no "~", or it reads back as several units.
    units[pos] = std::string(s);
    data = JoinUnits(units);
  }
}

void TMask::SetUnknown(int i) { SetUnit(i, kind == 1 ? "  " : " "); }

void TMask::SetUnitCount(int n) {
  n = std::max(n, 0);
  const auto count = static_cast<std::size_t>(n);
  if (OneCharKind(kind)) {
    data.resize(count, ' ');
  } else if (kind == 1) {
    data.resize(count * 2, ' ');
  } else if (SeparatedKind(kind)) {
    auto units = SplitUnits(data);
    if (units.size() >= count) {
      units.resize(count);
      data = JoinUnits(units);
      return;
    }
    // Starts the first unit by itself. Appending "~ " to empty data would give one unit too many,
    // as the part before the separator counts as well.
    if (data.empty()) data = " ";
    for (std::size_t have = SplitUnits(data).size(); have < count; ++have) data += "~ ";
  }
}

bool TMask::Matches(std::string_view word) const {
  const int count = UnitCount();
  if (OneCharKind(kind)) {
    if (static_cast<int>(word.size()) != count) return false;
    for (int i = 0; i < count; ++i)
      if (!IsUnknown(i) && data[static_cast<std::size_t>(i)] != word[static_cast<std::size_t>(i)]) return false;
    return true;
  }
  if (kind == 1) {
    if (word.size() % 2 != 0 || static_cast<int>(word.size()) != 2 * count) return false;
    for (int i = 0; i < count; ++i)
      if (!IsUnknown(i) && Unit(i) != word.substr(static_cast<std::size_t>(i) * 2, 2)) return false;
    return true;
  }
  if (SeparatedKind(kind)) {
    // Reading the word as a mask of the same kind splits it by the same rule, so units are
    // compared whole whatever their length.
    const TMask other(std::string(word), kind);
    if (other.UnitCount() != count) return false;
    for (int i = 0; i < count; ++i)
      if (!IsUnknown(i) && Unit(i) != other.Unit(i)) return false;
    return true;
  }
  return false;
}

}  // namespace wf
