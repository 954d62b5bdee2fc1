#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/native/FileNames.h"
#include "platform/native/NativeFiles.h"
#include "platform/native/PathAt_linux.h"
#include "platform/native/SystemError_linux.h"
#include "shared/Text.h"

namespace linkmere {

namespace {

bool IsHidden(const char* name) { return name[0] == '.'; }

enum class EntryKind { Other, File, Folder };

// The status of the file or folder at `path`, links followed; false when
// there is none (a broken link, say), with the reason in errno.
bool StatusOf(const std::string& path, struct stat& info) {
  return AtPath(path, [&](int folder, const char* name) { return ::fstatat(folder, name, &info, 0); }) == 0;
}

EntryKind KindOf(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return EntryKind::File;
  if (S_ISDIR(info.st_mode)) return EntryKind::Folder;
  return EntryKind::Other;
}

EntryKind KindOf(const std::string& path) {
  struct stat info {};
  return StatusOf(path, info) ? KindOf(info) : EntryKind::Other;
}

// The kind of one directory entry, asking the file system only when the
// directory itself cannot tell (links, and file systems without types).
EntryKind KindOf(DIR* directory, const dirent& entry) {
  switch (entry.d_type) {
    case DT_REG:
      return EntryKind::File;
    case DT_DIR:
      return EntryKind::Folder;
    case DT_LNK:
    case DT_UNKNOWN: {
      struct stat info {};
      if (::fstatat(::dirfd(directory), entry.d_name, &info, 0) != 0) return EntryKind::Other;
      return KindOf(info);
    }
    default:
      return EntryKind::Other;
  }
}

constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
// Non-blocking, so that a FIFO put in place of a file cannot stall the run.
constexpr int FileFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;

// A folder opened by NativeFiles, held by its descriptor.
class DescriptorFolder : public OpenedFolder {
 public:
  explicit DescriptorFolder(const std::string& path) : OpenedFolder(path), folder_(path) { Require(); }
  DescriptorFolder(const DescriptorFolder& parent, std::string_view name)
      : OpenedFolder(JoinPath(parent.Path(), name)), folder_(parent.folder_, std::string(name)) {
    Require();
  }

  int Descriptor() const { return folder_.Descriptor(); }

 private:
  void Require() const {
    if (!folder_.Valid()) ThrowSystemError(errno, Path());
  }

  OpenFolder folder_;
};

// The folder for reading its entries, from the descriptor of the folder
// that holds it (or AT_FDCWD) and its name there; `folder` is its path, for
// messages.
DIR* OpenDirectory(int descriptor, const std::string& folder) {
  if (descriptor < 0) ThrowSystemError(errno, folder);
  DIR* directory = ::fdopendir(descriptor);
  if (directory == nullptr) {
    const int reason = errno;
    ::close(descriptor);
    ThrowSystemError(reason, folder);
  }
  return directory;
}

DIR* OpenDirectory(const std::string& folder) {
  return OpenDirectory(
      AtPath(folder, [](int parent, const char* name) { return ::openat(parent, name, FolderFlags); }),
      folder);
}

// Calls `visit(entry, kind)` for every entry of the folder that is not
// hidden; `folder` is its path, for messages.
template <typename Visit>
void ForEachVisibleEntry(DIR* directory, const std::string& folder, Visit visit) {
  while (true) {
    errno = 0;
    const dirent* entry = ::readdir(directory);
    if (entry == nullptr) break;
    if (IsHidden(entry->d_name)) continue;
    visit(*entry, KindOf(directory, *entry));
  }
  const int readError = errno;
  ::closedir(directory);
  if (readError != 0) ThrowSystemError(readError, folder);
}

// A file opened for reading, closed again on every path.
struct FileForReading {
  // From the descriptor that opening it gave (-1 with the reason in errno);
  // its path, for messages, is `name` in `folder` (none: `name` is the path),
  // made only for a failure.
  FileForReading(int opened, const std::string* inFolder, std::string_view fileName)
      : folder(inFolder), name(fileName), descriptor(opened) {
    if (descriptor < 0) Fail(errno);
  }
  ~FileForReading() {
    if (descriptor >= 0) ::close(descriptor);
  }
  FileForReading(const FileForReading&) = delete;
  FileForReading& operator=(const FileForReading&) = delete;

  [[noreturn]] void Fail(int reason) const {
    ThrowSystemError(reason, folder == nullptr ? std::string(name) : JoinPath(*folder, name));
  }

