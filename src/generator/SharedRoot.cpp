#include "generator/SharedRoot.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "util/Cp1251.h"
#include "util/Global.h"

namespace wf::gen {

namespace {

// Cp1251 forms of space-separated UTF-8 words, longest first, so that the
// longest ending that fits is the one cut.
std::vector<std::string> WordsLongestFirst(const char* utf8) {
  std::vector<std::string> words;
  const std::string all = Cp1251(utf8);
  for (std::size_t i = 0; i < all.size();) {
    const std::size_t j = std::min(all.find(' ', i), all.size());
    if (j > i) words.push_back(all.substr(i, j - i));
    i = j + 1;
  }
  std::stable_sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  return words;
}

const std::vector<std::string>& Endings() {
  static const auto list = WordsLongestFirst(
      "ами ями ого его ому ему ыми ими ых их ым им ои еи ии ыи ая яя ое ее ые ие ую юю ов ев ам ям ах ях ом ем ью ия ья ье "
      "ает яет ует ет ит ат ят ут ют ать ять ить еть уть ешь ишь ся сь а я о е ы и у ю ь");
  return list;
}

const std::vector<std::string>& Suffixes() {
  static const auto list = WordsLongestFirst(
      "очк ечк ушк юшк ичк еньк оньк ишк к енок онок ята ата ушка юшка ышко ишко очка ечка ичка ник чик щик ист ство ость ение ание ние тель ица ец "
      "ок ек ик ка ов ев ин ян ан ен ск овик иц ун н б ств");
  return list;
}

const std::vector<std::string>& Prefixes() {
  static const auto list = WordsLongestFirst(
      "без бес в во вз вс вы до за из ис на над о об обо от ото па пере по под пра пре пред при про раз рас с со у");
  return list;
}

// A consonant a stem may end in after a suffix is cut, and those it stands for
// in the plain word (волчонок, волк; медвежонок, медведь).
const std::vector<std::pair<std::string, std::vector<std::string>>>& Alternations() {
  static const std::vector<std::pair<std::string, std::vector<std::string>>> list = {
      {Cp1251("ч"), {Cp1251("к"), Cp1251("ц"), Cp1251("т")}},
      {Cp1251("ж"), {Cp1251("г"), Cp1251("д"), Cp1251("з")}},
      {Cp1251("ш"), {Cp1251("х"), Cp1251("с"), Cp1251("т")}},
      {Cp1251("щ"), {Cp1251("ск"), Cp1251("ст")}},
  };
  return list;
}

// Two forms of the beginning of one root: the Church Slavonic one and the
// Russian one with its extra vowel (врата, ворота), and a vowel that changes
// within the root (растение, рост).
const std::vector<std::pair<std::string, std::string>>& RootForms() {
  static const std::vector<std::pair<std::string, std::string>> list = [] {
    static constexpr std::pair<const char*, const char*> kForms[] = {
        {"врат", "ворот"}, {"град", "город"}, {"злат", "золот"}, {"млад", "молод"}, {"брег", "берег"},
        {"хлад", "холод"}, {"влас", "волос"}, {"страж", "сторож"}, {"древ", "дерев"}, {"вран", "ворон"},
        {"раст", "рост"},
    };
    std::vector<std::pair<std::string, std::string>> p;
    for (const auto& [a, b] : kForms) p.emplace_back(Cp1251(a), Cp1251(b));
    return p;
  }();
  return list;
}

// Stems of one root that no rule here relates (паук and паутина).
bool KinStems(const std::string& a, const std::string& b) {
  static const std::vector<std::pair<std::string, std::string>> pairs = [] {
    static constexpr std::pair<const char*, const char*> kKin[] = {{"паук", "паут"}};
    std::vector<std::pair<std::string, std::string>> p;
    for (const auto& [x, y] : kKin) p.emplace_back(Cp1251(x), Cp1251(y));
    return p;
  }();
  return std::any_of(pairs.begin(), pairs.end(), [&](const auto& p) {
    return (p.first == a && p.second == b) || (p.first == b && p.second == a);
  });
}

bool IsVowel(char c) {
  static const std::string vowels = Cp1251("аеиоуыэюяё");
  return vowels.find(c) != std::string::npos;
}

// True when `word` begins with `stem` and goes on as a form of it could: a
// stem that ends in a vowel (колея, коле-) takes only a vowel or "й" next
// (колеи, колеей), so колесо does not count as one of its forms.
bool BeginsAsForm(const std::string& word, const std::string& stem) {
  if (!word.starts_with(stem)) return false;
  // "и" ending a stem may be "й" read as "и" (клей, клеи-): it takes anything.
  if (word.size() == stem.size() || stem.empty() || !IsVowel(stem.back()) || stem.back() == Cp1251("и")[0]) return true;
  const char next = word[stem.size()];
  return IsVowel(next) || next == Cp1251("й")[0];
}

// Short answers and the beginnings of clue words that start with them by
// chance, not by root (час and часть, лес and лестница): fair in a clue.
bool FairByChance(const std::string& answer, const std::string& word) {
  static const std::vector<std::pair<std::string, std::string>> pairs = [] {
    static constexpr std::pair<const char*, const char*> kFair[] = {
        {"час", "част"},   {"лес", "лестн"},  {"пар", "парус"}, {"рак", "ракет"},
        {"кот", "котел"},  {"сон", "сонат"},  {"сом", "сомн"},  {"верх", "совершен"},
    };
    std::vector<std::pair<std::string, std::string>> p;
    for (const auto& [a, w] : kFair) p.emplace_back(Cp1251(a), Cp1251(w));
    return p;
  }();
  return std::any_of(pairs.begin(), pairs.end(),
                     [&](const auto& p) { return p.first == answer && word.starts_with(p.second); });
}

// FoldCase, and "й" read as "и", as endings are listed.
std::string FoldForStems(std::string_view s) {
  std::string out = FoldCase(s);
  const char shortI = Cp1251("й")[0], i = Cp1251("и")[0];
  std::replace(out.begin(), out.end(), shortI, i);
  return out;
}

// The first entry of `list` that `word` ends in with at least three letters
// before it, cut off; empty when none.
std::string CutEnding(const std::string& word, const std::vector<std::string>& list) {
  for (const std::string& e : list)
    if (word.size() >= e.size() + 3 && word.ends_with(e)) return word.substr(0, word.size() - e.size());
  return {};
}

bool IsConsonant(char c) {
  static const std::string consonants = Cp1251("бвгджзклмнпрстфхцчшщ");
  return consonants.find(c) != std::string::npos;
}

// The roots of a compound joined by "о" or "е" (самолет: сам, лет; бронепоезд:
// брон, поезд), each of three letters or more, the second beginning with a
// consonant.
std::vector<std::string> CompoundParts(const std::string& word) {
  std::vector<std::string> parts;
  const char o = Cp1251("о")[0], e = Cp1251("е")[0];
  for (std::size_t i = 3; i + 4 <= word.size(); ++i) {
    if ((word[i] != o && word[i] != e) || !IsConsonant(word[i - 1]) || !IsConsonant(word[i + 1])) continue;
    parts.push_back(word.substr(0, i));
    parts.push_back(word.substr(i + 1));
  }
  return parts;
}

// A stem with its fleeting vowel dropped, as in the other forms of the word
// (котел, котла; огонь, огня), or an "е" after a single consonant standing
// as "ь" (лед, льда; лев, льва); empty when it has none.
std::string WithoutFleetingVowel(const std::string& stem) {
  const char o = Cp1251("о")[0], e = Cp1251("е")[0];
  const std::size_t n = stem.size();
  if (n < 3 || (stem[n - 2] != o && stem[n - 2] != e) || !IsConsonant(stem[n - 1]) || !IsConsonant(stem[n - 3]))
    return {};
  if (n == 3) return stem[1] == e ? stem.substr(0, 1) + Cp1251("ь") + stem.back() : std::string();
  return stem.substr(0, n - 2) + stem.back();
}

std::set<std::string> Stems(const std::string& word) {
  std::vector<std::string> bases{word};
  for (const std::string& p : Prefixes())
    if (word.size() >= p.size() + 4 && word.starts_with(p)) bases.push_back(word.substr(p.size()));
  std::set<std::string> stems;
  for (const std::string& base : bases) {
    stems.insert(base);
    std::string plain = CutEnding(base, Endings());
    if (plain.empty()) plain = base;
    stems.insert(plain);
    std::vector<std::string> cut{plain};
    const std::string root = CutEnding(plain, Suffixes());
    if (!root.empty()) {
      stems.insert(root);
      cut.push_back(root);
    }
    for (std::size_t i = 0, n = cut.size(); i < n; ++i)
      if (const std::string tight = WithoutFleetingVowel(cut[i]); tight.size() >= 3) {
        stems.insert(tight);
        cut.push_back(tight);
      }
    // собачий and собака, медвежонок and медведь.
    for (const std::string& stem : cut)
      for (const auto& [from, tos] : Alternations())
        if (stem.ends_with(from))
          for (const std::string& to : tos) stems.insert(stem.substr(0, stem.size() - from.size()) + to);
  }
  // вратарь and ворота, расти and рост: the other form of a root's beginning.
  for (const std::string& stem : std::set<std::string>(stems))
    for (const auto& [a, b] : RootForms()) {
      if (stem.starts_with(a)) stems.insert(b + stem.substr(a.size()));
      if (stem.starts_with(b)) stems.insert(a + stem.substr(b.size()));
    }
  return stems;
}

// The stems of the roots of a compound (CompoundParts).
std::set<std::string> PartStems(const std::string& word) {
  std::set<std::string> stems;
  for (const std::string& part : CompoundParts(word)) stems.merge(Stems(part));
  return stems;
}

bool StemsMatch(const std::set<std::string>& a, const std::set<std::string>& b) {
  for (const std::string& x : a)
    for (const std::string& y : b) {
      if ((x.size() >= 3 && x == y) || KinStems(x, y)) return true;
      const std::string& shorter = x.size() <= y.size() ? x : y;
      const std::string& longer = x.size() <= y.size() ? y : x;
      if (shorter.size() >= 4 && BeginsAsForm(longer, shorter)) return true;
    }
  return false;
}

}  // namespace

std::string FoldCase(std::string_view text) {
  std::string out = RusLowerCase(text);
  std::replace(out.begin(), out.end(), Cp1251("ё")[0], Cp1251("е")[0]);
  return out;
}

std::vector<std::string> FoldedWords(std::string_view text) {
  const auto isLetter = [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0xC0 || u == 0xA8 || u == 0xB8 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  };
  const std::string folded = FoldCase(text);
  std::vector<std::string> words;
  for (std::size_t i = 0; i < folded.size();) {
    if (!isLetter(folded[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < folded.size() && isLetter(folded[j])) ++j;
    words.push_back(folded.substr(i, j - i));
    i = j;
  }
  return words;
}

bool ClueSharesRoot(std::string_view answer, std::string_view clue) {
  const std::string folded = FoldCase(answer);
  const std::string head = folded.size() <= 4 ? folded : folded.substr(0, std::max<std::size_t>(4, folded.size() - 2));
  const std::set<std::string> answerStems = Stems(FoldForStems(answer));
  const std::set<std::string> answerParts = PartStems(FoldForStems(answer));
  for (const std::string& word : FoldedWords(clue)) {
    if (FairByChance(folded, word)) continue;
    if (BeginsAsForm(word, head)) return true;
    // Words of three letters (под, для, без) are too short to carry a root.
    if (word.size() <= 3) continue;
    // A root of a compound is matched against whole words only: two
    // compounds may share a part that is a mere suffix (смелость, храбрость).
    const std::set<std::string> wordStems = Stems(FoldForStems(word));
    if (StemsMatch(answerStems, wordStems) || StemsMatch(answerParts, wordStems) ||
        StemsMatch(answerStems, PartStems(FoldForStems(word))))
      return true;
  }
  return false;
}

}  // namespace wf::gen
