/*
 * Checks how a favourites source is opened from a browser word, a folder or a bookmarks file, and
 * how the browsers that are found get listed, on the Linux layout. Each test writes its files
 * under a temporary home folder. The environment gives only HOME, pointing there, so the search
 * sees nothing else.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/BrowserSources.h"
#include "platform/native/NativeFiles.h"
#include "support/ChromiumBookmarksFile.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::TempFolder;

class BrowserSourcesTest : public ::testing::Test {
 protected:
  // Answers HOME with the temporary folder and nothing for any other name.
  Environment TheEnvironment() {
    return [this](const std::string& name) -> std::optional<std::string> {
      if (name == "HOME") return home.Path();
      return std::nullopt;
    };
  }

  FavouritesSource Open(const std::string& from) {
    return OpenFavouritesSource(files, from, TheEnvironment(), BrowserSystem::Linux);
  }

  TempFolder home;
  NativeFiles files;
};

// A browser word is the browser, whatever lies in the current folder; a
// folder is a favourites folder; a file is read by what it holds.
TEST_F(BrowserSourcesTest, OpensABrowserAFolderOrAFile) {
  const std::string bookmarks =
      home.WriteFile(".config/chromium/Default/Bookmarks", testing::ChromiumBookmarksFixture());
  const FavouritesSource browser = Open("chromium");
  EXPECT_EQ(browser.path, bookmarks);
  ASSERT_TRUE(browser.bookmarks);
  EXPECT_EQ(BookmarkFolders(*browser.bookmarks),
            (std::vector<FolderEntry>{
                {"Bookmarks bar", true}, {"Other bookmarks", true}, {"Mobile bookmarks", true}}));

  const std::string folder = home.MakeFolder("chrome");
  const FavouritesSource favourites = Open(folder);
  EXPECT_EQ(favourites.path, folder);
  EXPECT_FALSE(favourites.bookmarks);

  // Given the file's own path, the source is read by its contents; the fixture holds three links.
  EXPECT_EQ(Open(bookmarks).bookmarks->LinkCount(), 3u);
}

TEST_F(BrowserSourcesTest, SaysWhenABrowserHasNoBookmarksHere) {
  try {
    // Nothing was written for Vivaldi, so opening must throw SourceError; a return reaches
    // ADD_FAILURE.
    Open("vivaldi");
    ADD_FAILURE() << "no profile, yet opened";
  } catch (const SourceError& failure) {
    EXPECT_STREQ(failure.what(),
                 "No bookmarks of Vivaldi were found: it has no default profile with bookmarks in its usual "
                 "places here");
  }
}

TEST_F(BrowserSourcesTest, ListsTheBrowsersFoundWithTheirLinkCounts) {
  // With an empty home, the text is the one line saying that none was found.
  EXPECT_EQ(BrowserSourcesText(ListBrowserSources(files, TheEnvironment(), BrowserSystem::Linux)),
            "No browser's bookmarks were found.\n");

  const std::string chrome =
      home.WriteFile(".config/google-chrome/Default/Bookmarks", testing::ChromiumBookmarksFixture());
  // Cut off after its first key, so Brave is found but cannot be read.
  const std::string brave =
      home.WriteFile(".config/BraveSoftware/Brave-Browser/Default/Bookmarks", "{\"roots\":");
  const std::vector<ListedSource> sources = ListBrowserSources(files, TheEnvironment(), BrowserSystem::Linux);
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(sources[0].browser->word, "chrome");
  EXPECT_EQ(sources[1].browser->word, "brave");
  // An unreadable source has no link count but keeps a failure message.
  EXPECT_EQ(sources[1].links, std::nullopt);
  // Why it could not be read is the caller's to tell; its line keeps its three columns.
  EXPECT_EQ(BrowserSourcesText(sources),
            "chrome\t" + chrome + "\t3 links\nbrave\t" + brave + "\tcannot be read\n");
  EXPECT_NE(sources[1].failure.find("is not a valid Bookmarks file"), std::string::npos)
      << sources[1].failure;
}

}  // namespace
}  // namespace linkmere
