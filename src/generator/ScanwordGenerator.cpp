#include "generator/ScanwordGenerator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <set>

#include "crossword/ClueCellMatching.h"
#include "template/Shablon.h"
#include "util/Cp1251.h"

namespace wf::gen {

// ---------------------------------------------------------------------------
// Lexicon

int Lexicon::LetterIndex(char c) {
  static const std::array<int, 256> table = [] {
    std::array<int, 256> t{};
    t.fill(-1);
    const std::string& alphabet = AnswerAlphabet();
    for (std::size_t i = 0; i < alphabet.size(); ++i) t[static_cast<unsigned char>(alphabet[i])] = static_cast<int>(i);
    return t;
  }();
  return table[static_cast<unsigned char>(c)];
}

char Lexicon::LetterChar(int index) { return AnswerAlphabet()[static_cast<std::size_t>(index)]; }

namespace {

bool ValidAnswerText(std::string_view text) {
  return static_cast<int>(text.size()) >= Lexicon::kMinLength && static_cast<int>(text.size()) <= Lexicon::kMaxLength &&
         std::all_of(text.begin(), text.end(), [](char c) { return Lexicon::LetterIndex(c) >= 0; });
}

}  // namespace

Lexicon::Lexicon(const std::vector<WordEntry>& words, int difficulty) {
  std::set<std::string> suits;
  for (const WordEntry& w : words)
    if (w.difficulty <= difficulty) suits.insert(w.answer);
  answers_.resize(words.size());
  for (std::size_t w = 0; w < words.size(); ++w) {
    const std::string& answer = words[w].answer;
    if (!ValidAnswerText(answer) || !suits.count(answer)) continue;
    answers_[w] = answer;
    index_.emplace_back(answer, static_cast<int>(w));
  }
  std::stable_sort(index_.begin(), index_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  index_.erase(std::unique(index_.begin(), index_.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
               index_.end());
  for (const auto& [answer, entry] : index_) byLength_[answer.size()].push_back(entry);
  for (int length = kMinLength; length <= kMaxLength; ++length) {
    auto& list = byLength_[static_cast<std::size_t>(length)];
    std::sort(list.begin(), list.end());
    const std::size_t blocks = (list.size() + 63) / 64;
    auto& having = having_[static_cast<std::size_t>(length)];
    having.assign(static_cast<std::size_t>(length * kLetters), Bits(blocks, 0));
    for (std::size_t k = 0; k < list.size(); ++k) {
      const std::string& answer = answers_[static_cast<std::size_t>(list[k])];
      for (int p = 0; p < length; ++p)
        having[static_cast<std::size_t>(p * kLetters + LetterIndex(answer[static_cast<std::size_t>(p)]))][k / 64] |=
            1ull << (k % 64);
    }
  }
}

Lexicon Lexicon::Synthetic() {
  Lexicon lexicon;
  lexicon.synthetic_ = true;
  return lexicon;
}

bool Lexicon::IsAnswer(std::string_view text) const {
  if (synthetic_) return ValidAnswerText(text);
  return EntryOf(text) >= 0;
}

int Lexicon::EntryOf(std::string_view text) const {
  auto it = std::lower_bound(index_.begin(), index_.end(), text, [](const auto& a, std::string_view t) { return a.first < t; });
  return it != index_.end() && it->first == text ? it->second : -1;
}

const Lexicon::Bits& Lexicon::Having(int length, int position, int letter) const {
  return having_[static_cast<std::size_t>(length)][static_cast<std::size_t>(position * kLetters + letter)];
}

// ---------------------------------------------------------------------------
// Grid helpers

void ClueCellOf(bool down, int kind, int x, int y, int& clueX, int& clueY) {
  const auto [dx, dy] = down ? DownClueOffset(kind) : AcrossClueOffset(kind);
  clueX = x + dx;
  clueY = y + dy;
}

std::vector<int> DefaultLongRuns(int width, int height, int longestRun) {
  std::vector<int> runs;
  const int longest = std::min({Lexicon::kMaxLength, std::max(width, height) - 1, longestRun});
  if (std::min(width, height) < 13 || longest < 9) return runs;
  const int cells = width * height;
  for (int k = 0; k < std::max(1, cells / 400); ++k) runs.push_back(longest);
  for (int k = 0; k < cells / 300; ++k) runs.push_back(std::min(longest, 11 - k % 3));
  return runs;
}

int Scanword::BlankCount() const { return static_cast<int>(std::count(letters.begin(), letters.end(), 0)); }

int Scanword::SpareBlankCount() const {
  std::vector<bool> used(letters.size(), false);
  for (const PlacedWord& w : words)
    if (w.clueX >= 0 && w.clueX < width && w.clueY >= 0 && w.clueY < height)
      used[static_cast<std::size_t>(w.clueY * width + w.clueX)] = true;
  int spare = 0;
  for (std::size_t i = 0; i < letters.size(); ++i)
    if (letters[i] == 0 && !used[i]) ++spare;
  return spare;
}

namespace {

// splitmix64: a small generator with a fixed, portable sequence per seed.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double Real() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  int Below(int bound) { return bound <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }

 private:
  std::uint64_t state_;
};

// ---------------------------------------------------------------------------
// Layout: which cells are blank. The top row and the left column alternate
// blank and letter cells, starting with a blank in the corner: each blank there
// points down or right into the words beside and below it. Inside the grid
// blanks are carved out of long runs one at a time, each only where every run
// it leaves is one letter or at least three, and every lone letter lies in a
// word of the other direction. Every word then takes the blank just before it
// as its clue cell, and no blank serves more than the across word on its right
// and the down word below it.

class Layout {
 public:
  Layout(int w, int h)
      : w_(w), h_(h), blank_(static_cast<std::size_t>(w * h), false) {
    // Small grids gain from placing only two-clue blanks at first; in large
    // ones the long runs left behind cost more repairs than they save.
    carePasses_ = w * h <= 300 ? 2 : 0;
  }

  int Width() const { return w_; }
  int Height() const { return h_; }
  void SetBlank(int x, int y, bool blank) { blank_[Index(x, y)] = blank; }
  // An open cell: a blank that never carries a clue (what lies under the grid
  // shows there when it joins the border).
  void SetOpen(int x, int y) {
    if (open_.empty()) open_.assign(blank_.size(), false);
    blank_[Index(x, y)] = open_[Index(x, y)] = true;
  }
  bool Open(int x, int y) const { return !open_.empty() && open_[Index(x, y)]; }
  bool HasLongRuns() const { return std::find(reserved_.begin(), reserved_.end(), true) != reserved_.end(); }
  // A cell of a long run kept whole, or the blank before it.
  bool Reserved(int cell) const { return !reserved_.empty() && reserved_[static_cast<std::size_t>(cell)]; }
  // A cell of a carved layout that stays as the layout gives it.
  bool Fixed(int x, int y) const { return !fixed_.empty() && fixed_[Index(x, y)]; }
  bool Blank(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_ && blank_[Index(x, y)]; }
  bool Letter(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_ && !blank_[Index(x, y)]; }

  // Lays out the blanks; `longRuns` are the lengths of the runs to keep whole.
  bool Build(const GeneratorOptions& o, std::vector<int> longRuns, Rng& rng) {
    std::fill(blank_.begin(), blank_.end(), false);
    for (int x = 0; x < w_; ++x) blank_[Index(x, 0)] = x % 2 == 0;
    for (int y = 0; y < h_; ++y) blank_[Index(0, y)] = y % 2 == 0;
    // A layout to carve keeps the cells it gives; only its '?' cells change.
    if (!o.layout.empty()) {
      fixed_.assign(blank_.size(), false);
      for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
          const char cell = o.layout[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
          if (cell == '?') continue;
          fixed_[Index(x, y)] = true;
          if (cell == '-') SetOpen(x, y);
          else blank_[Index(x, y)] = cell == '#';
        }
    }
    const int longest = std::clamp(o.longestRun, 3, Lexicon::kMaxLength);
    std::sort(longRuns.begin(), longRuns.end(), std::greater<>());
    for (int length : longRuns)
      if (length >= Lexicon::kMinLength && length <= longest) ReserveLongRun(length, rng);
    for (int k = 0; k < o.spareBlocks; ++k) CarveSpareBlock(rng);
    std::vector<int> cells;
    for (int y = 1; y < h_; ++y)
      for (int x = 1; x < w_; ++x) cells.push_back(static_cast<int>(Index(x, y)));
    for (int pass = 0; pass < 20; ++pass) {
      for (std::size_t k = cells.size(); k > 1; --k)
        std::swap(cells[k - 1], cells[static_cast<std::size_t>(rng.Below(static_cast<int>(k)))]);
      bool tooLong = false;
      for (int c : cells) {
        const int x = c % w_, y = c / w_;
        if (blank_[static_cast<std::size_t>(c)]) continue;
        const int run = std::max(RunThrough(x, y, false), RunThrough(x, y, true));
        if (run <= 3) continue;
        const bool must = run > longest;
        // The first passes place only blanks with two clues, later ones relax.
        const Care care = pass < carePasses_ ? Care::kBoth : pass < 2 * carePasses_ ? Care::kKeep : Care::kServe;
        // Three-letter words are kept a minority: a blank that would leave one
        // is placed only now and then (or where a run must be cut).
        const bool threeOk = must || rng.Real() < o.threeLetterRate;
        if ((must || rng.Real() < o.blankRate * (run - 3) / std::max(1, longest - 3)) && TryBlank(x, y, care, threeOk))
          continue;
        // A run that stays too long after a few passes may spend a spare cell.
        if (must && pass >= 5 && run > Lexicon::kMaxLength && TryBlank(x, y, Care::kAny)) continue;
        if (must) tooLong = true;
      }
      if (!tooLong) break;
    }
    return Valid();
  }

  // Makes one more cell of the run of `cells` a blank (nearer the middle
  // first); false when no cell can be. `spareOk` as for TryBlank.
  bool SplitRun(const std::vector<int>& cells, Rng& rng, bool spareOk) {
    std::vector<std::pair<double, int>> order;
    const double middle = (static_cast<double>(cells.size()) - 1) / 2;
    for (std::size_t k = 0; k < cells.size(); ++k)
      order.emplace_back(std::abs(static_cast<double>(k) - middle) + 2.0 * rng.Real(), cells[k]);
    std::sort(order.begin(), order.end());
    for (bool threeOk : {false, true})
      for (const auto& [rank, c] : order)
        if (TryBlank(c % w_, c / w_, spareOk ? Care::kAny : Care::kServe, threeOk)) return true;
    return false;
  }

  bool StartsWord(int x, int y, bool down) const {
    if (!Letter(x, y) || Letter(x - !down, y - down)) return false;
    return Letter(x + !down, y + down);
  }

  // Every run of letters is 1 or 3..12 long and every letter is in a run of 3+.
  bool Valid() const { return RunsSound(Lexicon::kMaxLength); }

  // Letters in the run through the letter (x, y), across or down.
  int RunThrough(int x, int y, bool down) const {
    int n = 1;
    for (int cx = x - !down, cy = y - down; Letter(cx, cy); down ? --cy : --cx) ++n;
    for (int cx = x + !down, cy = y + down; Letter(cx, cy); down ? ++cy : ++cx) ++n;
    return n;
  }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * w_ + x); }

  // Letters in a row from (x, y) on in the direction (dx, dy).
  int RunFrom(int x, int y, int dx, int dy) const {
    int n = 0;
    for (; Letter(x, y); x += dx, y += dy) ++n;
    return n;
  }

  // How many words take the blank (x, y) as their clue cell.
  int Serves(int x, int y) const {
    int n = StartsWord(x + 1, y, false) + StartsWord(x, y + 1, true);
    if (x == 0) n += StartsWord(0, y + 1, false);
    if (y == 0) n += StartsWord(x + 1, 0, true);
    return n;
  }

  // How strict a new blank must be about the clues it leaves.
  enum class Care {
    kBoth,   // serves two words and takes none from the blanks before it
    kKeep,   // serves a word and takes none from the blanks before it
    kServe,  // serves a word and leaves every blank before it a word
    kAny,    // may make spare cells
  };

  // Blanks (x, y) when that keeps every run around it 0, 1 or 3+ letters long
  // and every lone letter crossed, and the clues as `care` asks (with kBoth
  // no blank may touch another either).
  bool TryBlank(int x, int y, Care care, bool threeOk = true) {
    if (x < 1 || y < 1 || Blank(x, y) || Fixed(x, y)) return false;
    const int lx = x - RunFrom(x - 1, y, -1, 0) - 1, uy = y - RunFrom(x, y - 1, 0, -1) - 1;
    const int servedLeft = Blank(lx, y) ? Serves(lx, y) : 0, servedUp = Blank(x, uy) ? Serves(x, uy) : 0;
    blank_[Index(x, y)] = true;
    bool ok = true;
    static constexpr int dirs[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& d : dirs) {
      const int n = RunFrom(x + d[0], y + d[1], d[0], d[1]);
      if (n == 2 || (n == 3 && !threeOk)) ok = false;
      if (n == 1 && RunThrough(x + d[0], y + d[1], d[0] != 0) < 3) ok = false;
    }
    if (ok && care != Care::kAny) {
      const int need = care == Care::kBoth ? 2 : 1;
      const bool keep = care != Care::kServe;
      if (Serves(x, y) < need) ok = false;
      if (servedLeft > 0 && Serves(lx, y) < (keep ? servedLeft : 1)) ok = false;
      if (servedUp > 0 && Serves(x, uy) < (keep ? servedUp : 1)) ok = false;
      if (care == Care::kBoth && (Blank(x - 1, y) || Blank(x, y - 1) || Blank(x + 1, y) || Blank(x, y + 1))) ok = false;
    }
    if (!ok) blank_[Index(x, y)] = false;
    return ok;
  }

  // Lays out a run of `length` letters that the carving keeps whole, ending
  // at the right or bottom edge: its cells fixed letters, the cell before it
  // a fixed blank that takes its clue (a blank after it could serve no word
  // and stay spare). Tried on random rows and columns clear of the runs
  // reserved before, where it leaves no run of two letters and no letter
  // outside a run; false when no place was found.
  bool ReserveLongRun(int length, Rng& rng) {
    if (fixed_.empty()) fixed_.assign(blank_.size(), false);
    if (reserved_.empty()) reserved_.assign(blank_.size(), false);
    for (int tries = 0; tries < 200; ++tries) {
      const bool down = rng.Below(2) == 1;
      const int along = down ? h_ : w_, across = down ? w_ : h_;
      if (length > along - 1 || across < 2) continue;
      const int line = 1 + rng.Below(across - 1), start = along - length, end = along - 1;
      auto at = [&](int k) { return down ? std::pair{line, k} : std::pair{k, line}; };
      bool ok = true;
      for (int k = start - 1; k <= end && ok; ++k) {
        const auto [x, y] = at(k);
        const bool blank = k < start;
        for (int dy = -1; dy <= 1 && ok; ++dy)
          for (int dx = -1; dx <= 1 && ok; ++dx)
            ok = !(x + dx >= 0 && y + dy >= 0 && x + dx < w_ && y + dy < h_ && reserved_[Index(x + dx, y + dy)]);
        if (Fixed(x, y) && (Blank(x, y) != blank || (k == start - 1 && Open(x, y)))) ok = false;
      }
      if (!ok) continue;
      const std::vector<bool> savedBlank = blank_, savedFixed = fixed_;
      for (int k = start - 1; k <= end; ++k) {
        const auto [x, y] = at(k);
        blank_[Index(x, y)] = k < start;
        fixed_[Index(x, y)] = true;
      }
      if (RunsSound(std::max(w_, h_))) {
        for (int k = start - 1; k <= end; ++k) reserved_[Index(at(k).first, at(k).second)] = true;
        return true;
      }
      blank_ = savedBlank;
      fixed_ = savedFixed;
    }
    return false;
  }

  // No run of two letters or of more than `longest`, and every letter in a run
  // of three or more.
  bool RunsSound(int longest) const {
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        if (!Letter(x, y)) continue;
        const int across = RunThrough(x, y, false), down = RunThrough(x, y, true);
        for (int run : {across, down})
          if (run == 2 || run > longest) return false;
        if (across == 1 && down == 1) return false;
      }
    return true;
  }

