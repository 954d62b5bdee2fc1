/*
 * Checks how RunCommandLine dispatches its arguments. No arguments gives no status and no output.
 * --help and --version write to standard output with status 0, and a usage error writes a message
 * and a hint to standard error with status 2. Create and list-folders requests go to a
 * RequestRunner whose status and output come back unchanged. RecordingRunner keeps each request
 * and writes fixed text to both streams, so its output can be told apart from RunCommandLine's
 * own.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "cli/CommandLineMain.h"
#include "cli/CommandLineTexts.h"
#include "cli/SystemTexts.h"

namespace linkmere {
namespace {

class RecordingRunner final : public RequestRunner {
 public:
  int Run(const CommandLineRequest& request, std::ostream& out, std::ostream& err) override {
    requests.push_back(request);
    out << "run's output\n";
    err << "run's errors\n";
    // Status 3 differs from 0 and 2, so a status the runner passed through can be recognised.
    return 3;
  }
  std::vector<CommandLineRequest> requests;
};

struct Answer {
  std::optional<int> status;
  std::string out, err;
};

class RunCommandLineTest : public ::testing::Test {
 protected:
  // Fresh streams for each call, while the runner is shared, so its requests pile up across calls
  // in one test.
  Answer Run(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const std::optional<int> status = RunCommandLine(arguments, runner, out, err);
    return {status, out.str(), err.str()};
  }
  RecordingRunner runner;
};

TEST_F(RunCommandLineTest, NoArgumentLeavesEverythingToTheWindow) {
  const Answer answer = Run({});
  // With no status, RunCommandLine has printed nothing and handed no request to the runner.
  EXPECT_EQ(answer.status, std::nullopt);
  EXPECT_EQ(answer.out + answer.err, "");
  EXPECT_TRUE(runner.requests.empty());
}

TEST_F(RunCommandLineTest, HelpAndVersionGoToStandardOutputWithStatusZero) {
  const Answer help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, HelpText());
  EXPECT_TRUE(help.out.starts_with("Usage: " + std::string(CommandName) + " [--help | --version]\n"))
      << help.out;
  EXPECT_NE(help.out.find("\nExit status:\n"), std::string::npos);
  EXPECT_EQ(help.err, "");

  const Answer version = Run({"--version"});
  EXPECT_EQ(version.status, 0);
  // Built by appending: GCC 12 at -O3 takes "^" + std::string(...) for an
  // overlapping copy of an impossible size (a false -Wrestrict alarm).
  std::string versionLine = "^";
  versionLine += CommandName;
  // The pattern needs three dot-separated numbers after the command name at the very start of the
  // output.
  versionLine += " [0-9]+\\.[0-9]+\\.[0-9]+\n";
  EXPECT_TRUE(std::regex_search(version.out, std::regex(versionLine))) << version.out;
  EXPECT_NE(version.out.find("\nLicense MIT"), std::string::npos) << version.out;
  EXPECT_EQ(version.err, "");
  EXPECT_TRUE(runner.requests.empty());
}

TEST_F(RunCommandLineTest, AUsageErrorGoesToStandardErrorWithStatusTwo) {
  const Answer answer = Run({"--create", "--types", "gopher"});
  EXPECT_EQ(answer.status, 2);
  EXPECT_EQ(answer.out, "");
  EXPECT_EQ(answer.err, std::string(CommandName) +
                            ": --types: 'gopher' is not a type of link (use web, ftp, file or other)\n"
                            "Try '" +
                            CommandName + " --help' for more information.\n");
  EXPECT_TRUE(runner.requests.empty());
}

TEST_F(RunCommandLineTest, CreateAndListFoldersAreHandedToTheRunner) {
  const Answer create = Run({"-c", "--quiet"});
  const Answer list = Run({"--list-folders"});
  EXPECT_EQ(create.status, 3);
  EXPECT_EQ(create.out, "run's output\n");
  EXPECT_EQ(create.err, "run's errors\n");
  EXPECT_EQ(list.status, 3);
  // ASSERT stops the test before the indexing below when fewer than two requests came through.
  ASSERT_EQ(runner.requests.size(), 2u);
  EXPECT_EQ(runner.requests[0].mode, CommandLineMode::Create);
  EXPECT_TRUE(runner.requests[0].quiet);
  EXPECT_EQ(runner.requests[1].mode, CommandLineMode::ListFolders);
}

}  // namespace
}  // namespace linkmere
