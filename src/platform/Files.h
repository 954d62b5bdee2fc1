#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Clock.h"
#include "platform/FolderListing.h"
#include "platform/PlatformError.h"
#include "shared/PathText.h"
#include "shared/Text.h"

namespace linkmere {

// Tells folders apart however they are reached (through links, say).
struct FolderIdentity {
  std::uint64_t device = 0;
  std::uint64_t node = 0;

  bool operator==(const FolderIdentity&) const = default;
};

// A regular file's size, and its identity: the same device and node (on
// Windows the volume and file index) however the file is named, through a
// link or with another spelling.
struct FileFacts {
  std::uint64_t size = 0;
  FolderIdentity identity;
};

// The start of a file, as ReadFileStart gives it.
struct FileStart {
  std::string bytes;
  bool cut = false;  // the file goes on beyond these bytes
};

// The start of a file read into room kept for many files: `bytes` views
// what was read, at the start of `room`, whose size says nothing of it.
struct FileStartInRoom {
  std::string room;
  std::string_view bytes;
  bool cut = false;  // the file goes on beyond these bytes
};

// A folder held open, so that what lies in it is reached relative to it and
// no path handed to the system grows with the depth of the tree. Each
// system's files make their own; this one only remembers the path.
class OpenedFolder {
 public:
  explicit OpenedFolder(std::string path) : path_(std::move(path)) {}
  virtual ~OpenedFolder() = default;
  OpenedFolder(const OpenedFolder&) = delete;
  OpenedFolder& operator=(const OpenedFolder&) = delete;

  // The folder's full path: for messages, and for what is reached by path in it.
  const std::string& Path() const { return path_; }
  // Lets go of what the system holds for the folder. Nothing is reached in
  // it any more; Files::OpenFolderInto may open another in its place.
  virtual void Close() {}

 protected:
  void SetPath(std::string_view path) { path_.assign(path); }

 private:
  std::string path_;
};

// Reading the favourites tree and testing names. Text is the system's own
// bytes throughout: names and file contents are never decoded or re-encoded
// on their way to the page. Unless said otherwise a failure throws
// PlatformError.
class Files {
 public:
  virtual ~Files() = default;

  // Names (no folder part) of the regular files directly in `folder` whose name ends
  // in ".url" in any letter case; hidden ones left out; ascending name order.
  virtual std::vector<std::string> ListShortcutFiles(const std::string& folder) = 0;
  // Full paths of the immediate subfolders of `folder`, hidden ones left out; ascending name order.
  virtual std::vector<std::string> ListSubfolders(const std::string& folder) = 0;
  // Both lists from one reading of `folder`, subfolders as names like the
  // files: a walk needs both, and reading a folder costs far more than
  // sorting out its entries.
  virtual FolderListing ListFolder(const std::string& folder) = 0;
  // The identity of the folder `path` leads to, links followed.
  virtual FolderIdentity IdentifyFolder(const std::string& path) = 0;
  // The file byte for byte, but no more than its first `limit` bytes.
  virtual FileStart ReadFileStart(const std::string& path, std::size_t limit) = 0;
  // A regular file (links followed) of exactly that name exists. Never throws.
  virtual bool FileExists(const std::string& path) = 0;
  // The size and identity of the regular file `path` leads to, links
  // followed; nothing when there is none or the system cannot tell. Never throws.
  virtual std::optional<FileFacts> LookAtFile(const std::string& path) = 0;
  // A folder or a regular file (links followed) of exactly that name exists. Never throws.
  virtual bool EntryExists(const std::string& path) = 0;
  // A folder where the user may create files. Never throws.
  virtual bool CanCreateFilesIn(const std::string& folder) = 0;
  // When the file or folder `path` was last modified; nothing when the
  // system cannot tell. Never throws.
  virtual std::optional<UnixSeconds> ModificationTime(const std::string& path) = 0;