  // A 2 x 2 block of blanks whose top-left cell serves no word: a spare cell.
  void CarveSpareBlock(Rng& rng) {
    for (int tries = 0; tries < 50; ++tries) {
      const int x = 3 + rng.Below(std::max(1, w_ - 7)), y = 3 + rng.Below(std::max(1, h_ - 7));
      if (x + 1 >= w_ || y + 1 >= h_) return;
      if (Fixed(x, y) || Fixed(x + 1, y) || Fixed(x, y + 1) || Fixed(x + 1, y + 1)) continue;
      std::vector<bool> saved = blank_;
      for (int dx = 0; dx < 2; ++dx)
        for (int dy = 0; dy < 2; ++dy) blank_[Index(x + dx, y + dy)] = true;
      bool near = false;
      for (int dx = -1; dx <= 2; ++dx)
        for (int dy = -1; dy <= 2; ++dy)
          if ((dx < 0 || dx > 1 || dy < 0 || dy > 1) && Blank(x + dx, y + dy)) near = true;
      if (!near && Valid()) return;
      blank_ = std::move(saved);
    }
  }

  int w_, h_;
  std::vector<bool> blank_;
  std::vector<bool> open_;  // empty while no cell is open
  std::vector<bool> fixed_;  // cells a carved layout or a long run gives; empty for none
  std::vector<bool> reserved_;  // cells of the long runs and the blanks before them; empty for none
  int carePasses_;  // passes that place only two-clue blanks
};

