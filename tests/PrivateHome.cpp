// Linked into every test program: before anything else runs, HOME and the XDG
// folders point into a fresh folder of this process, removed at its end, so no
// test reads or writes the real user's settings, saves or documents.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

class PrivateHome {
 public:
  PrivateHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wordfiesta-home-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();  // never fall back to the real home
    root_ = pattern;
    setenv("HOME", root_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root_ / ".config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root_ / ".local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (root_ / ".cache").c_str(), 1);
  }
  ~PrivateHome() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

 private:
  std::filesystem::path root_;
};

const PrivateHome home;

}  // namespace