  // An [InternetShortcut.W] value (UTF-7) as the system's own text: UTF-8 on
  // Linux; on Windows ASCII, with other characters percent-encoded as UTF-8.
  // Nothing when it does not decode.
  virtual std::optional<std::string> DecodeUtf7(std::string_view encoded) = 0;
  // The system's own text (a name, an address) as UTF-8, for a document that
  // declares it: on Linux the same bytes, which are UTF-8 unless they are no
  // text at all; on Windows converted from the ANSI code page.
  virtual std::string SystemTextAsUtf8(std::string_view text) = 0;
  // The page's text as the system keeps a document without a declared
  // character set: on Linux the same bytes; on Windows each character of the
  // ANSI code page as its bytes there, any other as a numeric character
  // reference ("&#937;"), and bytes that are no UTF-8 (a URL= line's) as
  // they are. Taken whole, as on Linux it is given back as it is.
  virtual std::string SystemPageText(std::string text) = 0;

  // Relative reading: a folder opened once, then its subfolders and files
  // reached from it. Each call fails (and may be made from the reading
  // threads) as its counterpart by path above does. These first forms go by
  // the paths; a system that can open relative to a folder does so.
  virtual std::unique_ptr<OpenedFolder> OpenFolder(const std::string& folder) {
    IdentifyFolder(folder);  // fails with the system's reason for what is not there
    if (FileExists(folder)) throw PlatformError("Not a directory: " + ShownPath(folder));
    return std::make_unique<OpenedFolder>(folder);
  }
  // As OpenFolder, into `opened`: one that these files opened, and that has
  // been closed since, is opened again in the same room.
  virtual void OpenFolderInto(const std::string& folder, std::unique_ptr<OpenedFolder>& opened) {
    opened = OpenFolder(folder);
  }
  virtual std::unique_ptr<OpenedFolder> OpenSubfolder(const OpenedFolder& parent, std::string_view name) {
    return OpenFolder(JoinedPath(parent, name));
  }
  // The identity of an opened folder, as IdentifyFolder tells it of its path.
  virtual FolderIdentity IdentifyOpenedFolder(const OpenedFolder& folder) {
    return IdentifyFolder(folder.Path());
  }
  // An opened folder is listed by one thread at a time.
  virtual FolderListing ListOpenedFolder(const OpenedFolder& folder) { return ListFolder(folder.Path()); }
  // As ListOpenedFolder, into `listing`, whose room is reused: a walk
  // hands the listings it is done with back for the next folders.
  virtual void ListOpenedFolderInto(const OpenedFolder& folder, FolderListing& listing) {
    listing = ListOpenedFolder(folder);
  }
  // How many folders a caller that could go either way may hold open at
  // once for the relative calls: each holds one of the process's few
  // descriptors. None where the relative calls save nothing over the paths.
  virtual std::size_t FoldersToHoldOpen() const { return 0; }
  virtual FileStart ReadFileStartIn(const OpenedFolder& folder, std::string_view name, std::size_t limit) {
    return ReadFileStart(JoinedPath(folder, name), limit);
  }
  // As ReadFileStartIn, into `start`, whose room is reused: a thread reading
  // many files keeps one for them all.
  virtual void ReadFileStartInto(const OpenedFolder& folder, std::string_view name, std::size_t limit,
                                 FileStartInRoom& start) {
    FileStart read = ReadFileStartIn(folder, name, limit);
    start.room = std::move(read.bytes);
    start.bytes = start.room;
    start.cut = read.cut;
  }

  // How many threads of its own a walk may read the favourites with, ahead
  // of it: ListFolder, IdentifyFolder, ReadFileStart, ModificationTime and
  // DecodeUtf7 are then called from that many threads at once. None: every
  // call comes from the caller's own thread.
  virtual std::size_t ReadingThreads() const { return 0; }
  // How many times the calling thread has had to wait so far, for the disk,
  // the network or anything else but a turn on the processor: read before
  // and after reading some files, it tells reads that waited on the disk from
  // reads that only waited for a busy processor, which take as long. Nothing
  // where the system does not tell.
  virtual std::optional<std::uint64_t> ThreadWaits() const { return std::nullopt; }

 protected:
  static std::string JoinedPath(const OpenedFolder& folder, std::string_view name) {
    return JoinPath(folder.Path(), name);
  }
};

}  // namespace linkmere