// ---------------------------------------------------------------------------
// Clue cells by matching: every word may take any blank beside its first
// letter that one of the seven arrow kinds names, no blank more than two
// words, in the order of preference the crossword source is built with.

class ClueMatcher {
 public:
  explicit ClueMatcher(const Layout& layout) : w_(layout.Width()), h_(layout.Height()) {
    std::vector<std::vector<int>> cellOptions;
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x)
        for (bool down : {false, true}) {
          if (!layout.StartsWord(x, y, down)) continue;
          Word word{y * w_ + x, down, {}, {}};
          for (int kind : down ? kDownArrowPreference : kAcrossArrowPreference) {
            int cx, cy;
            ClueCellOf(down, kind, x, y, cx, cy);
            if (cx >= 0 && cy >= 0 && cx < w_ && cy < h_ && !layout.Letter(cx, cy) && !layout.Open(cx, cy)) {
              word.blanks.push_back(cy * w_ + cx);
              word.kinds.push_back(kind);
            }
          }
          cellOptions.push_back(word.blanks);
          words_.push_back(std::move(word));
        }
    chosen_ = MatchClueCells(cellOptions, static_cast<std::size_t>(w_ * h_));
    load_.assign(static_cast<std::size_t>(w_ * h_), 0);
    for (std::size_t k = 0; k < words_.size(); ++k)
      if (chosen_[k] >= 0) {
        ++matched_;
        ++load_[static_cast<std::size_t>(words_[k].blanks[static_cast<std::size_t>(chosen_[k])])];
      }
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x)
        if (!layout.Letter(x, y) && !layout.Open(x, y)) {
          const int load = load_[static_cast<std::size_t>(y * w_ + x)];
          spare_ += load == 0;
          single_ += load == 1;
        }
  }

  int Words() const { return static_cast<int>(words_.size()); }
  int Matched() const { return matched_; }
  // Blanks serving no word, and blanks serving one.
  int Spare() const { return spare_; }
  int Single() const { return single_; }

  // The arrow byte of every cell (down kind + 8 x across kind) for the words
  // matched.
  std::vector<std::uint8_t> Arrows() const {
    std::vector<std::uint8_t> arrows(static_cast<std::size_t>(w_ * h_), 0);
    for (std::size_t k = 0; k < words_.size(); ++k) {
      if (chosen_[k] < 0) continue;
      const Word& word = words_[k];
      const int kind = word.kinds[static_cast<std::size_t>(chosen_[k])];
      arrows[static_cast<std::size_t>(word.cell)] |=
          static_cast<std::uint8_t>(word.down ? ArrowBits(kind, 0) : ArrowBits(0, kind));
    }
    return arrows;
  }

 private:
  struct Word {
    int cell;
    bool down;
    std::vector<int> blanks, kinds;  // the options, best first
  };

  int w_, h_;
  std::vector<Word> words_;
  std::vector<int> chosen_, load_;
  int matched_ = 0, spare_ = 0, single_ = 0;
};

// How a layout stands against the aim that every blank serve two words.
struct TwoClueStanding {
  int runFaults = 0;     // letters in a run of 2 or over the longest, or in no run
  int unserved = 0;      // words without a clue cell
  int spare = 0;         // blanks serving no word
  int singleClue = 0;    // blanks serving one word
  // The annealing lowers this; hard faults weigh more than single clues.
  int Cost() const { return 2 * runFaults + unserved + 2 * spare + singleClue; }
  // Sound: a scanword whose every blank is a clue cell.
  bool Sound() const { return runFaults == 0 && unserved == 0 && spare == 0; }
};

TwoClueStanding StandingOf(const Layout& layout, int longest) {
  TwoClueStanding standing;
  for (int y = 0; y < layout.Height(); ++y)
    for (int x = 0; x < layout.Width(); ++x) {
      if (!layout.Letter(x, y)) continue;
      const int across = layout.RunThrough(x, y, false), down = layout.RunThrough(x, y, true);
      standing.runFaults += across == 1 && down == 1;
      for (int run : {across, down}) standing.runFaults += run == 2 || run > longest;
    }
  const ClueMatcher matcher(layout);
  standing.unserved = matcher.Words() - matcher.Matched();
  standing.spare = matcher.Spare();
  standing.singleClue = matcher.Single();
  return standing;
}

