#pragma once
// Windows-1251 <-> Unicode. The model keeps text as Windows-1251 bytes; text is
// converted only where it meets Qt (widgets, painting, file names shown).

#include <QString>
#include <string>
#include <string_view>

namespace wf {

QString FromCp1251(std::string_view bytes);
// Characters without a Windows-1251 form become '?'.
std::string ToCp1251(const QString& text);
// Convenience for literals written in UTF-8 in the source.
std::string Cp1251(const char* utf8);
std::string Utf8ToCp1251(std::string_view utf8);
std::string Cp1251ToUtf8(std::string_view bytes);

}  // namespace wf
