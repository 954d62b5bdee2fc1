/*
 * Tests the same output sequence on Windows. OpenOutput, WriteOutput and CloseOutput, through
 * WriteAll, leave the old page untouched beside a temporary file until ReplaceWithOutput swaps it
 * in; DiscardOutput removes the temporary file while open or after closing. Bytes are written with
 * no line-ending or encoding change, a read-only page is refused and kept, and long names and deep
 * paths are accepted. Failures carry the page path after ': '.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/native/Win32_windows.h"
#include "support/TempFolder.h"
#include "support/unattended/Unattended.h"

namespace linkmere {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;
using testing::UnattendedPlatform;

using testing::NamesIn;

class WindowsOutput : public ::testing::Test {
 protected:
  // Leaves the output closed but not in place, so each test calls ReplaceWithOutput or
  // DiscardOutput itself.
  void WriteAll(const std::string& path, const std::string& text) {
    platform.output.OpenOutput(path);
    platform.output.WriteOutput(text);
    platform.output.CloseOutput();
  }

  TempFolder folder;
  UnattendedPlatform platform;
};

TEST_F(WindowsOutput, ReplacesTheOldPageOnlyWhenTheNewOneIsComplete) {
  const std::string page = folder.WriteFile("Favourites.htm", "the old page, longer than the new one");
  // CRLF and a non-ASCII byte must come back unchanged.
  const std::string text = "<HTML>\r\n\xE9\r\n</HTML>";
  WriteAll(page, text);
  EXPECT_EQ(ReadFileBytes(page), "the old page, longer than the new one");
  EXPECT_EQ(NamesIn(folder.Path()).size(), 2u);  // the page and its temporary file

  platform.output.ReplaceWithOutput();
  EXPECT_EQ(ReadFileBytes(page), text);
  EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"Favourites.htm"});
  // FileExists leaves out hidden and system files, so the replaced page carries neither attribute.
  EXPECT_TRUE(platform.files.FileExists(page));  // a visible, ordinary file
}

TEST_F(WindowsOutput, WritesANewPageInPiecesWithoutChangingThem) {
  const std::string page = folder / "New.htm";
  platform.output.OpenOutput(page);
  platform.output.WriteOutput("a\r\n");
  // An empty write must be accepted and add nothing.
  platform.output.WriteOutput("");
  platform.output.WriteOutput(std::string(300000, 'b'));
  platform.output.CloseOutput();
  platform.output.ReplaceWithOutput();
  EXPECT_EQ(ReadFileBytes(page), "a\r\n" + std::string(300000, 'b'));
}

TEST_F(WindowsOutput, DiscardLeavesTheOldPageAndNoTemporaryFile) {
  const std::string page = folder.WriteFile("Favourites.htm", "old");
  platform.output.OpenOutput(page);
  platform.output.WriteOutput("new");
  platform.output.DiscardOutput();  // while open
  WriteAll(page, "newer");
  platform.output.DiscardOutput();  // once closed
  EXPECT_EQ(ReadFileBytes(page), "old");
  EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"Favourites.htm"});
}

// A page the user made read-only is kept, as on Linux.
TEST_F(WindowsOutput, AReadOnlyPageIsKept) {
  namespace fs = std::filesystem;
  const std::string page = folder.WriteFile("Favourites.htm", "old");
  // On Windows, removing every write bit through std::filesystem sets the read-only attribute.
  fs::permissions(page, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  EXPECT_THROW(
      {
        WriteAll(page, "new");
        platform.output.ReplaceWithOutput();
      },
      PlatformError);
  // Discarding after the failure clears any temporary file the sequence left.
  platform.output.DiscardOutput();
  fs::permissions(page, fs::perms::owner_write, fs::perm_options::add);  // so that the folder can go
  EXPECT_EQ(ReadFileBytes(page), "old");
  EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"Favourites.htm"});
}

TEST_F(WindowsOutput, WritesAPageWhoseNameTakesTheWholeLength) {
  const std::string page = folder / (std::string(251, 'p') + ".htm");
  WriteAll(page, "long");
  platform.output.ReplaceWithOutput();
  EXPECT_EQ(ReadFileBytes(page), "long");
}

TEST_F(WindowsOutput, WritesAPageInAFolderPastTheClassicPathLimit) {
  std::string relative = "folder-00";
  // 'folder-00' plus 39 parts of ten characters each makes 399 characters below the temp folder.
  for (int level = 1; level < 40; ++level) relative += "/folder-" + std::to_string(level + 10);
  const std::string page = folder.MakeFolder(relative) + "\\Favourites.htm";
  ASSERT_GT(page.size(), 400u);
  WriteAll(page, "deep");
  platform.output.ReplaceWithOutput();
  EXPECT_EQ(platform.files.ReadFileStart(page, SIZE_MAX).bytes, "deep");
}

TEST_F(WindowsOutput, FailuresNameThePage) {
  const std::string page = folder / "Missing\\Favourites.htm";
  try {
    platform.output.OpenOutput(page);
    FAIL() << "opened a page in a missing folder";
  } catch (const PlatformError& failure) {
    const std::string text = failure.what();
    // Only the text from the first ': ' on is compared, so the reason's wording may vary but the
    // page path must follow it.
    EXPECT_EQ(text.substr(text.find(": ")), ": " + page);
  }
  // After the failed open no output is open, so every later step throws.
  EXPECT_THROW(platform.output.WriteOutput("x"), PlatformError);
  EXPECT_THROW(platform.output.CloseOutput(), PlatformError);
  EXPECT_THROW(platform.output.ReplaceWithOutput(), PlatformError);
}

}  // namespace
}  // namespace linkmere
