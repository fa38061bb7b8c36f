#pragma once
// Whether a clue shares its answer's root, as a solver would see it: the word
// itself, an inflected or prefixed form, or a relative by a common suffix
// (слоненок and «Детеныш слона», клей and «Склеивает»). Texts are
// Windows-1251 bytes, like every text of the model.

#include <string>
#include <string_view>
#include <vector>

namespace wf::gen {

// Lower case with "ё" as "е", so words compare as a solver reads them.
std::string FoldCase(std::string_view text);
// The words (runs of letters) of `text`, each through FoldCase.
std::vector<std::string> FoldedWords(std::string_view text);

// True when some word of `clue` begins with the answer (all of it up to four
// letters, else all but its last two) or, of four letters or more, shares a
// stem with `answer`; a short list of words that begin with a short answer
// by chance (часть for час) is let through. For the stems both are folded
// (case, "ё" as "е", "й" as "и"), then each word is cut to its stems: the word
// with a leading prefix (по-, при-, о-, с-, ...) or not, less one inflectional
// ending, less then one suffix (-енок, -ник, -ость, -к, ...), a final "ч", "ж",
// "ш" or "щ" of the stem also read as the consonant it alternates with (кошка,
// кот; ручной, рука), a fleeting "о" or "е" before its last consonant also
// dropped (котел, котла), a root's other form from a short table also tried
// (врата, ворота; расти, рост). The roots of a compound joined by "о" or "е"
// (самолет: сам, лет; пароход: пар, ход) are matched against the other
// side's whole words. Two stems match when equal (3 letters or more), when a
// short table names them as one root (паук, паутина), or when the shorter, of
// 4 letters or more, begins the longer as a form of it would: a beginning that
// ends in a vowel only before a vowel or "й" (колея, колеи; not колесо), as
// for the answer's beginning above.
bool ClueSharesRoot(std::string_view answer, std::string_view clue);

}  // namespace wf::gen
