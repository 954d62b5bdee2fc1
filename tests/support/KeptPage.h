#pragma once

#include <string>
#include <vector>

#include "shared/AppIdentity.h"
#include "shared/PageOptions.h"
#include "shared/Text.h"
#include "support/TempFolder.h"

namespace linkmere::testing {

// The fixture favourites tree with ASCII names, and the page kept beside it.
inline std::string KeptPageFavourites() { return JoinPath(LINKMERE_FIXTURES, "favourites-ascii"); }

// The kept page, which names the program's version as {version}, made on
// 5 June 2002 at 14:05.
inline std::string KeptPage() {
  return ReplaceAll(ReadFileBytes(JoinPath(LINKMERE_FIXTURES, "favourites-ascii.htm")), "{version}",
                    AppTitleWithVersion());
}

// The choices that make the kept page from the tree, the page in
// `fileName`: every type of link, links in the frame "main", the root and
// subfolders, the addresses shown, and every one of the tree's top-level
// folders (`folders`, as listed) ticked but "Unticked".
inline PageOptions KeptPageChoices(const std::string& fileName, const std::vector<std::string>& folders) {
  PageOptions options;
  options.linkTypes = LinkTypeSet{{true, true, true, true}};
  options.target = LinkTarget::NamedFrame;
  options.targetFrame = "main";
  options.includeRoot = true;
  options.includeSubfolders = true;
  options.showUrls = true;
  options.fileName = fileName;
  options.pageTitle = "Ann's Links & More";
  for (const std::string& name : folders) options.folders.push_back({name, name != "Unticked"});
  return options;
}

}  // namespace linkmere::testing
