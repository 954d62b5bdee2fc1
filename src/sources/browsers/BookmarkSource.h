#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"
#include "sources/browsers/BookmarkTree.h"

namespace linkmere {

// The kinds of file that hold a browser's bookmarks.
enum class BookmarkFormat { NetscapeBookmarks, ChromiumBookmarks, FirefoxPlaces };

// How much of a file is looked at to tell what it is.
inline constexpr std::size_t RecognitionLength = 64 * 1024;

// The largest bookmark file or Bookmarks file read: far more than a browser
// keeps for a hundred thousand bookmarks (some tens of MiB), and a bound on
// the memory that reading any one file may take. A larger file is refused
// before any of it is read. Firefox's database is not bound by it: its
// history makes real ones large, and only its bookmarks are read
// (FirefoxPlacesReader.h).
inline constexpr std::size_t BookmarkFileLimit = std::size_t{256} * 1024 * 1024;

// The kind of bookmarks a file holds, by its first bytes rather than its name.
std::optional<BookmarkFormat> RecogniseBookmarkFile(std::string_view fileStart);

// The bookmarks in the file at `path`, whatever its kind. Throws SourceError,
// naming the file, when it cannot be read, is of no known kind, is too large
// or is not what it seemed.
BookmarkTree ReadBookmarkFile(Files& files, const std::string& path);

// Every file that reading the bookmarks at `path` reads, or that a reading
// depends on: the file, and for Firefox's database its write-ahead log and
// its rollback journal.
std::vector<std::string> FilesReadFor(Files& files, const std::string& path);

}  // namespace linkmere
