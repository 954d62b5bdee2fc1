#include "platform/native/PathAt_linux.h"

#include <unistd.h>

#include <cerrno>

namespace linkmere {

namespace {

constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Where the next part of `path` from `start` on ends: at the last separator
// that keeps the part within the system's limit, or at the end of the path.
// npos when one name alone is too long.
std::size_t PartEnd(const std::string& path, std::size_t start) {
  if (path.size() - start < PATH_MAX) return path.size();
  const std::size_t separator = path.rfind('/', start + PATH_MAX - 1);
  return separator == std::string::npos || separator <= start ? std::string::npos : separator;
}

}  // namespace

OpenFolder::OpenFolder(const std::string& path) {
  if (path.size() < PATH_MAX) {
    descriptor_ = ::open(path.c_str(), FolderFlags);
    return;
  }
  int current = AT_FDCWD;
  for (std::size_t start = 0; start < path.size();) {
    const std::size_t end = PartEnd(path, start);
    int next = -1;
    if (end == std::string::npos) {
      errno = ENAMETOOLONG;
    } else {
      // The first part keeps the path's leading "/", so that it starts at
      // the root; an empty part later on (a doubled or closing "/") stays.
      const std::string part = path.substr(start, end - start);
      const char* name = part.empty() ? (start == 0 ? "/" : ".") : part.c_str();
      next = ::openat(current, name, FolderFlags);
    }
    const int reason = errno;
    if (current != AT_FDCWD) ::close(current);
    if (next < 0) {
      errno = reason;
      return;
    }
    current = next;
    start = end + 1;
  }
  descriptor_ = current;
}

OpenFolder::OpenFolder(const OpenFolder& parent, const std::string& name)
    : descriptor_(::openat(parent.descriptor_, name.c_str(), FolderFlags)) {}

OpenFolder::~OpenFolder() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace linkmere
