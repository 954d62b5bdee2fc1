#pragma once

#include <string>
#include <vector>

#include "shared/PageOptions.h"
#include "shared/Text.h"

namespace linkmere::testing {

// The choices of a first start with an empty store: the root, subfolders,
// web sites, FTP sites and others, the same place, the default title, the
// default page in `pageFolder`, and every listed folder ticked.
inline PageOptions FirstStartChoices(const std::string& pageFolder,
                                     const std::vector<std::string>& folders = {}) {
  PageOptions options;
  options.linkTypes.included = {true, true, false, true};
  options.target = LinkTarget::SamePlace;
  options.includeRoot = true;
  options.includeSubfolders = true;
  options.showUrls = false;
  options.fileName = JoinPath(pageFolder, "Favourites.htm");
  options.pageTitle = "My Favourite Links";
  for (const std::string& name : folders) options.folders.push_back({name, true});
  return options;
}

}  // namespace linkmere::testing
