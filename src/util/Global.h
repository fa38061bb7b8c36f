#pragma once
// Byte strings, packed integers, block-wise file reading and writing, and the
// Windows-1251 case maps. Text in the model is Windows-1251 bytes held in
// std::string; file paths are native (UTF-8) std::string.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "util/Errors.h"

namespace wf {

// Block sizes are part of the contract: the crossword reader walks the
// 4096-byte blocks of ReadFileBlocks directly.
inline constexpr std::size_t kReadBlockSize = 1024;
inline constexpr std::size_t kListBlockSize = 4096;
inline constexpr std::size_t kWriteBlockSize = 1024;

// Four bytes, least significant first.
std::string PackInt(std::int32_t value);
// Inverse of PackInt for four bytes; a shorter string is zero-extended on the
// left (its bytes become the high bytes), of a longer one the last four count.
std::int32_t UnpackInt(std::string_view packed);

// Reads the whole file (limit 0) or the first whole 1024-byte blocks covering
// `limit` bytes. A missing file: false and no error. Any other I/O error:
// "Ошибка чтения файла %s" added to `errors`, `out` cleared, false.
bool ReadFileToString(const std::string& path, std::string& out, Errors& errors, std::size_t limit = 0);
// Makes `data` the whole file through ReplaceFileContents, so a failed write
// (a full disk) leaves the previous file as it was. On failure adds "Ошибка
// записи в файл %s" to `errors` and returns false.
bool WriteStringToFile(const std::string& path, std::string_view data, Errors& errors);
// Writes `data` to a new file beside `path` and puts it in place only when it
// is complete, so a failure never destroys the previous file. False on any
// failure, with no error (the caller says what failed).
bool ReplaceFileContents(const std::string& path, std::string_view data);
// Reads the file as 4096-byte blocks (the last may be shorter). A missing file:
// false with an empty list and no error; an empty file: true, empty list. On a
// read error the blocks read so far stay, "Ошибка чтения файла %s" is added to
// `errors` and the result is false.
bool ReadFileBlocks(const std::string& path, std::vector<std::string>& blocks, Errors& errors);

// Windows-1251 case maps. RusUpperChar also maps the Latin-layout keys of the
// Cyrillic letters to their upper-case/unshifted forms ("<" -> ",", "`" -> "~").
char RusLowerChar(char c);
std::string RusLowerCase(std::string_view s);
char RusUpperChar(char c);
std::string RusUpperCase(std::string_view s);

int CountChar(std::string_view s, char c);
// The characters of `s` in order, without those occurring in `set`.
std::string RemoveChars(std::string_view s, std::string_view set);
// A random permutation drawn from the program's one generator.
std::string ShuffleChars(std::string_view s);

struct FileVersion {
  std::uint16_t major = 0, minor = 0, release = 0, build = 0;
  bool operator==(const FileVersion&) const = default;
};
// The version stamped into the file when it is one of this program's
// executables; 0.0.0.0 for any other or a missing file.
FileVersion GetFileVersion(const std::string& path);
// The version this program was built with.
FileVersion ProgramVersion();

}  // namespace wf
