// The runs of the command line in this process, on real temporary folders
// with failures injected before file operations.
#include <gtest/gtest.h>
#include <signal.h>

#include <csignal>
#include <sstream>
#include <string>
#include <vector>

#include "app/Documents.h"
#include "cli/CommandLineMain.h"
#include "cli/CommandLineRunner.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

using testing::FakePlatform;
using testing::NamesIn;
using testing::ReadFileBytes;
using testing::TempFolder;

// The bytes put in place before a run and compared afterwards to tell whether the page was
// replaced.
const std::string OldPage = "<HTML>the old page</HTML>";

// status stays -1 when RunCommandLine returns no value.
struct Answer {
  int status = -1;
  std::string out, err;
};

class CommandLineRunnerTest : public ::testing::Test {
 protected:
  // Three shortcuts on three levels: the root, News and News/Sport.
  CommandLineRunnerTest() {
    favourites.WriteShortcut("Home.url", "http://home/");
    favourites.WriteShortcut("News/n.url", "http://n/");
    favourites.WriteShortcut("News/Sport/s.url", "http://s/");
    platform.favouritesFolder = favourites.Path();
  }

  // The page goes to `pages` unless the arguments say otherwise.
  Answer Run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--create", "-o", page});
    // A runner is built for each run, with the fake platform in each of its first five places and
    // pages.Path() as the sixth; the last two values are passed as they stand.
    CommandLineRunner runner({platform, platform, platform, platform, platform, pages.Path(), false, 80});
    std::ostringstream out, err;
    const std::optional<int> status = RunCommandLine(arguments, runner, out, err);
    return {status.value_or(-1), out.str(), err.str()};
  }

  TempFolder favourites;
  TempFolder pages;
  const std::string page = pages / "Favourites.htm";
  FakePlatform platform;
};

// The same four failing steps as the test on the shared fixture, but here nothing follows the
// error message.
TEST_F(CommandLineRunnerTest, AFailedWriteLeavesTheOldPageAndNoTemporaryFile) {
  for (const std::string step : {"OpenOutput", "WriteOutput", "CloseOutput", "ReplaceWithOutput"}) {
    SCOPED_TRACE(step);
    pages.WriteFile("Favourites.htm", OldPage);
    platform.beforeFileOperation = [&](const std::string& operation, const std::string& path) {
      if (operation == step) FakePlatform::Fail("Permission denied", path);
    };
    const Answer answer = Run({});
    EXPECT_EQ(answer.status, 1);
    EXPECT_EQ(answer.err,
              "linkmere: The following error occurred while creating the favourites page:\n\n"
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
       "linkmere: " + std::string(BrowserFailureMessage) + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform.opened.clear();
    platform.openFails = c.openFails;
    const Answer answer = Run(c.arguments);
    EXPECT_EQ(answer.status, 0);
    // This runner writes no closing line, so standard error holds at most the browser's message.
    EXPECT_EQ(answer.err, c.err);
    EXPECT_EQ(platform.opened, c.opened);
    EXPECT_FALSE(ReadFileBytes(page).empty());
  }
}

// The signal is raised in this process while the run is under way, where
// the run's handler takes it; the default handlers are back afterwards.
TEST_F(CommandLineRunnerTest, ASignalStopsTheWalkButNeverAPageBeingWritten) {
  const struct {
    int signal;
    const char* raisedBefore;  // the file operation
    bool pageWritten;
  } cases[] = {
      {SIGTERM, "ListShortcutFiles", false},  // the walk stops before its next folder
      {SIGINT, "IdentifyFolder", false},
      {SIGHUP, "WriteOutput", true},  // writing has begun: the page is completed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raisedBefore);
    pages.WriteFile("Favourites.htm", OldPage);
    // std::exchange makes the hook raise the signal only on the first matching operation, even
    // when that operation comes round again.
    bool raised = false;
    platform.beforeFileOperation = [&](const std::string& operation, const std::string&) {
      if (operation == c.raisedBefore && !std::exchange(raised, true)) std::raise(c.signal);
    };
    const Answer answer = Run({"--open"});
    EXPECT_TRUE(raised);
    // The status is 128 plus the signal's number, with nothing on standard error.
    EXPECT_EQ(answer.status, 128 + c.signal);
    EXPECT_EQ(answer.err, "");
    // Only the SIGHUP case, raised once writing has begun, expects the page to be replaced; the
    // other two keep the old bytes.
    EXPECT_EQ(ReadFileBytes(page) != OldPage, c.pageWritten);
    EXPECT_EQ(NamesIn(pages.Path()), std::vector<std::string>{"Favourites.htm"});
    EXPECT_TRUE(platform.opened.empty());  // an interrupted run opens nothing
    // After each run all three handlers must be back to the default.
    for (const int watched : {SIGINT, SIGTERM, SIGHUP}) {
      struct sigaction now {};
      ::sigaction(watched, nullptr, &now);
      EXPECT_EQ(now.sa_handler, SIG_DFL) << watched;
    }
  }
}

TEST_F(CommandLineRunnerTest, ChoicesThatCannotBeStoredAreSaidAndThePageIsStillWritten) {
  platform.storeFails = true;
  const Answer answer = Run({"--save"});
  EXPECT_EQ(answer.status, 0);
  // The store's message is the whole of standard error, with status 0 and the page written.
  EXPECT_EQ(answer.err, "linkmere: the choices were not stored (The settings store cannot be written)\n");
  EXPECT_FALSE(ReadFileBytes(page).empty());
}

}  // namespace
}  // namespace linkmere