  const std::string* folder;
  std::string_view name;
  const int descriptor;
};

// Reads from `offset` on until `size` bytes are in `buffer` or the file
// ends, and tells how many came. Reading at a position fails at once for
// what has none (a FIFO, a socket).
std::size_t ReadAt(const FileForReading& file, char* buffer, std::size_t size, std::size_t offset) {
  std::size_t filled = 0;
  while (filled < size) {
    const ssize_t got =
        ::pread(file.descriptor, buffer + filled, size - filled, static_cast<off_t>(offset + filled));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) file.Fail(errno);
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  return filled;
}

}  // namespace

// Either list alone comes from the same reading of the folder as both together.
std::vector<std::string> NativeFiles::ListShortcutFiles(const std::string& folder) {
  return NativeFiles::ListFolder(folder).shortcutFiles;
}

std::vector<std::string> NativeFiles::ListSubfolders(const std::string& folder) {
  return NativeFiles::ListFolder(folder).subfolders;
}

namespace {

FolderListing ListingOf(DIR* directory, const std::string& folder) {
  FolderListing listing;
  std::vector<std::string> subfolderNames;
  ForEachVisibleEntry(directory, folder, [&](const dirent& entry, EntryKind kind) {
    if (kind == EntryKind::Folder) {
      subfolderNames.emplace_back(entry.d_name);
    } else if (kind == EntryKind::File && HasShortcutExtension(entry.d_name)) {
      listing.shortcutFiles.emplace_back(entry.d_name);
    }
  });
  SortByName(listing.shortcutFiles);
  SortByName(subfolderNames);
  for (const auto& name : subfolderNames) listing.subfolders.push_back(JoinPath(folder, name));
  return listing;
}

void ReadStart(const FileForReading& file, std::size_t limit, FileStart& start);
void ReadOn(const FileForReading& file, std::size_t wanted, std::string& contents);

FileStart ReadStart(const FileForReading& file, std::size_t limit) {
  FileStart start;
  ReadStart(file, limit, start);
  return start;
}

}  // namespace

FolderListing NativeFiles::ListFolder(const std::string& folder) {
  return ListingOf(OpenDirectory(folder), folder);
}

std::unique_ptr<OpenedFolder> NativeFiles::OpenFolder(const std::string& folder) {
  return std::make_unique<DescriptorFolder>(folder);
}

std::unique_ptr<OpenedFolder> NativeFiles::OpenSubfolder(const OpenedFolder& parent, std::string_view name) {
  const auto* held = dynamic_cast<const DescriptorFolder*>(&parent);
  if (held == nullptr) return Files::OpenSubfolder(parent, name);
  return std::make_unique<DescriptorFolder>(*held, name);
}

bool NativeFiles::OpensRelative() const { return true; }

// The folder is opened afresh for each listing, so that each reads it from its start.
FolderListing NativeFiles::ListOpenedFolder(const OpenedFolder& folder) {
  const auto* held = dynamic_cast<const DescriptorFolder*>(&folder);
  if (held == nullptr) return Files::ListOpenedFolder(folder);
  return ListingOf(OpenDirectory(::openat(held->Descriptor(), ".", FolderFlags), folder.Path()),
                   folder.Path());
}

FileStart NativeFiles::ReadFileStartIn(const OpenedFolder& folder, std::string_view name, std::size_t limit) {
  const auto* held = dynamic_cast<const DescriptorFolder*>(&folder);
  if (held == nullptr) return Files::ReadFileStartIn(folder, name, limit);
  FileStart start;
  ReadFileStartInto(folder, name, limit, start);
  return start;
}

// The name is made a C string in a buffer the thread keeps.
void NativeFiles::ReadFileStartInto(const OpenedFolder& folder, std::string_view name, std::size_t limit,
                                    FileStart& start) {
  const auto* held = dynamic_cast<const DescriptorFolder*>(&folder);
  if (held == nullptr) return Files::ReadFileStartInto(folder, name, limit, start);
  thread_local std::string file;
  file.assign(name);
  ReadStart(FileForReading(::openat(held->Descriptor(), file.c_str(), FileFlags), &folder.Path(), name),
            limit, start);
}

FolderIdentity NativeFiles::IdentifyFolder(const std::string& path) {
  struct stat info {};
  if (!StatusOf(path, info)) ThrowSystemError(errno, path);
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

FileStart NativeFiles::ReadFileStart(const std::string& path, std::size_t limit) {
  return ReadStart(
      FileForReading(
          AtPath(path, [](int folder, const char* name) { return ::openat(folder, name, FileFlags); }),
          nullptr, path),
      limit);
}

namespace {

void ReadStart(const FileForReading& file, std::size_t limit, FileStart& start) {
  // One byte past the limit is read to tell whether the file goes on.
  const std::size_t wanted = limit == SIZE_MAX ? limit : limit + 1;
  std::string& contents = start.bytes;
  // Shortcuts are small: most are read whole into this buffer, and the read
  // after that finds the end; the system is not asked about the file first.
  char buffer[4096];
  const std::size_t bufferFilled = ReadAt(file, buffer, std::min(sizeof buffer, wanted), 0);
  contents.assign(buffer, bufferFilled);
  if (bufferFilled == sizeof buffer) ReadOn(file, wanted, contents);
  start.cut = contents.size() > limit;
  if (start.cut) contents.resize(limit);
}

// Only a regular file is read beyond the first buffer, so that a device put
// in place of a file cannot feed the run endlessly.
void ReadOn(const FileForReading& file, std::size_t wanted, std::string& contents) {
  struct stat info {};
  if (::fstat(file.descriptor, &info) != 0) file.Fail(errno);
  if (!S_ISREG(info.st_mode)) file.Fail(EINVAL);
  while (contents.size() < wanted) {
    const std::size_t filled = contents.size();
    contents.resize(std::min(wanted, std::max(filled * 2, static_cast<std::size_t>(info.st_size) + 1)));
    const std::size_t room = contents.size() - filled;
    const std::size_t got = ReadAt(file, contents.data() + filled, room, filled);
    contents.resize(filled + got);
    if (got < room) break;
  }
}

}  // namespace

bool NativeFiles::FileExists(const std::string& path) { return KindOf(path) == EntryKind::File; }

bool NativeFiles::EntryExists(const std::string& path) { return KindOf(path) != EntryKind::Other; }

bool NativeFiles::CanCreateFilesIn(const std::string& folder) {
  return KindOf(folder) == EntryKind::Folder && AtPath(folder, [](int parent, const char* name) {
                                                  return ::faccessat(parent, name, W_OK | X_OK, 0);
                                                }) == 0;
}

std::optional<UnixSeconds> NativeFiles::ModificationTime(const std::string& path) {
  struct stat info {};
  if (!StatusOf(path, info)) return std::nullopt;
  return static_cast<UnixSeconds>(info.st_mtim.tv_sec);
}

}  // namespace linkmere
