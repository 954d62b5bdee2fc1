/*
 * Builds the expected bookmark file by walking a fixture folder tree with every link type and
 * subfolders on, writing into a BookmarkWriter, and joining its finished text.
 */
#include "support/FixtureTreeBookmarks.h"

#include "formats/BookmarkWriter.h"
#include "shared/Text.h"
#include "sources/favourites/FavouritesWalk.h"
#include "support/RecordingHost.h"

namespace linkmere::testing {

std::string FixtureTreeBookmarkFile(FakePlatform& platform, const std::string& tree) {
  RecordingHost host;
  PageOptions options;
  options.linkTypes = LinkTypeSet{{true, true, true, true}};
  options.includeSubfolders = true;
  BookmarkWriter writer(platform);
  FavouritesWalk walk(platform, host, options, tree, writer);
  // The root section goes first, then each subfolder in the order the platform lists them, which
  // also passes through any injected hook.
  walk.WalkRootSection();
  for (const auto& folder : platform.ListSubfolders(tree)) {
    const std::string name(LastPathComponent(folder));
    // Only immediate subfolders are walked as sections, chosen by the last part of their path; the
    // one named Unticked is left out.
    if (name != "Unticked") walk.WalkFolderSection(name);
  }
  // The title carries an apostrophe and an ampersand, and the time is the platform's fixed clock,
  // so the output is the same on every run.
  return writer.Finish("Ann's Links & More", platform.now).Joined();
}

}  // namespace linkmere::testing
