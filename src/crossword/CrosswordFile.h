#pragma once
// The crossword file (.crg): the quick header check, the choice of crossword
// class by kind code, and the in-memory form of a file for writing it.
//
// Layout: a 64-byte header, then the sections one after another:
//   0 dictionary name, 1 template text block, the word records (each a packed
//   length L and L bytes of a word entry), 2 template file name, 3 alphabet,
//   4 options, 5 key-word cells (x, y per letter), 6 picture collection.
// Header: "CROSSWORD", kind, width, height (digit bytes: 48 + value), packed
// lengths of sections 0, 1, the record area (prefixes included) and 2, format
// version (raw 1 or 2), letter-unit kind, Latin flag, packed lengths of
// sections 3 and 4, word mode, packed lengths of sections 5 and 6, 16 zeros.
// The loader itself is TCrossword::LoadCrossword.

#include <memory>
#include <string>
#include <vector>

#include "crossword/Crossword.h"

namespace wf {

class Messages;

inline constexpr std::size_t kCrosswordHeaderSize = 64;
inline constexpr const char* kCrosswordMagic = "CROSSWORD";

struct TCrosswordHeader {
  bool ok = false;
  int kind = 0;
  int width = 1;
  int height = 1;
};

// Reads the first bytes of the file. ok is false for a missing or unreadable
// file, a wrong magic, a file too short for the size bytes, or a width or
// height above 200 (bytes below "0" wrap to values of 208 and more). Only a
// read error adds to `errors`.
TCrosswordHeader ReadCrosswordHeader(const std::string& path, Errors& errors);

// The loader's question about a word record that does not fit, put as the
// error question "Слово %s не удалось поместить в кроссворд.\r\nПродолжить со
// следующим словом?" to `messages` (OK goes on with the next record). Before
// it asks it shows the errors gathered so far in `shownFirst` and empties it,
// so the player reads them in the order they happened. `messages` and
// `shownFirst` must outlive the question.
UnplacedWordQuestion AskUnplacedWord(Messages& messages, Errors& shownFirst);

// An empty crossword of the kind code's class (TSkanword for 2); nullptr for a
// code that names no class.
std::unique_ptr<TCrossword> CreateCrossword(int kind);

// A word record: one word as the file stores it, with n its cell count:
//   [0] chr(48 + n), [1] chr(48 + x), [2] chr(48 + y), [3 .. n+1] the path,
//   [n+2] filled "1"/"0", [n+3] fixed, [n+4] dictionary state chr(48 + s),
//   [n+5] has clue, [n+6 .. n+9] answer length L (packed),
//   [n+10 .. n+9+L] the answer, [n+10+L ..] the clue text.
std::string EncodeWordRecord(const TCrosswordWord& word);
// Reads a record (without its length prefix). Every read is clipped at the
// end of the record, n comes from byte 0 whatever the path holds, and the
// answer is read only when the filled flag is "1": otherwise it is empty and
// the clue text starts at n + 10.
TCrosswordWord DecodeWordRecord(std::string_view record);

// The clue options of section 4.
struct TCrosswordOptions {
  TFormatParameters format;        // font, size, colour, percents, flags
  bool canUnite = false;           // the template's CanUnite
  bool emptyOpr = false;           // fill empty clue blocks with pictures
  std::string emptyOprFileName;    // picture names separated by "|"
};

// A crossword file as its parts, for writing (and for tests that need files
// the writer of a model would never make).
struct TCrosswordFileParts {
  int kind = kKindScanword;
  int width = 1;
  int height = 1;
  int version = 2;
  int unitKind = 0;
  int latin = 0;
  int wordMode = 0;
  std::string dictionaryName;
  std::string templateText;
  std::vector<std::string> records;  // word entries, without their length prefixes
  std::string templateFileName;
  std::string alphabet;
  std::string options;               // section 4 as bytes (EncodeCrosswordOptions)
  std::string keywordCells;
  std::string pictures;              // picture collection records
};

// Section 4 in the layout of the format version (1: no colour model byte).
std::string EncodeCrosswordOptions(const TCrosswordOptions& options, int version);
// The whole file.
std::string EncodeCrosswordFile(const TCrosswordFileParts& parts);
// The parts of a crossword in memory: size, template text, one record per
// filled word (with its clue when it has one), options from ClueFormat,
// CanUnite and the clue style, key-word cells and the template's pictures.
TCrosswordFileParts CrosswordFileParts(const TCrossword& crossword);
// Writes CrosswordFileParts(crossword); false after adding the write error.
bool WriteCrosswordFile(const TCrossword& crossword, const std::string& path, Errors& errors);

}  // namespace wf
