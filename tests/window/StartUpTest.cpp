/*
 * Checks what the window shows and reads back after start-up. Each test first fills the store, the
 * folders or the scripted dialog answers, then starts the window. Where start-up is expected to
 * throw ProgramEnded, the test builds MainForm and calls StartUp itself. Choices are compared
 * through ReadChoices, and controls are found by their object names.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "platform/qt/QtText.h"
#include "shared/AppIdentity.h"
#include "shared/Text.h"
#include "support/FirstStartChoices.h"
#include "window/WindowTest.h"

namespace linkmere::testing {
namespace {

using StartUpTest = WindowTest;

// Gives the entry texts from top to bottom as std::string, so they compare against plain string
// vectors.
std::vector<std::string> ListedNames(const QListWidget& list) {
  std::vector<std::string> names;
  for (int row = 0; row < list.count(); ++row) names.push_back(list.item(row)->text().toStdString());
  return names;
}

// The choices expected from a first start over the fixture's three folders, built by the support
// helper for the given program folder.
PageOptions FirstStartChoices(const std::string& programFolder) {
  return testing::FirstStartChoices(programFolder, {"Alpha", "beta & co", "Gamma"});
}

TEST_F(StartUpTest, FirstStartListsTheFoldersTickedWithEveryDefault) {
  Start();

  EXPECT_EQ(ToStd(Get<QLabel>("lblApp").text()), AppTitleWithVersion());
  const auto& list = Get<QListWidget>("lstFolders");
  EXPECT_EQ(ListedNames(list), (std::vector<std::string>{"Alpha", "beta & co", "Gamma"}));
  // The first folder starts as the current row, and the first target option is chosen.
  EXPECT_EQ(list.currentRow(), 0);
  EXPECT_TRUE(Get<QRadioButton>("optTarget(0)").isChecked());
  EXPECT_EQ(form->ReadChoices(), FirstStartChoices(platform.programFolder));
  EXPECT_EQ(form->FavouritesRoot(), favourites);
  EXPECT_TRUE(Get<QPushButton>("cmdSelect(0)").isEnabled());
  EXPECT_TRUE(Get<QPushButton>("cmdSelect(1)").isEnabled());
  EXPECT_TRUE(platform.dialogs.Messages().empty());
}

TEST_F(StartUpTest, StoredChoicesComeBackAndTheStoredTargetWinsOverTheFrameName) {
  const auto put = [&](const char* section, const std::string& key, const std::string& value) {
    platform.Put(section, key, value);
  };
  // Beta & co is stored unticked and Gamma ticked; Alpha has no stored value and still reads back
  // ticked, as the expected folders show.
  put("Folders", "beta & co", "n");
  put("Folders", "Gamma", "y");
  put("Defaults", "Root Folder", "n");
  put("Defaults", "Recurse Subfolders", "n");
  put("Defaults", "Type 0", "n");
  put("Defaults", "Type 1", "n");
  put("Defaults", "Type 2", "y");
  put("Defaults", "Type 3", "n");
  put("Defaults", "Target Frame", "main");
  // Target 1 is stored alongside a frame name, yet option 1 is chosen, and it reads back as
  // TopFrame.
  put("Defaults", "Target", "1");
  put("Defaults", "File Name", "/srv/www/links.htm");
  put("Defaults", "Title", "Tom & Jerry");
  put("Defaults", "Show URLs", "y");

  Start();

  EXPECT_TRUE(Get<QRadioButton>("optTarget(1)").isChecked());
  EXPECT_FALSE(Get<QRadioButton>("optTarget(3)").isChecked());
  PageOptions expected;
  expected.linkTypes.included = {false, false, true, false};
  expected.target = LinkTarget::TopFrame;
  expected.targetFrame = "main";
  expected.fileName = "/srv/www/links.htm";
  expected.pageTitle = "Tom & Jerry";
  expected.showUrls = true;
  expected.folders = {{"Alpha", true}, {"beta & co", false}, {"Gamma", true}};
  EXPECT_EQ(form->ReadChoices(), expected);
}

TEST_F(StartUpTest, AStoredFrameNameWithoutATargetChoosesTheNamedFrame) {
  platform.Put("Defaults", "Target Frame", "main");
  // With Target 3 the last option is chosen, and the stored frame name fills its box.
  platform.Put("Defaults", "Target", "3");
  Start();
  EXPECT_TRUE(Get<QRadioButton>("optTarget(3)").isChecked());
  EXPECT_EQ(Get<QLineEdit>("txtTargetFrame").text(), "main");
}

// The entry keeps the name's bytes, so that walking it and storing its tick still work.
TEST_F(StartUpTest, AFolderNameThatIsNotUtf8IsShownAsWellAsItCanBeAndKeptRaw) {
  // A name holding a byte that is not valid UTF-8, made into a folder with one shortcut so that it
  // joins the list.
  const std::string latin1Name = "Caf\xE9";
  temp.WriteShortcut("Favorites/" + latin1Name + "/Menu.url", "http://menu.example/");
  Start();

  const auto& list = Get<QListWidget>("lstFolders");
  // The three fixture folders plus the new one, which lands at row 2.
  ASSERT_EQ(list.count(), 4);
  EXPECT_EQ(list.item(2)->text(), QString("Caf") + QChar(QChar::ReplacementCharacter));
  EXPECT_EQ(form->ReadChoices().folders[2], (FolderEntry{latin1Name, true}));

  // Unticking the entry and closing stores its tick under the raw name, and Restart reads it back
  // from the same store.
  list.item(2)->setCheckState(Qt::Unchecked);
  form->close();
  Restart();
  EXPECT_EQ(form->ReadChoices().folders[2], (FolderEntry{latin1Name, false}));
}

TEST_F(StartUpTest, AFavouritesFolderWithoutSubfoldersGivesAnEmptyListWithAllAndNoneDisabled) {
  platform.favouritesFolder = temp.MakeFolder("Empty");
  Start();
  EXPECT_EQ(Get<QListWidget>("lstFolders").count(), 0);
  EXPECT_FALSE(Get<QPushButton>("cmdSelect(0)").isEnabled());
  EXPECT_FALSE(Get<QPushButton>("cmdSelect(1)").isEnabled());
}

TEST_F(StartUpTest, WithoutAFavouritesFolderTheUserIsAskedForIt) {
  platform.favouritesFolder.clear();
  platform.homeFolder = "/home/ann";
  // The scripted answer to the prompt is the fixture's favourites folder, so start-up goes on with
  // its three folders.
  platform.dialogs.Type(favourites);
  Start();
  EXPECT_EQ(platform.dialogs.Prompts(),
            (std::vector<std::string>{
                "Cannot find the favourites folder. Please enter the name of the folder containing the "
                "favourites list (for example, /home/ann/Favorites):"}));
  EXPECT_EQ(form->FavouritesRoot(), favourites);
  EXPECT_EQ(Get<QListWidget>("lstFolders").count(), 3);
}

TEST_F(StartUpTest, AnEmptyAnswerEndsTheProgramWithoutAMessageAndSavesNothing) {
  platform.favouritesFolder.clear();
  platform.dialogs.Type("");
  // Built by hand rather than by Start, since StartUp throws before the window could be shown.
  form = std::make_unique<MainForm>(platform);
  EXPECT_THROW(form->StartUp(), ProgramEnded);
  EXPECT_TRUE(platform.dialogs.Messages().empty());
  form.reset();
  // Destroying the form first gives any save on close its chance to run; getting the default back
  // means no Title was stored.
  EXPECT_EQ(platform.store.StoreGet("Defaults", "Title", "(nothing)"), "(nothing)");
}

TEST_F(StartUpTest, AFolderThatCannotBeListedIsReportedAndEndsTheProgram) {
  platform.favouritesFolder.clear();
  // A path inside the temporary folder that does not exist, so listing it fails.
  platform.dialogs.Type(temp / "No such folder");
  platform.dialogs.Answer(MessageAnswer::Ok);
  form = std::make_unique<MainForm>(platform);
  EXPECT_THROW(form->StartUp(), ProgramEnded);
  ASSERT_EQ(platform.dialogs.Messages().size(), 1u);
  const auto& shown = platform.dialogs.Messages()[0];
  EXPECT_EQ(shown.text, "Sorry, an error occurred while loading the list of favourites.");
  EXPECT_EQ(shown.icon, MessageIcon::Critical);
  EXPECT_EQ(shown.buttons, MessageButtons::Ok);
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace linkmere::testing
