#pragma once

#include <string>

namespace linkmere {

// The walk of one run's favourites, section by section, whatever they are
// read from (the favourites folder, a browser's bookmarks): it reports what
// it finds to the run's writer.
class SectionWalk {
 public:
  virtual ~SectionWalk() = default;

  // The links that are in no top-level folder.
  virtual void WalkRootSection() = 0;
  // The top-level folder `folderName`: its links, then its subfolders.
  // Reports nothing once Cancel has been requested.
  virtual void WalkFolderSection(const std::string& folderName) = 0;
};

}  // namespace linkmere
