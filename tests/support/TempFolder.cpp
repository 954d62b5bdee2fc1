#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "shared/Text.h"

namespace linkmere::testing {

namespace fs = std::filesystem;

namespace {

// Paths are UTF-8, as the program's own; the standard library would take a
// narrow string on Windows in the ANSI code page.
fs::path PathOf(std::string_view utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

// An absolute path, on Windows in the "\\?\" form, so that a test can make
// and remove what lies past the classic length limit.
fs::path UnlimitedPath(const std::string& absolute) {
  return PathOf(PathSeparator == '\\' ? "\\\\?\\" + absolute : absolute);
}

std::string Utf8Of(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace

TempFolder::TempFolder() {
  static std::mt19937 generator{std::random_device{}()};
  static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
  const fs::path base = fs::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = "linkmere-test-";
    for (int i = 0; i < 8; ++i) name += Letters[pick(generator)];
    // Creating is the test of uniqueness: false when the name is taken.
    if (fs::create_directory(base / name)) {
      fs::permissions(base / name, fs::perms::owner_all, fs::perm_options::replace);
      path_ = Utf8Of(base / name);
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary folder in " + base.string());
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  const fs::path root = UnlimitedPath(path_);
  // Give back any permissions a test took away, so that everything can go.
  for (auto it =
           fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ignored);
       it != fs::recursive_directory_iterator(); it.increment(ignored)) {
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
  }
  fs::remove_all(root, ignored);
}

std::string TempFolder::operator/(std::string_view relative) const {
  return path_ + PathSeparator + NativePath(relative);
}

std::string TempFolder::MakeFolder(std::string_view relative) const {
  const std::string path = *this / relative;
  fs::create_directories(UnlimitedPath(path));
  return path;
}

std::string TempFolder::WriteFile(std::string_view relative, std::string_view contents) const {
  const std::string path = *this / relative;
  fs::create_directories(UnlimitedPath(path).parent_path());
  std::ofstream file(UnlimitedPath(path), std::ios::binary | std::ios::trunc);
  file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  if (!file) throw std::runtime_error("cannot write " + path);
  return path;
}

std::string TempFolder::WriteShortcut(std::string_view relative, std::string_view address) const {
  return WriteFile(relative, "[InternetShortcut]\r\nURL=" + std::string(address) + "\r\n");
}

std::string NativePath(std::string_view path) {
  std::string native(path);
  std::replace(native.begin(), native.end(), '/', PathSeparator);
  return native;
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream file(PathOf(path), std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

}  // namespace linkmere::testing

namespace linkmere::testing {

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(PathOf(folder))) {
    names.push_back(Utf8Of(entry.path().filename()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace linkmere::testing
