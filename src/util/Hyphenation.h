#pragma once
// Mechanical Russian syllable hyphenation: "~" marks the places where a
// Windows-1251 word may be broken across lines.

#include <string>
#include <string_view>

namespace wf {

// `word` is a Windows-1251 word; an empty word gives an empty result.
std::string HyphenateWord(std::string_view word);
// Hyphenates every run of the letters "А".."я" (codes 192..255); any other
// character, "Ё"/"ё" and "~" included, ends a word and is copied unchanged.
std::string HyphenateText(std::string_view text);

}  // namespace wf
