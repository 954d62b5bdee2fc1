/*
 * Builds the page options a benchmark run uses to cover a whole generated tree: every link type,
 * the root, all subfolders and each top-level folder.
 */
#include "HeadlessRun.h"

namespace linkmere::bench {

PageOptions OptionsForWholeTree(const TreeSummary& tree, const std::string& pageFile) {
  PageOptions options;
  options.linkTypes.included = {true, true, true, true};
  options.includeRoot = true;
  options.includeSubfolders = true;
  options.fileName = pageFile;
  options.pageTitle = "My Favourite Links";
  for (const auto& name : tree.topLevel) options.folders.push_back({name, true});
  return options;
}

}  // namespace linkmere::bench
