#include "app/Documents.h"
#include "cli/CommandLineRunnerFixture.h"
#include "cli/SystemTexts.h"

namespace linkmere {
namespace {

using testing::Answer;
using testing::CommandLineRunnerTest;
using testing::FakePlatform;
using testing::NamesIn;
using testing::OldPage;
using testing::ReadFileBytes;

const std::string Name = std::string(CommandName) + ": ";

TEST_F(CommandLineRunnerTest, AFailedWriteLeavesTheOldPageAndNoTemporaryFile) {
  for (const std::string step : {"OpenOutput", "WriteOutput", "CloseOutput", "ReplaceWithOutput"}) {
    SCOPED_TRACE(step);
    pages.WriteFile("Favourites.htm", OldPage);
    platform.beforeFileOperation = [&](const std::string& operation, const std::string& path) {
      if (operation == step) FakePlatform::Fail("Permission denied", path);
    };
    const Answer answer = Run({});
    EXPECT_EQ(answer.status, 1);
    EXPECT_EQ(answer.err, Name +
                              "The following error occurred while creating the favourites page:\n\n"
                              "Permission denied: " +
                              page + "\n");
    EXPECT_EQ(ReadFileBytes(page), OldPage);
    EXPECT_EQ(NamesIn(pages.Path()), std::vector<std::string>{"Favourites.htm"});
  }
}

TEST_F(CommandLineRunnerTest, TheBrowserIsStartedOnlyWithOpenAndItsFailureKeepsTheStatus) {
  const struct {
    const char* what;
    std::vector<std::string> arguments;
    bool openFails;
    std::vector<std::string> opened;
    std::string err;
  } cases[] = {
      {"no --open", {}, false, {}, ""},
      {"--open", {"--open"}, false, {page}, ""},
      {"a browser that cannot start",
       {"--open"},
       true,
       {page},
       Name + std::string(BrowserFailureMessage) + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform.opened.clear();
    platform.openFails = c.openFails;
    const Answer answer = Run(c.arguments);
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.err, c.err);
    EXPECT_EQ(platform.opened, c.opened);
    EXPECT_FALSE(ReadFileBytes(page).empty());
  }
}

TEST_F(CommandLineRunnerTest, ChoicesThatCannotBeStoredAreSaidAndThePageIsStillWritten) {
  platform.storeFails = true;
  const Answer answer = Run({"--save"});
  EXPECT_EQ(answer.status, 0);
  EXPECT_EQ(answer.err, Name + "the choices were not stored (The settings store cannot be written)\n");
  EXPECT_FALSE(ReadFileBytes(page).empty());
}

}  // namespace
}  // namespace linkmere
