#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <typeinfo>

#include "platform/native/DirectCalls_linux.h"
#include "platform/native/FileNames.h"
#include "platform/native/NativeFiles.h"
#include "platform/native/PathAt_linux.h"
#include "platform/native/SystemError_linux.h"
#include "shared/ByteSearch.h"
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

// The kind of one entry of the folder open as `folder`, asking the file
// system only when the folder itself cannot tell (links, and file systems
// without types).
EntryKind KindOf(int folder, const dirent64& entry) {
  switch (entry.d_type) {
    case DT_REG:
      return EntryKind::File;
    case DT_DIR:
      return EntryKind::Folder;
    case DT_LNK:
    case DT_UNKNOWN: {
      struct stat info {};
      if (::fstatat(folder, entry.d_name, &info, 0) != 0) return EntryKind::Other;
      return KindOf(info);
    }
    default:
      return EntryKind::Other;
  }
}

constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
// Non-blocking, so that a FIFO put in place of a file cannot stall the run.
constexpr int FileFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;

// A folder opened by NativeFiles, held by its descriptor; once closed, it
// may be opened again for another folder.
class DescriptorFolder final : public OpenedFolder {
 public:
  explicit DescriptorFolder(const std::string& path) : OpenedFolder(path) { Open(path); }
  DescriptorFolder(const DescriptorFolder& parent, std::string_view name)
      : OpenedFolder(JoinPath(parent.Path(), name)) {
    folder_.emplace(*parent.folder_, std::string(name));
    Require();
  }

  // A closed one's is no descriptor, which the system refuses.
  int Descriptor() const { return folder_ ? folder_->Descriptor() : -1; }
  void Open(const std::string& path) {
    SetPath(path);
    folder_.emplace(path);
    Require();
  }
  void Close() override { folder_.reset(); }

 private:
  void Require() const {
    if (!folder_->Valid()) ThrowSystemError(errno, Path());
  }

  std::optional<OpenFolder> folder_;
};

// The folder as NativeFiles opened it; none for a folder opened otherwise.
// Compared by its exact type, as files are read one after another through it
// (a cast that searches the class tree costs as much as a fifth of a read).
const DescriptorFolder* HeldFolder(const OpenedFolder& folder) {
  return typeid(folder) == typeid(DescriptorFolder) ? static_cast<const DescriptorFolder*>(&folder) : nullptr;
}

// A folder open for reading its entries, closed again on every path.
class FolderForListing {
 public:
  // From the descriptor that opening it gave (-1 with the reason in errno);
  // `folder` is its path, for messages.
  FolderForListing(int opened, const std::string& folder) : descriptor_(opened) {
    if (descriptor_ < 0) ThrowSystemError(errno, folder);
  }
  ~FolderForListing() { ::close(descriptor_); }
  FolderForListing(const FolderForListing&) = delete;
  FolderForListing& operator=(const FolderForListing&) = delete;

  int Descriptor() const { return descriptor_; }

 private:
  const int descriptor_;
};

int OpenByPath(const std::string& folder) {
  return AtPath(folder, [](int parent, const char* name) { return ::openat(parent, name, FolderFlags); });
}

// The length of an entry's name. The kernel ends the name with a NUL and
// pads the record to eight bytes, so the NUL lies in the record's last eight
// bytes; only those are looked at, all at once, where they are all the
// name's. Bytes after the NUL may be anything.
std::size_t NameLength(const dirent64& entry) {
  constexpr std::size_t NameOffset = offsetof(dirent64, d_name);
  if (entry.d_reclen < NameOffset + 8) return std::strlen(entry.d_name);
  const std::size_t lastEight = entry.d_reclen - NameOffset - 8;
  std::uint64_t bytes = 0;
  std::memcpy(&bytes, entry.d_name + lastEight, sizeof bytes);
  return lastEight + FirstZeroByte(bytes);
}

