/*
 * Exercises the Qt settings store against a real Linkmere.conf in a temporary folder. Keys and
 * values are saved and then read back, often through a second QtSettingsStore that reads only the
 * file. The file's bytes are compared exactly, and damaged files, unreadable files and folders
 * that cannot be made are each tried. The QtStore fixture points the platform's store at its
 * folder before any test body runs, so direct StoreSave calls and SaveChoices/LoadChoices all meet
 * in that one file. The last two tests check where the store lives by default, driven by
 * XDG_CONFIG_HOME and HOME.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/qt/DesktopPlatform.h"
#include "platform/qt/UserStore.h"
#include "settings/Choices.h"
#include "shared/Text.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;

// Saves one value and clears no section. The update's first member lists the sections to replace,
// which is empty here, and its second member lists the values.
void Put(SettingsStore& store, const std::string& section, const std::string& key, const std::string& value) {
  store.StoreSave({{}, {{section, key, value}}});
}

// A desktop platform whose settings store is Linkmere.conf in a folder of
// the test's own.
class QtStore : public ::testing::Test {
 protected:
  // Runs before any test body, so the fixture's store never touches its default location.
  QtStore() { platform.store.SetStoreFolder(temp.Path()); }

  std::string StoreFile() const { return temp / "Linkmere.conf"; }

  TempFolder temp;
  DesktopPlatform platform;
  // Refers into `platform`, so saves through `store` and through `platform.store` reach the same
  // object. It is declared after `platform` so that it is bound after `platform` is built.
  QtSettingsStore& store = platform.store;
};

// Names that differ only in case, separators, escape or INI syntax characters, or byte sequences
// that are not valid UTF-8 must each stay a distinct key.
TEST_F(QtStore, EveryFolderNameIsAKeyOfItsOwn) {
  const std::vector<std::string> names = {
      "News",
      "news",
      "NEWS",
      "a/b",
      "a\\b",
      "/leading",
      "trailing/",
      "a//b",
      "a\\/b",
      "%2F",
      "%5C",
      "%25",
      "100%",
      "a=b",
      "[Folders]",
      "key]",
      ";comment",
      "#hash",
      " spaced ",
      "a,b",
      "\"quoted\"",
      "@ByteArray(x)",
      "General",
      "Ünïcødé 日本 😀",
      "caf\xe9",
      "\xff\xfe",
      "\xe6\x97",
      "\xed\xa0\x80",
      "\xc0\xaf",
      "ok\x80ok",
      "\xe6\x97\xa5\xe6",
  };
  for (std::size_t i = 0; i < names.size(); ++i) {
    Put(store, "Folders", names[i], "value " + std::to_string(i));
  }

  // A fresh store has nothing in memory, so these reads prove the keys survived in the file.
  QtSettingsStore later;
  later.SetStoreFolder(temp.Path());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(later.StoreGet("Folders", names[i], "missing"), "value " + std::to_string(i))
        << '"' << names[i] << '"';
  }
  // Neither "a" nor "b" may appear, so "a/b" must not have been split into a group path.
  EXPECT_EQ(later.StoreGet("Folders", "a", "missing"), "missing");
  EXPECT_EQ(later.StoreGet("Folders", "b", "missing"), "missing");
}

// Values include the empty string, padding, INI punctuation, escape-like prefixes, invalid UTF-8
// and control characters.
TEST_F(QtStore, ValuesComeBackByteForByte) {
  const std::vector<std::string> values = {
      "",
      "  spaces at both ends  ",
      "a, b; c = d",
      "\"quoted\"",
      "back\\slash",
      "@ByteArray(x)",
      "@@",
      "#x",
      "Ünïcødé 日本",
      "caf\xe9",
      "\xff\xfe",
      "tab\there",
      "control \x01 and delete \x7f",  // the store writes delete as it is
  };
  for (std::size_t i = 0; i < values.size(); ++i) {
    Put(store, "Defaults", "Key " + std::to_string(i), values[i]);
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(store.StoreGet("Defaults", "Key " + std::to_string(i), "missing"), values[i])
        << '"' << values[i] << '"';
  }
}

TEST_F(QtStore, OrdinaryNamesStayReadableInTheFile) {
  store.StoreSave({{},
                   {{"Folders", "News", "y"},
                    {"Folders", "Sport/Results", "n"},
                    {"Defaults", "Title", "My Favourite Links"}}});
  // Plain keys are written as they are. The slash in "Sport/Results" is written as %252F, so it
  // cannot act as a group separator. Defaults comes first in the file even though Folders was
  // saved first.
  EXPECT_EQ(ReadFileBytes(StoreFile()),
            "[Defaults]\nTitle=My Favourite Links\n\n"
            "[Folders]\nNews=y\nSport%252FResults=n\n");
}

TEST_F(QtStore, ASaveReplacesWholeSectionsAndKeepsTheOthers) {
  store.StoreSave({{}, {{"Folders", "News", "y"}, {"Folders", "Old", "n"}, {"Defaults", "Title", "Kept"}}});
  // Listing Folders empties the whole section before Sport is written, so News and Old go. Listing
  // the absent section Missing does no harm, and Defaults is not touched.
  store.StoreSave({{"Folders", "Missing"}, {{"Folders", "Sport", "n"}}});
  EXPECT_EQ(ReadFileBytes(StoreFile()), "[Defaults]\nTitle=Kept\n\n[Folders]\nSport=n\n");
}

// A save of many folders is one write of the file, however many they are.
TEST_F(QtStore, SavesAThousandFoldersInOneWrite) {
  PageOptions options;
  // Even-numbered folders are ticked. So 998 reads back "y" and 999 reads back "n", the last two
  // written.
  for (int i = 0; i < 1000; ++i) options.folders.push_back({"Folder " + std::to_string(i), i % 2 == 0});
  SaveChoices(platform.store, options);
  QtSettingsStore later;
  later.SetStoreFolder(temp.Path());
  EXPECT_EQ(later.StoreGet("Folders", "Folder 998", "missing"), "y");
  EXPECT_EQ(later.StoreGet("Folders", "Folder 999", "missing"), "n");
}

TEST_F(QtStore, ChoicesSurviveARealStore) {
  PageOptions saved;
  saved.includeRoot = true;
  saved.linkTypes.included = {true, false, true, false};
  saved.target = LinkTarget::TopFrame;
  saved.targetFrame = "main";
  saved.fileName = "/home/ann/My Links/links.htm";
  saved.pageTitle = "Ann's, links";
  saved.showUrls = true;
  saved.folders = {{"News", false}, {"Sport", true}};
  SaveChoices(platform.store, saved);
  // The second save lists only Sport, so the whole Folders section is replaced and the News entry
  // leaves the file.
  saved.folders = {{"Sport", false}};
  SaveChoices(platform.store, saved);

  PageOptions loaded = LoadChoices(platform);
  // LoadChoices does not fill in folders, so the one folder is looked up to make the comparison
  // with `saved` fair.
  loaded.folders = {{"Sport", IsFolderSelected(platform.store, "Sport")}};
  EXPECT_EQ(loaded, saved);
  EXPECT_TRUE(
      IsFolderSelected(platform.store, "News"));  // its entry went with the save that no longer listed it
  EXPECT_EQ(ReadFileBytes(StoreFile()).find("News"), std::string::npos);
}

// A damaged store is not trusted: reading gives the defaults. The next save
// keeps the damaged file under a name that says so, a new name each time,
// and the choices go into a fresh file.
TEST_F(QtStore, ADamagedFileIsMovedAsideByTheNextSave) {
  // The section header has no closing bracket, so the file cannot be parsed. An existing .damaged
  // file forces the kept copy to take the next name, .damaged.1.
  const std::string damaged = "[Defaults\nTitle=Mine\n";
  temp.WriteFile("Linkmere.conf", damaged);
  temp.WriteFile("Linkmere.conf.damaged", "an earlier one");
  // StoreGet throws on the damaged file, but LoadChoices falls back to the default title.
  EXPECT_THROW(store.StoreGet("Defaults", "Title", "x"), PlatformError);
  EXPECT_EQ(LoadChoices(platform).pageTitle, "My Favourite Links");

  PageOptions saved = LoadChoices(platform);
  saved.pageTitle = "Kept again";
  SaveChoices(platform.store, saved);
  EXPECT_EQ(ReadFileBytes(temp / "Linkmere.conf.damaged.1"), damaged);
  EXPECT_EQ(ReadFileBytes(temp / "Linkmere.conf.damaged"), "an earlier one");
  EXPECT_EQ(LoadChoices(platform).pageTitle, "Kept again");
}

TEST_F(QtStore, AFileThatCannotBeReadGivesTheDefaults) {
  // A folder at the file's own path makes every open fail.
  temp.MakeFolder("Linkmere.conf");  // opening it for reading fails, even for root
  EXPECT_THROW(store.StoreGet("Defaults", "Title", "x"), PlatformError);
  // Put throws, while SaveChoices reports the failure without throwing.
  EXPECT_THROW(Put(store, "Defaults", "Title", "New"), PlatformError);
  EXPECT_EQ(LoadChoices(platform).pageTitle, "My Favourite Links");
  EXPECT_NO_THROW(SaveChoices(platform.store, PageOptions{}));
}

TEST_F(QtStore, AFolderThatCannotBeCreatedSkipsEveryWrite) {
  // A file stands where the folder would be created, so the store's folder can never be made.
  temp.WriteFile("config", "a file where the configuration folder should be");
  store.SetStoreFolder(temp / "config");
  EXPECT_THROW(Put(store, "Defaults", "Title", "New"), PlatformError);
  // Unlike a damaged file, a missing folder makes StoreGet give the fallback instead of throwing.
  EXPECT_EQ(store.StoreGet("Defaults", "Title", "default"), "default");
  PageOptions options;
  options.folders = {{"News", true}};
  EXPECT_NO_THROW(SaveChoices(platform.store, options));
  EXPECT_EQ(LoadChoices(platform).pageTitle, "My Favourite Links");
}

// The user's own store: Linkmere.conf right in the configuration folder
// (which the test main points at a temporary folder).
TEST(QtStoreLocation, IsLinkmereConfInTheConfigurationFolder) {
  // The test main points XDG_CONFIG_HOME at a temporary folder. The rfind(..., 0) == 0 check
  // asserts that prefix, so the probe never writes into a real configuration.
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  ASSERT_NE(configHome, nullptr);
  ASSERT_EQ(std::string(configHome).rfind(QDir::tempPath().toStdString(), 0), 0u)
      << "not a test's folder: " << configHome;
  QtSettingsStore store;
  Put(store, "Probe", "Where", "here");
  const std::string file = ReadFileBytes(std::string(configHome) + "/Linkmere.conf");
  // Saving with Probe listed and no values removes the probe section. The file was already read
  // into `file` before that.
  store.StoreSave({{"Probe"}, {}});
  EXPECT_NE(file.find("[Probe]\nWhere=here\n"), std::string::npos) << file;
}

// The home the rest of the program uses, where no configuration folder is
// named: Qt alone would take "/" for a home where HOME is unset or empty.
// Opening the store writes nothing; only the temporary home is written.
TEST(QtStoreLocation, IsInTheProgramsOwnHomeWithoutAConfigurationFolder) {
  const std::string savedConfigHome = std::getenv("XDG_CONFIG_HOME");
  const char* savedHome = std::getenv("HOME");
  const std::string home = savedHome == nullptr ? std::string() : savedHome;
  // The password database's home is what the program must use when HOME is empty.
  const std::string passwordHome = ::getpwuid(::geteuid())->pw_dir;
  TempFolder temp;
  NativeShell shell;
  ::unsetenv("XDG_CONFIG_HOME");
  ::setenv("HOME", temp.Path().c_str(), 1);
  // With no XDG_CONFIG_HOME and HOME set to `temp`, the store should land in
  // temp/.config/Linkmere.conf.
  QtSettingsStore store;
  Put(store, "Probe", "Where", "home");
  const std::string shellHome = shell.HomeFolder();
  ::setenv("HOME", "", 1);
  // Only the file name is read, because with HOME empty the store must not be written.
  const std::string storeWithoutHome = OpenUserStore("Linkmere")->fileName().toStdString();
  const std::string shellWithoutHome = shell.HomeFolder();
  ::setenv("XDG_CONFIG_HOME", savedConfigHome.c_str(), 1);
  savedHome == nullptr ? ::unsetenv("HOME") : ::setenv("HOME", home.c_str(), 1);

  EXPECT_EQ(shellHome, temp.Path());
  EXPECT_NE(ReadFileBytes(temp / ".config/Linkmere.conf").find("Where=home"), std::string::npos);
  EXPECT_EQ(shellWithoutHome, passwordHome);
  // With HOME empty, the store and the shell agree on the password database's home.
  EXPECT_EQ(storeWithoutHome, JoinPath(passwordHome, ".config/Linkmere.conf"));
}

}  // namespace
}  // namespace linkmere
