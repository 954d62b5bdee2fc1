#include "app/BrowserSources.h"

#include <exception>

#include "generator/BookmarkSource.h"

namespace linkmere {

namespace {

bool IsFolder(Files& files, const std::string& path) {
  return files.EntryExists(path) && !files.FileExists(path);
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
    return {*path, ReadBookmarkFile(files, *path)};
  }
  if (IsFolder(files, from)) return {from, std::nullopt};
  return {from, ReadBookmarkFile(files, from)};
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
      text += std::to_string(*source.links) + (*source.links == 1 ? " link" : " links");
    } else {
      text += UnreadSourceText;
    }
    text += '\n';
  }
  return text;
}

}  // namespace linkmere
