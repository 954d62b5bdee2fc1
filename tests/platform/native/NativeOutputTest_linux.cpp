#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "support/unattended/Unattended.h"

namespace linkmere {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;
using testing::UnattendedPlatform;

class PageOutput : public ::testing::Test {
 protected:
  std::vector<std::string> Names() const { return testing::NamesIn(folder.Path()); }

  TempFolder folder;
  UnattendedPlatform platform;
  const std::string page = folder / "page.htm";
};

TEST_F(PageOutput, ReplacesTheOldPageOnlyWhenComplete) {
  folder.WriteFile("page.htm", "the old page, longer than the new one");
  platform.output.OpenOutput(page);
  platform.output.WriteOutput("new ");
  platform.output.WriteOutput(std::string("page\0\xFF", 6));
  platform.output.CloseOutput();
  EXPECT_EQ(ReadFileBytes(page), "the old page, longer than the new one");
  ASSERT_EQ(Names().size(), 2u);
  EXPECT_LE(Names()[0].size(), 16u) << "the temporary name leaves room for a long page name";
  platform.output.ReplaceWithOutput();
  EXPECT_EQ(ReadFileBytes(page), std::string("new page\0\xFF", 10));
  EXPECT_EQ(Names(), std::vector<std::string>{"page.htm"});
}

TEST_F(PageOutput, DiscardingLeavesTheOldPageAndNoTemporaryFile) {
  folder.WriteFile("page.htm", "old");
  platform.output.OpenOutput(page);
  platform.output.WriteOutput("new");
  platform.output.DiscardOutput();
  EXPECT_EQ(Names(), std::vector<std::string>{"page.htm"});

  platform.output.OpenOutput(page);
  platform.output.WriteOutput("new");
  platform.output.CloseOutput();
  platform.output.DiscardOutput();
  platform.output.DiscardOutput();
  EXPECT_EQ(ReadFileBytes(page), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"page.htm"});
}

TEST_F(PageOutput, WritesANewPageWithANameOfTheWholeLength) {
  const std::string longPage = folder / (std::string(251, 'n') + ".htm");
  platform.output.OpenOutput(longPage);
  platform.output.WriteOutput("page");
  platform.output.CloseOutput();
  platform.output.ReplaceWithOutput();
  EXPECT_EQ(ReadFileBytes(longPage), "page");
}

TEST_F(PageOutput, OpeningInAMissingFolderFails) {
  const std::string missing = folder / "missing/page.htm";
  try {
    platform.output.OpenOutput(missing);
    FAIL() << "opened " << missing;
  } catch (const PlatformError& failure) {
    EXPECT_EQ(std::string(failure.what()), "No such file or directory: " + missing);
  }
}

TEST_F(PageOutput, StepsOutOfOrderFail) {
  EXPECT_THROW(platform.output.WriteOutput("x"), PlatformError);
  EXPECT_THROW(platform.output.CloseOutput(), PlatformError);
  EXPECT_THROW(platform.output.ReplaceWithOutput(), PlatformError);
  platform.output.OpenOutput(page);
  EXPECT_THROW(platform.output.ReplaceWithOutput(), PlatformError) << "replaced before closing";
  platform.output.CloseOutput();
  EXPECT_THROW(platform.output.WriteOutput("x"), PlatformError) << "wrote after closing";
  platform.output.DiscardOutput();
  EXPECT_TRUE(Names().empty());
}

TEST_F(PageOutput, ReplacingAFolderFailsAndKeepsIt) {
  folder.WriteShortcut("page.htm/inside.url", "http://x/");
  platform.output.OpenOutput(page);
  platform.output.CloseOutput();
  EXPECT_THROW(platform.output.ReplaceWithOutput(), PlatformError);
  platform.output.DiscardOutput();
  EXPECT_EQ(Names(), std::vector<std::string>{"page.htm"});
  EXPECT_TRUE(platform.files.FileExists(folder / "page.htm/inside.url"));
}

}  // namespace
}  // namespace linkmere
