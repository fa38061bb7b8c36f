#pragma once
// What went wrong, for the player to read. An operation that can fail adds
// its errors, in the order they happen, to the Errors its caller hands it,
// and shows nothing itself; the program's shell shows them (ShowErrors,
// util/Messages.h) and crgtool prints them with its other messages.

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/ConstRus.h"

namespace wf {

struct Error {
  Error(const char* message, std::string file = {}) : message(message), file(std::move(file)) {}

  const char* message;  // an entry of the message table (util/ConstRus.h)
  std::string file;     // what its %s names; empty for a text without one

  QString Text() const { return FormatMsg(message, {QString::fromStdString(file)}); }
  // By the text of the entry: the same entry may sit at another address in
  // another translation unit.
  bool Is(const char* entry) const { return std::string_view(message) == entry; }
  bool operator==(const Error& other) const { return Is(other.message) && file == other.file; }
};

using Errors = std::vector<Error>;

inline QStringList Texts(const Errors& errors) {
  QStringList texts;
  for (const Error& e : errors) texts << e.Text();
  return texts;
}

}  // namespace wf
