/*
 * Checks where the bookmark files of known browsers are looked for, how Firefox's default profile
 * is picked from profiles.ini, and how a word is matched to a browser. The fixture points HOME at
 * a temporary folder and gives FindBrowserBookmarks a lookup over its variables map, so a test
 * sets environment values by writing the map and makes a place exist by writing a file under that
 * folder. NativeFiles does real file checks, so a place counts only once its file is on disk.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/native/NativeFiles.h"
#include "shared/Text.h"
#include "sources/browsers/BrowserProfiles.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::TempFolder;

class BrowserProfilesTest : public ::testing::Test {
 protected:
  // Returns the path found, or nullopt when no place has the file; BrowserNamed must know the
  // word, as its result is dereferenced unchecked. Linux is the default system.
  std::optional<std::string> Find(std::string_view word, BrowserSystem system = BrowserSystem::Linux) {
    // A variable absent from the map reads as unset.
    const Environment environment = [&](const std::string& name) -> std::optional<std::string> {
      const auto found = variables.find(name);
      if (found == variables.end()) return std::nullopt;
      return found->second;
    };
    return FindBrowserBookmarks(*BrowserNamed(word), system, environment, files);
  }

  TempFolder home;
  NativeFiles files;
  std::map<std::string, std::string> variables{{"HOME", home.Path()}};
};

TEST_F(BrowserProfilesTest, FindsAChromiumFamilyProfileInItsPlacesInOrder) {
  EXPECT_EQ(Find("chromium"), std::nullopt);
  const std::string snap = home.WriteFile("snap/chromium/common/chromium/Default/Bookmarks", "{}");
  EXPECT_EQ(Find("chromium"), snap);
  const std::string flatpak =
      home.WriteFile(".var/app/org.chromium.Chromium/config/chromium/Default/Bookmarks", "{}");
  EXPECT_EQ(Find("chromium"), flatpak);
  const std::string own = home.WriteFile(".config/chromium/Default/Bookmarks", "{}");
  // Each newly written place wins over those before it, so the search tries the own config folder
  // first, then the flatpak one, then the snap one.
  EXPECT_EQ(Find("chromium"), own);

  // Only an absolute XDG_CONFIG_HOME counts.
  variables["XDG_CONFIG_HOME"] = "relative/config";
  EXPECT_EQ(Find("chromium"), own);
  // An absolute XDG_CONFIG_HOME takes the place of the .config folder under HOME.
  variables["XDG_CONFIG_HOME"] = home / "elsewhere";
  const std::string configured = home.WriteFile("elsewhere/chromium/Default/Bookmarks", "{}");
  EXPECT_EQ(Find("chromium"), configured);

  // brave has no file yet, and Edge on Windows needs LOCALAPPDATA, so both give nullopt.
  EXPECT_EQ(Find("brave"), std::nullopt);
  EXPECT_EQ(Find("edge", BrowserSystem::Windows), std::nullopt);
  variables["LOCALAPPDATA"] = home / "Local";
  const std::string edge = home.WriteFile("Local/Microsoft/Edge/User Data/Default/Bookmarks", "{}");
  EXPECT_EQ(Find("edge", BrowserSystem::Windows), edge);
}

TEST_F(BrowserProfilesTest, FindsFirefoxsDefaultProfileThroughProfilesIni) {
  // The Install section's Default names xyz.default-release, which outranks abc.default even
  // though that one is marked Default=1.
  home.WriteFile(".mozilla/firefox/profiles.ini",
                 "[Profile0]\nName=default\nIsRelative=1\nPath=abc.default\nDefault=1\n\n"
                 "[Install4F96D1932A9F858E]\nDefault=xyz.default-release\nLocked=1\n");
  EXPECT_EQ(Find("firefox"), std::nullopt) << "a profile without places.sqlite has no bookmarks";
  const std::string places = home.WriteFile(".mozilla/firefox/xyz.default-release/places.sqlite", "x");
  EXPECT_EQ(Find("firefox"), places);

  variables["APPDATA"] = home / "Roaming";
  // On Windows profiles.ini is read under APPDATA, here with CRLF line ends and a path holding a
  // subfolder.
  home.WriteFile("Roaming/Mozilla/Firefox/profiles.ini", "[Profile0]\r\nPath=Profiles/p.default\r\n");
  const std::string windows = home.WriteFile("Roaming/Mozilla/Firefox/Profiles/p.default/places.sqlite", "x");
  EXPECT_EQ(Find("firefox", BrowserSystem::Windows), windows);
}

TEST(DefaultFirefoxProfileTest, TakesTheInstallDefaultThenTheMarkedThenTheFirst) {
  struct Case {
    const char* ini;
    std::optional<std::string> profile;
  };
  // Cases in rank order: an Install default beats a marked profile; a marked profile beats the
  // first one, and with IsRelative=0 its path is returned as it stands; spaces around headers,
  // keys and values are trimmed; a profile without Path, or an empty file, gives nullopt.
  const Case cases[] = {
      {"[Install1]\nDefault=Profiles/a\n[Profile0]\nPath=Profiles/b\nDefault=1\n", "Profiles/a"},
      {"[Profile0]\nPath=Profiles/b\n[Profile1]\nIsRelative=0\nPath=/home/ann/c\nDefault=1\n", "/home/ann/c"},
      {" [Profile0] \r\n Path = Profiles/b \r\n[General]\nStartWithLastProfile=1\n", "Profiles/b"},
      {"[General]\nVersion=2\n[Profile0]\nName=no path\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(DefaultFirefoxProfile(c.ini), c.profile) << c.ini;
}

// A bare browser word is the browser; anything else is a path.
TEST(BrowserNamedTest, KnowsEachBrowserByItsWordOnly) {
  // Each of these six words must name a browser with places on both systems.
  for (const char* word : {"firefox", "chrome", "chromium", "edge", "brave", "vivaldi"}) {
    ASSERT_NE(BrowserNamed(word), nullptr) << word;
    EXPECT_FALSE(BrowserNamed(word)->linuxPlaces.empty());
    EXPECT_FALSE(BrowserNamed(word)->windowsPlaces.empty());
  }
  // A different case, path marks, an empty word and an unknown browser each give nullptr.
  for (const char* path : {"./chrome", "Chrome", "chrome/", "", "opera"})
    EXPECT_EQ(BrowserNamed(path), nullptr);
}

}  // namespace
}  // namespace linkmere
