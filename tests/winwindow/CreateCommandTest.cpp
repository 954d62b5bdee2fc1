/*
 * Drives the Create button of the Windows window and checks the page it writes, the file name it
 * writes back and the messages it shows. Each test scripts its dialog answers in the order they
 * will be asked before clicking Create. The fake platform records what the default program was
 * asked to open.
 */
#include <filesystem>

#include "app/Documents.h"
#include "shared/Text.h"
#include "support/KeptPage.h"
#include "support/RunMessages.h"
#include "winwindow/FolderList.h"
#include "winwindow/WindowTest.h"

namespace linkmere::testing {
namespace {

namespace fs = std::filesystem;

using CreateCommandTest = WindowTest;

// The fixture tree through the window, from a first start with the kept
// page's choices made by hand: the page bytes are those of every other system.
TEST_F(CreateCommandTest, AFirstStartMakesTheKeptPageOfTheFixtureTree) {
  fake.favouritesFolder = KeptPageFavourites();
  Start();
  const std::vector<std::string> folders = ListedFolders();
  Click(control::chkType(2));
  Type(control::txtTargetFrame, "main");
  Click(control::chkShowURLs);
  SetText(control::txtTitle, "Ann's Links & More");
  const std::string page = pages + "\\Favourites.htm";
  SetText(control::txtFilename, page);
  // Unticks the fixture folder named Unticked, wherever it is listed, so that the choices match
  // the kept page's.
  for (std::size_t row = 0; row < folders.size(); ++row) {
    if (folders[row] == "Unticked")
      win::SetFolderTicked(Get(control::lstFolders), static_cast<int>(row), false);
  }
  // Checks the hand-made choices before Create, so a mismatch stops the test here rather than
  // showing up as different page bytes.
  ASSERT_EQ(form->ReadChoices(), KeptPageChoices(page, folders));
  // Answers No to the question of viewing the new page.
  fake.dialogs.Answer(MessageAnswer::No);

  Click(control::cmdCreate);

  EXPECT_EQ(fake.dialogs.MessageTexts(), (std::vector<std::string>{CreatedAskToView}));
  EXPECT_EQ(ReadFileBytes(page), KeptPage());
  // After the run the window is back in its editing state.
  EXPECT_TRUE(IsShown(control::cmdCreate));
  EXPECT_TRUE(IsEnabled(control::lstFolders));
}

// The normalised title goes back into its box whole, past the typing limit.
TEST_F(CreateCommandTest, ALongTitleIsWrittenBackWholeAndIntoThePage) {
  Start();
  const std::string title(300, 't');
  SetText(control::txtTitle, " " + title + " <b> ");
  SetText(control::txtFilename, pages + "/long");
  fake.dialogs.Answer(MessageAnswer::No);

  Click(control::cmdCreate);

  // The title comes back with its ends trimmed and the angle brackets gone, leaving two spaces
  // before b.
  EXPECT_EQ(Text(control::txtTitle), title + "  b");
  // The forward slash in the typed name becomes a backslash, and .htm is added.
  EXPECT_EQ(Text(control::txtFilename), pages + "\\long.htm");
  EXPECT_NE(ReadFileBytes(pages + "\\long.htm").find("<TITLE>" + title + "  b</TITLE>"), std::string::npos);
}

TEST_F(CreateCommandTest, ABareNameGoesIntoTheProgramsFolderWhenTheUserSaysYes) {
  Start();
  SetText(control::txtFilename, "links");
  // Yes to using the program's folder, then No to viewing the page.
  fake.dialogs.Answer(MessageAnswer::Yes);
  fake.dialogs.Answer(MessageAnswer::No);
  Click(control::cmdCreate);
  EXPECT_EQ(fake.dialogs.MessageTexts(),
            (std::vector<std::string>{"The file name you have specified doesn't include a folder.\r\nDo you "
                                      "want to use the Linkmere folder?",
                                      CreatedAskToView}));
  EXPECT_EQ(Text(control::txtFilename), fake.programFolder + "\\links.htm");
  EXPECT_TRUE(fs::exists(fake.programFolder + "\\links.htm"));
}

TEST_F(CreateCommandTest, YesOpensThePageAndAFailingBrowserIsReported) {
  Start();
  fake.openFails = true;
  fake.dialogs.Answer(MessageAnswer::Yes);
  fake.dialogs.Answer(MessageAnswer::Ok);
  Click(control::cmdCreate);

  // With no file name typed, the page is made as Favourites.htm in the program folder.
  const std::string page = JoinPath(fake.programFolder, "Favourites.htm");
  // The target is recorded as opened even though opening it fails.
  EXPECT_EQ(fake.opened, (std::vector<std::string>{page}));
  EXPECT_EQ(fake.dialogs.MessageTexts(), (std::vector<std::string>{CreatedAskToView, BrowserFailureMessage}));
  EXPECT_EQ(fake.dialogs.Messages()[1].icon, MessageIcon::Exclamation);
  EXPECT_TRUE(fs::exists(page));
}

}  // namespace
}  // namespace linkmere::testing
