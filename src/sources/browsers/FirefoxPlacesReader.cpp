#include "sources/browsers/FirefoxPlacesReader.h"

#include <unordered_map>
#include <utility>

namespace linkmere {

namespace {

constexpr int BookmarkType = 1;
constexpr int FolderType = 2;

constexpr std::string_view RootGuid = "root________";
constexpr std::string_view TagsGuid = "tags________";

// Firefox keeps its own folders' names untranslated ("menu"), and shows
// them with these.
constexpr std::pair<std::string_view, std::string_view> OwnFolderNames[] = {
    {"menu________", "Bookmarks Menu"},
    {"toolbar_____", "Bookmarks Toolbar"},
    {"unfiled_____", "Other Bookmarks"},
    {"mobile______", "Mobile Bookmarks"},
};

std::string FolderName(const PlacesRow& row) {
  for (const auto& [guid, name] : OwnFolderNames) {
    if (row.guid == guid) return std::string(name);
  }
  return row.title;
}

// A folder on the way down: its children's rows, and the next of them.
struct Descent {
  std::vector<std::size_t> children;
  std::size_t next = 0;
};

}  // namespace

bool LooksLikeSqliteDatabase(std::string_view fileStart) {
  return fileStart.starts_with(std::string_view("SQLite format 3\0", 16));
}

BookmarkTree PlacesTree(const std::vector<PlacesRow>& rows) {
  std::unordered_map<std::int64_t, std::vector<std::size_t>> children;
  std::optional<std::size_t> root;
  for (std::size_t index = 0; index < rows.size(); ++index) {
    if (rows[index].guid == RootGuid && !root) {
      root = index;
    } else {
      children[rows[index].parent].push_back(index);
    }
  }
  BookmarkTree tree;
  if (!root) return tree;

  // Each row is listed under one parent only, the root under none, and a
  // folder's list is taken when the folder is entered: going down from the
  // root meets every row once at most, even in a database whose folders
  // were made to hold one another or to share an id.
  const auto takeChildren = [&](std::int64_t id) {
    std::vector<std::size_t> list;
    if (const auto found = children.find(id); found != children.end()) {
      list = std::move(found->second);
      children.erase(found);
    }
    return list;
  };
  std::vector<Descent> path;
  path.push_back({takeChildren(rows[*root].id)});
  while (!path.empty()) {
    Descent& current = path.back();
    if (current.next == current.children.size()) {
      path.pop_back();
      if (!path.empty()) tree.CloseFolder();
      continue;
    }
    const PlacesRow& row = rows[current.children[current.next++]];
    const bool topLevel = path.size() == 1;
    if (row.type == FolderType && !(topLevel && row.guid == TagsGuid)) {
      tree.OpenFolder(topLevel ? FolderName(row) : row.title, row.added);
      path.push_back({takeChildren(row.id)});
    } else if (row.type == BookmarkType) {
      tree.AddLink(row.title, row.url, row.added);
    }
  }
  return tree;
}

}  // namespace linkmere