// Calls `visit(name, kind)` for every entry of the folder open as `folder`
// that is not hidden; `path` is its path, for messages. The entries come
// many at a time into a buffer the thread keeps for every folder it lists,
// each batch after the last, so that a name visited stays where it is until
// the buffer is full: `beforeReuse()` is called before it is filled afresh.
template <typename Visit, typename BeforeReuse>
void ForEachVisibleEntry(int folder, const std::string& path, Visit visit, BeforeReuse beforeReuse) {
  constexpr std::size_t BufferSize = 32 * 1024 / sizeof(dirent64) * sizeof(dirent64);
  // Room for many entries: the system fills what it is given, one entry at least.
  constexpr std::size_t LeastRoom = BufferSize / 4;
  thread_local const std::unique_ptr<dirent64[]> buffer(new dirent64[BufferSize / sizeof(dirent64)]);
  char* const entries = reinterpret_cast<char*>(buffer.get());
  std::size_t filled = 0;
  while (true) {
    if (BufferSize - filled < LeastRoom) {
      beforeReuse();
      filled = 0;
    }
    const ssize_t got = ::getdents64(folder, entries + filled, BufferSize - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ThrowSystemError(errno, path);
    if (got == 0) return;
    const std::size_t end = filled + static_cast<std::size_t>(got);
    for (std::size_t offset = filled; offset < end;) {
      // Each entry starts where the kernel aligned it for its type, and the
      // next batch where the last entry's record ends.
      const auto* entry = reinterpret_cast<const dirent64*>(entries + offset);
      offset += entry->d_reclen;
      if (IsHidden(entry->d_name)) continue;
      visit(std::string_view(entry->d_name, NameLength(*entry)), KindOf(folder, *entry));
    }
    filled = end;
  }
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
    if (descriptor >= 0) direct::Close(descriptor);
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

// One read from `offset` on, of at most `size` bytes; how many came.
// Reading at a position fails at once for what has none (a FIFO, a socket).
std::size_t ReadOnceAt(const FileForReading& file, char* buffer, std::size_t size, std::size_t offset) {
  while (true) {
    const ssize_t got = direct::ReadAt(file.descriptor, buffer, size, static_cast<off_t>(offset));
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) file.Fail(errno);
  }
}

// Reads from `offset` on until `size` bytes are in `buffer` or the file
// ends, and tells how many came.
std::size_t ReadAt(const FileForReading& file, char* buffer, std::size_t size, std::size_t offset) {
  std::size_t filled = 0;
  while (filled < size) {
    const std::size_t got = ReadOnceAt(file, buffer + filled, size - filled, offset + filled);
    if (got == 0) break;
    filled += got;
  }
  return filled;
}

}  // namespace

// Either list alone comes from the same reading of the folder as both together.
std::vector<std::string> NativeFiles::ListShortcutFiles(const std::string& folder) {
  return ShortcutFilesOf(NativeFiles::ListFolder(folder));
}

std::vector<std::string> NativeFiles::ListSubfolders(const std::string& folder) {
  return SubfolderPathsOf(folder, NativeFiles::ListFolder(folder));
}

namespace {

// The names are gathered in buffers the thread keeps, so that the listing
// is made at its full size at once. They are viewed where the system put
// them, and copied only from a folder too large for one buffer of entries.
void ListInto(int opened, const std::string& folder, FolderListing& listing) {
  thread_local GatheredNames files;
  thread_local GatheredNames folders;
  files.Clear();
  folders.Clear();
  const auto visit = [&](std::string_view name, EntryKind kind) {
    if (kind == EntryKind::Folder) {
      folders.AddViewed(name);
    } else if (kind == EntryKind::File && HasShortcutExtension(name)) {
      files.AddViewed(name);
    }
  };
  ForEachVisibleEntry(opened, folder, visit, [&] {
    files.KeepViewed();
    folders.KeepViewed();
  });
  files.SortByName();
  folders.SortByName();
  ListingFrom(files, folders, listing);
}

[[gnu::always_inline]] inline void ReadStartInto(const FileForReading& file, std::size_t limit,
                                                 FileStartInRoom& start);
void ReadOn(const FileForReading& file, std::size_t wanted, std::string& contents);

// The start read into room of its own, which it then keeps as its bytes.
FileStart Owned(FileStartInRoom read) {
  const std::size_t size = read.bytes.size();
  FileStart start{std::move(read.room), read.cut};
  start.bytes.resize(size);
  return start;
}

FileStart ReadStart(const FileForReading& file, std::size_t limit) {
  FileStartInRoom start;
  ReadStartInto(file, limit, start);
  return Owned(std::move(start));
}

}  // namespace

FolderListing NativeFiles::ListFolder(const std::string& folder) {
  FolderListing listing;
  const FolderForListing opened(OpenByPath(folder), folder);
  ListInto(opened.Descriptor(), folder, listing);
  return listing;
}

std::unique_ptr<OpenedFolder> NativeFiles::OpenFolder(const std::string& folder) {
  return std::make_unique<DescriptorFolder>(folder);
}

void NativeFiles::OpenFolderInto(const std::string& folder, std::unique_ptr<OpenedFolder>& opened) {
  if (opened == nullptr || HeldFolder(*opened) == nullptr) return Files::OpenFolderInto(folder, opened);
  static_cast<DescriptorFolder&>(*opened).Open(folder);
}

std::unique_ptr<OpenedFolder> NativeFiles::OpenSubfolder(const OpenedFolder& parent, std::string_view name) {
  const DescriptorFolder* held = HeldFolder(parent);
  if (held == nullptr) return Files::OpenSubfolder(parent, name);
  return std::make_unique<DescriptorFolder>(*held, name);
}

