/*
 * Checks how the main window starts up over the fixture's favourites, store and scripted dialogs.
 * The cases cover a first start with every folder ticked, choices read back from the registry
 * store, and names outside the code page surviving an exit and restart. They also cover the
 * frame-name and target rules, and what happens when the favourites folder is missing: the user is
 * asked for it, and an empty or unlistable answer ends the program.
 */
#include "shared/AppIdentity.h"
#include "shared/Text.h"
#include "support/FirstStartChoices.h"
#include "winwindow/FolderList.h"
#include "winwindow/WindowTest.h"

namespace linkmere::testing {
namespace {

using StartUpTest = WindowTest;

// The store is empty here, so every folder from the fixture's favourites is listed and ticked, and
// the page goes to the program folder.
TEST_F(StartUpTest, FirstStartListsTheFoldersTickedWithEveryDefault) {
  Start();

  EXPECT_EQ(Text(control::lblApp), AppTitleWithVersion());
  EXPECT_EQ(ListedFolders(), (std::vector<std::string>{"Alpha", "beta & co", "Gamma"}));
  EXPECT_TRUE(IsTicked(control::optTarget(LinkTarget::SamePlace)));
  EXPECT_EQ(form->ReadChoices(), FirstStartChoices(fake.programFolder, {"Alpha", "beta & co", "Gamma"}));
  EXPECT_EQ(form->FavouritesRoot(), favourites);
  EXPECT_TRUE(IsEnabled(control::cmdSelect(0)));
  EXPECT_TRUE(IsEnabled(control::cmdSelect(1)));
  // A first start shows no message box.
  EXPECT_TRUE(fake.dialogs.Messages().empty());
}

TEST_F(StartUpTest, StoredChoicesComeBackAndTheStoredTargetWinsOverTheFrameName) {
  // Each call saves a single entry on its own.
  const auto put = [&](const char* section, const std::string& key, const std::string& value) {
    store.StoreSave({{}, {{section, key, value}}});
  };
  // No entry is stored for "Alpha", yet it is expected ticked below. A folder missing from the
  // store comes back ticked.
  put("Folders", "beta & co", "n");
  put("Folders", "Gamma", "y");
  put("Defaults", "Root Folder", "n");
  put("Defaults", "Recurse Subfolders", "n");
  put("Defaults", "Type 0", "n");
  put("Defaults", "Type 1", "n");
  put("Defaults", "Type 2", "y");
  put("Defaults", "Type 3", "n");
  put("Defaults", "Target Frame", "main");
  // The stored target wins here: "1" gives the top frame even though a frame name is stored, and
  // that name is still kept in targetFrame.
  put("Defaults", "Target", "1");
  put("Defaults", "File Name", "C:\\srv\\www\\links.htm");
  put("Defaults", "Title", "Tom & Jerry");
  put("Defaults", "Show URLs", "y");

  Start();

  EXPECT_TRUE(IsTicked(control::optTarget(LinkTarget::TopFrame)));
  EXPECT_FALSE(IsTicked(control::optTarget(LinkTarget::NamedFrame)));
  // The expectation starts from a default PageOptions, so every field not set below must come back
  // at its default.
  PageOptions expected;
  expected.linkTypes.included = {false, false, true, false};
  expected.target = LinkTarget::TopFrame;
  expected.targetFrame = "main";
  expected.fileName = "C:\\srv\\www\\links.htm";
  expected.pageTitle = "Tom & Jerry";
  expected.showUrls = true;
  expected.folders = {{"Alpha", true}, {"beta & co", false}, {"Gamma", true}};
  EXPECT_EQ(form->ReadChoices(), expected);
}

// Greek names that differ only in their last letter, Japanese and an emoji
// outside the Basic Multilingual Plane: shown, typed and stored as they are.
TEST_F(StartUpTest, NamesBeyondTheCodePageKeepTheirOwnTicksAndTextsAcrossARestart) {
  const std::vector<std::string> names = {"\xCE\x96\xCF\x89\xCE\xAE", "\xCE\x96\xCF\x89\xCE\xAF",
                                          "\xE6\x97\xA5\xE6\x9C\xAC", "\xF0\x9F\x98\x80"};
  // The folders are made before Start so that the listing includes them. They are expected after
  // the three fixture folders, in the order given.
  for (const std::string& name : names) temp.MakeFolder("Favorites/" + name);
  const std::string title = "\xCE\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80";
  Start();
  std::vector<std::string> listed = {"Alpha", "beta & co", "Gamma"};
  listed.insert(listed.end(), names.begin(), names.end());
  EXPECT_EQ(ListedFolders(), listed);
  win::SetFolderTicked(Get(control::lstFolders), 4, false);  // the second Greek name
  // The field is cleared first so that the typed text replaces the default title. Type sends one
  // WM_CHAR per UTF-16 unit, so a character outside the Basic Multilingual Plane arrives as two
  // messages.
  SetText(control::txtTitle, "");
  Type(control::txtTitle, title);
  SetText(control::txtFilename, JoinPath(pages, names[0] + ".htm"));
  // The test depends on the exit click storing the ticks, title and file name that the restart
  // reads back.
  Click(control::cmdExit);

  Restart();
  EXPECT_EQ(ListedFolders(), listed);
  for (int row = 0; row < static_cast<int>(listed.size()); ++row)
    EXPECT_EQ(IsFolderTicked(row), row != 4) << row;
  EXPECT_EQ(Text(control::txtTitle), title);
  EXPECT_EQ(Text(control::txtFilename), JoinPath(pages, names[0] + ".htm"));
}

TEST_F(StartUpTest, AStoredFrameNameWithoutATargetChoosesTheNamedFrame) {
  // "3" does not select the top frame as "1" did. With a frame name stored, the named frame is
  // ticked and its name is shown.
  store.StoreSave({{}, {{"Defaults", "Target Frame", "main"}, {"Defaults", "Target", "3"}}});
  Start();
  EXPECT_TRUE(IsTicked(control::optTarget(LinkTarget::NamedFrame)));
  EXPECT_EQ(Text(control::txtTargetFrame), "main");
}

TEST_F(StartUpTest, WithoutAFavouritesFolderTheUserIsAskedForItWithTheWindowsExample) {
  fake.favouritesFolder.clear();
  // The answer is scripted before Start, because the prompt comes during StartUp.
  fake.dialogs.Type(favourites);
  Start();
  EXPECT_EQ(fake.dialogs.Prompts(),
            (std::vector<std::string>{
                "Cannot find the favourites folder. Please enter the name of the folder containing the "
                "favourites list (for example, C:\\Windows\\Favorites):"}));
  EXPECT_EQ(form->FavouritesRoot(), favourites);
  // The typed folder is the fixture's favourites, so its three folders are listed.
  EXPECT_EQ(ListedFolders().size(), 3u);
}

TEST_F(StartUpTest, AnEmptyAnswerEndsTheProgramWithoutAMessageAndSavesNothing) {
  fake.favouritesFolder.clear();
  fake.dialogs.Type("");
  // StartUp is called directly rather than through Start, so the throw can be caught and Show is
  // never reached.
  form = std::make_unique<win::MainForm>(platform);
  EXPECT_THROW(form->StartUp(), ProgramEnded);
  EXPECT_TRUE(fake.dialogs.Messages().empty());
  EXPECT_FALSE(::IsWindowVisible(form->Handle()));
  form.reset();
  // Reading back the fallback proves that no title was written, not even while the form was being
  // destroyed.
  EXPECT_EQ(store.StoreGet("Defaults", "Title", "(nothing)"), "(nothing)");
}

TEST_F(StartUpTest, AFolderThatCannotBeListedIsReportedAndEndsTheProgram) {
  fake.favouritesFolder.clear();
  fake.dialogs.Type(temp / "No such folder");
  // This scripted Ok answers the error box. The fixture's destructor fails the test if it is never
  // used.
  fake.dialogs.Answer(MessageAnswer::Ok);
  form = std::make_unique<win::MainForm>(platform);
  EXPECT_THROW(form->StartUp(), ProgramEnded);
  ASSERT_EQ(fake.dialogs.Messages().size(), 1u);
  const auto& shown = fake.dialogs.Messages()[0];
  EXPECT_EQ(shown.text, "Sorry, an error occurred while loading the list of favourites.");
  EXPECT_EQ(shown.icon, MessageIcon::Critical);
  EXPECT_EQ(shown.buttons, MessageButtons::Ok);
  EXPECT_FALSE(::IsWindowVisible(form->Handle()));
}

}  // namespace
}  // namespace linkmere::testing
