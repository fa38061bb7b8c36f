#pragma once
// Scanwords for the tests, made from a readable source with the authoring
// code, and crossword files written and loaded from a temporary folder.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "crossword/CrosswordFile.h"
#include "crossword/ScanwordSource.h"
#include "util/Cp1251.h"
#include "util/Global.h"

namespace wf::test {

// Rows and clues in UTF-8 (see ScanwordSource: '#' clue cell, '.' blank).
inline ScanwordSource Source(const std::vector<std::string>& rows, const std::map<std::string, std::string>& clues) {
  ScanwordSource source;
  for (const std::string& row : rows) source.grid.push_back(Cp1251(row.c_str()));
  for (const auto& [answer, clue] : clues) source.clues[Cp1251(answer.c_str())] = Cp1251(clue.c_str());
  return source;
}

inline std::unique_ptr<TSkanword> Build(const ScanwordSource& source) {
  std::string error;
  auto scanword = BuildScanword(source, error);
  EXPECT_TRUE(scanword) << error;
  return scanword;
}

// A small scanword used by many tests:
//   #КОТ     КОТ across (1, 0), КАША down (1, 0): both clues at (0, 0)
//   #А#О     ТОК down (3, 0), clue at (2, 1)
//   #ШОК     ШОК across (1, 2), clue at (0, 2)
//   .А..
inline ScanwordSource SmallSource() {
  return Source({"#КОТ", "#А#О", "#ШОК", ".А.."},
                {{"КОТ", "Домашний мурлыка"}, {"КАША", "Гречневая или манная"}, {"ТОК", "Электрический ..."},
                 {"ШОК", "Сильное потрясение"}});
}

// Writes the bytes and loads them as the game does; nullptr when the header
// check or the loader refuses the file. A word that does not fit is asked
// about through the installed messages unless `askUnplaced` is given. The
// loader's errors are shown through the installed messages.
inline std::unique_ptr<TCrossword> LoadFile(const TempFolder& folder, const std::string& bytes,
                                            const UnplacedWordQuestion& askUnplaced = AskThroughMessages()) {
  const std::string path = folder.Path("test.crg");
  EXPECT_TRUE(WriteStringToFile(path, bytes, ShownErrors()));
  const TCrosswordHeader header = ReadCrosswordHeader(path, ShownErrors());
  if (!header.ok) return nullptr;
  auto crossword = CreateCrossword(header.kind);
  if (!crossword) return nullptr;
  crossword->FileName = path;
  if (!crossword->LoadCrossword(askUnplaced, ShownErrors())) return nullptr;
  return crossword;
}

inline std::vector<std::string> Answers(const TCrossword& c) {
  std::vector<std::string> out;
  for (int i = 0; i < c.WordCount(); ++i) out.push_back(U(c.WordAnswer(i)));
  return out;
}

}  // namespace wf::test
