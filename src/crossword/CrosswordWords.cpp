// The crossword's word list and its lookup by first cell and path.

#include "crossword/Crossword.h"

namespace wf {

namespace {

// The lookup key of a word: x and y as bytes, then the path.
std::string HeadKey(int x, int y, std::string_view path) {
  std::string key;
  key.reserve(2 + path.size());
  key += static_cast<char>(x);
  key += static_cast<char>(y);
  key += path;
  return key;
}

}  // namespace

int TCrosswordWords::Add(TCrosswordWord word) {
  const int i = Count();
  if (indexValid_) index_.emplace(HeadKey(word.head.x, word.head.y, word.head.path), i);
  words_.push_back(std::move(word));
  ++generation_;
  return i;
}

int TCrosswordWords::AddWord(const TTemplateWord& head) {
  TCrosswordWord word;
  word.head = head;
  return Add(std::move(word));
}

void TCrosswordWords::Delete(int i) {
  words_.erase(words_.begin() + i);
  ++generation_;
  indexValid_ = false;
}

void TCrosswordWords::Clear() {
  words_.clear();
  ++generation_;
  index_.clear();
  indexValid_ = true;
}

int TCrosswordWords::FindWord(int x, int y, std::string_view path) const {
  // Coordinates come from bytes; no word lies outside 0..255.
  if (x < 0 || y < 0 || x > 255 || y > 255) return -1;
  if (!indexValid_) {
    index_.clear();
    for (int i = 0; i < Count(); ++i) index_.emplace(HeadKey(X(i), Y(i), Path(i)), i);
    indexValid_ = true;
  }
  const auto it = index_.find(HeadKey(x, y, path));
  return it == index_.end() ? -1 : it->second;
}

TCoord TCrosswordWords::CellsOf(int i, int width, int height) const {
  return TCoord::FromPath(X(i), Y(i), Path(i), width, height);
}

void TCrosswordWords::SetWordAnswer(int i, std::string_view s) {
  TCrosswordWord& w = word(i);
  if (s.empty()) {
    w.filled = false;
    return;
  }
  if (!w.hasClue) w.clue.clear();
  w.answer = std::string(s);
  w.filled = true;
}

void TCrosswordWords::SetWordClue(int i, std::string_view s) {
  TCrosswordWord& w = word(i);
  if (s.empty()) {
    w.hasClue = false;
    return;
  }
  if (!w.filled) w.answer.clear();
  w.clue = std::string(s);
  w.hasClue = true;
}

}  // namespace wf
