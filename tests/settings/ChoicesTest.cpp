/*
 * Tests how choices are read from and written to the settings store through a fake platform.
 * LoadChoices builds PageOptions from the Defaults section and falls back to the defaults for
 * missing, unreadable or failing values. IsFolderSelected answers each folder from the Folders
 * section, and SaveChoices writes everything as one update. Several tests save and load on the
 * same platform, so they depend on the fake's store keeping what was saved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/Choices.h"
#include "shared/Text.h"
#include "support/FakePlatform.h"
#include "support/FirstStartChoices.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::FakePlatform;
using testing::TempFolder;

// Records every update of the store.
class RecordingPlatform : public FakePlatform {
 public:
  // Each update in order, so a test can check how many writes a save made and what each held.
  std::vector<StoreUpdate> updates;

  // Recorded first, then applied by the fake, so the store still changes as usual.
  void StoreSave(const StoreUpdate& update) override {
    updates.push_back(update);
    FakePlatform::StoreSave(update);
  }
};

// Changes every field, pads both text fields with spaces and lists News and news, which differ
// only in case.
PageOptions EveryFieldChanged() {
  PageOptions options;
  options.includeRoot = false;
  options.includeSubfolders = false;
  // Types 1 and 2 only, so the saved Type entries show both y and n.
  options.linkTypes.included = {false, true, true, false};
  options.target = LinkTarget::NamedFrame;
  options.targetFrame = "  main  ";
  options.fileName = " /srv/pages/links.html ";
  options.pageTitle = "Ann's links";
  options.showUrls = true;
  options.folders = {{"News", true}, {"Old stuff", false}, {"news", false}};
  return options;
}

TEST(LoadChoices, FirstStartGivesTheDefaults) {
  TempFolder programFolder;
  FakePlatform platform;
  // Home and program folder are one folder, so the default page lands beside the program.
  platform.homeFolder = programFolder.Path();
  platform.programFolder = programFolder.Path();

  EXPECT_EQ(LoadChoices(platform), testing::FirstStartChoices(programFolder.Path()));
  // A folder with no stored entry counts as selected.
  EXPECT_TRUE(IsFolderSelected(platform, "News"));
}

// Beside the program only for a copy in the home folder where files can be
// created; an installed program never gets the page beside itself, not even
// for a user who may write there (root).
TEST(LoadChoices, DefaultPageGoesBesideTheProgramOnlyInsideTheHomeFolder) {
  TempFolder temp;
  const std::string home = temp.MakeFolder("home/ann");
  // The neighbour case shows that home is matched as a whole folder: /home/ann-other starts with
  // the same text yet lies outside it. The last case is a file, so nothing can be created in it.
  const struct {
    const char* what;
    std::string programFolder;
    bool besideProgram;
  } cases[] = {
      {"a copy built at home", temp.MakeFolder("home/ann/linkmere/build"), true},
      {"the home folder itself", home, true},
      {"installed in a folder the user may write", temp.MakeFolder("usr/bin"), false},
      {"a neighbour whose name starts alike", temp.MakeFolder("home/ann-other/linkmere"), false},
      {"at home but no file can be created in it", temp.WriteFile("home/ann/not-a-folder", ""), false},
  };
  for (const auto& c : cases) {
    FakePlatform platform;
    platform.homeFolder = home;
    platform.programFolder = c.programFolder;
    // The expected page is Favourites.htm in the program folder or in the home folder.
    EXPECT_EQ(LoadChoices(platform).fileName,
              JoinPath(c.besideProgram ? c.programFolder : home, "Favourites.htm"))
        << c.what;
  }
}

TEST(LoadChoices, AStoredFileNameWinsOverTheDefault) {
  FakePlatform platform;

  platform.store["Defaults"]["File Name"] = "/srv/links.htm";
  EXPECT_EQ(LoadChoices(platform).fileName, "/srv/links.htm");
}

TEST(LoadChoices, FailingStoreGivesTheDefaults) {
  TempFolder programFolder;
  FakePlatform platform;
  platform.programFolder = programFolder.Path();
  const PageOptions defaults = LoadChoices(platform);

  // Values that would change the result if they were read; with storeFails set, all are ignored.
  platform.store["Defaults"]["Root Folder"] = "n";
  platform.store["Defaults"]["Title"] = "Stored";
  platform.store["Folders"]["News"] = "n";
  platform.storeFails = true;
  // defaults was loaded from this platform before anything was stored.
  EXPECT_EQ(LoadChoices(platform), defaults);
  EXPECT_TRUE(IsFolderSelected(platform, "News"));
}

TEST(LoadChoices, ReadsYesNoValuesByTheirFirstCharacterAfterTrimming) {
  FakePlatform platform;
  // Only the first character after trimming counts: y or Y means yes, so "  yes" and " Yes" are
  // yes, while "true", "0" and empty are no.
  platform.store["Defaults"] = {{"Root Folder", "no"}, {"Recurse Subfolders", "  yes"},
                                {"Type 0", "true"},    {"Type 1", "0"},
                                {"Type 2", "Y"},       {"Type 3", ""},
                                {"Show URLs", " y "}};
  platform.store["Folders"] = {{"News", "n"}, {"Work", " Yes"}, {"Empty", ""}};
  const PageOptions options = LoadChoices(platform);
  EXPECT_FALSE(options.includeRoot);
  EXPECT_TRUE(options.includeSubfolders);
  EXPECT_EQ(options.linkTypes.included, (std::array<bool, 4>{false, false, true, false}));
  EXPECT_TRUE(options.showUrls);
  EXPECT_FALSE(IsFolderSelected(platform, "News"));
  EXPECT_TRUE(IsFolderSelected(platform, "Work"));
  EXPECT_FALSE(IsFolderSelected(platform, "Empty"));
  // Only a missing entry falls back to selected; an empty stored value reads as no.
  EXPECT_TRUE(IsFolderSelected(platform, "Never stored"));
}

TEST(LoadChoices, TargetIsANumberFromZeroToThreeRoundedHalfToEven) {
  const struct {
    const char* stored;
    LinkTarget target;
  } cases[] = {
      {"0", LinkTarget::SamePlace},     {"1", LinkTarget::TopFrame},      {"2", LinkTarget::NewWindow},
      {"3", LinkTarget::NamedFrame},    {"2.5", LinkTarget::NewWindow},   {"1.5", LinkTarget::NewWindow},
      {"0.5", LinkTarget::SamePlace},   {"3.5", LinkTarget::SamePlace},   {"3.4", LinkTarget::SamePlace},
      {"2.9", LinkTarget::NamedFrame},  {"-1", LinkTarget::SamePlace},    {"+1", LinkTarget::TopFrame},
      {"1e0", LinkTarget::TopFrame},    {"2x", LinkTarget::SamePlace},    {"x", LinkTarget::SamePlace},
      {".", LinkTarget::SamePlace},     {"", LinkTarget::SamePlace},      {" 2 ", LinkTarget::NewWindow},
      {".5e1", LinkTarget::SamePlace},  {"25E-1", LinkTarget::NewWindow}, {"1.", LinkTarget::TopFrame},
      {"1.2.3", LinkTarget::SamePlace}, {"1e", LinkTarget::SamePlace},    {"1e999", LinkTarget::SamePlace},
      {"2,5", LinkTarget::SamePlace},   {"0x2", LinkTarget::SamePlace},   {"inf", LinkTarget::SamePlace},
      {"+", LinkTarget::SamePlace},     {"e1", LinkTarget::SamePlace},    {"+.25e1", LinkTarget::NewWindow},
      {"1.e+0", LinkTarget::TopFrame},  {"1e+", LinkTarget::SamePlace},   {"-.", LinkTarget::SamePlace},
  };
  for (const auto& c : cases) {
    FakePlatform platform;
    // A fresh platform for each case, so no stored Target carries over.
    platform.store["Defaults"]["Target"] = c.stored;
    EXPECT_EQ(LoadChoices(platform).target, c.target) << '"' << c.stored << '"';
  }
}

TEST(SaveChoices, EveryFieldComesBackAtTheNextStart) {
  TempFolder programFolder;
  FakePlatform platform;
  platform.programFolder = programFolder.Path();
  const PageOptions saved = EveryFieldChanged();
  SaveChoices(platform, saved);

  PageOptions loaded = LoadChoices(platform);
  // The folder list is rebuilt by asking IsFolderSelected for each saved name, in the saved order.
  for (const FolderEntry& folder : saved.folders) {
    loaded.folders.push_back({folder.name, IsFolderSelected(platform, folder.name)});
  }
  PageOptions expected = saved;
  expected.targetFrame = "main";  // reading trims the text boxes
  expected.fileName = "/srv/pages/links.html";
  EXPECT_EQ(loaded, expected);
}

// Every choice, untrimmed, in one write: a save is kept whole or not at all.
TEST(SaveChoices, WritesEveryChoiceUntrimmedInOneUpdate) {
  RecordingPlatform platform;
  SaveChoices(platform, EveryFieldChanged());
  // ASSERT stops the test here, so front() is never read on an empty list.
  ASSERT_EQ(platform.updates.size(), 1u);
  const StoreUpdate& update = platform.updates.front();
  // Only Folders is named as replaced; the next test shows this drops folders no longer listed.
  EXPECT_EQ(update.sectionsReplaced, std::vector<std::string>{"Folders"});
  // Folders come first in list order, then Defaults in a fixed order. Target NamedFrame is stored
  // as 3, and both text fields keep their spaces.
  const std::vector<StoredValue> expected = {
      {"Folders", "News", "y"},
      {"Folders", "Old stuff", "n"},
      {"Folders", "news", "n"},
      {"Defaults", "Root Folder", "n"},
      {"Defaults", "Recurse Subfolders", "n"},
      {"Defaults", "Type 0", "n"},
      {"Defaults", "Type 1", "y"},
      {"Defaults", "Type 2", "y"},
      {"Defaults", "Type 3", "n"},
      {"Defaults", "Target Frame", "  main  "},
      {"Defaults", "Target", "3"},
      {"Defaults", "File Name", " /srv/pages/links.html "},
      {"Defaults", "Title", "Ann's links"},
      {"Defaults", "Show URLs", "y"},
  };
  EXPECT_EQ(update.values, expected);
}

TEST(SaveChoices, ForgetsFoldersThatAreNoLongerListed) {
  FakePlatform platform;
  // Gone is stored but no longer listed.
  platform.store["Folders"] = {{"Gone", "n"}, {"News", "n"}};
  PageOptions options;
  options.folders = {{"News", true}, {"New", false}};
  SaveChoices(platform, options);
  const std::map<std::string, std::string> expected = {{"News", "y"}, {"New", "n"}};
  EXPECT_EQ(platform.store["Folders"], expected);
  EXPECT_TRUE(IsFolderSelected(platform, "Gone"));  // back to the default
}

TEST(SaveChoices, TellsOfAStoreThatCannotBeWritten) {
  FakePlatform platform;
  // A save to a working store reports nothing.
  EXPECT_EQ(SaveChoices(platform, EveryFieldChanged()), std::nullopt);
  // Cleared, so the last check shows that the failing save wrote nothing.
  platform.store.clear();
  platform.storeFails = true;
  EXPECT_EQ(SaveChoices(platform, EveryFieldChanged()), "The settings store cannot be written");
  EXPECT_TRUE(platform.store.empty());
}

}  // namespace
}  // namespace linkmere
