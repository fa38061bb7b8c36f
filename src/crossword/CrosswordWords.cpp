// The crossword's word list: fixed-position fields read clipped at the end
// of each entry.

#include <algorithm>

#include "crossword/CrosswordUnit.h"
#include "util/Global.h"

namespace wf {

namespace {

// The head of an entry: chr(48 + n), chr(48 + x), chr(48 + y), then the path
// of n - 1 step characters. Reads past the end give 0 / the characters present.
int CodeAt(std::string_view s, std::size_t pos) {
  return pos < s.size() ? static_cast<unsigned char>(s[pos]) - 48 : 0;
}

char DigitByte(int value) { return static_cast<char>(static_cast<unsigned char>(48 + value)); }

std::string MakeWordEntry(int x, int y, std::string_view path, int length) {
  std::string entry;
  entry.reserve(3 + path.size());
  entry += DigitByte(length);
  entry += DigitByte(x);
  entry += DigitByte(y);
  entry += path;
  return entry;
}

int WordEntryLength(std::string_view entry) { return CodeAt(entry, 0); }

std::string_view WordEntryPath(std::string_view entry) {
  const int steps = WordEntryLength(entry) - 1;
  if (steps <= 0 || entry.size() <= 3) return {};
  return entry.substr(3, static_cast<std::size_t>(steps));
}

// The lookup key of a word: x and y digit bytes and the path.
std::string HeadKey(std::string_view entry) {
  std::string key(entry.substr(1, 2));
  key += WordEntryPath(entry);
  return key;
}

// Offsets of the fields after the path, counted from the cell count n
// (2 filled, 3 fixed, 5 has-clue and 6 the answer length are read through the
// entry accessors).
constexpr int kDictState = 4;
constexpr int kAnswer = 10;

std::string Clipped(const std::string& s, long long pos, long long count = -1) {
  if (pos < 0 || pos >= static_cast<long long>(s.size())) return {};
  const auto start = static_cast<std::size_t>(pos);
  return count < 0 ? s.substr(start) : s.substr(start, static_cast<std::size_t>(count));
}

}  // namespace

void TCrosswordWords::SetEntry(int i, std::string entry) {
  entries_[static_cast<std::size_t>(i)] = std::move(entry);
  ++generation_;
  InvalidateIndex();
}

int TCrosswordWords::Add(std::string entry) {
  const int i = Count();
  if (indexValid_) index_.emplace(HeadKey(entry), i);
  entries_.push_back(std::move(entry));
  ++generation_;
  return i;
}

int TCrosswordWords::AddWordEntry(int x, int y, std::string_view path, int length) {
  return Add(MakeWordEntry(x, y, path, length) + std::string(9, '0'));
}

void TCrosswordWords::Delete(int i) {
  entries_.erase(entries_.begin() + i);
  ++generation_;
  InvalidateIndex();
}

void TCrosswordWords::Clear() {
  entries_.clear();
  ++generation_;
  index_.clear();
  indexValid_ = true;
}

int TCrosswordWords::FindWord(int x, int y, std::string_view path) const {
  if (x < 0 || y < 0 || x > 207 || y > 207) return -1;
  if (!indexValid_) {
    index_.clear();
    for (int i = 0; i < Count(); ++i) index_.emplace(HeadKey(Entry(i)), i);
    indexValid_ = true;
  }
  std::string key;
  key += static_cast<char>(48 + x);
  key += static_cast<char>(48 + y);
  key += path;
  const auto it = index_.find(key);
  return it == index_.end() ? -1 : it->second;
}

int TCrosswordWords::Cells(int i) const { return WordEntryLength(Entry(i)); }
int TCrosswordWords::X(int i) const { return CodeAt(Entry(i), 1); }
int TCrosswordWords::Y(int i) const { return CodeAt(Entry(i), 2); }
std::string TCrosswordWords::Path(int i) const { return std::string(WordEntryPath(Entry(i))); }

TCoord TCrosswordWords::CellsOf(int i, int width, int height) const {
  return TCoord::FromPath(X(i), Y(i), WordEntryPath(Entry(i)), width, height);
}

char TCrosswordWords::Flag(int i, int offset) const {
  const std::string& e = Entry(i);
  const long long pos = static_cast<long long>(Cells(i)) + offset;
  return pos >= 0 && pos < static_cast<long long>(e.size()) ? e[static_cast<std::size_t>(pos)] : '\0';
}

void TCrosswordWords::SetFlag(int i, int offset, char value) {
  std::string& e = entries_[static_cast<std::size_t>(i)];
  const long long pos = static_cast<long long>(Cells(i)) + offset;
  if (pos < 0) return;
  if (static_cast<long long>(e.size()) <= pos) e.resize(static_cast<std::size_t>(pos) + 1, '0');
  e[static_cast<std::size_t>(pos)] = value;
}

int TCrosswordWords::DictionaryState(int i) const {
  const char c = Flag(i, kDictState);
  return c == '\0' ? 0 : static_cast<unsigned char>(c) - 48;
}

int TCrosswordWords::StoredAnswerLength(int i) const {
  // The field is not read while the word is unfilled (a new entry holds
  // "0000" there), and the answer holds at most the bytes the entry has.
  if (!IsFilled(i)) return 0;
  const std::string& e = Entry(i);
  const long long start = static_cast<long long>(Cells(i)) + kAnswer;
  const std::string field = Clipped(e, start - 4, 4);
  if (field.empty()) return 0;
  const long long available = std::max(static_cast<long long>(e.size()) - start, 0LL);
  return static_cast<int>(std::clamp<long long>(UnpackInt(field), 0, available));
}

std::string TCrosswordWords::StoredAnswer(int i) const {
  return Clipped(Entry(i), static_cast<long long>(Cells(i)) + kAnswer, StoredAnswerLength(i));
}

std::string TCrosswordWords::StoredClue(int i) const {
  return Clipped(Entry(i), static_cast<long long>(Cells(i)) + kAnswer + StoredAnswerLength(i));
}

std::string TCrosswordWords::WordAnswer(int i) const { return IsFilled(i) ? StoredAnswer(i) : std::string(); }
std::string TCrosswordWords::WordClue(int i) const { return HasClue(i) ? StoredClue(i) : std::string(); }

void TCrosswordWords::SetWordAnswer(int i, std::string_view s) {
  if (s.empty()) {
    SetFilled(i, false);
    return;
  }
  const std::string clue = WordClue(i);
  const long long start = static_cast<long long>(Cells(i)) + kAnswer;
  if (start < kAnswer) return;  // a cell count below 0 names no fields
  std::string& e = entries_[static_cast<std::size_t>(i)];
  e.resize(static_cast<std::size_t>(start), '0');
  e.replace(static_cast<std::size_t>(start - 4), 4, PackInt(static_cast<std::int32_t>(s.size())));
  e += s;
  e += clue;
  SetFilled(i, true);
}

void TCrosswordWords::SetWordClue(int i, std::string_view s) {
  if (s.empty()) {
    SetClueFlag(i, false);
    return;
  }
  const long long start = static_cast<long long>(Cells(i)) + kAnswer + StoredAnswerLength(i);
  if (start < 0) return;
  std::string& e = entries_[static_cast<std::size_t>(i)];
  e.resize(static_cast<std::size_t>(start), ' ');
  e += s;
  SetClueFlag(i, true);
}

}  // namespace wf
