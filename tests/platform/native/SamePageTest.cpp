#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CreateRun.h"
#include "shared/Text.h"
#include "support/FakePlatform.h"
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

}  // namespace
}  // namespace linkmere
