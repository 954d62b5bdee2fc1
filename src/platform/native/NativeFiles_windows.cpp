#include <algorithm>
#include <cstdint>

#include "platform/native/FileNames.h"
#include "platform/native/NativeFiles.h"
#include "platform/native/SystemError_windows.h"
#include "platform/native/TemporaryFile_windows.h"
#include "platform/native/WideText_windows.h"
#include "shared/PathForms.h"
#include "shared/Text.h"

namespace linkmere {

namespace {

constexpr DWORD HiddenOrSystem = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

// A FILETIME counts tenths of microseconds since the start of 1601 (UTC).
constexpr std::int64_t FileTimeTicksPerSecond = 10'000'000;
constexpr std::int64_t FileTimeSecondsBefore1970 = 11'644'473'600;

bool IsFolder(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }
bool IsHiddenOrSystem(DWORD attributes) { return (attributes & HiddenOrSystem) != 0; }

// The root of a drive or a share ("C:\", "\\server\share", "\\?\C:\"), which
// Windows marks hidden and system although it is anything but.
bool IsRoot(const std::string& path) {
  const std::size_t root = PathRootLength(path);
  if (root == 0 || IsDriveRelative(path)) return false;
  return path.find_first_not_of("\\/", root) == std::string::npos;
}

// The attributes of the entry of exactly that name (no wildcards), or nothing.
std::optional<DWORD> AttributesOf(const std::string& path) {
  if (HasWildcards(path)) return std::nullopt;
  const DWORD attributes = ::GetFileAttributesW(SystemPath(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  return attributes;
}

// Calls `visit(name, attributes)` for every entry of the folder except ".",
// "..", and hidden or system ones.
template <typename Visit>
void ForEachVisibleEntry(const std::string& folder, Visit visit) {
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileW(SystemPath(JoinPath(folder, "*")).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    // A root has no "." and "..": finding nothing in a folder that is there means it is empty.
    const auto attributes = AttributesOf(folder);
    if (error == ERROR_FILE_NOT_FOUND && attributes && IsFolder(*attributes)) return;
    ThrowSystemError(error, folder);
  }
  do {
    const std::wstring_view name = found.cFileName;
    if (name == L"." || name == L".." || IsHiddenOrSystem(found.dwFileAttributes)) continue;
    visit(Utf8Text(name), found.dwFileAttributes);
  } while (::FindNextFileW(search, &found));
  const DWORD error = ::GetLastError();
  ::FindClose(search);
  if (error != ERROR_NO_MORE_FILES) ThrowSystemError(error, folder);
}

}  // namespace

// Either list alone comes from the same reading of the folder as both together.
std::vector<std::string> NativeFiles::ListShortcutFiles(const std::string& folder) {
  return ShortcutFilesOf(NativeFiles::ListFolder(folder));
}

std::vector<std::string> NativeFiles::ListSubfolders(const std::string& folder) {
  return SubfolderPathsOf(folder, NativeFiles::ListFolder(folder));
}

FolderListing NativeFiles::ListFolder(const std::string& folder) {
  thread_local GatheredNames files;
  thread_local GatheredNames folders;
  files.Clear();
  folders.Clear();
  // Every name is tested here rather than by a "*.url" search, which would
  // also match long extensions through their short 8.3 names (".urlx").
  ForEachVisibleEntry(folder, [&](const std::string& name, DWORD attributes) {
    if (IsFolder(attributes)) {
      folders.Add(name);
    } else if (HasShortcutExtension(name)) {
      files.Add(name);
    }
  });
  files.SortByName();
  folders.SortByName();
  FolderListing listing;
  ListingFrom(files, folders, listing);
  return listing;
}

FolderIdentity NativeFiles::IdentifyFolder(const std::string& path) {
  // Backup semantics: the only way to open a folder; links and junctions are followed.
  const HANDLE folder = ::CreateFileW(SystemPath(path).c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (folder == INVALID_HANDLE_VALUE) ThrowLastError(path);
  BY_HANDLE_FILE_INFORMATION information{};
  const bool known = ::GetFileInformationByHandle(folder, &information) != 0;
  const DWORD error = ::GetLastError();
  ::CloseHandle(folder);
  if (!known) ThrowSystemError(error, path);
  return {information.dwVolumeSerialNumber,
          (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
}

std::optional<FileFacts> NativeFiles::LookAtFile(const std::string& path) {
  const HANDLE file = ::CreateFileW(SystemPath(path).c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information{};
  const bool known = ::GetFileInformationByHandle(file, &information) != 0;
  ::CloseHandle(file);
  if (!known || (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return std::nullopt;
  return FileFacts{(std::uint64_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow,
                   {information.dwVolumeSerialNumber,
                    (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow}};
}

FileStart NativeFiles::ReadFileStart(const std::string& path, std::size_t limit) {
  const HANDLE file =
      ::CreateFileW(SystemPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) ThrowLastError(path);
  const auto fail = [&](DWORD error) {
    ::CloseHandle(file);
    ThrowSystemError(error, path);
  };
  // Only files on a disk: a pipe or a device put in place of a file could stall the run.
  if (::GetFileType(file) != FILE_TYPE_DISK) fail(ERROR_INVALID_FUNCTION);
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file, &size)) fail(::GetLastError());
  // One byte past the limit is read to tell whether the file goes on.
  const std::size_t wanted = limit == SIZE_MAX ? limit : limit + 1;
  std::string contents;
  contents.resize(std::min(wanted, static_cast<std::size_t>(size.QuadPart)));
  std::size_t filled = 0;
  while (filled < wanted) {
    if (filled == contents.size()) contents.resize(std::min(wanted, filled + 4096));  // it grew meanwhile
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(contents.size() - filled, 1u << 20));
    DWORD got = 0;
    if (!::ReadFile(file, contents.data() + filled, chunk, &got, nullptr)) fail(::GetLastError());
    if (got == 0) break;
    filled += got;
  }
  ::CloseHandle(file);
  FileStart start{std::move(contents), filled > limit};
  start.bytes.resize(std::min(filled, limit));
  return start;
}

bool NativeFiles::FileExists(const std::string& path) {
  const auto attributes = AttributesOf(path);
  return attributes && !IsFolder(*attributes) && !IsHiddenOrSystem(*attributes);
}

bool NativeFiles::EntryExists(const std::string& path) {
  const auto attributes = AttributesOf(path);
  return attributes && (!IsHiddenOrSystem(*attributes) || (IsFolder(*attributes) && IsRoot(path)));
}

bool NativeFiles::CanCreateFilesIn(const std::string& folder) {
  const auto attributes = AttributesOf(folder);
  if (!attributes || !IsFolder(*attributes)) return false;
  // Rights on Windows are a matter of access lists: trying is the one sure test.
  try {
    const TemporaryFile probe = CreateTemporaryFile(
        JoinPath(folder, ""), FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, folder);
    ::CloseHandle(probe.handle);
    return true;
  } catch (const PlatformError&) {
    return false;
  }
}

std::optional<UnixSeconds> NativeFiles::ModificationTime(const std::string& path) {
  if (HasWildcards(path)) return std::nullopt;
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(SystemPath(path).c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
  const std::int64_t ticks = static_cast<std::int64_t>(
      (std::uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32) | data.ftLastWriteTime.dwLowDateTime);
  return ticks / FileTimeTicksPerSecond - FileTimeSecondsBefore1970;
}

}  // namespace linkmere

namespace linkmere {

// Windows reads relative to a folder by its paths, for now.
std::unique_ptr<OpenedFolder> NativeFiles::OpenFolder(const std::string& folder) {
  return Files::OpenFolder(folder);
}

void NativeFiles::OpenFolderInto(const std::string& folder, std::unique_ptr<OpenedFolder>& opened) {
  Files::OpenFolderInto(folder, opened);
}

std::unique_ptr<OpenedFolder> NativeFiles::OpenSubfolder(const OpenedFolder& parent, std::string_view name) {
  return Files::OpenSubfolder(parent, name);
}

FolderIdentity NativeFiles::IdentifyOpenedFolder(const OpenedFolder& folder) {
  return Files::IdentifyOpenedFolder(folder);
}

FolderListing NativeFiles::ListOpenedFolder(const OpenedFolder& folder) {
  return Files::ListOpenedFolder(folder);
}

void NativeFiles::ListOpenedFolderInto(const OpenedFolder& folder, FolderListing& listing) {
  Files::ListOpenedFolderInto(folder, listing);
}

std::size_t NativeFiles::FoldersToHoldOpen() const { return 0; }

// Windows counts no waits of a thread: the reading time alone decides.
std::optional<std::uint64_t> NativeFiles::ThreadWaits() const { return std::nullopt; }

FileStart NativeFiles::ReadFileStartIn(const OpenedFolder& folder, std::string_view name, std::size_t limit) {
  return Files::ReadFileStartIn(folder, name, limit);
}

void NativeFiles::ReadFileStartInto(const OpenedFolder& folder, std::string_view name, std::size_t limit,
                                    FileStartInRoom& start) {
  Files::ReadFileStartInto(folder, name, limit, start);
}

}  // namespace linkmere