// Anneals single-cell flips of the cells not `frozen` towards a layout whose
// blanks all serve two words, and leaves the best sound layout met on the
// way. False when none was sound.
bool AnnealTwoClueLayout(Layout& layout, const std::vector<bool>& frozen, int longest, Rng& rng, long moves) {
  const int w = layout.Width(), h = layout.Height();
  TwoClueStanding now = StandingOf(layout, longest);
  Layout best = layout;
  int bestCost = now.Sound() ? now.Cost() : -1;
  for (long move = 0; move < moves && bestCost != 0; ++move) {
    const double temperature = 1.5 * (1.0 - static_cast<double>(move) / static_cast<double>(moves)) + 0.05;
    const int x = rng.Below(w), y = rng.Below(h);
    if (frozen[static_cast<std::size_t>(y * w + x)]) continue;
    const bool wasBlank = !layout.Letter(x, y);
    layout.SetBlank(x, y, !wasBlank);
    const TwoClueStanding next = StandingOf(layout, longest);
    const int delta = next.Cost() - now.Cost();
    if (delta > 0 && rng.Real() >= std::exp(-delta / temperature)) {
      layout.SetBlank(x, y, wasBlank);
      continue;
    }
    now = next;
    if (now.Sound() && (bestCost < 0 || now.Cost() < bestCost)) {
      best = layout;
      bestCost = now.Cost();
    }
  }
  layout = best;
  return bestCost >= 0;
}

// ---------------------------------------------------------------------------
// Filling: every run of three or more letters is a slot; slots take answers by
// depth-first search, always the slot with the fewest fitting answers next,
// each choice checked against the crossing slots. Slots found without a
// fitting answer are counted, so that a failed fill tells which run to split.

struct Slot {
  std::vector<int> cells;  // y * width + x
  int length = 0;
  bool down = false;
  int answer = -1;         // index into the lexicon's list of this length
  int failures = 0;
};

class Filler {
 public:
  Filler(const Lexicon& lex, const Layout& layout, const std::vector<int>& preferred, const std::vector<int>& avoided)
      : lex_(lex), preferred_(preferred), avoided_(avoided), width_(layout.Width()), rowLimit_(layout.Height()) {
    const int w = layout.Width(), h = layout.Height();
    cellSlots_.assign(static_cast<std::size_t>(w * h), {});
    for (int c = 0; c < w * h; ++c)
      if (layout.Reserved(c)) longRunCells_.insert(c);
    letters_.assign(static_cast<std::size_t>(w * h), -1);
    for (bool down : {false, true})
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          if (!layout.StartsWord(x, y, down)) continue;
          Slot slot;
          slot.down = down;
          for (int cx = x, cy = y; layout.Letter(cx, cy); down ? ++cy : ++cx) slot.cells.push_back(cy * w + cx);
          slot.length = static_cast<int>(slot.cells.size());
          for (int c : slot.cells) cellSlots_[static_cast<std::size_t>(c)].push_back(static_cast<int>(slots_.size()));
          slots_.push_back(std::move(slot));
        }
    for (int length = 0; length <= Lexicon::kMaxLength; ++length)
      used_.emplace_back((lex.OfLength(length).size() + 63) / 64, 0);
  }

  const std::vector<Slot>& Slots() const { return slots_; }
  int LetterAt(int cell) const { return letters_[static_cast<std::size_t>(cell)]; }

  // Fills the slots whose first cell lies above row `rowLimit`.
  bool Fill(Rng& rng, long stepLimit, int rowLimit) {
    steps_ = 0;
    limit_ = stepLimit;
    rowLimit_ = rowLimit;
    int filled = 0;
    for (const Slot& slot : slots_) filled += slot.answer >= 0 || !InScope(slot);
    return Search(rng, filled);
  }

  // The deepest point a failed fill reached: the answers placed there (by
  // their cells) and the run that then had no fitting answer.
  struct Snapshot {
    std::vector<std::pair<std::vector<int>, int>> placed;  // cells, word-list index
    std::vector<int> stuck;
  };
  const Snapshot& Deepest() const { return deepest_; }

  // Every answer placed now.
  Snapshot Current() const {
    Snapshot now;
    for (const Slot& slot : slots_)
      if (slot.answer >= 0)
        now.placed.emplace_back(slot.cells, lex_.OfLength(slot.length)[static_cast<std::size_t>(slot.answer)]);
    return now;
  }

  // Places again the answers of a snapshot whose runs are still whole.
  void Restore(const Snapshot& snapshot) {
    for (const auto& [cells, entry] : snapshot.placed)
      for (std::size_t s = 0; s < slots_.size(); ++s) {
        Slot& slot = slots_[s];
        if (slot.cells != cells || slot.answer >= 0) continue;
        const auto& list = lex_.OfLength(slot.length);
        const int k = static_cast<int>(std::lower_bound(list.begin(), list.end(), entry) - list.begin());
        const std::string& answer = lex_.Answer(entry);
        for (int p = 0; p < slot.length; ++p)
          letters_[static_cast<std::size_t>(cells[static_cast<std::size_t>(p)])] = Lexicon::LetterIndex(answer[static_cast<std::size_t>(p)]);
        slot.answer = k;
        MarkUsed(slot.length, k, true);
      }
  }

  // Places the preferred answers first, each into a random run of its length
  // that neither another preferred answer nor a long run kept whole crosses
  // (the run could never be cut to let the two fit).
  Snapshot Seeded(Rng& rng) const {
    Snapshot seeded;
    std::set<int> usedCells = longRunCells_;
    for (int entry : preferred_) {
      const int length = static_cast<int>(lex_.Answer(entry).size());
      std::vector<const Slot*> fits;
      for (const Slot& slot : slots_)
        if (slot.length == length &&
            std::none_of(slot.cells.begin(), slot.cells.end(), [&](int c) { return usedCells.count(c) > 0; }))
          fits.push_back(&slot);
      if (fits.empty()) continue;
      const Slot* slot = fits[static_cast<std::size_t>(rng.Below(static_cast<int>(fits.size())))];
      usedCells.insert(slot->cells.begin(), slot->cells.end());
      seeded.placed.emplace_back(slot->cells, entry);
    }
    return seeded;
  }

  // Slots that had no fitting answer at some point, most often first.
  std::vector<const Slot*> Failed() const {
    std::vector<const Slot*> failed;
    for (const Slot& slot : slots_)
      if (slot.failures > 0) failed.push_back(&slot);
    std::stable_sort(failed.begin(), failed.end(), [](const Slot* a, const Slot* b) { return a->failures > b->failures; });
    return failed;
  }

  // Synthetic answers: random letters, redrawn in any run that repeats another.
  void FillRandom(Rng& rng) {
    for (const Slot& slot : slots_)
      for (int c : slot.cells) letters_[static_cast<std::size_t>(c)] = rng.Below(Lexicon::kLetters);
    for (int round = 0; round < 1000; ++round) {
      std::set<std::string> seen;
      bool clash = false;
      for (const Slot& slot : slots_)
        if (!seen.insert(Text(slot)).second) {
          letters_[static_cast<std::size_t>(slot.cells[static_cast<std::size_t>(rng.Below(slot.length))])] =
              rng.Below(Lexicon::kLetters);
          clash = true;
        }
      if (!clash) return;
    }
  }

 private:
  std::string Text(const Slot& slot) const {
    std::string s;
    for (int c : slot.cells) s += Lexicon::LetterChar(letters_[static_cast<std::size_t>(c)]);
    return s;
  }

  // Fitting, unused answers of a slot as bits over the answers of its length.
  Lexicon::Bits Candidates(const Slot& slot) const {
    Lexicon::Bits bits = used_[static_cast<std::size_t>(slot.length)];
    for (auto& b : bits) b = ~b;
    const std::size_t count = lex_.OfLength(slot.length).size();
    if (count % 64) bits.back() &= (1ull << (count % 64)) - 1;
    for (int p = 0; p < slot.length; ++p) {
      const int l = letters_[static_cast<std::size_t>(slot.cells[static_cast<std::size_t>(p)])];
      if (l < 0) continue;
      const auto& having = lex_.Having(slot.length, p, l);
      for (std::size_t k = 0; k < bits.size(); ++k) bits[k] &= having[k];
    }
    return bits;
  }

  static int Count(const Lexicon::Bits& bits) {
    int n = 0;
    for (auto b : bits) n += std::popcount(b);
    return n;
  }

  bool Search(Rng& rng, int filled) {
    if (filled == static_cast<int>(slots_.size())) return true;
    if (++steps_ > limit_) return false;
    int best = -1, bestCount = 1 << 30;
    Lexicon::Bits bestBits;
    for (std::size_t s = 0; s < slots_.size(); ++s) {
      if (slots_[s].answer >= 0 || !InScope(slots_[s])) continue;
      Lexicon::Bits bits = Candidates(slots_[s]);
      const int n = Count(bits);
      if (n == 0) {
        ++slots_[s].failures;
        NoteDeepest(filled, slots_[s]);
        return false;
      }
      if (n < bestCount) {
        best = static_cast<int>(s);
        bestCount = n;
        bestBits = std::move(bits);
      }
    }
    std::vector<int> order;
    for (std::size_t k = 0; k < bestBits.size(); ++k)
      for (std::uint64_t b = bestBits[k]; b; b &= b - 1) order.push_back(static_cast<int>(k * 64 + std::countr_zero(b)));
    for (std::size_t k = order.size(); k > 1; --k)
      std::swap(order[k - 1], order[static_cast<std::size_t>(rng.Below(static_cast<int>(k)))]);
    Slot& slot = slots_[static_cast<std::size_t>(best)];
    const std::vector<int>& list = lex_.OfLength(slot.length);
    if (!preferred_.empty())
      std::stable_partition(order.begin(), order.end(), [&](int k) {
        return std::find(preferred_.begin(), preferred_.end(), list[static_cast<std::size_t>(k)]) != preferred_.end();
      });
    if (!avoided_.empty())
      std::stable_partition(order.begin(), order.end(), [&](int k) {
        return !std::binary_search(avoided_.begin(), avoided_.end(), list[static_cast<std::size_t>(k)]);
      });
    for (int candidate : order) {
      const std::string& answer = lex_.Answer(list[static_cast<std::size_t>(candidate)]);
      std::vector<int> set;
      for (int p = 0; p < slot.length; ++p) {
        const std::size_t c = static_cast<std::size_t>(slot.cells[static_cast<std::size_t>(p)]);
        if (letters_[c] < 0) {
          letters_[c] = Lexicon::LetterIndex(answer[static_cast<std::size_t>(p)]);
          set.push_back(static_cast<int>(c));
        }
      }
      slot.answer = candidate;
      MarkUsed(slot.length, candidate, true);
      bool ok = true;
      for (int c : set) {
        for (int other : cellSlots_[static_cast<std::size_t>(c)]) {
          Slot& o = slots_[static_cast<std::size_t>(other)];
          if (other != best && o.answer < 0 && Count(Candidates(o)) == 0) {
            ++o.failures;
            NoteDeepest(filled + 1, o);
            ok = false;
            break;
          }
        }
        if (!ok) break;
      }
      if (ok && Search(rng, filled + 1)) return true;
      MarkUsed(slot.length, candidate, false);
      slot.answer = -1;
      for (int c : set) letters_[static_cast<std::size_t>(c)] = -1;
      if (steps_ > limit_) return false;
    }
    return false;
  }

  bool InScope(const Slot& slot) const { return slot.cells[0] / width_ < rowLimit_; }

  void NoteDeepest(int filled, const Slot& stuck) {
    if (filled <= deepestFilled_) return;
    deepestFilled_ = filled;
    deepest_.placed.clear();
    for (const Slot& slot : slots_)
      if (slot.answer >= 0)
        deepest_.placed.emplace_back(slot.cells, lex_.OfLength(slot.length)[static_cast<std::size_t>(slot.answer)]);
    deepest_.stuck = stuck.cells;
  }

  void MarkUsed(int length, int k, bool on) {
    auto& word = used_[static_cast<std::size_t>(length)][static_cast<std::size_t>(k / 64)];
    if (on) word |= 1ull << (k % 64);
    else word &= ~(1ull << (k % 64));
  }

  const Lexicon& lex_;
  const std::vector<int>& preferred_;
  const std::vector<int>& avoided_;
  std::vector<Slot> slots_;
  std::vector<std::vector<int>> cellSlots_;
  std::set<int> longRunCells_;
  std::vector<int> letters_;
  std::vector<Lexicon::Bits> used_;
  long steps_ = 0, limit_ = 0;
  Snapshot deepest_;
  int deepestFilled_ = -1;
  int width_ = 1;
  int rowLimit_ = 0;
};

