// crgtool generate: builds a filled scanword from a word list and writes it as a
// crossword file, or (OUT ending in .txt) as its text source.

#include <QJsonObject>
#include <algorithm>
#include <cstdio>
#include <map>

#include "CommandRegistry.h"
#include "crossword/ScanwordSource.h"
#include "generator/FreshScanword.h"
#include "generator/GeneratedSource.h"
#include "generator/ScanwordGenerator.h"
#include "generator/WordList.h"
#include "platform/ProgramFolders.h"
#include "util/Cp1251.h"
#include "util/Global.h"
#include "util/Messages.h"

namespace {

// Turns the command line into two sets of settings, one for laying out the grid and one for the
// crossword made from it, and runs them through a fixed chain. The word list becomes a lexicon,
// the lexicon and the grid settings give a grid, and MakeSource joins grid and words into the
// crossword that is written out. Wrong arguments end the run before the word list is read. Later
// failures go through Fail with the messages gathered so far, and a good run prints one JSON
// summary.
constexpr const char* kUsage =
    "generate [--width W] [--height H] [--seed N] [--words FILE | --synthetic] [--unite 0|1] [--pictures 0|1] "
    "[--picture-names A|B] [--format 1|2] [--longest N] [--long-runs N,N...|none] [--two-clues] [--layout FILE [--carve]] [--spare-blocks N] [--keyword WORD] "
    "[--difficulty 1|2|3] [--candidates N] [--lengthen TRIES] [--avoid SOURCE.txt]... [--picture-clue ANSWER=NAME=FILE]... [--picture NAME=FILE]... [--spare-picture NAME=FILE]... [--background FILE] [--font-size N] OUT.crg|OUT.txt";

// Supplies the command name and returns the exit code of Failure, so a caller can end the run with
// a single return. The messages are left out where nothing has been collected yet.
int Fail(const std::string& what, const QStringList& messages = {}) {
  return crgtool::Failure("generate", messages, what);
}

// Both bounds are inclusive. On text that is not a number or is out of range, `out` keeps its old
// value, so a caller must look at the result first.
bool ToInt(const QString& s, int low, int high, int& out) {
  bool ok = false;
  const int v = s.toInt(&ok);
  if (!ok || v < low || v > high) return false;
  out = v;
  return true;
}

// The settings objects start with their own defaults and an option overwrites only what it names.
// Checks that involve two options wait until the loop is over, so the order of the options does
// not matter to them.
int RunGenerate(const QStringList& args) {
  wf::gen::GeneratorOptions options;
  wf::gen::SourceOptions source;
  QString wordsPath, outPath;
  bool synthetic = false;
  std::vector<std::string> preferredAnswers;
  QStringList avoidSources;  // crossword sources whose answers come last
  for (int i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    const bool hasValue = i + 1 < args.size();
    const QString value = hasValue ? args[i + 1] : QString();
    int n = 0;
    // Reads the value after the current option into n and steps i over it. On failure i stays put,
    // which does no harm because the callers return a usage error at once.
    auto number = [&](int low, int high) {
      if (!hasValue || !ToInt(value, low, high, n)) return false;
      ++i;
      return true;
    };
    // Options that test hasValue in their condition do not match when they stand last. They then
    // fall through to the final branch, which answers with the usage error.
    if (a == "--width") {
      if (!number(4, 200)) return crgtool::UsageError("generate");
      options.width = n;
    } else if (a == "--height") {
      if (!number(4, 200)) return crgtool::UsageError("generate");
      options.height = n;
    } else if (a == "--seed") {
      bool ok = false;
      // Parsed as unsigned instead of through ToInt, so seeds above the int range, such as
      // 4000000000, are accepted.
      options.seed = value.toUInt(&ok);
      if (!hasValue || !ok) return crgtool::UsageError("generate");
      ++i;
    } else if (a == "--words" && hasValue) {
      wordsPath = value;
      ++i;
    } else if (a == "--synthetic") {
      synthetic = true;
    } else if (a == "--unite") {
      if (!number(0, 1)) return crgtool::UsageError("generate");
      source.canUnite = n == 1;
    } else if (a == "--pictures") {
      if (!number(0, 1)) return crgtool::UsageError("generate");
      source.sparePictures = n == 1;
    } else if (a == "--picture-names" && hasValue) {
      source.sparePictureNames = wf::ToCp1251(value);
      ++i;
    } else if (a == "--format") {
      if (!number(1, 2)) return crgtool::UsageError("generate");
      source.version = n;
    } else if (a == "--longest") {
      if (!number(3, 12)) return crgtool::UsageError("generate");
      options.longestRun = n;
    } else if (a == "--long-runs" && hasValue) {
      // Lengths of the runs laid out first and never cut ("9,12"); "none".
      std::vector<int> lengths;
      // With "none" the list stays empty and is still assigned below, replacing the setting. An
      // empty part, as in "9,", is not a number and gives a usage error.
      if (value != "none")
        for (const QString& part : value.split(',')) {
          int length = 0;
          if (!ToInt(part, 3, 12, length)) return crgtool::UsageError("generate");
          lengths.push_back(length);
        }
      options.longRuns = lengths;
      ++i;
    } else if (a == "--two-clues") {
      options.twoCluesEverywhere = true;
    } else if (a == "--layout" && hasValue) {
      // Rows of '#' (clue cell), '-' (open blank) and other characters (letter
      // cells); sets the size.
      std::string text;
      wf::Errors errors;
      if (!wf::ReadFileToString(value.toStdString(), text, errors))
        return Fail("cannot read the layout " + value.toStdString(), wf::Texts(errors));
      // A repeated --layout replaces the earlier one instead of adding rows to it.
      options.layout.clear();
      for (const QString& row : QString::fromStdString(text).split('\n', Qt::SkipEmptyParts))
        if (!row.trimmed().isEmpty()) options.layout.push_back(row.trimmed().toStdString());
      // A file with nothing but blank lines leaves no rows, and the size below is read from the
      // first row.
      if (options.layout.empty()) return crgtool::UsageError("generate");
      // Three rows of five characters give height 3 and width 5, replacing sizes set by earlier
      // options.
      options.height = static_cast<int>(options.layout.size());
      options.width = static_cast<int>(options.layout[0].size());
      // A layout that is never cut gets a long search instead.
      options.stepsPerTry = 200000;
      ++i;
    } else if (a == "--spare-blocks") {
      if (!number(0, 1000)) return crgtool::UsageError("generate");
      options.spareBlocks = n;
    } else if (a == "--keyword" && hasValue) {
      source.keyword = wf::ToCp1251(value.toLower());
      ++i;
    } else if (a == "--picture-clue" && hasValue) {
      const QStringList parts = value.split('=');
      // Exactly three parts are needed, so neither the name nor the file may contain '='.
      // "Cat=cat1=cat.png" gives the answer "cat", the picture name "cat1" and the file "cat.png".
      if (parts.size() != 3) return crgtool::UsageError("generate");
      // The answer is lowercased while it is still Unicode text, before it becomes CP1251 bytes.
      // This form is the key that the lexicon lookup and the picture clue count use later.
      const std::string answer = wf::ToCp1251(parts[0].toLower()), name = wf::ToCp1251(parts[1]);
      source.pictureClues[answer] = name;
      source.pictures.emplace_back(name, parts[2].toStdString());
      // Kept as text for now, because entry numbers exist only once the lexicon has been built.
      preferredAnswers.push_back(answer);
      ++i;
    } else if (a == "--picture" && hasValue) {
      const QStringList parts = value.split('=');
      if (parts.size() != 2) return crgtool::UsageError("generate");
      source.pictures.emplace_back(wf::ToCp1251(parts[0]), parts[1].toStdString());
      ++i;
    } else if (a == "--spare-picture" && hasValue) {
      // A drawing for blank cells without a clue, unless it is a picture clue.
      const QStringList parts = value.split('=');
      if (parts.size() != 2) return crgtool::UsageError("generate");
      source.spareDrawings.emplace_back(wf::ToCp1251(parts[0]), parts[1].toStdString());
      ++i;
    } else if (a == "--background" && hasValue) {
      // The background travels in the same list as the other pictures, under the fixed name
      // "background".
      source.pictures.emplace_back("background", value.toStdString());
      ++i;
    } else if (a == "--avoid" && hasValue) {
      avoidSources.push_back(value);
      ++i;
    } else if (a == "--carve") {
      options.carveLayout = true;
    } else if (a == "--lengthen") {
      if (!number(0, 1000000)) return crgtool::UsageError("generate");
      options.lengthenTries = n;
    } else if (a == "--candidates") {
      if (!number(1, 1000)) return crgtool::UsageError("generate");
      options.candidates = n;
    } else if (a == "--difficulty") {
      if (!number(wf::gen::kEasiest, wf::gen::kHardest)) return crgtool::UsageError("generate");
      source.difficulty = n;
    } else if (a == "--font-size") {
      if (!number(1, 255)) return crgtool::UsageError("generate");
      source.fontSize = n;
    } else if (!a.startsWith("--") && outPath.isEmpty()) {
      // Only the first argument without leading dashes is the output. A second one reaches the
      // branch below and is a usage error.
      outPath = a;
    } else {
      return crgtool::UsageError("generate");
    }
  }
  // A synthetic lexicon and a word list exclude each other, and an output name is required.
  if (outPath.isEmpty() || (synthetic && !wordsPath.isEmpty())) return crgtool::UsageError("generate");
  if (options.carveLayout && options.layout.empty()) return crgtool::UsageError("generate");
  // Overrides the step count that --layout has set. Doing it after the loop makes --carve work on
  // either side of --layout.
  if (options.carveLayout) options.stepsPerTry = 0;  // carved like a grid without a layout
  // Without --words: the list that ships in the program folder.
  if (!synthetic && wordsPath.isEmpty()) wordsPath = QString::fromStdString(wf::gen::ShippedWordListPath(wf::ProgramFolder()));

  wf::ScriptedMessages messages;
  wf::ScopedMessages scope(messages);
  std::vector<wf::gen::WordEntry> words;
  wf::Errors errors;
  // With --synthetic nothing is read and `words` stays empty, also for the MakeSource calls below.
  const bool wordsRead = synthetic || wf::gen::ReadWordList(wordsPath.toStdString(), words, errors);
  // Errors are shown before the result is checked, so that the failure answer can include their
  // texts.
  wf::ShowErrors(messages, errors);
  if (!wordsRead) return Fail("cannot read the word list " + wordsPath.toStdString(), messages.Texts());
  const wf::gen::Lexicon lexicon = synthetic ? wf::gen::Lexicon::Synthetic() : wf::gen::Lexicon(words, source.difficulty);
  // Each source is parsed only for its answers. One that cannot be read or parsed ends the run,
  // while answers the lexicon does not have are skipped.
  for (const QString& avoid : avoidSources) {
    std::string text, error;
    wf::ScanwordSource other;
    const bool read = wf::ReadFileToString(avoid.toStdString(), text, errors);
    wf::ShowErrors(messages, errors);
    if (!read || !wf::ParseScanwordSource(text, "", other, error))
      return Fail("cannot read the crossword source " + avoid.toStdString(), messages.Texts());
    for (const auto& [answer, clue] : other.clues)
      if (const int entry = lexicon.EntryOf(answer); entry >= 0) options.avoided.push_back(entry);
  }
  // Entries arrive source by source, so they are put into one ascending order here. An answer
  // found in two sources stays in the list twice. The preferred entries below keep their command
  // line order.
  std::sort(options.avoided.begin(), options.avoided.end());
  for (const std::string& answer : preferredAnswers)
    if (const int entry = lexicon.EntryOf(answer); entry >= 0) options.preferred.push_back(entry);

  // Must be set before the grid search, since the callback below reads `source` by reference while
  // the search runs.
  source.seed = options.seed;
  // Candidate grids are compared by the spare cells their crossword shows.
  options.spareCells = [&](const wf::gen::Scanword& candidate) {
    wf::ScanwordSource built;
    std::string why;
    // Builds the crossword for the candidate just to count its spare cells. If that fails, -1
    // makes the callback fall back to the count taken from the grid itself.
    const int spare = wf::gen::MakeSource(candidate, words, source, built, why) ? wf::gen::SpareCellsOf(built) : -1;
    return spare >= 0 ? spare : candidate.SpareBlankCount();
  };
  wf::gen::Scanword grid;
  if (!wf::gen::GenerateScanword(lexicon, options, grid)) return Fail("no grid found; try another seed or size", messages.Texts());
  wf::ScanwordSource built;
  std::string error;
  // The chosen grid is built again here, with the same words and settings as in the callback,
  // because the callback drops its result.
  if (!wf::gen::MakeSource(grid, words, source, built, error)) return Fail(error, messages.Texts());
  const std::string out = outPath.toStdString();
  // The test is case sensitive, so OUT.TXT is written as a crossword file.
  if (outPath.endsWith(".txt")) {
    const bool written = wf::WriteStringToFile(out, wf::gen::SourceText(built), errors);
    wf::ShowErrors(messages, errors);
    if (!written) return Fail("cannot write " + out, messages.Texts());
  } else if (!wf::WriteScanwordFile(built, out, error, errors)) {
    wf::ShowErrors(messages, errors);
    return Fail(error, messages.Texts());
  }
  int pictureClues = 0;
  std::map<int, int> load;  // clue cell -> words
  for (const auto& word : grid.words) {
    pictureClues += source.pictureClues.count(word.answer) > 0;
    // Numbers the cells row by row, so each clue cell has its own key. In a grid 10 wide, the cell
    // at x 3, y 2 is 2 * 10 + 3 = 23.
    ++load[word.clueY * grid.width + word.clueX];
  }
  int twoClueCells = 0;
  // Adds one for a cell that holds exactly two words. Loads of 2, 1 and 2 give twoClueCells 2 and
  // clueCells 3.
  for (const auto& [cell, words] : load) twoClueCells += words == 2;
  QJsonObject summary;
  summary["width"] = grid.width;
  summary["height"] = grid.height;
  summary["words"] = static_cast<int>(grid.words.size());
  summary["blanks"] = grid.BlankCount();
  summary["spare"] = wf::gen::SpareCellsOf(built);
  summary["pictureClues"] = pictureClues;
  summary["clueCells"] = static_cast<int>(load.size());
  summary["twoClueCells"] = twoClueCells;
  crgtool::PrintJson(summary);
  return crgtool::kExitOk;
}

// Built during static initialisation, so the command is in the registry before main looks it up.
const crgtool::Registrar registrar("generate", {kUsage, "build a filled scanword from a word list", RunGenerate});

}  // namespace
