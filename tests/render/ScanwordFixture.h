#pragma once
// Scanwords for the rendering tests, made through the template text the
// crossword file carries: rows of '#' (blank) and '.' (letter), arrows on the
// first letters of words.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "crossword/Crossword.h"

namespace wf::test {

struct FixtureArrow {
  int x, y;
  std::uint32_t bits;  // down kind + 8 x across kind
};

inline std::unique_ptr<TSkanword> MakeScanword(const std::vector<std::string>& rows,
                                               const std::vector<FixtureArrow>& arrows = {}) {
  auto sw = std::make_unique<TSkanword>();
  const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
  sw->SetWidth(w);
  sw->SetHeight(h);
  std::string text = "2";
  text += static_cast<char>(48 + w);
  text += static_cast<char>(48 + h);
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      if (rows[y][x] == '#') {
        text += '\x02';
        continue;
      }
      std::uint32_t bits = 0;
      for (const FixtureArrow& a : arrows)
        if (a.x == x && a.y == y) bits = a.bits;
      if (bits) {
        text += '\x04';
        text += static_cast<char>(bits);
      } else {
        text += '\x01';
      }
    }
  sw->Template().LoadTemplateText(text, 0, 0, ShownErrors());
  sw->Template().NormaliseArrows();
  sw->BuildWordList();
  return sw;
}

// Gives the word starting at (x, y) in direction '6' or '2' an answer and a
// clue (UTF-8 in, Windows-1251 stored). Returns its index, -1 when absent.
inline int SetWord(TCrossword& crossword, int x, int y, char direction, const char* answer, const char* clue) {
  for (int i = 0; i < crossword.WordCount(); ++i) {
    if (crossword.Words.X(i) != x || crossword.Words.Y(i) != y) continue;
    const std::string path = crossword.Words.Path(i);
    if (path.empty() || path[0] != direction) continue;
    crossword.SetWordAnswer(i, W(answer));
    crossword.SetWordClue(i, W(clue));
    return i;
  }
  return -1;
}

}  // namespace wf::test

namespace wf::test {

// A scanword of any size with clue cells on a diagonal lattice and, when
// `borderClues`, in the first row and column; every clue is joined to the word
// right of it and the word below it, every word answered and clued.
inline std::unique_ptr<TSkanword> MakeLatticeScanword(int width, int height, bool borderClues = true) {
  auto isClue = [borderClues](int x, int y) {
    return (borderClues && (x == 0 || y == 0)) || (x + 2 * y) % 5 == 0;
  };
  auto isLetter = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height && !isClue(x, y); };
  std::vector<std::string> rows(height, std::string(width, '.'));
  std::vector<FixtureArrow> arrows;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (isClue(x, y)) {
        rows[y][x] = '#';
        continue;
      }
      std::uint32_t bits = 0;
      if (isClue(x - 1, y) && isLetter(x + 1, y)) bits += 3 * 8;  // across, clue on the left
      if (isClue(x, y - 1) && isLetter(x, y + 1)) bits += 1;      // down, clue above
      if (bits) arrows.push_back({x, y, bits});
    }
  auto sw = MakeScanword(rows, arrows);
  static const char* const kClues[] = {
      "Столица Франции", "Крупная река в Сибири", "Домашняя птица", "Часть суток", "Хвойное дерево",
      "Музыкальный инструмент", "Мера длины", "Созвездие северного неба", "Пароход-теплоход",
      "Русский поэт, автор «Евгения Онегина»", "Жилище", "Спутник Земли", "Напиток из молока",
  };
  const std::string letters = W("абвгдежзиклмнопрстуфхцчшэюя");
  // One letter per cell, so crossing answers agree.
  for (int i = 0; i < sw->WordCount(); ++i) {
    std::string answer;
    const TCoord cells = sw->Words.CellsOf(i, width, height);
    for (int k = 0; k < cells.Count(); ++k) answer += letters[((cells.X(k) * 73856093u) ^ (cells.Y(k) * 19349663u)) % letters.size()];
    sw->SetWordAnswer(i, answer);
    sw->SetWordClue(i, W(kClues[i % (sizeof(kClues) / sizeof(kClues[0]))]));
  }
  return sw;
}

}  // namespace wf::test
