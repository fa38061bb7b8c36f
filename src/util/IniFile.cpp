/*
 * Wraps the SimpleIni library as a store of sections and keys held in memory. Loading replaces the
 * whole content, and LoadFromFile passes the bytes it read on to LoadFromData. Values are kept as
 * text: integers are parsed by ParseIniInteger on reading, and booleans are read as integers.
 * Changes reach the disk only through SaveToFile, which writes the text made by ToData.
 */
#include "util/IniFile.h"

#include "util/Global.h"

// Values are Windows-1251 bytes: no Unicode conversion in the INI library.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace wf {

// Case-blind section and key names, byte values, no multi-key or multi-line values.
struct IniFile::Impl : CSimpleIniA {
  Impl() : CSimpleIniA(false, false, false) {}
};

IniFile::IniFile() : ini_(std::make_unique<Impl>()) {}

IniFile::IniFile(const std::string& path) : IniFile() { LoadFromFile(path); }

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
IniFile::~IniFile() = default;

bool IniFile::LoadFromFile(const std::string& path) {
  // Stored before the file is opened, so Path() names it even when loading fails.
  path_ = path;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ini_->Reset();
    return false;
  }
  std::string data;
  try {
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {  // a folder or a read error: unreadable, so empty
    ini_->Reset();
    return false;
  }
  return LoadFromData(data);
}

bool IniFile::LoadFromData(const std::string& data) {
  // LoadData adds to what is already held, so without the reset old keys would survive a second
  // load.
  ini_->Reset();
  // The INI library stops at a zero byte, and a file damaged by a crash may
  // hold some: without them every key after the damage still reads.
  std::string text = data;
  std::erase(text, '\0');
  // The library reports its errors as negative codes.
  return ini_->LoadData(text.data(), text.size()) >= 0;
}

bool IniFile::HasKey(const std::string& section, const std::string& key) const {
  return ini_->GetValue(section.c_str(), key.c_str(), nullptr) != nullptr;
}

std::vector<std::string> IniFile::Sections() const {
  CSimpleIniA::TNamesDepend names;
  ini_->GetAllSections(names);
  // The library hands the names over in its own sorted order; this restores the order in which
  // they were loaded.
  names.sort(CSimpleIniA::Entry::LoadOrder());
  std::vector<std::string> out;
  for (const auto& n : names) out.emplace_back(n.pItem);
  return out;
}

std::vector<std::string> IniFile::Keys(const std::string& section) const {
  CSimpleIniA::TNamesDepend names;
  ini_->GetAllKeys(section.c_str(), names);
  names.sort(CSimpleIniA::Entry::LoadOrder());
  std::vector<std::string> out;
  for (const auto& n : names) out.emplace_back(n.pItem);
  return out;
}

std::string IniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const {
  // The null default keeps a missing key apart from an empty value, which is returned as empty
  // text and not replaced by `def`.
  const char* v = ini_->GetValue(section.c_str(), key.c_str(), nullptr);
  return v ? std::string(v) : def;
}

// `value` is written only on success. A sign may stand before either base, so "-$10" gives -16,
// while a lone "$" or "-" is refused.
bool ParseIniInteger(const std::string& text, int& value) {
  std::size_t b = text.find_first_not_of(" \t");
  std::size_t e = text.find_last_not_of(" \t");
  if (b == std::string::npos) return false;
  std::string t = text.substr(b, e - b + 1);
  bool negative = false;
  std::size_t pos = 0;
  if (t[pos] == '-' || t[pos] == '+') negative = t[pos++] == '-';
  int base = 10;
  if (t.compare(pos, 1, "$") == 0) {
    base = 16;
    pos += 1;
  } else if (t.compare(pos, 2, "0x") == 0 || t.compare(pos, 2, "0X") == 0) {
    base = 16;
    pos += 2;
  }
  if (pos >= t.size()) return false;
  long long v = 0;
  for (; pos < t.size(); ++pos) {
    char c = t[pos];
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      return false;
    v = v * base + d;
    // Tested after every digit, so v cannot overflow however long the text is.
    if (v > 0xFFFFFFFFLL) return false;
  }
  // The negative side reaches one further: -2147483648 passes, 2147483648 does not.
  if (base == 10 && v > (negative ? 2147483648LL : 2147483647LL)) return false;
  // Hexadecimal values cover the full 32 bits (colours such as $FFFFFFFF).
  auto u = static_cast<std::uint32_t>(v);
  // The negation is done unsigned because 2147483648 does not fit an int; $FFFFFFFF comes out as
  // -1.
  value = negative ? static_cast<int>(0u - u) : static_cast<int>(u);
  return true;
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int def) const {
  const char* v = ini_->GetValue(section.c_str(), key.c_str(), nullptr);
  int value = 0;
  return (v && ParseIniInteger(v, value)) ? value : def;
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
  // The default travels as 1 or 0. A word such as "true" is not a number, so it gives `def`.
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  ini_->SetValue(section.c_str(), key.c_str(), value.c_str());
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, std::to_string(value));
}

std::string IniFile::ToData() const {
  std::string data;
  ini_->Save(data);
  return data;
}

// Writes to the path given and leaves path_ alone, so Path() still names the file last loaded.
bool IniFile::SaveToFile(const std::string& path) const { return ReplaceFileContents(path, ToData()); }

}  // namespace wf
