#pragma once
// INI files (cross.ini, style files): section and key names compared without
// regard to letter case, values kept as Windows-1251 bytes. A missing key, or a
// value that is not a number where one is expected, gives the caller's default.

#include <memory>
#include <string>
#include <vector>

namespace wf {

class IniFile {
 public:
  IniFile();
  // Loads `path`; a missing or unreadable file behaves as an empty one.
  explicit IniFile(const std::string& path);
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  bool LoadFromFile(const std::string& path);
  bool LoadFromData(const std::string& data);
  const std::string& Path() const { return path_; }

  bool HasKey(const std::string& section, const std::string& key) const;
  std::vector<std::string> Sections() const;
  std::vector<std::string> Keys(const std::string& section) const;
  std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
  // Decimal, or hexadecimal with "$" or "0x"; anything else (or out of range) gives `def`.
  int ReadInteger(const std::string& section, const std::string& key, int def) const;
  // 0 is false, any other integer true; not a number gives `def`.
  bool ReadBool(const std::string& section, const std::string& key, bool def) const;

  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int value);

  std::string ToData() const;
  // Writes the file beside the old one and replaces it only when complete, so a
  // failure never leaves a half-written file. False on failure; no message.
  bool SaveToFile(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> ini_;
  std::string path_;
};

// Parses an INI integer the way ReadInteger does; false when it is not one.
bool ParseIniInteger(const std::string& text, int& value);

}  // namespace wf
