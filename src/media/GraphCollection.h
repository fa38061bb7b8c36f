#pragma once
// TGraphCollection: an ordered list of named pictures (metafile, bitmap,
// JPEG). Names are Windows-1251 bytes compared exactly; a collection never
// holds two entries of the same name: every add does nothing for a name that
// is already present.
//
// The collection file (and a crossword file's picture section) is a sequence
// of records read to the end of the data, with no header and no count:
//   PackInt(n), n bytes: kind byte (0, 1, 2) then the name,
//   PackInt(d), d bytes: the picture as its kind stores itself in a file.

#include <string>
#include <string_view>
#include <vector>

#include "platform/Picture.h"
#include "util/Errors.h"

namespace wf {

class TGraphCollection {
 public:
  // The file LoadFromFile reads (native path).
  std::string FileName;

  int Count() const { return static_cast<int>(entries_.size()); }
  // Index of the entry with exactly that name, or -1.
  int IndexOfName(std::string_view name) const;
  // Index must be valid (0 <= index < Count()).
  const TPicture& PictureAt(int index) const;
  TPicture& PictureAt(int index);
  const std::string& NameAt(int index) const;
  // The entry's kind byte as stored (0, 1, 2, or whatever a file carried).
  int KindAt(int index) const;

  // Each add returns the new entry's index, or -1 when nothing was added (the
  // name is present, or the input does not make an entry).

  // An empty picture of the kind with that size (kind 0: an empty recording
  // to draw into with TMetafileCanvas).
  int AddEmpty(const std::string& name, int kind, int height, int width);
  // The file's picture, its kind from the extension (any letter case):
  // "WMF"/"EMF" 0, "BMP" 1, "JPG"/"JPEG" 2. Nothing for a missing file or
  // another extension. A file that does not decode adds an empty picture.
  int AddFromFile(const std::string& name, const std::string& path);
  // A copy of a metafile, bitmap or JPEG picture (kind None adds nothing),
  // made from its saved bytes.
  int AddCopy(const std::string& name, const TPicture& picture);
  // A picture of the kind decoded from `data`. Data that does not decode, or a
  // kind other than 0, 1, 2, still adds the entry (with an empty picture), so
  // names and order stay as given. `budget`: the JPEG decoding budget of the
  // file the data comes from (one of its own when null).
  int AddFromStream(int kind, const std::string& name, std::string_view data,
                    std::shared_ptr<TPixelBudget> budget = {});
  // When path != name: deletes the entry named `name` (if any) and, when the
  // path is not empty, adds AddFromFile(name, path).
  void AssignFile(const std::string& name, const std::string& path);
  // AddCopy of every entry of `other`, in order.
  void CopyFrom(const TGraphCollection& other);
  void SetKind(int index, int kind);
  void SetName(int index, const std::string& name);
  // `prefix` when no entry has that name, else the first "prefix_N" (N = 0, 1,
  // ... 65535) that none has; the prefix itself when all are taken.
  std::string UniqueName(const std::string& prefix) const;

  // Clears, reads FileName and adds its records. False when the file is
  // missing (no error) or cannot be read (the read error added to `errors`).
  bool LoadFromFile(Errors& errors);
  // Adds every record of `data` in order (the first of equal names wins). A
  // length running past the end of the data ends the load there. The JPEG
  // pictures of the data share one decoding budget (kPixelBudgetPerFile).
  void LoadFromString(std::string_view data);
  // The collection in the file layout: kind byte, name and picture bytes.
  std::string SaveToString() const;

  void Clear();
  void Delete(int index);

 private:
  struct Entry {
    char kind;
    std::string name;
    TPicture picture;
  };
  int Append(char kind, const std::string& name, TPicture picture);
  std::vector<Entry> entries_;
};

}  // namespace wf
