#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "shared/PageOptions.h"
#include "sources/browsers/BookmarkTree.h"
#include "sources/browsers/BrowserProfiles.h"

namespace linkmere {

// Where a run's favourites come from, as the user named it: a favourites
// folder, a file of a browser's bookmarks, or a browser by its word.
struct FavouritesSource {
  std::string path;                       // the folder or the file read
  std::optional<BookmarkTree> bookmarks;  // nothing for a favourites folder
  // Every file the bookmarks were read from, or that their reading depends on.
  std::vector<std::string> filesRead;
  // The folder given, when it was a browser's profile folder whose bookmarks
  // file (`path`) was read in its place.
  std::string profileFolder;
};

// The source `from` names. A bare browser word ("firefox", "chrome", ...)
// is always that browser's default profile on this system; anything else is
// a path ("./chrome" too). A folder that holds a browser's Bookmarks or
// places.sqlite and no shortcut (in it or in its own folders) is that
// browser's profile folder, and its bookmarks are read, never its folders as
// favourites. Throws SourceError, for the user, when the browser has no
// profile here or the file cannot be read as bookmarks.
FavouritesSource OpenFavouritesSource(Files& files, const std::string& from, const Environment& environment,
                                      BrowserSystem system = CurrentBrowserSystem);

// The file of `filesRead` that writing `output` would write over: the same
// file, however either is named. Nothing when there is none.
std::optional<std::string> SourceFileAt(Files& files, const std::vector<std::string>& filesRead,
                                        const std::string& output);

// The top-level folders of a browser's bookmarks as the choices' folders,
// in the browser's order, every one ticked: the ticks the user keeps are
// for the favourites folder's own folders.
std::vector<FolderEntry> BookmarkFolders(const BookmarkTree& bookmarks);

// One browser whose bookmarks were found on this system.
struct ListedSource {
  const BrowserRow* browser = nullptr;
  std::string path;
  std::optional<std::size_t> links;  // nothing when the file could not be read
  std::string failure;               // why not, then
};

// Every browser of the table whose default profile is here, in the table's order, each read for its count of
// links.
std::vector<ListedSource> ListBrowserSources(Files& files, const Environment& environment,
                                             BrowserSystem system = CurrentBrowserSystem);

// The listing as lines for the user: the word, the path and the count of
// links, or UnreadSourceText in its place; why it could not be read is for
// the caller to tell apart, so that each line keeps its three columns.
std::string BrowserSourcesText(const std::vector<ListedSource>& sources);
inline constexpr const char* UnreadSourceText = "cannot be read";

}  // namespace linkmere
