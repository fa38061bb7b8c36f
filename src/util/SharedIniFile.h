#pragma once
// A settings file that several running copies of the program share (the
// user's cross.ini). Its values are read once; a save merges only the values
// this copy changed into the file as it is on disk at that moment, so every
// copy keeps its own changes, and a file nothing changed in is never written.

#include <map>
#include <string>
#include <utility>

#include "util/IniFile.h"

namespace wf {

class SharedIniFile {
 public:
  // Reads `path`. A file that does not exist reads as `initialData` (the
  // shipped settings), all of whose values then count as changed: the first
  // save makes the file from it.
  explicit SharedIniFile(std::string path, const std::string& initialData = {});

  const std::string& Path() const { return path_; }
  // The values as read, and as saved since.
  const IniFile& Values() const { return values_; }

  // A value changes when it differs from the one read from the file or the
  // key was absent there; writing the value read back undoes the change.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int value);
  bool HasChanges() const { return !changes_.empty(); }

  // Merges the changed values into the file as it is on disk now (making its
  // folder when missing) and replaces the file only when written whole.
  // Without changes nothing is written. False, without a message, when the
  // file exists but cannot be read (it is left alone, since writing over it
  // would lose its other values) or cannot be written; the changes then stay.
  bool Save();

 private:
  struct Change {
    std::string section, key, value;
  };
  std::string path_;
  IniFile onDisk_;  // what this copy read from the file or wrote to it: a change differs from it
  IniFile values_;
  // By section and key folded to lower case: names are compared without regard to case.
  std::map<std::pair<std::string, std::string>, Change> changes_;
};

}  // namespace wf
