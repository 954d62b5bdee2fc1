#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/native/FileNames.h"
#include "platform/native/NativePlatform.h"
#include "platform/native/SystemError_linux.h"
#include "shared/Text.h"

namespace linkmere {

namespace {

bool IsHidden(const char* name) { return name[0] == '.'; }

enum class EntryKind { Other, File, Folder };

EntryKind KindOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return EntryKind::Other;  // a broken link, say
  if (S_ISREG(info.st_mode)) return EntryKind::File;
  if (S_ISDIR(info.st_mode)) return EntryKind::Folder;
  return EntryKind::Other;
}

// The kind of one directory entry, asking the file system only when the
// directory itself cannot tell (links, and file systems without types).
EntryKind KindOf(const std::string& folder, const dirent& entry) {
  switch (entry.d_type) {
    case DT_REG: return EntryKind::File;
    case DT_DIR: return EntryKind::Folder;
    case DT_LNK:
    case DT_UNKNOWN: return KindOf(JoinPath(folder, entry.d_name));
    default: return EntryKind::Other;
  }
}

// Calls `visit(entry, kind)` for every entry of the folder that is not hidden.
template <typename Visit>
void ForEachVisibleEntry(const std::string& folder, Visit visit) {
  DIR* directory = ::opendir(folder.c_str());
  if (directory == nullptr) ThrowSystemError(errno, folder);
  while (true) {
    errno = 0;
    const dirent* entry = ::readdir(directory);
    if (entry == nullptr) break;
    if (IsHidden(entry->d_name)) continue;
    visit(*entry, KindOf(folder, *entry));
  }
  const int readError = errno;
  ::closedir(directory);
  if (readError != 0) ThrowSystemError(readError, folder);
}

}  // namespace

std::vector<std::string> NativePlatform::ListShortcutFiles(const std::string& folder) {
  std::vector<std::string> names;
  ForEachVisibleEntry(folder, [&](const dirent& entry, EntryKind kind) {
    if (kind == EntryKind::File && HasShortcutExtension(entry.d_name)) names.emplace_back(entry.d_name);
  });
  std::sort(names.begin(), names.end(), NameOrder);
  return names;
}

std::vector<std::string> NativePlatform::ListSubfolders(const std::string& folder) {
  std::vector<std::string> names;
  ForEachVisibleEntry(folder, [&](const dirent& entry, EntryKind kind) {
    if (kind == EntryKind::Folder) names.emplace_back(entry.d_name);
  });
  std::sort(names.begin(), names.end(), NameOrder);
  for (auto& name : names) name = JoinPath(folder, name);
  return names;
}

FolderListing NativePlatform::ListFolder(const std::string& folder) {
  FolderListing listing;
  std::vector<std::string> subfolderNames;
  ForEachVisibleEntry(folder, [&](const dirent& entry, EntryKind kind) {
    if (kind == EntryKind::Folder) {
      subfolderNames.emplace_back(entry.d_name);
    } else if (kind == EntryKind::File && HasShortcutExtension(entry.d_name)) {
      listing.shortcutFiles.emplace_back(entry.d_name);
    }
  });
  std::sort(listing.shortcutFiles.begin(), listing.shortcutFiles.end(), NameOrder);
  std::sort(subfolderNames.begin(), subfolderNames.end(), NameOrder);
  for (const auto& name : subfolderNames) listing.subfolders.push_back(JoinPath(folder, name));
  return listing;
}

FolderIdentity NativePlatform::IdentifyFolder(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) ThrowSystemError(errno, path);
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

std::string NativePlatform::ReadWholeFile(const std::string& path) {
  // Non-blocking, so that a FIFO put in place of a file cannot stall the run.
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file < 0) ThrowSystemError(errno, path);
  struct stat info {};
  const bool stated = ::fstat(file, &info) == 0;
  if (!stated || !S_ISREG(info.st_mode)) {
    const int error = stated ? EINVAL : errno;
    ::close(file);
    ThrowSystemError(error, path);
  }
  // Room for one byte more than the file holds: a read that stops short at
  // its size has met the end, so no further read is needed to find it.
  const auto size = static_cast<std::size_t>(info.st_size);
  std::string contents;
  contents.resize(size + 1);
  std::size_t filled = 0;
  while (true) {
    if (filled == contents.size()) contents.resize(contents.size() * 2);  // it grew meanwhile
    const ssize_t got = ::read(file, contents.data() + filled, contents.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      ::close(file);
      ThrowSystemError(error, path);
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
    if (filled == size) break;
  }
  ::close(file);
  contents.resize(filled);
  return contents;
}

bool NativePlatform::FileExists(const std::string& path) { return KindOf(path) == EntryKind::File; }

bool NativePlatform::EntryExists(const std::string& path) { return KindOf(path) != EntryKind::Other; }

void NativePlatform::DeleteFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0) ThrowSystemError(errno, path);
}

bool NativePlatform::CanCreateFilesIn(const std::string& folder) {
  return KindOf(folder) == EntryKind::Folder && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace linkmere
