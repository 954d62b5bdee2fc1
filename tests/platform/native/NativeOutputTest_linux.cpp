#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "NativeOnlyPlatform.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::NativeOnlyPlatform;
using testing::ReadFileBytes;
using testing::TempFolder;

class PageOutput : public ::testing::Test {
 protected:
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder folder;
  NativeOnlyPlatform platform;
  const std::string page = folder / "page.htm";
};

TEST_F(PageOutput, ReplacesTheOldPageOnlyWhenComplete) {
  folder.WriteFile("page.htm", "the old page, longer than the new one");
  platform.OpenOutput(page);
  platform.WriteOutput("new ");
  platform.WriteOutput(std::string("page\0\xFF", 6));
  platform.CloseOutput();
  EXPECT_EQ(ReadFileBytes(page), "the old page, longer than the new one");
  ASSERT_EQ(Names().size(), 2u);
  EXPECT_LE(Names()[0].size(), 16u) << "the temporary name leaves room for a long page name";
  platform.ReplaceWithOutput();
  EXPECT_EQ(ReadFileBytes(page), std::string("new page\0\xFF", 10));
  EXPECT_EQ(Names(), std::vector<std::string>{"page.htm"});
}

TEST_F(PageOutput, DiscardingLeavesTheOldPageAndNoTemporaryFile) {
  folder.WriteFile("page.htm", "old");
  platform.OpenOutput(page);
  platform.WriteOutput("new");
  platform.DiscardOutput();
  EXPECT_EQ(Names(), std::vector<std::string>{"page.htm"});

  platform.OpenOutput(page);
  platform.WriteOutput("new");
  platform.CloseOutput();
  platform.DiscardOutput();
  platform.DiscardOutput();
  EXPECT_EQ(ReadFileBytes(page), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"page.htm"});
}

TEST_F(PageOutput, WritesANewPageWithANameOfTheWholeLength) {
  const std::string longPage = folder / (std::string(251, 'n') + ".htm");
  platform.OpenOutput(longPage);
  platform.WriteOutput("page");
  platform.CloseOutput();
  platform.ReplaceWithOutput();
  EXPECT_EQ(ReadFileBytes(longPage), "page");
}

TEST_F(PageOutput, OpeningInAMissingFolderFails) {
  const std::string missing = folder / "missing/page.htm";
  try {
    platform.OpenOutput(missing);
    FAIL() << "opened " << missing;
  } catch (const PlatformError& failure) {
    EXPECT_EQ(std::string(failure.what()), "No such file or directory: " + missing);
  }
}

TEST_F(PageOutput, StepsOutOfOrderFail) {
  EXPECT_THROW(platform.WriteOutput("x"), PlatformError);
  EXPECT_THROW(platform.CloseOutput(), PlatformError);
  EXPECT_THROW(platform.ReplaceWithOutput(), PlatformError);
  platform.OpenOutput(page);
  EXPECT_THROW(platform.ReplaceWithOutput(), PlatformError) << "replaced before closing";
  platform.CloseOutput();
  EXPECT_THROW(platform.WriteOutput("x"), PlatformError) << "wrote after closing";
  platform.DiscardOutput();
  EXPECT_TRUE(Names().empty());
}

TEST_F(PageOutput, ReplacingAFolderFailsAndKeepsIt) {
  folder.WriteShortcut("page.htm/inside.url", "http://x/");
  platform.OpenOutput(page);
  platform.CloseOutput();
  EXPECT_THROW(platform.ReplaceWithOutput(), PlatformError);
  platform.DiscardOutput();
  EXPECT_EQ(Names(), std::vector<std::string>{"page.htm"});
  EXPECT_TRUE(platform.FileExists(folder / "page.htm/inside.url"));
}

}  // namespace
}  // namespace linkmere
