/*
 * Turns UTF-8 word-list text into entries holding Windows-1251 answers and clues, then chooses
 * among those entries and checks them. Parsing is lenient: a malformed line still becomes an
 * entry, and CheckWordList later reports it by its line number. One byte stands for one letter
 * after the conversion, so the checks can use size() as a letter count. Entries are referred to by
 * their index in the parsed vector, so its order must stay as read.
 */
#include "WordList.h"

#include <map>
#include <set>

#include "generator/SharedRoot.h"
#include "util/Cp1251.h"
#include "util/Global.h"

namespace wf::gen {

namespace {

// Dropping '\r' as well lets files with CRLF line ends parse like those with LF, since lines are
// split at '\n' alone.
std::string Trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return std::string(s.substr(b, e - b));
}

}  // namespace

// Lower case only and without "ё": an answer with a capital or "ё" is reported by CheckWordList.
const std::string& AnswerAlphabet() {
  static const std::string alphabet = Cp1251("абвгдежзийклмнопрстуфхчцшщъыьэюя");
  return alphabet;
}

std::vector<WordEntry> ParseWordList(std::string_view utf8Text) {
  std::vector<WordEntry> words;
  int lineNo = 0;
  std::size_t pos = 0;
  while (pos < utf8Text.size()) {
    std::size_t end = utf8Text.find('\n', pos);
    if (end == std::string_view::npos) end = utf8Text.size();
    const std::string line = Trim(utf8Text.substr(pos, end - pos));
    pos = end + 1;
    // Counted before blank and '#' lines are skipped, so reported numbers match the file.
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    const std::size_t bar = line.find('|');
    WordEntry entry;
    entry.answer = Utf8ToCp1251(Trim(line.substr(0, bar)));
    if (bar != std::string::npos) {
      std::string_view rest = std::string_view(line).substr(bar + 1);
      // With one bar the rest is the clue; with two, as in "word|2|clue", the middle field is the
      // difficulty. Further bars stay in the clue.
      if (const std::size_t second = rest.find('|'); second != std::string_view::npos) {
        const std::string field = Trim(rest.substr(0, second));
        // Anything but a single digit 1 to 3, even an empty field, becomes -1, which stays
        // distinct from a line without the field.
        entry.difficulty = field.size() == 1 && field[0] >= '1' && field[0] <= '3' ? field[0] - '0' : -1;
        rest = rest.substr(second + 1);
      }
      entry.clue = Utf8ToCp1251(Trim(rest));
    }
    entry.line = lineNo;
    words.push_back(std::move(entry));
  }
  return words;
}

bool ReadWordList(const std::string& path, std::vector<WordEntry>& out, Errors& errors) {
  std::string text;
  // On a failed read `out` keeps its old contents.
  if (!ReadFileToString(path, text, errors)) return false;
  out = ParseWordList(text);
  return true;
}

int ChooseClueLine(const std::vector<WordEntry>& words, std::string_view answer, int difficulty, unsigned salt) {
  // Rank: 0 the difficulty asked for, then easier ones nearest first, then harder.
  auto rank = [difficulty](int d) {
    // A missing or invalid difficulty ranks as 2.
    if (d <= 0) d = 2;
    // Asked for 2, a line of 2 ranks 0, a line of 1 ranks 1 and a line of 3 ranks kHardest + 1,
    // behind every easier one.
    return d == difficulty ? 0 : d < difficulty ? difficulty - d : kHardest + d - difficulty;
  };
  std::vector<int> best;
  int bestRank = 1 << 20;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i].answer != answer || words[i].clue.empty()) continue;
    const int r = rank(words[i].difficulty);
    // A better rank discards the candidates so far, so `best` holds only ties.
    if (r < bestRank) best.clear(), bestRank = r;
    if (r == bestRank) best.push_back(static_cast<int>(i));
  }
  // The salt picks among equals repeatably: with three ties, salt 7 takes the second.
  return best.empty() ? -1 : best[salt % best.size()];
}

bool ClueGivesAwayAnswer(std::string_view answer, std::string_view clue) {
  const std::string a = FoldCase(answer);
  // Seven letters keep five, five keep four, so changed endings still match. Unlike
  // ClueSharesRoot, this test has no list of chance beginnings.
  const std::string stem = a.size() <= 4 ? a : a.substr(0, std::max<std::size_t>(4, a.size() - 2));
  for (const std::string& word : FoldedWords(clue))
    if (word.starts_with(stem)) return true;
  return false;
}

bool BlankAfterObliquePreposition(std::string_view clue) {
  // Prepositions that take neither the nominative nor the accusative: a noun
  // right after them stands in another case, which the player cannot enter.
  static const std::set<std::string> oblique = [] {
    std::set<std::string> words;
    for (const char* w : {"без", "для", "до", "из", "от", "у", "около", "вокруг", "кроме", "против", "возле", "среди",
                          "к", "ко", "при", "о", "об", "обо", "над", "перед", "между", "с", "со"})
      words.insert(FoldCase(Cp1251(w)));
    return words;
  }();
  for (std::size_t blank = clue.find("..."); blank != std::string_view::npos; blank = clue.find("...", blank + 3)) {
    const std::string_view before = clue.substr(0, blank);
    const std::size_t end = before.find_last_not_of(' ');
    // Only the word directly before the blank counts, with no punctuation
    // between them: "С милым ... и в шалаше" is fine.
    if (end == std::string_view::npos || FoldedWords(before.substr(end)).empty()) continue;
    // In "Без ... жить" the last word before the dots is "без", so the clue is caught.
    if (oblique.contains(FoldedWords(before.substr(0, end + 1)).back())) return true;
  }
  return false;
}

std::vector<std::string> CheckWordList(const std::vector<WordEntry>& words) {
  std::vector<std::string> problems;
  // Lines without a difficulty give an answer its one clue; lines with one may
  // give it several.
  std::set<std::string> single;
  std::map<std::string, int> clueLines;  // folded clue text -> line where it first stands
  const std::string& alphabet = AnswerAlphabet();
  for (const WordEntry& w : words) {
    const std::string where = "line " + std::to_string(w.line) + ": " + Cp1251ToUtf8(w.answer) + ": ";
    if (w.answer.size() < 3 || w.answer.size() > 12) problems.push_back(where + "answer is not 3..12 letters");
    if (w.answer.find_first_not_of(alphabet) != std::string::npos)
      problems.push_back(where + "answer has a character outside the alphabet");
    if (w.difficulty < 0) problems.push_back(where + "difficulty is not 1, 2 or 3");
    // Only lines without a difficulty are compared with each other here.
    if (w.difficulty == 0 && !single.insert(w.answer).second) problems.push_back(where + "answer repeated");
    if (w.clue.empty()) problems.push_back(where + "empty clue");
    else if (w.clue.size() > kLongestClue) problems.push_back(where + "clue too long for a clue cell");
    else if (ClueSharesRoot(w.answer, w.clue))
      problems.push_back(where + "clue contains the answer or its root");
    else if (BlankAfterObliquePreposition(w.clue))
      problems.push_back(where + "the blank asks for another case of the answer");
    // Empty clues would otherwise be reported as repeats of one another.
    if (w.clue.empty()) continue;
    // emplace keeps the first line, so a third use also points to it; folding makes case and "ё"
    // irrelevant.
    if (const auto [first, fresh] = clueLines.emplace(FoldCase(w.clue), w.line); !fresh)
      problems.push_back(where + "clue already used on line " + std::to_string(first->second));
  }
  return problems;
}

}  // namespace wf::gen
