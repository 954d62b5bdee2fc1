#include "sources/browsers/BookmarkWalk.h"

#include "shared/Text.h"
#include "sources/favourites/ShortcutReader.h"

namespace linkmere {

namespace {

constexpr const char* RootProgressText = "(Root folder)";

// A folder on the way down: where its contents end, whether it has yielded
// a link, and how long the progress text was before its name was added.
struct OpenFolder {
  std::size_t end;
  bool yielded;
  std::size_t parentProgressLength;
};

}  // namespace

BookmarkWalk::BookmarkWalk(const BookmarkTree& tree, RunHost& host, const PageOptions& options,
                           FavouritesWriter& writer)
    : nodes_(tree.Nodes()),
      host_(host),
      options_(options),
      writer_(writer),
      wantsDates_(writer.WantsDates()) {
  for (std::size_t index = 0; index < nodes_.size(); index = nodes_[index].end) {
    if (nodes_[index].folder) topLevelFolders_[nodes_[index].name].push_back(index);
  }
}

void BookmarkWalk::WalkRootSection() {
  host_.ShowCurrentFolder(RootProgressText);
  writer_.BeginRootSection();
  bool yielded = false;
  for (std::size_t index = 0; index < nodes_.size(); index = nodes_[index].end) {
    if (!nodes_[index].folder) yielded |= AddLink(nodes_[index]);
  }
  writer_.EndSection(yielded);
}

void BookmarkWalk::WalkFolderSection(const std::string& folderName) {
  const auto folders = topLevelFolders_.find(folderName);
  if (folders == topLevelFolders_.end()) return;
  bool entered = false;
  bool yielded = false;
  for (const std::size_t index : folders->second) {
    const BookmarkNode& node = nodes_[index];
    if (!Enter(folderName)) break;
    if (!entered) writer_.BeginFolderSection(folderName, wantsDates_ ? node.added : std::nullopt);
    entered = true;
    yielded |= WalkFolder(index);
  }
  if (entered) writer_.EndSection(yielded);
}

// Progress, the user's chance to act and the Cancel test come first. False
// after Cancel.
bool BookmarkWalk::Enter(const std::string& progressText) {
  host_.ShowCurrentFolder(progressText);
  host_.PumpEvents();
  return !host_.IsCancelRequested();
}

// The folder's contents in order, its subfolders nested when they are
// included, on a stack of its own rather than the program's. True when the
// folder yielded a link.
bool BookmarkWalk::WalkFolder(std::size_t folder) {
  std::string progressText = nodes_[folder].name;
  std::vector<OpenFolder> open{{nodes_[folder].end, false, 0}};
  std::size_t index = folder + 1;
  bool cancelled = false;
  while (true) {
    while (index == open.back().end) {
      const OpenFolder done = open.back();
      open.pop_back();
      if (open.empty()) return done.yielded;
      writer_.EndSubfolder(done.yielded);
      open.back().yielded |= done.yielded;
      progressText.resize(done.parentProgressLength);
    }
    // After Cancel the open folders end here, as the walk of the favourites
    // folder ends its own.
    if (cancelled) {
      index = open.back().end;
      continue;
    }
    const BookmarkNode& node = nodes_[index];
    if (!node.folder) {
      open.back().yielded |= AddLink(node);
      ++index;
      continue;
    }
    if (!options_.includeSubfolders) {
      index = node.end;
      continue;
    }
    const std::size_t parentProgressLength = progressText.size();
    progressText += PathSeparator;
    progressText += node.name;
    if (!Enter(progressText)) {
      cancelled = true;
      progressText.resize(parentProgressLength);
      continue;
    }
    writer_.BeginSubfolder(node.name, wantsDates_ ? node.added : std::nullopt);
    open.push_back({node.end, false, parentProgressLength});
    ++index;
  }
}

bool BookmarkWalk::AddLink(const BookmarkNode& link) {
  if (link.address.empty() || !options_.linkTypes.Includes(ClassifyAddress(link.address))) return false;
  writer_.AddLink(link.name, link.address, wantsDates_ ? link.added : std::nullopt);
  return true;
}

}  // namespace linkmere
