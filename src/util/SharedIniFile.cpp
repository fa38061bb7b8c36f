/*
 * Keeps edits to a settings file as pending changes and applies them, on save, to a fresh reading
 * of that file. onDisk_ is the baseline that decides whether a write counts as a change. values_
 * is what readers see, and it lags behind pending writes until a save succeeds. Both advance
 * together at the end of a save, just before the pending changes are cleared.
 */
#include "util/SharedIniFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace wf {
namespace {

std::string Folded(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error) || error;  // unknown counts as there: never write over it blindly
}

}  // namespace

SharedIniFile::SharedIniFile(std::string path, const std::string& initialData) : path_(std::move(path)) {
  if (Exists(path_)) {
    onDisk_.LoadFromFile(path_);
    values_.LoadFromFile(path_);
    return;
  }
  values_.LoadFromData(initialData);
  // onDisk_ stays empty on this path, so writing a shipped value again keeps it pending.
  for (const std::string& section : values_.Sections())
    for (const std::string& key : values_.Keys(section))
      changes_[std::make_pair(Folded(section), Folded(key))] = Change{section, key, values_.ReadString(section, key, "")};
}

void SharedIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  const auto id = std::make_pair(Folded(section), Folded(key));
  if (onDisk_.HasKey(section, key) && onDisk_.ReadString(section, key, "") == value)
    changes_.erase(id);
  else
    changes_[id] = Change{section, key, value};
}

void SharedIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, std::to_string(value));
}

bool SharedIniFile::Save() {
  if (changes_.empty()) return true;
  IniFile onDisk;
  if (Exists(path_) && !onDisk.LoadFromFile(path_)) return false;
  for (const auto& [id, change] : changes_) onDisk.WriteString(change.section, change.key, change.value);
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
  // The error is not looked at: without the folder SaveToFile fails and the save returns false.
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  if (!onDisk.SaveToFile(path_)) return false;
  // Reached only after a successful write, so a failed save can be tried again. Values that other
  // copies put in the file are not taken over here.
  for (const auto& [id, change] : changes_) {
    onDisk_.WriteString(change.section, change.key, change.value);
    values_.WriteString(change.section, change.key, change.value);
  }
  changes_.clear();
  return true;
}

}  // namespace wf
