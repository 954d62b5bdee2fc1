/*
 * Turns what the user named into a favourites source, and lists the browsers whose bookmarks are
 * found here. OpenFavouritesSource tries a browser word first, then reads a path that is not a
 * folder as a bookmarks file, then checks a folder for a profile bookmarks file, and otherwise
 * returns the folder with no bookmarks. ListBrowserSources reads each found file for its count of
 * links, keeping a failure's message instead of throwing. BrowserSourcesText turns that listing
 * into lines.
 */
#include "app/BrowserSources.h"

#include <exception>

#include "sources/browsers/BookmarkSource.h"

namespace linkmere {

namespace {

// An entry that exists and is not a file counts as a folder. A missing path is not one, so
// OpenFavouritesSource tries to read it as a bookmarks file.
bool IsFolder(Files& files, const std::string& path) {
  return files.EntryExists(path) && !files.FileExists(path);
}

// The file by whose name a browser's profile folder holds its bookmarks.
struct ProfileFile {
  std::string_view name;
  BookmarkFormat format;
};
// Tried in this order; the first entry that exists and is recognised as its own format decides.
constexpr ProfileFile ProfileFiles[] = {
    {"Bookmarks", BookmarkFormat::ChromiumBookmarks},
    {"places.sqlite", BookmarkFormat::FirefoxPlaces},
};

bool HoldsShortcuts(Files& files, const std::string& folder) {
  try {
    return !files.ListShortcutFiles(folder).empty();
  } catch (const std::exception&) {
    return false;  // what cannot be read holds nothing that could be read as favourites
  }
}

// Its shortcuts, or those of its own folders, would be the favourites.
bool HoldsShortcutsTwoDeep(Files& files, const std::string& folder) {
  // Only the folder and its direct subfolders are looked at, never deeper.
  if (HoldsShortcuts(files, folder)) return true;
  try {
    for (const std::string& subfolder : files.ListSubfolders(folder)) {
      if (HoldsShortcuts(files, subfolder)) return true;
    }
  } catch (const std::exception&) {
    // Its folders cannot be listed: none of them holds what could be read.
  }
  return false;
}

// The bookmarks file of a browser's profile folder, when `folder` is one.
std::optional<std::string> ProfileBookmarksIn(Files& files, const std::string& folder) {
  for (const ProfileFile& file : ProfileFiles) {
    const std::string path = JoinPath(folder, file.name);
    if (!files.FileExists(path)) continue;
    try {
      // Only the first RecognitionLength bytes are read. A file of the right name in another
      // format, or one that fails to read, passes on to the next entry.
      if (RecogniseBookmarkFile(files.ReadFileStart(path, RecognitionLength).bytes) != file.format) continue;
    } catch (const std::exception&) {
      continue;
    }
    // A folder with shortcuts stays a favourites folder even beside a recognised bookmarks file:
    // this returns nothing at once instead of trying the next entry.
    if (HoldsShortcutsTwoDeep(files, folder)) return std::nullopt;
    return path;
  }
  return std::nullopt;
}

FavouritesSource BookmarksSource(Files& files, const std::string& path) {
  // A failure in ReadBookmarkFile leaves this function. filesRead is filled only after the
  // bookmarks were read.
  FavouritesSource source{path, ReadBookmarkFile(files, path), {}, {}};
  source.filesRead = FilesReadFor(files, path);
  return source;
}

}  // namespace

FavouritesSource OpenFavouritesSource(Files& files, const std::string& from, const Environment& environment,
                                      BrowserSystem system) {
  if (const BrowserRow* browser = BrowserNamed(from)) {
    const std::optional<std::string> path = FindBrowserBookmarks(*browser, system, environment, files);
    if (!path) {
      throw SourceError("No bookmarks of " + std::string(browser->name) +
                        " were found: it has no default profile with bookmarks in its usual places here");
    }
    return BookmarksSource(files, *path);
  }
  if (!IsFolder(files, from)) return BookmarksSource(files, from);
  if (const std::optional<std::string> bookmarks = ProfileBookmarksIn(files, from)) {
    FavouritesSource source = BookmarksSource(files, *bookmarks);
    source.profileFolder = from;
    return source;
  }
  // No tree here, so the caller treats `from` as a favourites folder.
  return {from, std::nullopt, {}, {}};
}

std::optional<std::string> SourceFileAt(Files& files, const std::vector<std::string>& filesRead,
                                        const std::string& output) {
  const std::optional<FileFacts> written = files.LookAtFile(output);
  // An output that does not exist yet writes over nothing, so no read file is looked at.
  if (!written) return std::nullopt;
  for (const std::string& file : filesRead) {
    const std::optional<FileFacts> read = files.LookAtFile(file);
    // Matched by file identity rather than by name, so two paths to one file match. The first
    // match in filesRead order wins.
    if (read && read->identity == written->identity) return file;
  }
  return std::nullopt;
}

std::vector<FolderEntry> BookmarkFolders(const BookmarkTree& bookmarks) {
  std::vector<FolderEntry> folders;
  for (std::string& name : bookmarks.TopLevelFolderNames()) folders.push_back({std::move(name), true});
  return folders;
}

std::vector<ListedSource> ListBrowserSources(Files& files, const Environment& environment,
                                             BrowserSystem system) {
  std::vector<ListedSource> sources;
  for (const BrowserRow& browser : Browsers()) {
    const std::optional<std::string> path = FindBrowserBookmarks(browser, system, environment, files);
    if (!path) continue;
    ListedSource source{&browser, *path, std::nullopt, {}};
    try {
      // A browser whose file fails to read stays in the list, with the error's text in place of a
      // count.
      source.links = ReadBookmarkFile(files, *path).LinkCount();
    } catch (const std::exception& failure) {
      source.failure = failure.what();
    }
    sources.push_back(std::move(source));
  }
  return sources;
}

std::string BrowserSourcesText(const std::vector<ListedSource>& sources) {
  if (sources.empty()) return "No browser's bookmarks were found.\n";
  std::string text;
  for (const ListedSource& source : sources) {
    text += source.browser->word;
    text += '\t';
    text += source.path;
    text += '\t';
    if (source.links) {
      // Only exactly one takes the singular: "1 link", but "0 links" and "2 links".
      text += std::to_string(*source.links) + (*source.links == 1 ? " link" : " links");
    } else {
      text += UnreadSourceText;
    }
    text += '\n';
  }
  return text;
}

}  // namespace linkmere