// `matched`, when not empty, holds the arrow byte of every cell; otherwise
// every word takes the blank before it.
void Export(const Lexicon& lexicon, const Filler& filler, int w, int h, Scanword& out,
            const std::vector<std::uint8_t>& matched = {}) {
  out.width = w;
  out.height = h;
  out.letters.assign(static_cast<std::size_t>(w * h), 0);
  out.arrows.assign(static_cast<std::size_t>(w * h), 0);
  for (int c = 0; c < w * h; ++c)
    if (filler.LetterAt(c) >= 0) out.letters[static_cast<std::size_t>(c)] = Lexicon::LetterChar(filler.LetterAt(c));
  if (!matched.empty()) {
    out.arrows = matched;
  } else {
    // Each word takes the blank before it: on its left (kind 3) or above
    // (kind 1); across words from the left edge take the blank above them,
    // down words from the top edge the blank on their left.
    for (const Slot& slot : filler.Slots()) {
      const int x = slot.cells[0] % w, y = slot.cells[0] / w;
      const int kind = slot.down ? (y > 0 ? 1 : 3) : (x > 0 ? 3 : 1);
      out.arrows[static_cast<std::size_t>(slot.cells[0])] |=
          static_cast<std::uint8_t>(slot.down ? ArrowBits(kind, 0) : ArrowBits(0, kind));
    }
  }
  out.words.clear();
  for (int c = 0; c < w * h; ++c)
    for (bool down : {false, true}) {
      const std::uint8_t arrow = out.arrows[static_cast<std::size_t>(c)];
      const int kind = down ? DownArrowKind(arrow) : AcrossArrowKind(arrow);
      if (!kind) continue;
      PlacedWord word;
      word.x = c % w;
      word.y = c / w;
      word.down = down;
      word.arrowKind = kind;
      ClueCellOf(down, kind, word.x, word.y, word.clueX, word.clueY);
      for (int cx = word.x, cy = word.y; cx < w && cy < h && out.IsLetter(cx, cy); down ? ++cy : ++cx)
        word.answer += out.Letter(cx, cy);
      word.entry = lexicon.EntryOf(word.answer);
      out.words.push_back(std::move(word));
    }
}

}  // namespace

// Rows filled at a time: the search picks its next slot only among the runs
// starting in the rows so far, so failures stay local.
constexpr int kBand = 6;

