#include "sources/favourites/FavouritesWalk.h"

#include <algorithm>
#include <utility>

#include "shared/ErrorDescription.h"
#include "shared/Text.h"

namespace linkmere {

namespace {

constexpr std::string_view ShortcutExtension = ".url";
constexpr const char* RootProgressText = "(Root folder)";

std::string_view LinkName(std::string_view fileName) {
  return fileName.substr(0, fileName.size() - ShortcutExtension.size());
}

}  // namespace

FavouritesWalk::FavouritesWalk(Files& files, RunHost& host, const PageOptions& options,
                               std::string favouritesRoot, FavouritesWriter& writer)
    : files_(files),
      host_(host),
      options_(options),
      root_(std::move(favouritesRoot)),
      writer_(writer),
      wantsDates_(writer.WantsDates()),
      readAhead_(files, options.linkTypes, options.includeSubfolders, wantsDates_) {}

void FavouritesWalk::WalkRootSection() {
  host_.ShowCurrentFolder(RootProgressText);
  writer_.BeginRootSection();
  FolderListing listing;
  for (const std::string& name : files_.ListShortcutFiles(root_)) listing.AddShortcutFile(name);
  const ReadAhead::Section section(readAhead_, root_, listing, {});
  writer_.EndSection(AddLinks(listing.ShortcutFiles()));
}

void FavouritesWalk::WalkFolderSection(const std::string& folderName) {
  walkPath_.clear();
  progressText_ = folderName;
  folderPath_ = root_;
  AppendToPath(folderPath_, folderName);
  if (!Enter(folderPath_)) return;
  writer_.BeginFolderSection(folderName, ModifiedIfWanted(folderPath_));
  const FolderListing listing = files_.ListFolder(folderPath_);
  const ReadAhead::Section section(readAhead_, folderPath_, listing, walkPath_);
  writer_.EndSection(WalkEntered(listing));
}

// Progress, the user's chance to act and the Cancel test come first, before
// anything of the folder is looked at. True when the folder is to be walked:
// not after Cancel, nor when it leads back up the walk. It is then on the
// walk path, until WalkEntered has walked it.
bool FavouritesWalk::Enter(const std::string& folder, std::optional<FolderIdentity> identified) {
  host_.ShowCurrentFolder(progressText_);
  host_.PumpEvents();
  if (host_.IsCancelRequested()) {
    readAhead_.Stop();
    return false;
  }

  if (!rootIdentity_) rootIdentity_ = files_.IdentifyFolder(root_);
  const FolderIdentity identity = identified ? *identified : files_.IdentifyFolder(folder);
  if (walkPath_.empty()) {
    // A ticked top-level folder is walked even when it leads back to the
    // favourites folder; its own subfolders cannot.
    walkPath_.push_back(*rootIdentity_);
  } else if (IsOnWalkPath(identity)) {
    return false;  // a link back up the tree
  }
  walkPath_.push_back(identity);
  return true;
}

// The entered folder's links, then its subfolders. True when it yielded a link.
bool FavouritesWalk::WalkEntered(const FolderListing& listing) {
  bool yielded = AddLinks(listing.ShortcutFiles());
  if (options_.includeSubfolders) {
    for (const std::string_view name : listing.Subfolders()) yielded |= WalkSubfolder(name);
  }
  walkPath_.pop_back();
  return yielded;
}

bool FavouritesWalk::WalkSubfolder(std::string_view name) {
  const std::size_t parentProgressLength = progressText_.size();
  const std::size_t parentPathLength = folderPath_.size();
  progressText_ += PathSeparator;
  progressText_ += name;
  AppendToPath(folderPath_, name);
  bool entered = false;
  try {
    // The look-ahead has most often examined the subfolder already.
    entered = Enter(folderPath_, readAhead_.NextSubfolderIdentity());
  } catch (const std::exception& failure) {
    if (!LeftOut(failure)) throw;
  }
  bool yielded = false;
  if (entered) {
    yielded = WalkEnteredSubfolder(name);
  } else {
    readAhead_.SkipSubfolder();
  }
  progressText_.resize(parentProgressLength);
  folderPath_.resize(parentPathLength);
  return yielded;
}

// A subfolder that cannot be listed leaves no trace when it is left out.
bool FavouritesWalk::WalkEnteredSubfolder(std::string_view name) {
  writer_.BeginSubfolder(name, ModifiedIfWanted(folderPath_));
  // Where the walk's listing of the last subfolder this deep was, which it is done with.
  if (listings_.size() < walkPath_.size()) listings_.resize(walkPath_.size());
  FolderListing& listing = listings_[walkPath_.size() - 1];
  try {
    readAhead_.NextSubfolderListing(walkPath_, listing);
  } catch (const std::exception& failure) {
    if (!LeftOut(failure)) throw;
    walkPath_.pop_back();
    writer_.EndSubfolder(false);
    return false;
  }
  const bool yielded = WalkEntered(listing);
  writer_.EndSubfolder(yielded);
  return yielded;
}

bool FavouritesWalk::LeftOut(const std::exception& failure) {
  if (!leaveOut_) return false;
  leaveOut_(ErrorDescription(failure));
  return true;
}

bool FavouritesWalk::AddLinks(const ListedNames& shortcutFiles) {
  bool added = false;
  for (const std::string_view fileName : shortcutFiles) {
    const ShortcutRead& read = readAhead_.NextShortcut();
    if (read.failure && leaveOut_) leaveOut_(*read.failure);
    if (read.address.empty()) continue;
    writer_.AddLink(LinkName(fileName), read.address, read.modified);
    added = true;
  }
  return added;
}

std::optional<UnixSeconds> FavouritesWalk::ModifiedIfWanted(const std::string& path) {
  if (!wantsDates_) return std::nullopt;
  return files_.ModificationTime(path);
}

bool FavouritesWalk::IsOnWalkPath(const FolderIdentity& identity) const {
  return std::find(walkPath_.begin(), walkPath_.end(), identity) != walkPath_.end();
}

}  // namespace linkmere
