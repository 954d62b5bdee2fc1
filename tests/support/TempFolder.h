#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace linkmere::testing {

// A fresh folder under the system's temporary folder, removed with all it
// holds when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  // The path of `relative` ("News/Sport") inside this folder, written with
  // the system's separator.
  std::string operator/(std::string_view relative) const;

  // Creates a folder (with its parents) inside this folder; returns its path.
  std::string MakeFolder(std::string_view relative) const;
  // Writes a file inside this folder, creating its folders; returns its path.
  std::string WriteFile(std::string_view relative, std::string_view contents) const;
  // An Internet shortcut with CR LF line ends whose URL key holds `address`.
  std::string WriteShortcut(std::string_view relative, std::string_view address) const;

 private:
  std::string path_;
};

// `path` ("News/Sport") written with the system's separator.
std::string NativePath(std::string_view path);

// Every name directly in the folder, hidden ones included, sorted.
std::vector<std::string> NamesIn(const std::string& folder);

// The whole file as bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);

}  // namespace linkmere::testing