namespace {

// A grid from layouts that are filled as they stand, never cut: the fixed
// layout of the options, or layouts annealed from random blanks (around the
// fixed cells of a layout with '?' cells, else from a clue cell in the
// top-left corner) towards blanks that each serve two words. Clue cells are
// matched to the words.
bool GenerateFromWholeLayouts(const Lexicon& lexicon, const GeneratorOptions& options, Scanword& out) {
  const int w = options.width, h = options.height;
  const long cells = static_cast<long>(w) * h;
  const long steps = options.stepsPerTry > 0 ? options.stepsPerTry : 2000 * cells;
  const int longest = std::clamp(options.longestRun, 3, Lexicon::kMaxLength);
  for (int attempt = 0; attempt < std::max(1, options.layouts); ++attempt) {
    Rng rng((static_cast<std::uint64_t>(options.seed) << 24) ^ (static_cast<std::uint64_t>(attempt) * 0x2545F4914F6CDD1Dull));
    Layout layout(w, h);
    // Cells the annealing may not flip: those the fixed layout gives (all but
    // '?'), else the top-left corner, which stays a clue cell.
    std::vector<bool> frozen(static_cast<std::size_t>(cells), false);
    bool anneal = options.layout.empty();
    if (!options.layout.empty()) {
      if (static_cast<int>(options.layout.size()) != h) return false;
      for (const std::string& row : options.layout)
        if (static_cast<int>(row.size()) != w) return false;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const char cell = options.layout[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
          frozen[static_cast<std::size_t>(y * w + x)] = cell != '?';
          if (cell == '-') layout.SetOpen(x, y);
          else layout.SetBlank(x, y, cell == '#' || (cell == '?' && rng.Real() < 0.2));
          anneal = anneal || cell == '?';
        }
      if (!anneal && !StandingOf(layout, Lexicon::kMaxLength).Sound()) return false;
    } else {
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) layout.SetBlank(x, y, (x == 0 && y == 0) || rng.Real() < 0.2);
      frozen[0] = true;
    }
    if (anneal && !AnnealTwoClueLayout(layout, frozen, longest, rng, 400 * cells)) continue;
    Filler filler(lexicon, layout, options.preferred, options.avoided);
    if (lexicon.IsSynthetic()) {
      filler.FillRandom(rng);
    } else {
      filler.Restore(filler.Seeded(rng));
      if (!filler.Fill(rng, steps, h)) continue;
    }
    Export(lexicon, filler, w, h, out, ClueMatcher(layout).Arrows());
    return true;
  }
  return false;
}

bool IsPreferred(const GeneratorOptions& options, int entry) {
  return std::find(options.preferred.begin(), options.preferred.end(), entry) != options.preferred.end();
}

// One grid from the first layout (of options.layouts) that fills.
bool GenerateOnce(const Lexicon& lexicon, const GeneratorOptions& options, Scanword& out) {
  if (options.twoCluesEverywhere || (!options.layout.empty() && !options.carveLayout))
    return GenerateFromWholeLayouts(lexicon, options, out);
  const int w = options.width, h = options.height;
  const long cells = static_cast<long>(w) * h;
  const long steps = options.stepsPerTry > 0 ? options.stepsPerTry : 300 + cells;
  const int repairs = options.repairs > 0 ? options.repairs : static_cast<int>(20 + cells / 3);
  for (int attempt = 0; attempt < std::max(1, options.layouts); ++attempt) {
    Rng rng((static_cast<std::uint64_t>(options.seed) << 24) ^ (static_cast<std::uint64_t>(attempt) * 0x2545F4914F6CDD1Dull));
    Layout layout(w, h);
    // Where layouts with all the long runs fail to fill, the later ones keep
    // only the longest run, and the last quarter none.
    std::vector<int> longRuns = options.longRuns ? *options.longRuns : DefaultLongRuns(w, h, options.longestRun);
    std::sort(longRuns.begin(), longRuns.end(), std::greater<>());
    const int layouts = std::max(1, options.layouts);
    if (attempt >= layouts / 2 && longRuns.size() > 1) longRuns.resize(1);
    if (4 * attempt >= 3 * layouts) longRuns.clear();
    if (!layout.Build(options, longRuns, rng)) continue;
    if (lexicon.IsSynthetic()) {
      Filler filler(lexicon, layout, options.preferred, options.avoided);
      filler.FillRandom(rng);
      Export(lexicon, filler, w, h, out);
      return true;
    }
    // Fill band by band from the top; when stuck, cut the run that could not
    // be filled at the deepest point reached, keep the answers placed there
    // and fill on. A band that cannot be cut any more starts afresh once.
    Filler::Snapshot kept = Filler(lexicon, layout, options.preferred, options.avoided).Seeded(rng);
    bool failed = false;
    for (int bandEnd = std::min(h, kBand); !failed; bandEnd = std::min(h, bandEnd + kBand)) {
      bool done = false;
      int unsplit = 0;
      for (int repair = 0; repair <= repairs && !done; ++repair) {
        Filler filler(lexicon, layout, options.preferred, options.avoided);
        filler.Restore(kept);
        if (filler.Fill(rng, steps, bandEnd)) {
          kept = filler.Current();
          done = true;
          if (bandEnd == h) {
            // Open cells carry no clue: the words beside them take clue cells
            // by matching, which must serve them all.
            if (!options.carveLayout) {
              Export(lexicon, filler, w, h, out);
              return true;
            }
            const ClueMatcher matcher(layout);
            if (matcher.Matched() < matcher.Words()) {
              failed = true;
              break;
            }
            Export(lexicon, filler, w, h, out, matcher.Arrows());
            return true;
          }
          break;
        }
        Filler::Snapshot deepest = filler.Deepest();
        bool split = false;
        for (bool spareOk : {false, true}) {
          if ((split = layout.SplitRun(deepest.stuck, rng, spareOk))) break;
          for (const Slot* slot : filler.Failed())
            if ((split = layout.SplitRun(slot->cells, rng, spareOk))) break;
          if (split) break;
        }
        // Fill on from the deepest point without the answers near the stuck
        // run; the more often nothing could be cut, the wider that clearing.
        unsplit = split ? 0 : unsplit + 1;
        if (unsplit > 12) break;
        const int radius = 1 + 2 * unsplit;
        // Preferred answers stay while their run does; beside long runs that
        // are never cut they may be what blocks the fill, so there they go
        // too once nothing could be cut several times over.
        const bool keepPreferred = unsplit <= 3 || !layout.HasLongRuns();
        std::erase_if(deepest.placed, [&](const auto& placed) {
          if (keepPreferred && IsPreferred(options, placed.second)) return false;
          return std::any_of(placed.first.begin(), placed.first.end(), [&](int c) {
            return std::any_of(deepest.stuck.begin(), deepest.stuck.end(), [&](int t) {
              return std::abs(c % w - t % w) <= radius && std::abs(c / w - t / w) <= radius;
            });
          });
        });
        kept = std::move(deepest);
      }
      if (!done) failed = true;
    }
  }
  return false;
}

int ThreeLetterWords(const Scanword& s) {
  return static_cast<int>(std::count_if(s.words.begin(), s.words.end(), [](const PlacedWord& w) { return w.answer.size() == 3; }));
}

int LongestWord(const Scanword& s) {
  int longest = 0;
  for (const PlacedWord& w : s.words) longest = std::max(longest, static_cast<int>(w.answer.size()));
  return longest;
}

int LongWords(const Scanword& s) {
  return static_cast<int>(std::count_if(s.words.begin(), s.words.end(), [](const PlacedWord& w) { return w.answer.size() >= 9; }));
}

int PreferredWords(const Scanword& s, const GeneratorOptions& options) {
  return static_cast<int>(
      std::count_if(s.words.begin(), s.words.end(), [&](const PlacedWord& w) { return IsPreferred(options, w.entry); }));
}

