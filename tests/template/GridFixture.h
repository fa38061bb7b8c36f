#pragma once
// Scanword templates drawn as text for the tests: one string per row, "#" a
// letter cell, any other character a blank cell.

#include <memory>
#include <string>
#include <vector>

#include "template/Shablon.h"

namespace wf::test {

inline std::unique_ptr<TSkanwordShablon> MakeGrid(const std::vector<std::string>& rows) {
  const int h = static_cast<int>(rows.size());
  const int w = h ? static_cast<int>(rows[0].size()) : 1;
  auto t = std::make_unique<TSkanwordShablon>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t->SetLetterCell(x, y, rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#');
  return t;
}

// The grid as text: "#" letter, "C" clue cell, "E" enclosed blank, "." blank.
inline std::vector<std::string> GridText(const TShablon& t) {
  std::vector<std::string> rows;
  for (int y = 0; y < t.Height(); ++y) {
    std::string row;
    for (int x = 0; x < t.Width(); ++x)
      row += t.IsLetterCell(x, y) ? '#' : t.IsClueCell(x, y) ? 'C' : t.IsEnclosed(x, y) ? 'E' : '.';
    rows.push_back(row);
  }
  return rows;
}

}  // namespace wf::test
