// A signal raised in this process while the run is under way, where the
// run's handler takes it.
#include <signal.h>

#include <csignal>
#include <utility>

#include "cli/CommandLineRunnerFixture.h"

namespace linkmere {
namespace {

using testing::Answer;
using testing::CommandLineRunnerTest;
using testing::NamesIn;
using testing::OldPage;
using testing::ReadFileBytes;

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
    bool raised = false;
    platform.beforeFileOperation = [&](const std::string& operation, const std::string&) {
      if (operation == c.raisedBefore && !std::exchange(raised, true)) std::raise(c.signal);
    };
    const Answer answer = Run({"--open"});
    EXPECT_TRUE(raised);
    EXPECT_EQ(answer.status, 128 + c.signal);
    EXPECT_EQ(answer.err, "");
    EXPECT_EQ(ReadFileBytes(page) != OldPage, c.pageWritten);
    EXPECT_EQ(NamesIn(pages.Path()), std::vector<std::string>{"Favourites.htm"});
    EXPECT_TRUE(platform.opened.empty());  // an interrupted run opens nothing
    for (const int watched : {SIGINT, SIGTERM, SIGHUP}) {
      struct sigaction now {};
      ::sigaction(watched, nullptr, &now);
      EXPECT_EQ(now.sa_handler, SIG_DFL) << watched;
    }
  }
}

}  // namespace
}  // namespace linkmere