// Lower is better: clue cells, spare cells four times, three-letter words
// five times, the longest word and each word of nine letters or more in its
// favour, each preferred answer placed much better (as much as eight
// three-letter words), letters crossed by only one word a little; where two
// clues a cell are the aim, each cell with one weighs most.
double Score(const Scanword& s, const GeneratorOptions& options) {
  const bool twoClues = options.twoCluesEverywhere;
  std::vector<int> cover(s.letters.size(), 0);
  for (const PlacedWord& w : s.words)
    for (int k = 0; k < static_cast<int>(w.answer.size()); ++k)
      ++cover[static_cast<std::size_t>((w.y + (w.down ? k : 0)) * s.width + w.x + (w.down ? 0 : k))];
  const int threeLetter = ThreeLetterWords(s), words = static_cast<int>(s.words.size());
  const int spare = options.spareCells ? options.spareCells(s) : s.SpareBlankCount();
  double score = s.BlankCount() + 4.0 * spare + 5.0 * threeLetter;
  // Past a quarter of three-letter words or a twentieth of spare cells a grid
  // no longer reads like a magazine's: a candidate within those wins (each
  // three-letter word past the quarter costs 400, each spare cell past the
  // twentieth 20).
  score += 100.0 * std::max(0, 4 * threeLetter - words) + std::max(0, 20 * spare - s.width * s.height);
  score -= 2.0 * LongWords(s) + 3.0 * LongestWord(s);
  score -= 40.0 * PreferredWords(s, options);
  for (int c : cover) score += c == 1 ? 0.3 : 0.0;
  if (twoClues) {
    std::vector<int> load(s.letters.size(), 0);
    for (const PlacedWord& w : s.words) ++load[static_cast<std::size_t>(w.clueY * s.width + w.clueX)];
    score += 10.0 * static_cast<double>(std::count(load.begin(), load.end(), 1));
  }
  return score;
}

// What lengthening lowers: three-letter words and spare cells; words of nine
// letters or more count in its favour.
int LengthCost(const Scanword& s, const GeneratorOptions& options) {
  const int spare = options.spareCells ? options.spareCells(s) : s.SpareBlankCount();
  return 5 * ThreeLetterWords(s) + 4 * spare - 2 * LongWords(s);
}

// The layout of a filled grid: its letter cells open, every other cell blank.
Layout LayoutOf(const Scanword& grid) {
  Layout layout(grid.width, grid.height);
  for (int y = 0; y < grid.height; ++y)
    for (int x = 0; x < grid.width; ++x) layout.SetBlank(x, y, !grid.IsLetter(x, y));
  return layout;
}

// The search steps a fill of part of a grid of `cells` cells may take.
long RefillSteps(long cells) { return 1000 + 4 * cells; }

// Lengthens words of a filled grid: one blank at a time (at an end of a
// three-letter word, or a spare one) becomes a letter cell where the runs stay
// sound and every word keeps a clue cell; at the end of a three-letter word
// the blank may instead move one cell on, into the word beyond, which then
// gives a letter. The answers near it are filled afresh and the rest kept. A
// change stands when the fill succeeds, lowers the length cost and keeps the
// longest word as long and the words of nine letters or more as many.
void LengthenWords(const Lexicon& lexicon, const GeneratorOptions& options, Rng& rng, Scanword& grid) {
  const int w = grid.width, h = grid.height;
  const long cells = static_cast<long>(w) * h;
  const long steps = RefillSteps(cells);
  Layout layout = LayoutOf(grid);
  const long tries = options.lengthenTries >= 0 ? options.lengthenTries : 2 * cells;
  int cost = LengthCost(grid, options);
  for (long attempt = 0; attempt < tries; ++attempt) {
    // Targets: the cells just before and after every three-letter word, the
    // spare blanks, and blanks that would join two words into a long one.
    // With each the letter cell a moved blank would take, or -1.
    std::vector<int> targets, shifts;
    for (const PlacedWord& word : grid.words) {
      if (word.answer.size() != 3 || IsPreferred(options, word.entry)) continue;
      const int dx = !word.down, dy = word.down;
      for (const int k : {-1, 3}) {
        const int tx = word.x + k * dx, ty = word.y + k * dy, sx = tx + (k < 0 ? -dx : dx), sy = ty + (k < 0 ? -dy : dy);
        if (!layout.Blank(tx, ty)) continue;
        targets.push_back(ty * w + tx);
        shifts.push_back(layout.Letter(sx, sy) ? sy * w + sx : -1);
      }
    }
    // Blanks between two words in a line: joined, they make one long word.
    for (int y = 1; y < h - 1; ++y)
      for (int x = 1; x < w - 1; ++x)
        if (layout.Blank(x, y) && ((layout.Letter(x - 1, y) && layout.Letter(x + 1, y) && layout.RunThrough(x - 1, y, false) +
                                                                                              layout.RunThrough(x + 1, y, false) >= 7) ||
                                   (layout.Letter(x, y - 1) && layout.Letter(x, y + 1) && layout.RunThrough(x, y - 1, true) +
                                                                                              layout.RunThrough(x, y + 1, true) >= 7)))
          targets.push_back(y * w + x);
    {
      std::vector<bool> used(static_cast<std::size_t>(cells), false);
      for (const PlacedWord& word : grid.words) used[static_cast<std::size_t>(word.clueY * w + word.clueX)] = true;
      // Spare blanks count three times: each is a cell a picture must fill.
      for (int c = 0; c < cells; ++c)
        if (!grid.letters[static_cast<std::size_t>(c)] && !used[static_cast<std::size_t>(c)]) targets.insert(targets.end(), 3, c);
    }
    if (targets.empty()) return;
    shifts.resize(targets.size(), -1);
    const std::size_t pick = static_cast<std::size_t>(rng.Below(static_cast<int>(targets.size())));
    const int target = targets[pick], tx = target % w, ty = target / w;
    const int shift = shifts[pick] >= 0 && rng.Below(2) == 0 ? shifts[pick] : -1;
    const auto keptByLayout = [&](int x, int y) {
      return !options.layout.empty() && options.layout[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] != '?';
    };
    if (keptByLayout(tx, ty) || (shift >= 0 && keptByLayout(shift % w, shift / w))) continue;
    const auto undo = [&] {
      layout.SetBlank(tx, ty, true);
      if (shift >= 0) layout.SetBlank(shift % w, shift / w, false);
    };
    layout.SetBlank(tx, ty, false);
    if (shift >= 0) layout.SetBlank(shift % w, shift / w, true);
    const ClueMatcher matcher(layout);
    if (!layout.Valid() || matcher.Matched() < matcher.Words()) {
      undo();
      continue;
    }
    Filler filler(lexicon, layout, options.preferred, options.avoided);
    Filler::Snapshot kept;
    const int radius = 2 + rng.Below(3);
    for (const PlacedWord& word : grid.words) {
      std::vector<int> wordCells;
      bool near = false;
      for (int k = 0; k < static_cast<int>(word.answer.size()); ++k) {
        const int cx = word.x + (word.down ? 0 : k), cy = word.y + (word.down ? k : 0);
        wordCells.push_back(cy * w + cx);
        near = near || (std::abs(cx - tx) <= radius && std::abs(cy - ty) <= radius);
      }
      // Preferred answers (picture clues) and long words stay where they are.
      if (!near || IsPreferred(options, word.entry) || word.answer.size() >= 9)
        kept.placed.emplace_back(std::move(wordCells), word.entry);
    }
    filler.Restore(kept);
    Scanword next;
    if (filler.Fill(rng, steps, h)) Export(lexicon, filler, w, h, next, matcher.Arrows());
    const int nextCost = next.words.empty() ? cost : LengthCost(next, options);
    if (nextCost < cost && LongestWord(next) >= LongestWord(grid) && LongWords(next) >= LongWords(grid)) {
      grid = std::move(next);
      cost = nextCost;
    } else {
      undo();
    }
  }
}

