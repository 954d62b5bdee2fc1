#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CreateRun.h"
#include "formats/BookmarkWriter.h"
#include "shared/AppIdentity.h"
#include "shared/Text.h"
#include "sources/favourites/FavouritesWalk.h"
#include "support/FakePlatform.h"
#include "support/FileTimes.h"
#include "support/FixtureTreeBookmarks.h"
#include "support/KeptPage.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::FakePlatform;
using testing::KeptPage;
using testing::KeptPageChoices;
using testing::KeptPageFavourites;
using testing::ReadFileBytes;
using testing::RecordingHost;
using testing::TempFolder;

// Gives every file and folder below `root` its own time, one second apart in
// the order of their paths.
void SetFixtureTimes(const std::string& root) {
  std::vector<std::filesystem::path> entries;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    entries.push_back(entry.path());
  std::sort(entries.begin(), entries.end());
  UnixSeconds modified = 1000000000;
  for (const auto& entry : entries) testing::SetModificationTime(entry.string(), ++modified);
}

// A favourites tree with ASCII names and addresses, read through the system's
// own listing and reading, gives the same page bytes on every system: the page
// kept beside the tree. The tree holds mixed letter cases in names and
// extensions, a file that is no shortcut, an address without a link, a folder
// with nothing to show, three levels of folders, "&" in a folder name and an
// address, LF line ends, a byte-order mark and an [InternetShortcut.W] value.
TEST(SamePageEverywhere, FixtureTreeGivesTheKeptPage) {
  const std::string favourites = KeptPageFavourites();
  const std::string expected = KeptPage();
  ASSERT_FALSE(expected.empty());

  TempFolder pages;
  FakePlatform platform;  // the clock stands at 5 June 2002, 14:05
  RecordingHost host;
  // The folders as the window lists them: in the system's order.
  std::vector<std::string> folders;
  for (const auto& folder : platform.ListSubfolders(favourites))
    folders.emplace_back(LastPathComponent(folder));
  const PageOptions options = KeptPageChoices(pages / "Favourites.htm", folders);
  platform.dialogs.Answer(MessageAnswer::No);  // "Do you want to view it now?"

  RunCreate(platform, host, favourites, options);

  EXPECT_TRUE(platform.dialogs.AllAnswered());
  EXPECT_EQ(ReadFileBytes(options.fileName), expected);
}

// The same tree as a bookmark file, with the times of its files and folders
// set on a copy (a checkout does not keep them): the same bytes on every
// system too, the file kept beside the tree.
TEST(SamePageEverywhere, FixtureTreeGivesTheKeptBookmarkFile) {
  TempFolder favourites;
  const std::string copy = favourites / "favourites-ascii";
  std::filesystem::copy(JoinPath(LINKMERE_FIXTURES, "favourites-ascii"), copy,
                        std::filesystem::copy_options::recursive);
  SetFixtureTimes(copy);
  const std::string expected = ReadFileBytes(JoinPath(LINKMERE_FIXTURES, "favourites-ascii-bookmarks.html"));
  ASSERT_FALSE(expected.empty());

  FakePlatform platform;
  EXPECT_EQ(testing::FixtureTreeBookmarkFile(platform, copy), expected);
}

}  // namespace
}  // namespace linkmere
