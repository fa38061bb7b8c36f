/*
 * Finds the places where a Russian word may be broken by walking it once and sorting its letters
 * into vowels, consonants and signs. HyphenateText gathers runs of letters and hands each to
 * HyphenateWord, which copies the letters in order and only inserts "~". A break falls before a
 * vowel or before the last consonant leading into one: "весна" gives "вес~на".
 */
#include "util/Hyphenation.h"

#include "util/Cp1251.h"

namespace wf {
namespace {

struct LetterClasses {
  std::string vowels = Cp1251("ЁёАЕИОУЫЭЮЯаеиоуыэюя");
  std::string consonants = Cp1251("БВГДЖЗЙКЛМНПРСТФХЦЧШЩбвгджзйклмнпрстфхцчшщ");
  std::string signs = Cp1251("ЪЬъь");
};

const LetterClasses& Classes() {
  static const LetterClasses classes;
  return classes;
}

bool IsVowel(char c) { return Classes().vowels.find(c) != std::string::npos; }
bool IsConsonant(char c) { return Classes().consonants.find(c) != std::string::npos; }
bool IsSign(char c) { return Classes().signs.find(c) != std::string::npos; }

}  // namespace

std::string HyphenateWord(std::string_view word) {
  const std::size_t n = word.size();
  std::string out;
  if (n == 0) return out;
  auto at = [word](std::size_t pos) { return word[pos - 1]; };  // 1-based, as the rules are stated
  std::size_t i = 1;
  bool seen = false;
  // The first syllable only sets `seen`, so an opening vowel is not cut off: "яма" stays whole.
  auto breakBefore = [&] {
    if (seen && out.size() > 1)
      out += '~';
    else
      seen = true;
  };
  for (;;) {
    // A vowel that follows a finished syllable starts its own: "маяк" gives "ма~як".
    if (IsVowel(at(i)) && !out.empty()) {
      out += '~';
      seen = true;
    }
    while (i < n && IsConsonant(at(i + 1))) out += at(i++);
    // From here on at(i + 1) is read, so the last letter has to leave the loop first.
    if (i == n) break;
    const char c = at(i + 1);
    if (IsVowel(c)) {
      breakBefore();
      out += at(i);
      out += at(i + 1);
      i += 2;
    } else if (IsSign(c) && i + 1 == n) {
      out += at(i);
      out += at(i + 1);
      i += 2;
    } else if (IsSign(c) && IsVowel(at(i + 2))) {
      // The branch above took a sign that ends the word, so at(i + 2) exists here. "семья" gives
      // "се~мья".
      breakBefore();
      out += at(i);
      out += at(i + 1);
      out += at(i + 2);
      i += 3;
    } else if (IsSign(c)) {
      out += at(i);
      out += at(i + 1);
      i += 2;
    } else {
      out += at(i);
      i += 1;
    }
    if (i >= n) break;
  }
  // i equals n when the last letter is still to be copied, and n + 1 when the last step already
  // took it.
  if (i == n) out += at(n);
  return out;
}

std::string HyphenateText(std::string_view text) {
  std::string out, word;
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 192) {
      word += c;
      continue;
    }
    if (!word.empty()) out += HyphenateWord(word);
    word.clear();
    out += c;
  }
  if (!word.empty()) out += HyphenateWord(word);
  return out;
}

}  // namespace wf