// The cells of a placed word, first letter first.
std::vector<int> CellsOf(const PlacedWord& word, int width) {
  std::vector<int> cells;
  for (int k = 0; k < static_cast<int>(word.answer.size()); ++k)
    cells.push_back((word.y + (word.down ? k : 0)) * width + word.x + (word.down ? 0 : k));
  return cells;
}

// Puts the preferred answers the fill left out into the grid as it stands:
// for each, a word of its length (one whose clue cell serves it alone first,
// so that a picture clue gets a whole cell) gives way to it, the words
// crossing it that do not agree with its letters and those near it are
// filled afresh, the rest kept. The layout does not change, so the word
// lengths stay; a try stands when the fill succeeds.
void PlacePreferredAnswers(const Lexicon& lexicon, const GeneratorOptions& options, Rng& rng, Scanword& grid) {
  const int w = grid.width, h = grid.height;
  const long cells = static_cast<long>(w) * h;
  const long steps = RefillSteps(cells);
  Layout layout = LayoutOf(grid);
  for (const int entry : options.preferred) {
    const std::string& answer = lexicon.Answer(entry);
    if (std::any_of(grid.words.begin(), grid.words.end(), [&](const PlacedWord& word) { return word.entry == entry; }))
      continue;
    std::vector<int> load(static_cast<std::size_t>(cells), 0);
    for (const PlacedWord& word : grid.words) ++load[static_cast<std::size_t>(word.clueY * w + word.clueX)];
    std::vector<std::pair<double, std::size_t>> order;
    for (std::size_t k = 0; k < grid.words.size(); ++k) {
      const PlacedWord& word = grid.words[k];
      if (word.answer.size() != answer.size() || IsPreferred(options, word.entry)) continue;
      order.emplace_back((load[static_cast<std::size_t>(word.clueY * w + word.clueX)] > 1 ? 1.0 : 0.0) + 0.5 * rng.Real(), k);
    }
    std::sort(order.begin(), order.end());
    bool placed = false;
    // Round 0 refills a small neighbourhood of the run, round 1 a wider one.
    for (int round = 0; round < 2 && !placed; ++round) {
      for (const auto& [rank, k] : order) {
        const std::vector<int> target = CellsOf(grid.words[k], w);
        std::vector<int> letterAt(static_cast<std::size_t>(cells), -1);
        for (std::size_t p = 0; p < target.size(); ++p) letterAt[static_cast<std::size_t>(target[p])] = static_cast<unsigned char>(answer[p]);
        const int radius = 2 + 2 * round + rng.Below(2);
        Filler::Snapshot kept;
        kept.placed.emplace_back(target, entry);
        bool blocked = false;
        for (std::size_t other = 0; other < grid.words.size() && !blocked; ++other) {
          if (other == k) continue;
          const PlacedWord& word = grid.words[other];
          const std::vector<int> wordCells = CellsOf(word, w);
          bool agrees = true, near = false;
          for (std::size_t p = 0; p < wordCells.size(); ++p) {
            const int c = wordCells[p], mine = letterAt[static_cast<std::size_t>(c)];
            if (mine >= 0 && mine != static_cast<unsigned char>(word.answer[p])) agrees = false;
            near = near || std::any_of(target.begin(), target.end(), [&](int t) {
                     return std::abs(c % w - t % w) <= radius && std::abs(c / w - t / w) <= radius;
                   });
          }
          // Other preferred answers and long words stay; one that disagrees
          // rules the run out.
          if (IsPreferred(options, word.entry) || word.answer.size() >= 9) {
            if (!agrees) blocked = true;
            else kept.placed.emplace_back(wordCells, word.entry);
          } else if (agrees && !near) {
            kept.placed.emplace_back(wordCells, word.entry);
          }
        }
        if (blocked) continue;
        Filler filler(lexicon, layout, options.preferred, options.avoided);
        filler.Restore(kept);
        if (!filler.Fill(rng, steps, h)) continue;
        Scanword next;
        Export(lexicon, filler, w, h, next, grid.arrows);
        grid = std::move(next);
        placed = true;
        break;
      }
    }
  }
}

}  // namespace

bool GenerateScanword(const Lexicon& lexicon, const GeneratorOptions& options, Scanword& out) {
  if (options.width < 4 || options.height < 4 || options.width > 200 || options.height > 200) return false;
  const int candidates = lexicon.IsSynthetic() ? 1 : std::max(1, options.candidates);
  bool found = false;
  double best = 0;
  for (int k = 0; k < candidates; ++k) {
    if (options.progress && !options.progress(k, candidates)) return false;
    GeneratorOptions one = options;
    one.seed = options.seed * 7919u + static_cast<std::uint32_t>(k);
    Scanword grid;
    if (!GenerateOnce(lexicon, one, grid)) continue;
    if (!lexicon.IsSynthetic() && !options.twoCluesEverywhere && (options.layout.empty() || options.carveLayout)) {
      Rng rng(static_cast<std::uint64_t>(one.seed) * 0x9E3779B97F4A7C15ull + 17);
      LengthenWords(lexicon, options, rng, grid);
      PlacePreferredAnswers(lexicon, options, rng, grid);
    }
    const double score = Score(grid, options);
    if (!found || score < best) {
      out = std::move(grid);
      best = score;
      found = true;
    }
  }
  if (options.progress && !options.progress(candidates, candidates)) return false;
  return found;
}

// ---------------------------------------------------------------------------
// Checking

std::vector<std::string> CheckScanword(const Scanword& grid, const Lexicon& lexicon) {
  std::vector<std::string> problems;
  const int w = grid.width, h = grid.height;
  auto at = [&](int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ") "; };
  auto letter = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && grid.IsLetter(x, y); };
  std::vector<int> clueLoad(static_cast<std::size_t>(w * h), 0);
  std::set<std::string> answers;
  std::vector<bool> covered(static_cast<std::size_t>(w * h), false);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (bool down : {false, true}) {
        if (!letter(x, y)) continue;
        const int px = down ? x : x - 1, py = down ? y - 1 : y;
        const int nx = down ? x : x + 1, ny = down ? y + 1 : y;
        const int kind = down ? DownArrowKind(grid.Arrow(x, y)) : AcrossArrowKind(grid.Arrow(x, y));
        const bool starts = !letter(px, py) && letter(nx, ny);
        if (!starts) {
          if (kind) problems.push_back(at(x, y) + "arrow into a cell that starts no word");
          continue;
        }
        std::string text;
        for (int cx = x, cy = y; letter(cx, cy); down ? ++cy : ++cx) {
          text += grid.Letter(cx, cy);
          covered[static_cast<std::size_t>(cy * w + cx)] = true;
        }
        const std::string where = at(x, y) + Cp1251ToUtf8(text) + ": ";
        if (!lexicon.IsAnswer(text)) problems.push_back(where + "not an answer of the list");
        if (!answers.insert(text).second) problems.push_back(where + "answer used twice");
        if (kind == 0) {
          problems.push_back(where + "no arrow");
          continue;
        }
        int cx, cy;
        ClueCellOf(down, kind, x, y, cx, cy);
        if (cx < 0 || cy < 0 || cx >= w || cy >= h || grid.IsLetter(cx, cy)) {
          problems.push_back(where + "arrow from outside the grid or from a letter");
          continue;
        }
        if (++clueLoad[static_cast<std::size_t>(cy * w + cx)] == 3)
          problems.push_back(at(cx, cy) + "clue cell with more than two words");
      }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (grid.IsLetter(x, y) && !covered[static_cast<std::size_t>(y * w + x)])
        problems.push_back(at(x, y) + "letter in no word");
  return problems;
}

}  // namespace wf::gen
