/*
 * Supplies the low-level helpers for packed integers, files and Windows-1251 text. Both readers
 * open through OpenForReading, which keeps a missing file apart from an unreadable one, and both
 * writers end in ReplaceFileContents. The case functions find a character in one table and take
 * the one at the same position in its partner; the string versions apply them byte by byte.
 */
#include "util/Global.h"

#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <sys/stat.h>

#include "util/ConstRus.h"
#include "util/Cp1251.h"
#include "util/Random.h"

namespace wf {

std::string PackInt(std::int32_t value) {
  auto u = static_cast<std::uint32_t>(value);
  std::string s(4, '\0');
  // Shifting the unsigned copy makes the result independent of the machine's byte order:
  // 0x01020304 is stored as 04 03 02 01.
  for (int i = 0; i < 4; ++i) s[static_cast<std::size_t>(i)] = static_cast<char>((u >> (8 * i)) & 0xFF);
  return s;
}

std::int32_t UnpackInt(std::string_view packed) {
  // Four zero bytes in front guarantee that the last four exist: the single byte 05 becomes 00 00
  // 00 05 and reads as 0x05000000.
  std::string padded(4, '\0');
  padded.append(packed);
  std::string_view last = std::string_view(padded).substr(padded.size() - 4);
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(static_cast<unsigned char>(last[static_cast<std::size_t>(i)])) << (8 * i);
  return static_cast<std::int32_t>(u);
}

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

bool IsRegularOrMissing(const std::string& path, bool& exists) {
  struct stat st {};
  // Any failure of stat counts as missing, and a missing path passes the check; the caller tells
  // the two cases apart by `exists`.
  exists = ::stat(path.c_str(), &st) == 0;
  return !exists || S_ISREG(st.st_mode);
}

void ReportRead(const std::string& path, Errors& errors) { errors.push_back({msg::kFileReadError, path}); }

// Opens a regular file for reading. A missing file gives null and no error; a
// folder, a device or a file that cannot be opened is reported.
FilePtr OpenForReading(const std::string& path, Errors& errors) {
  bool exists = false;
  if (!IsRegularOrMissing(path, exists)) {
    ReportRead(path, errors);
    return nullptr;
  }
  if (!exists) return nullptr;
  FilePtr f(std::fopen(path.c_str(), "rb"));
  if (!f) ReportRead(path, errors);
  return f;
}

}  // namespace

bool ReadFileToString(const std::string& path, std::string& out, Errors& errors, std::size_t limit) {
  out.clear();
  FilePtr f = OpenForReading(path, errors);
  if (!f) return false;
  char block[kReadBlockSize];
  for (;;) {
    std::size_t n = std::fread(block, 1, sizeof block, f.get());
    if (n == 0) {
      // A count of zero means end of file or an error, and only ferror tells which. On an error
      // the text read so far is dropped, so the caller never gets part of a file as if it were
      // whole.
      if (std::ferror(f.get())) {
        out.clear();
        ReportRead(path, errors);
        return false;
      }
      break;
    }
    out.append(block, n);
    // Tested after a whole block, so a limit of 1500 yields 2048 bytes when the file has them.
    if (limit != 0 && out.size() >= limit) break;
  }
  return true;
}

bool WriteStringToFile(const std::string& path, std::string_view data, Errors& errors) {
  const bool ok = ReplaceFileContents(path, data);
  if (!ok) errors.push_back({msg::kFileWriteError, path});
  return ok;
}

bool ReplaceFileContents(const std::string& path, std::string_view data) {
  // Unbuffered, so a short write shows at once: a buffered QSaveFile may still
  // commit after its final flush failed.
  QSaveFile file(QString::fromStdString(path));
  bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  ok = ok && file.write(data.data(), static_cast<qint64>(data.size())) == static_cast<qint64>(data.size()) &&
       file.error() == QFileDevice::NoError;
  if (ok) return file.commit();
  file.cancelWriting();
  return false;
}

bool ReadFileBlocks(const std::string& path, std::vector<std::string>& blocks, Errors& errors) {
  blocks.clear();
  FilePtr f = OpenForReading(path, errors);
  if (!f) return false;
  std::string block(kListBlockSize, '\0');
  for (;;) {
    std::size_t n = std::fread(block.data(), 1, kListBlockSize, f.get());
    if (n > 0) blocks.emplace_back(block.data(), n);
    // A short block means end of file or an error. A file of 5000 bytes gives blocks of 4096 and
    // 904; one of 8192 gives two full blocks and then a read of 0 that adds nothing.
    if (n < kListBlockSize) {
      if (std::ferror(f.get())) {
        ReportRead(path, errors);
        return false;
      }
      if (n == 0 || std::feof(f.get())) break;
    }
  }
  return true;
}

namespace {

struct CaseTables {
  std::string upper, lower, keySource, keyTarget;
};

const CaseTables& Tables() {
  // The strings are linked by position, upper with lower and keySource with keyTarget, so an edit
  // to one needs the same edit in its partner.
  static const CaseTables tables{
      Cp1251("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЧЦШЩЪЫЬЮЯЭ"),
      Cp1251("абвгдеёжзийклмнопрстуфхчцшщъыьюяэ"),
      "f<dult`:pbqrkvyjghcnea{xwio}sm>z\"",
      "F,DULT~;PBQRKVYJGHCNEA[XWIO]SM.Z'",
  };
  return tables;
}

}  // namespace

char RusLowerChar(char c) {
  const auto& t = Tables();
  if (auto p = t.upper.find(c); p != std::string::npos) return t.lower[p];
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  return c;
}

std::string RusLowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = RusLowerChar(c);
  return out;
}

char RusUpperChar(char c) {
  const auto& t = Tables();
  if (auto p = t.lower.find(c); p != std::string::npos) c = t.upper[p];
  // Looks up the result of the step above. Cyrillic bytes do not occur in keySource, so a letter
  // just raised stays as it is; the Latin lower-case letters do, so this line is what raises them.
  if (auto p = t.keySource.find(c); p != std::string::npos) c = t.keyTarget[p];
  return c;
}

std::string RusUpperCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = RusUpperChar(c);
  return out;
}

int CountChar(std::string_view s, char c) {
  int n = 0;
  for (char x : s) n += (x == c);
  return n;
}

std::string RemoveChars(std::string_view s, std::string_view set) {
  std::string out;
  for (char c : s)
    if (set.find(c) == std::string_view::npos) out.push_back(c);
  return out;
}

std::string ShuffleChars(std::string_view s) {
  std::string copy(s), out;
  out.reserve(copy.size());
  while (!copy.empty()) {
    // One draw is made per character, the last one included, and erasing the chosen character
    // keeps it from being taken twice.
    auto i = static_cast<std::size_t>(RandomBelow(static_cast<int>(copy.size())));
    out.push_back(copy[i]);
    copy.erase(i, 1);
  }
  return out;
}

}  // namespace wf
