/*
 * Keeps named pictures in one vector, so an index is a position that moves down when an earlier
 * entry is deleted. The add methods first refuse a taken name, then make or decode a picture and
 * hand it to Append. Loading cuts a byte string into records and sends each through AddFromStream
 * with one common budget, while SaveToString writes the entries back in the same layout.
 */
#include "media/GraphCollection.h"

#include <cstdio>
#include <filesystem>

#include "util/Global.h"

namespace wf {

int TGraphCollection::IndexOfName(std::string_view name) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].name == name) return static_cast<int>(i);
  return -1;
}

const TPicture& TGraphCollection::PictureAt(int index) const { return entries_.at(static_cast<std::size_t>(index)).picture; }
TPicture& TGraphCollection::PictureAt(int index) { return entries_.at(static_cast<std::size_t>(index)).picture; }
const std::string& TGraphCollection::NameAt(int index) const { return entries_.at(static_cast<std::size_t>(index)).name; }
int TGraphCollection::KindAt(int index) const {
  // Going through unsigned char keeps a stored byte such as 200 at 200; where char is signed it
  // would read as -56.
  return static_cast<unsigned char>(entries_.at(static_cast<std::size_t>(index)).kind);
}

// Does not look at the name itself: the callers have already refused one that is present.
int TGraphCollection::Append(char kind, const std::string& name, TPicture picture) {
  entries_.push_back(Entry{kind, name, std::move(picture)});
  return Count() - 1;
}

int TGraphCollection::AddEmpty(const std::string& name, int kind, int height, int width) {
  if (IndexOfName(name) >= 0) return -1;
  // The sizes change places here: this method takes height before width, MakeEmpty width before
  // height.
  return Append(static_cast<char>(kind), name, TPicture::MakeEmpty(PictureKindOfByte(kind), width, height));
}

int TGraphCollection::AddFromFile(const std::string& name, const std::string& path) {
  if (IndexOfName(name) >= 0) return -1;
  std::error_code error;
  // With the error_code argument a failing file check throws nothing and simply counts as no file.
  if (!std::filesystem::is_regular_file(path, error)) return -1;
  const std::string extension = std::filesystem::path(path).extension().string();
  // extension() keeps the dot, so ".bmp" is passed on as "bmp"; an empty extension is passed as it
  // is, because substr(1) on an empty string throws.
  const PictureKind kind = PictureKindOfExtension(extension.empty() ? extension : extension.substr(1));
  if (kind == PictureKind::None) return -1;
  TPicture picture;
  if (!TPicture::FromFile(kind, path, picture)) return -1;
  return Append(static_cast<char>(kind), name, std::move(picture));
}

int TGraphCollection::AddCopy(const std::string& name, const TPicture& picture) {
  if (IndexOfName(name) >= 0 || picture.Kind() == PictureKind::None) return -1;
  // Pictures are immutable values holding their bytes: sharing is a lossless copy.
  return Append(static_cast<char>(picture.Kind()), name, picture);
}

int TGraphCollection::AddFromStream(int kind, const std::string& name, std::string_view data,
                                    std::shared_ptr<TPixelBudget> budget) {
  if (IndexOfName(name) >= 0) return -1;
  return Append(static_cast<char>(kind), name, TPicture::FromBytes(PictureKindOfByte(kind), data, std::move(budget)));
}

void TGraphCollection::AssignFile(const std::string& name, const std::string& path) {
  if (path == name) return;
  const int index = IndexOfName(name);
  // The old entry must go first, since AddFromFile refuses a name that is present. The replacement
  // is therefore appended and takes the last index, not the old one.
  if (index >= 0) Delete(index);
  if (!path.empty()) AddFromFile(name, path);
}

void TGraphCollection::CopyFrom(const TGraphCollection& other) {
  if (&other == this) return;
  for (const Entry& entry : other.entries_) AddCopy(entry.name, entry.picture);
}

void TGraphCollection::SetKind(int index, int kind) { entries_.at(static_cast<std::size_t>(index)).kind = static_cast<char>(kind); }
void TGraphCollection::SetName(int index, const std::string& name) { entries_.at(static_cast<std::size_t>(index)).name = name; }

std::string TGraphCollection::UniqueName(const std::string& prefix) const {
  if (IndexOfName(prefix) < 0) return prefix;
  // With "pic" and "pic_0" taken, the result is "pic_1".
  for (int counter = 0; counter <= 0xFFFF; ++counter) {
    std::string candidate = prefix + "_" + std::to_string(counter);
    if (IndexOfName(candidate) < 0) return candidate;
  }
  return prefix;
}

bool TGraphCollection::LoadFromFile(Errors& errors) {
  // Clearing comes before the read, so a failed read leaves the collection empty.
  Clear();
  std::vector<std::string> blocks;
  if (!ReadFileBlocks(FileName, blocks, errors)) return false;
  std::string data;
  // The blocks are joined before parsing because a record may begin in one block and end in the
  // next.
  for (const std::string& block : blocks) data += block;
  LoadFromString(data);
  return true;
}

void TGraphCollection::LoadFromString(std::string_view data) {
  std::size_t pos = 0;
  // Reads a packed length and the field it announces; false (ending the load)
  // when either runs past the end of the data or the length is negative.
  const auto readField = [&](std::string_view& field) {
    // pos never passes data.size(), so the subtraction cannot wrap; comparing with the bytes left
    // also avoids an overflow in pos + length.
    if (data.size() - pos < 4) return false;
    const std::int32_t length = UnpackInt(data.substr(pos, 4));
    pos += 4;
    if (length < 0 || static_cast<std::size_t>(length) > data.size() - pos) return false;
    field = data.substr(pos, static_cast<std::size_t>(length));
    pos += static_cast<std::size_t>(length);
    return true;
  };
  const auto budget = std::make_shared<TPixelBudget>();
  while (pos < data.size()) {
    std::string_view nameField, pictureData;
    if (!readField(nameField) || !readField(pictureData)) return;
    // An empty name field has no kind byte: it stands for kind 0 with an empty name.
    const int kind = nameField.empty() ? 0 : static_cast<unsigned char>(nameField[0]);
    const std::string name(nameField.empty() ? nameField : nameField.substr(1));
    AddFromStream(kind, name, pictureData, budget);
  }
}

std::string TGraphCollection::SaveToString() const {
  std::string out;
  for (const Entry& entry : entries_) {
    // The length counts the kind byte too: the name "abc" is written as 4, the kind byte and three
    // letters.
    out += PackInt(static_cast<std::int32_t>(entry.name.size() + 1));
    out += entry.kind;
    out += entry.name;
    const std::string& bytes = entry.picture.Bytes();
    out += PackInt(static_cast<std::int32_t>(bytes.size()));
    out += bytes;
  }
  return out;
}

void TGraphCollection::Clear() { entries_.clear(); }
// The index must be valid: unlike the accessors built on at(), erase does not check it.
void TGraphCollection::Delete(int index) { entries_.erase(entries_.begin() + index); }

}  // namespace wf
