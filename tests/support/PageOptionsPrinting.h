/*
 * Gives GoogleTest a readable printout of `PageOptions` through a `PrintTo` in the type's own
 * namespace, where argument lookup finds it.
 */
#pragma once

#include <ostream>

#include "shared/PageOptions.h"

namespace linkmere {

// Readable failures for comparisons of a window's choices.
inline void PrintTo(const PageOptions& options, std::ostream* out) {
  *out << "{types ";
  // One letter per link type, in order: {true, false, true, true} prints "ynyy".
  for (const bool included : options.linkTypes.included) *out << (included ? 'y' : 'n');
  *out << ", target " << static_cast<int>(options.target) << " \"" << options.targetFrame << "\", root "
       << options.includeRoot << ", subfolders " << options.includeSubfolders << ", URLs " << options.showUrls
       << ", file \"" << options.fileName << "\", title \"" << options.pageTitle << "\", folders";
  // With no boolalpha, each bool here and above prints as 1 or 0.
  for (const FolderEntry& folder : options.folders) *out << " \"" << folder.name << "\"=" << folder.selected;
  *out << "}";
}

}  // namespace linkmere
