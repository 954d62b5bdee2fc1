#pragma once

#include <array>
#include <string>
#include <vector>

#include "shared/LinkTypes.h"

namespace linkmere {

// The number is also the index of the window's target buttons and the value
// of the setting "Target".
enum class LinkTarget { SamePlace = 0, TopFrame = 1, NewWindow = 2, NamedFrame = 3 };
inline constexpr int LinkTargetCount = 4;

// One immediate subfolder of the favourites folder: its own name (the raw
// bytes the system gave) and whether the user ticked it.
struct FolderEntry {
  std::string name;
  bool selected = false;

  bool operator==(const FolderEntry&) const = default;
};

// Which link types a page keeps, indexed by LinkType.
struct LinkTypeSet {
  std::array<bool, LinkTypeCount> included{};

  bool Includes(LinkType type) const { return included[static_cast<std::size_t>(type)]; }
  bool& operator[](LinkType type) { return included[static_cast<std::size_t>(type)]; }
  bool operator==(const LinkTypeSet&) const = default;
};

// The inputs of one page creation, as read from the window.
struct PageOptions {
  LinkTypeSet linkTypes;
  LinkTarget target = LinkTarget::SamePlace;
  std::string targetFrame;
  bool includeRoot = false;
  bool includeSubfolders = false;
  bool showUrls = false;
  std::string fileName;
  std::string pageTitle;
  std::vector<FolderEntry> folders;

  bool operator==(const PageOptions&) const = default;
};

}  // namespace linkmere
