/*
 * Stamps the program's version into the executable and reads such stamps back. ProgramVersion
 * parses the stamp in its own memory, while GetFileVersion loads a file whole and searches its
 * bytes for the marker; both let ParseVersion read the numbers right after it. A version that
 * cannot be read comes out as 0.0.0.0.
 */
#include <cstdio>
#include <fstream>
#include <iterator>

#include "util/Global.h"

#define WF_STR2(x) #x
// The extra step expands the version macros before # turns them into text; WF_STR2 alone would
// give their names.
#define WF_STR(x) WF_STR2(x)

namespace wf {
namespace {

// The version resource of our executables: a marker followed by four decimal
// numbers. The marker is searched for with an encoded copy so that the search
// code itself does not contain a second, matching stamp.
extern "C" {
// The number starts a new literal after \x02, otherwise its first digit would be read as part of
// the hex escape.
[[gnu::used]] const char kWordFiestaVersionStamp[] =
    "\x01WF-VERSION\x02" WF_STR(WF_VERSION_MAJOR) "." WF_STR(WF_VERSION_MINOR) "." WF_STR(
        WF_VERSION_PATCH) "." WF_STR(WF_VERSION_TWEAK);
}

constexpr char kMask = 0x5A;
constexpr char kEncodedMarker[] = {0x01 ^ kMask, 'W' ^ kMask, 'F' ^ kMask, '-' ^ kMask, 'V' ^ kMask,
                                   'E' ^ kMask,  'R' ^ kMask, 'S' ^ kMask, 'I' ^ kMask, 'O' ^ kMask,
                                   'N' ^ kMask,  0x02 ^ kMask};

std::string Marker() {
  std::string m;
  for (char c : kEncodedMarker) m.push_back(static_cast<char>(c ^ kMask));
  return m;
}

bool ParseVersion(const std::string& text, std::size_t pos, FileVersion& v) {
  unsigned parts[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    std::size_t digits = 0;
    unsigned n = 0;
    // At most five digits keep n below 100000, so it cannot overflow before the range check: 65535
    // passes, 65536 does not.
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 5) {
      n = n * 10 + static_cast<unsigned>(text[pos++] - '0');
      ++digits;
    }
    if (digits == 0 || n > 0xFFFF) return false;
    parts[i] = n;
    if (i < 3) {
      if (pos >= text.size() || text[pos] != '.') return false;
      ++pos;
    }
  }
  // v is written only here, so a failed parse leaves it as it was.
  v = {static_cast<std::uint16_t>(parts[0]), static_cast<std::uint16_t>(parts[1]),
       static_cast<std::uint16_t>(parts[2]), static_cast<std::uint16_t>(parts[3])};
  return true;
}

}  // namespace

FileVersion ProgramVersion() {
  FileVersion v;
  std::string stamp(kWordFiestaVersionStamp);
  ParseVersion(stamp, Marker().size(), v);
  return v;
}

FileVersion GetFileVersion(const std::string& path) {
  FileVersion v;
  std::ifstream in(path, std::ios::binary);
  if (!in) return v;
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string marker = Marker();
  // A marker without four valid numbers behind it is passed over, and the search resumes one byte
  // later.
  for (std::size_t pos = data.find(marker); pos != std::string::npos; pos = data.find(marker, pos + 1))
    if (ParseVersion(data, pos + marker.size(), v)) return v;
  return {};
}

}  // namespace wf
