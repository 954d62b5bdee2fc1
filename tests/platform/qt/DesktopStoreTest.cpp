/*
 * Checks the desktop platform's settings store against a real file, Linkmere.conf in the folder
 * given to SetStoreFolder, together with SaveChoices, LoadChoices and IsFolderSelected, which use
 * it. The fixture points the store at its own temporary folder, so each test starts without a
 * file. Tests cover key and value round trips, the readable form of the file, section deletion, a
 * damaged or unreadable file, and a folder that cannot be created. In those failing cases the
 * store calls throw PlatformError, while the settings routines fall back to defaults without
 * throwing. The last test checks the default location under XDG_CONFIG_HOME.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/qt/DesktopPlatform.h"
#include "settings/Choices.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;

// A desktop platform whose settings store is Linkmere.conf in a folder of
// the test's own.
class DesktopStore : public ::testing::Test {
 protected:
  DesktopStore() { platform.SetStoreFolder(temp.Path()); }

  std::string StoreFile() const { return temp / "Linkmere.conf"; }

  TempFolder temp;
  DesktopPlatform platform;
};

TEST_F(DesktopStore, EveryFolderNameIsAKeyOfItsOwn) {
  // Names that differ only in case, slashes, backslashes, percent escapes, INI syntax characters
  // or malformed UTF-8 must each keep a key of their own, so the store's key escaping must keep
  // every name distinct.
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
    platform.StorePut("Linkmere", "Folders", names[i], "value " + std::to_string(i));
  }

  // A second platform reading the same folder shows that the values came from the file and not
  // from memory.
  DesktopPlatform later;
  later.SetStoreFolder(temp.Path());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(later.StoreGet("Linkmere", "Folders", names[i], "missing"), "value " + std::to_string(i))
        << '"' << names[i] << '"';
  }
  // Storing "a/b" must not create keys "a" or "b".
  EXPECT_EQ(later.StoreGet("Linkmere", "Folders", "a", "missing"), "missing");
  EXPECT_EQ(later.StoreGet("Linkmere", "Folders", "b", "missing"), "missing");
}

TEST_F(DesktopStore, ValuesComeBackByteForByte) {
  // Empty values, spaces at either end, separators, "@" prefixes, tabs and bytes that are not
  // UTF-8 must all come back unchanged.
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
  };
  for (std::size_t i = 0; i < values.size(); ++i) {
    platform.StorePut("Linkmere", "Defaults", "Key " + std::to_string(i), values[i]);
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(platform.StoreGet("Linkmere", "Defaults", "Key " + std::to_string(i), "missing"), values[i])
        << '"' << values[i] << '"';
  }
}

TEST_F(DesktopStore, OrdinaryNamesStayReadableInTheFile) {
  platform.StorePut("Linkmere", "Folders", "News", "y");
  platform.StorePut("Linkmere", "Folders", "Sport/Results", "n");
  platform.StorePut("Linkmere", "Defaults", "Title", "My Favourite Links");
  // Defaults is written before Folders even though Folders was stored first, and a slash in a key
  // is written as "%252F".
  EXPECT_EQ(ReadFileBytes(StoreFile()),
            "[Defaults]\nTitle=My Favourite Links\n\n"
            "[Folders]\nNews=y\nSport%252FResults=n\n");
}

TEST_F(DesktopStore, DeletesOneWholeSectionAndFailsWithoutIt) {
  platform.StorePut("Linkmere", "Folders", "News", "y");
  platform.StorePut("Linkmere", "Defaults", "Title", "Kept");
  platform.StoreDeleteSection("Linkmere", "Folders");
  EXPECT_EQ(platform.StoreGet("Linkmere", "Folders", "News", "gone"), "gone");
  EXPECT_EQ(platform.StoreGet("Linkmere", "Defaults", "Title", "gone"), "Kept");
  // Deleting a section that is already gone throws, and section names are case-sensitive:
  // "defaults" does not match "Defaults".
  EXPECT_THROW(platform.StoreDeleteSection("Linkmere", "Folders"), PlatformError);
  EXPECT_THROW(platform.StoreDeleteSection("Linkmere", "defaults"), PlatformError);
}

TEST_F(DesktopStore, ChoicesSurviveARealStore) {
  PageOptions saved;
  saved.includeRoot = true;
  saved.linkTypes.included = {true, false, true, false};
  saved.target = LinkTarget::TopFrame;
  saved.targetFrame = "main";
  saved.fileName = "/home/ann/My Links/links.htm";
  saved.pageTitle = "Ann's, links";
  saved.showUrls = true;
  saved.folders = {{"News", false}, {"Sport", true}};
  SaveChoices(platform, saved);
  // The second save no longer lists News.
  saved.folders = {{"Sport", false}};
  SaveChoices(platform, saved);

  PageOptions loaded = LoadChoices(platform);
  // The loaded folder list is replaced by what IsFolderSelected reports, so the comparison checks
  // the stored answer for Sport.
  loaded.folders = {{"Sport", IsFolderSelected(platform, "Sport")}};
  EXPECT_EQ(loaded, saved);
  EXPECT_TRUE(IsFolderSelected(platform, "News"));  // its entry went with the save that no longer listed it
  // The News entry is gone from the file's bytes as well.
  EXPECT_EQ(ReadFileBytes(StoreFile()).find("News"), std::string::npos);
}

// A store that cannot be read is neither trusted nor written over; the
// settings routines carry on with the defaults.
TEST_F(DesktopStore, ADamagedFileIsLeftAsItIs) {
  // The section header has no closing bracket.
  const std::string damaged = "[Defaults\nTitle=Mine\n";
  temp.WriteFile("Linkmere.conf", damaged);
  EXPECT_THROW(platform.StoreGet("Linkmere", "Defaults", "Title", "x"), PlatformError);
  EXPECT_THROW(platform.StorePut("Linkmere", "Defaults", "Title", "New"), PlatformError);
  EXPECT_THROW(platform.StoreDeleteSection("Linkmere", "Defaults"), PlatformError);

  // LoadChoices still answers with the default title, even though every store call throws.
  EXPECT_EQ(LoadChoices(platform).pageTitle, "My Favourite Links");
  SaveChoices(platform, PageOptions{});
  // Saving leaves the damaged bytes exactly as they were.
  EXPECT_EQ(ReadFileBytes(StoreFile()), damaged);
}

TEST_F(DesktopStore, AFileThatCannotBeReadGivesTheDefaults) {
  temp.MakeFolder("Linkmere.conf");  // opening it for reading fails, even for root
  EXPECT_THROW(platform.StoreGet("Linkmere", "Defaults", "Title", "x"), PlatformError);
  EXPECT_THROW(platform.StorePut("Linkmere", "Defaults", "Title", "New"), PlatformError);
  EXPECT_EQ(LoadChoices(platform).pageTitle, "My Favourite Links");
  // SaveChoices swallows the store's failure here too.
  EXPECT_NO_THROW(SaveChoices(platform, PageOptions{}));
}

TEST_F(DesktopStore, AFolderThatCannotBeCreatedSkipsEveryWrite) {
  // A file in the folder's place makes creating the folder fail.
  temp.WriteFile("config", "a file where the configuration folder should be");
  platform.SetStoreFolder(temp / "config");
  EXPECT_THROW(platform.StorePut("Linkmere", "Defaults", "Title", "New"), PlatformError);
  // With no file to read, StoreGet gives the default here instead of throwing.
  EXPECT_EQ(platform.StoreGet("Linkmere", "Defaults", "Title", "default"), "default");
  PageOptions options;
  options.folders = {{"News", true}};
  EXPECT_NO_THROW(SaveChoices(platform, options));
  EXPECT_EQ(LoadChoices(platform).pageTitle, "My Favourite Links");
}

// The user's own store: Linkmere.conf right in the configuration folder
// (which the test main points at a temporary folder).
TEST(DesktopStoreLocation, IsLinkmereConfInTheConfigurationFolder) {
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  ASSERT_NE(configHome, nullptr);
  // Runs only when XDG_CONFIG_HOME lies under Qt's temporary path, so the user's real
  // configuration is not written.
  ASSERT_EQ(std::string(configHome).rfind(QDir::tempPath().toStdString(), 0), 0u)
      << "not a test's folder: " << configHome;
  DesktopPlatform platform;
  platform.StorePut("Linkmere", "Probe", "Where", "here");
  const std::string file = ReadFileBytes(std::string(configHome) + "/Linkmere.conf");
  // The probe section is deleted before the check, so the store is left clean even when the
  // expectation fails.
  platform.StoreDeleteSection("Linkmere", "Probe");
  EXPECT_NE(file.find("[Probe]\nWhere=here\n"), std::string::npos) << file;
}

}  // namespace
}  // namespace linkmere
