#pragma once

#include <climits>
#include <string>

namespace linkmere {

// A folder held open by the system, closed when the object goes; so that
// what lies in it is reached relative to it and no path the system is given
// grows past its limit (PATH_MAX), however deep the folder lies.
class OpenFolder {
 public:
  // The folder at `path`, of any length: a path too long for one call is
  // opened a part at a time, each relative to the folder before it. Valid()
  // is false when it cannot be opened, with the reason in errno.
  explicit OpenFolder(const std::string& path);
  // The folder `name` in the open folder `parent`.
  OpenFolder(const OpenFolder& parent, const std::string& name);
  ~OpenFolder();
  OpenFolder(const OpenFolder&) = delete;
  OpenFolder& operator=(const OpenFolder&) = delete;

  bool Valid() const { return descriptor_ >= 0; }
  int Descriptor() const { return descriptor_; }

 private:
  int descriptor_ = -1;
};

// Calls `operation(folder, name)`, one of the system's "...at" calls that
// returns -1 with the reason in errno on failure, for the file or folder at
// `path`, and returns its result. A path the system takes whole is handed on
// as it is; a longer one as its folder, opened relative part by part, and
// its last name.
template <typename Operation>
int AtPath(const std::string& path, Operation operation);

}  // namespace linkmere

#include <fcntl.h>

namespace linkmere {

template <typename Operation>
int AtPath(const std::string& path, Operation operation) {
  const auto slash = path.rfind('/');
  if (path.size() < PATH_MAX || slash == std::string::npos) return operation(AT_FDCWD, path.c_str());
  const OpenFolder folder(slash == 0 ? std::string("/") : path.substr(0, slash));
  if (!folder.Valid()) return -1;
  return operation(folder.Descriptor(), path.c_str() + slash + 1);
}

}  // namespace linkmere
