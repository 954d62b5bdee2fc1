#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostile/FirefoxImport.h"
#include "hostile/HostileFavourites.h"
#include "shared/Text.h"
#include "sources/browsers/BookmarkSource.h"
#include "support/BookmarkOutline.h"
#include "support/FakePlatform.h"
#include "support/FixtureTreeBookmarks.h"
#include "support/FixtureTreeOutline.h"
#include "support/TempFolder.h"

namespace linkmere::testing {
namespace {

constexpr const char* NotInstalled =
    "firefox-esr or sqlite3 not available, so no browser makes a places.sqlite";

// The Bookmarks Menu's subtree of a tree read from places.sqlite, one level
// up: what the import put there, without Firefox's own bookmarks elsewhere.
std::vector<std::string> MenuOutline(const BookmarkTree& tree) {
  std::vector<std::string> menu;
  bool inMenu = false;
  for (const std::string& line : Outline(tree)) {
    if (line.starts_with("1 ")) {
      inMenu = line == "1 Bookmarks Menu";
      continue;
    }
    if (!inMenu) continue;
    const std::size_t space = line.find(' ');
    menu.push_back(std::to_string(std::stoul(line.substr(0, space)) - 1) + line.substr(space));
  }
  return menu;
}

// The favourites, our bookmark file of them, Firefox's import of it into a
// fresh profile, and that profile's places.sqlite read back: every folder,
// name and address arrives.
TEST(FirefoxPlacesTest, FavouritesComeBackThroughFirefoxsImport) {
  if (!FirefoxImport::IsInstalled()) GTEST_SKIP() << NotInstalled;
  const std::string favourites = JoinPath(LINKMERE_FIXTURES, "favourites-ascii");
  FakePlatform platform;
  TempFolder work;
  const std::string bookmarkFile =
      work.WriteFile("bookmarks.html", FixtureTreeBookmarkFile(platform, favourites));

  FirefoxImport firefox(work.Path());
  firefox.Import(bookmarkFile);
  const BookmarkTree places = ReadBookmarkFile(platform, firefox.Database());
  EXPECT_EQ(MenuOutline(places), FixtureTreeOutline());
  EXPECT_EQ(places.TopLevelFolderNames(), (std::vector<std::string>{"Bookmarks Menu", "Bookmarks Toolbar",
                                                                    "Other Bookmarks", "Mobile Bookmarks"}));
}

// Whatever Firefox made of the hostile tree, read from its database by the
// reader, is what Firefox's own tables hold, depth by depth.
TEST_F(HostileFavouritesTest, TheReaderOfPlacesReadsWhatFirefoxKeptOfTheHostileTree) {
  if (!FirefoxImport::IsInstalled()) GTEST_SKIP() << NotInstalled;
  TempFolder work;
  FirefoxImport firefox(work.Path());
  const std::vector<ImportedItem> items = firefox.Import(CreateBookmarksOfReadableTree());
  std::vector<std::string> kept;
  for (const ImportedItem& item : items) {
    std::string line = std::to_string(item.depth) + " " + item.title;
    if (!item.folder) line += " <" + item.address + ">";
    kept.push_back(line);
  }
  EXPECT_EQ(MenuOutline(ReadBookmarkFile(platform, firefox.Database())), kept);
}

}  // namespace
}  // namespace linkmere::testing
