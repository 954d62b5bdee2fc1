#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sources/browsers/BookmarkTree.h"

namespace linkmere {

// Whether the start of a file is that of an SQLite database, as Firefox's
// places.sqlite is.
bool LooksLikeSqliteDatabase(std::string_view fileStart);

// The files beside an SQLite database that are part of it: its write-ahead
// log, which a reading of the database copies, and its rollback journal.
inline constexpr std::string_view SqliteCompanionSuffixes[] = {"-wal", "-journal"};

// Whether this build reads Firefox's database (SQLite is not built for Windows).
extern const bool CanReadFirefoxPlaces;

// The folders and links of Firefox's places.sqlite at `path`: the Bookmarks
// Menu, the Bookmarks Toolbar, Other Bookmarks and Mobile Bookmarks are the
// top-level folders, in Firefox's order; tags and separators are left out.
// A running Firefox locks its database, and what it has not yet merged into
// it lies in the write-ahead log beside it: both are copied into a private
// temporary folder and the copy is read, so that Firefox's own files are
// never touched. They are copied whatever their size (history makes real
// databases large), once the temporary folder is seen to have room for them;
// the bookmarks read are bound by BookmarkMemoryLimit. Throws SourceError
// when the file cannot be read as that, or there is no room for the copy.
BookmarkTree ReadFirefoxPlaces(const std::string& path);

// One row of Firefox's bookmarks table, with its address.
struct PlacesRow {
  std::int64_t id = 0;
  std::int64_t parent = 0;
  int type = 0;  // 1 a bookmark, 2 a folder, 3 a separator
  std::string title;
  std::string url;
  std::string guid;
  std::optional<UnixSeconds> added;
};

// The tree of rows given in Firefox's order within each folder, from its
// root down; rows out of the root's reach are left out.
BookmarkTree PlacesTree(const std::vector<PlacesRow>& rows);

}  // namespace linkmere
