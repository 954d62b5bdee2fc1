#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/native/NativePlatform.h"
#include "platform/native/Win32_windows.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::FakePlatform;
using testing::ReadFileBytes;
using testing::TempFolder;

// Every name in the folder, hidden ones included.
std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found{};
  const HANDLE search = ::FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = found.cFileName;
    if (name != "." && name != "..") names.push_back(name);
  } while (::FindNextFileA(search, &found));
  ::FindClose(search);
  return names;
}

class WindowsOutput : public ::testing::Test {
 protected:
  void WriteAll(const std::string& path, const std::string& text) {
    platform.OpenOutput(path);
    platform.WriteOutput(text);
    platform.CloseOutput();
  }

  TempFolder folder;
  FakePlatform platform;
};

TEST_F(WindowsOutput, ReplacesTheOldPageOnlyWhenTheNewOneIsComplete) {
  const std::string page = folder.WriteFile("Favourites.htm", "the old page, longer than the new one");
  const std::string text = "<HTML>\r\n\xE9\r\n</HTML>";
  WriteAll(page, text);
  EXPECT_EQ(ReadFileBytes(page), "the old page, longer than the new one");
  EXPECT_EQ(NamesIn(folder.Path()).size(), 2u);  // the page and its temporary file

  platform.ReplaceWithOutput();
  EXPECT_EQ(ReadFileBytes(page), text);
  EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"Favourites.htm"});
  EXPECT_TRUE(platform.FileExists(page));  // a visible, ordinary file
}

TEST_F(WindowsOutput, WritesANewPageInPiecesWithoutChangingThem) {
  const std::string page = folder / "New.htm";
  platform.OpenOutput(page);
  platform.WriteOutput("a\r\n");
  platform.WriteOutput("");
  platform.WriteOutput(std::string(300000, 'b'));
  platform.CloseOutput();
  platform.ReplaceWithOutput();
  EXPECT_EQ(ReadFileBytes(page), "a\r\n" + std::string(300000, 'b'));
}

TEST_F(WindowsOutput, DiscardLeavesTheOldPageAndNoTemporaryFile) {
  const std::string page = folder.WriteFile("Favourites.htm", "old");
  platform.OpenOutput(page);
  platform.WriteOutput("new");
  platform.DiscardOutput();  // while open
  WriteAll(page, "newer");
  platform.DiscardOutput();  // once closed
  EXPECT_EQ(ReadFileBytes(page), "old");
  EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{"Favourites.htm"});
}

TEST_F(WindowsOutput, WritesAPageWhoseNameTakesTheWholeLength) {
  const std::string page = folder / (std::string(251, 'p') + ".htm");
  WriteAll(page, "long");
  platform.ReplaceWithOutput();
  EXPECT_EQ(ReadFileBytes(page), "long");
}

TEST_F(WindowsOutput, FailuresNameThePage) {
  const std::string page = folder / "Missing\\Favourites.htm";
  try {
    platform.OpenOutput(page);
    FAIL() << "opened a page in a missing folder";
  } catch (const PlatformError& failure) {
    const std::string text = failure.what();
    EXPECT_EQ(text.substr(text.find(": ")), ": " + page);
  }
  EXPECT_THROW(platform.WriteOutput("x"), PlatformError);
  EXPECT_THROW(platform.CloseOutput(), PlatformError);
  EXPECT_THROW(platform.ReplaceWithOutput(), PlatformError);
}

}  // namespace
}  // namespace linkmere
