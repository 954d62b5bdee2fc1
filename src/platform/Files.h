#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"
#include "platform/PlatformError.h"

namespace linkmere {

// Tells folders apart however they are reached (through links, say).
struct FolderIdentity {
  std::uint64_t device = 0;
  std::uint64_t node = 0;

  bool operator==(const FolderIdentity&) const = default;
};

// The start of a file, as ReadFileStart gives it.
struct FileStart {
  std::string bytes;
  bool cut = false;  // the file goes on beyond these bytes
};

// One folder's entries of interest, as ListShortcutFiles and ListSubfolders give them.
struct FolderListing {
  std::vector<std::string> shortcutFiles;
  std::vector<std::string> subfolders;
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
  // Both lists from one reading of `folder`: a walk needs both, and reading a
  // folder costs far more than sorting out its entries.
  virtual FolderListing ListFolder(const std::string& folder) = 0;
  // The identity of the folder `path` leads to, links followed.
  virtual FolderIdentity IdentifyFolder(const std::string& path) = 0;
  // The file byte for byte, but no more than its first `limit` bytes.
  virtual FileStart ReadFileStart(const std::string& path, std::size_t limit) = 0;
  // A regular file (links followed) of exactly that name exists. Never throws.
  virtual bool FileExists(const std::string& path) = 0;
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
  // they are.
  virtual std::string SystemPageText(std::string_view text) = 0;

  // How many threads of its own a walk may read the favourites with, ahead
  // of it: ListFolder, IdentifyFolder, ReadFileStart, ModificationTime and
  // DecodeUtf7 are then called from that many threads at once. None: every
  // call comes from the caller's own thread.
  virtual std::size_t ReadingThreads() const { return 0; }
};

}  // namespace linkmere