// The thread's voluntary context switches: it gave up the processor to wait,
// where a thread that only waited for its turn was taken off it.
// The system fills the whole record: asked at every task, it is not cleared first.
std::optional<std::uint64_t> NativeFiles::ThreadWaits() const {
  rusage usage;
  if (::getrusage(RUSAGE_THREAD, &usage) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(usage.ru_nvcsw);
}

// An eighth of the descriptors the process may have, so that the files read
// and listed at the same time, and whatever else the process opens, still
// find theirs.
std::size_t NativeFiles::FoldersToHoldOpen() const {
  constexpr std::size_t Most = 128;
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return Most;
  return std::min(Most, static_cast<std::size_t>(limit.rlim_cur / 8));
}

FolderListing NativeFiles::ListOpenedFolder(const OpenedFolder& folder) {
  FolderListing listing;
  ListOpenedFolderInto(folder, listing);
  return listing;
}

// Listed through the descriptor it is held by, from its start: a listing
// before may have left it anywhere.
void NativeFiles::ListOpenedFolderInto(const OpenedFolder& folder, FolderListing& listing) {
  const DescriptorFolder* held = HeldFolder(folder);
  if (held == nullptr) return Files::ListOpenedFolderInto(folder, listing);
  if (::lseek(held->Descriptor(), 0, SEEK_SET) != 0) ThrowSystemError(errno, folder.Path());
  ListInto(held->Descriptor(), folder.Path(), listing);
}

FileStart NativeFiles::ReadFileStartIn(const OpenedFolder& folder, std::string_view name, std::size_t limit) {
  const DescriptorFolder* held = HeldFolder(folder);
  if (held == nullptr) return Files::ReadFileStartIn(folder, name, limit);
  FileStartInRoom start;
  ReadFileStartInto(folder, name, limit, start);
  return Owned(std::move(start));
}

// The name is made a C string on the stack: no name the system takes is longer.
void NativeFiles::ReadFileStartInto(const OpenedFolder& folder, std::string_view name, std::size_t limit,
                                    FileStartInRoom& start) {
  const DescriptorFolder* held = HeldFolder(folder);
  if (held == nullptr) return Files::ReadFileStartInto(folder, name, limit, start);
  char file[NAME_MAX + 1];
  if (name.size() > NAME_MAX) ThrowSystemError(ENAMETOOLONG, JoinPath(folder.Path(), name));
  byte_search::CopySmall(file, name.data(), name.size());
  file[name.size()] = '\0';
  ReadStartInto(FileForReading(direct::OpenAt(held->Descriptor(), file, FileFlags), &folder.Path(), name),
                limit, start);
}

namespace {

FolderIdentity IdentityOf(const struct stat& info) {
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

}  // namespace

FolderIdentity NativeFiles::IdentifyFolder(const std::string& path) {
  struct stat info {};
  if (!StatusOf(path, info)) ThrowSystemError(errno, path);
  return IdentityOf(info);
}

std::optional<FileFacts> NativeFiles::LookAtFile(const std::string& path) {
  struct stat info {};
  if (!StatusOf(path, info) || !S_ISREG(info.st_mode)) return std::nullopt;
  return FileFacts{static_cast<std::uint64_t>(info.st_size), IdentityOf(info)};
}

FolderIdentity NativeFiles::IdentifyOpenedFolder(const OpenedFolder& folder) {
  const DescriptorFolder* held = HeldFolder(folder);
  if (held == nullptr) return Files::IdentifyOpenedFolder(folder);
  struct stat info {};
  if (::fstat(held->Descriptor(), &info) != 0) ThrowSystemError(errno, folder.Path());
  return IdentityOf(info);
}

FileStart NativeFiles::ReadFileStart(const std::string& path, std::size_t limit) {
  return ReadStart(
      FileForReading(
          AtPath(path, [](int folder, const char* name) { return ::openat(folder, name, FileFlags); }),
          nullptr, path),
      limit);
}

namespace {

[[gnu::always_inline]] inline void ReadStartInto(const FileForReading& file, std::size_t limit,
                                                 FileStartInRoom& start) {
  // One byte past the limit is read to tell whether the file goes on.
  const std::size_t wanted = limit == SIZE_MAX ? limit : limit + 1;
  // Shortcuts are small: most are read whole by one read into the room's
  // first bytes, as a regular file gives fewer bytes than asked only where
  // it ends; the system is not asked about the file first, nor read again
  // to find its end. The room keeps its size from file to file, so that
  // it is made ready for a read only once.
  constexpr std::size_t FirstRead = 4096;
  const std::size_t first = std::min(FirstRead, wanted);
  std::string& room = start.room;
  if (room.size() < first) room.resize(first);
  std::size_t filled = ReadOnceAt(file, room.data(), first, 0);
  if (filled == FirstRead) {
    room.resize(filled);
    ReadOn(file, wanted, room);
    filled = room.size();
  }
  start.cut = filled > limit;
  start.bytes = std::string_view(room.data(), start.cut ? limit : filled);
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
