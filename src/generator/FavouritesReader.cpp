/*
 * Builds the HTML list lines of a favourites tree. WalkFolder resets the walk state and calls
 * Walk, which appends a line per readable shortcut and hands each subfolder not on walkPath_ to
 * AppendFolderItem, which recurses into Walk. walkPath_ and progressText_ are pushed before each
 * recursion and popped after it, so they always describe the folder being walked.
 */
#include "generator/FavouritesReader.h"

#include <algorithm>
#include <utility>

#include "generator/ShortcutReader.h"
#include "shared/Text.h"

namespace linkmere {

namespace {

constexpr std::string_view ShortcutExtension = ".url";

// Assumes the name ends with the extension and drops that many characters: "News.url" gives
// "News".
std::string_view LinkName(std::string_view fileName) {
  return fileName.substr(0, fileName.size() - ShortcutExtension.size());
}

void AppendIndent(std::string& out, std::size_t depth) { out.append(depth, ' '); }

}  // namespace

// Any target other than the three named ones gives no attribute. A named frame is trimmed and
// escaped, so " main " gives TARGET="main".
std::string TargetAttribute(const PageOptions& options) {
  std::string frame;
  switch (options.target) {
    case LinkTarget::TopFrame:
      frame = "_top";
      break;
    case LinkTarget::NewWindow:
      frame = "_blank";
      break;
    case LinkTarget::NamedFrame:
      frame = TrimSpaces(options.targetFrame);
      break;
    default:
      return {};
  }
  std::string attribute = " TARGET=\"";
  AppendEscapedMarkup(attribute, frame);
  attribute += '"';
  return attribute;
}

FavouritesReader::FavouritesReader(Platform& platform, RunHost& host, const PageOptions& options,
                                   std::string favouritesRoot)
    : platform_(platform),
      host_(host),
      options_(options),
      root_(std::move(favouritesRoot)),
      targetAttribute_(TargetAttribute(options)) {}

void FavouritesReader::ListFolderLinks(const std::string& folder, std::size_t depth, std::string& out) {
  AppendLinks(folder, platform_.ListShortcutFiles(folder), depth, out);
}

void FavouritesReader::AppendLinks(const std::string& folder, const std::vector<std::string>& shortcutFiles,
                                   std::size_t depth, std::string& out) {
  // One path for all the folder's files, of which only the name changes.
  std::string path = JoinPath(folder, "");
  const std::size_t nameStart = path.size();
  for (const std::string& fileName : shortcutFiles) {
    path.replace(nameStart, std::string::npos, fileName);
    const std::string address = ReadShortcut(platform_, path, options_.linkTypes);
    // Unreadable shortcuts and addresses of excluded types come back empty and get no line.
    if (!address.empty()) AppendLinkLine(LinkName(fileName), address, depth, out);
  }
}

void FavouritesReader::AppendLinkLine(std::string_view name, std::string_view address, std::size_t depth,
                                      std::string& out) const {
  AppendIndent(out, depth);
  out += "<LI>";
  // With showUrls the name comes before the link and the address is its visible text; without it
  // the name alone is the link text.
  if (options_.showUrls) {
    AppendEscapedMarkup(out, name);
    out += " - ";
  }
  out += "<A HREF=\"";
  AppendEscapedMarkup(out, address);
  out += '"';
  out += targetAttribute_;
  out += '>';
  AppendEscapedMarkup(out, options_.showUrls ? address : name);
  out += "</A></LI>\r\n";
}

void FavouritesReader::WalkFolder(const std::string& folderName, std::string& out) {
  const std::string folder = JoinPath(root_, folderName);
  // The root's identity is fetched on the first call only. The walk path starts with it and the
  // top-level folder, so a link back to either is skipped.
  if (!rootIdentity_) rootIdentity_ = platform_.IdentifyFolder(root_);
  walkPath_.assign({*rootIdentity_, platform_.IdentifyFolder(folder)});
  progressText_ = folderName;
  Walk(folder, 1, out);
}

void FavouritesReader::Walk(const std::string& folder, std::size_t depth, std::string& out) {
  host_.ShowCurrentFolder(progressText_);
  host_.PumpEvents();
  // Checked before the folder is listed, so a cancelled folder appends nothing and its item is
  // then removed by the caller.
  if (host_.IsCancelRequested()) return;

  const FolderListing listing = platform_.ListFolder(folder);
  AppendLinks(folder, listing.shortcutFiles, depth, out);
  if (!options_.includeSubfolders) return;
  for (const std::string& subfolder : listing.subfolders) {
    const FolderIdentity identity = platform_.IdentifyFolder(subfolder);
    if (IsOnWalkPath(identity)) continue;  // a link back up the tree
    AppendFolderItem(subfolder, identity, depth, out);
  }
}

// The subfolder's item is written before its walk and taken back when the
// walk yields nothing, so that the page is built in one pass.
void FavouritesReader::AppendFolderItem(const std::string& subfolder, const FolderIdentity& identity,
                                        std::size_t depth, std::string& out) {
  const std::string_view name = LastPathComponent(subfolder);
  const std::size_t itemStart = out.size();
  AppendIndent(out, depth);
  out += "<LI><B>";
  AppendEscapedMarkup(out, name);
  out += "</B>\r\n";
  AppendIndent(out, depth);
  out += "<UL>\r\n";

  const std::size_t innerStart = out.size();
  // The progress text grows by the separator and the name for the walk below, and is cut back
  // afterwards. "Travel" becomes "Travel", the separator and "Maps", then "Travel" again.
  const std::size_t parentProgressLength = progressText_.size();
  progressText_ += PathSeparator;
  progressText_ += name;
  walkPath_.push_back(identity);
  Walk(subfolder, depth + 1, out);
  walkPath_.pop_back();
  progressText_.resize(parentProgressLength);

  // Comparing with innerStart rather than itemStart tells whether the walk added anything beyond
  // the item's own heading and UL lines.
  if (out.size() == innerStart) {
    out.resize(itemStart);
    return;
  }
  AppendIndent(out, depth);
  out += "</UL></LI>\r\n";
}

bool FavouritesReader::IsOnWalkPath(const FolderIdentity& identity) const {
  return std::find(walkPath_.begin(), walkPath_.end(), identity) != walkPath_.end();
}

}  // namespace linkmere
