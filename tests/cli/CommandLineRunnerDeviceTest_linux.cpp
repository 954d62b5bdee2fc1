#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "cli/CommandLineRunnerFixture.h"
#include "cli/System.h"

namespace linkmere {
namespace {

using testing::Answer;
using testing::CommandLineRunnerTest;
using testing::NamesIn;

// A named pipe is written as it is: its reader gets the page, and nothing
// is created beside it.
TEST_F(CommandLineRunnerTest, ANamedPipeGetsThePageAsItIs) {
  const std::string pipe = pages / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] {
    const int end = ::open(pipe.c_str(), O_RDONLY);
    char buffer[4096];
    for (ssize_t got; (got = ::read(end, buffer, sizeof buffer)) > 0;) {
      received.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(end);
  });
  const Answer answer = RunAsTyped({"--create", "-o", pipe});
  reader.join();
  EXPECT_EQ(answer.status, 0);
  EXPECT_EQ(answer.err, std::string(CommandName) + ": wrote 3 links in 3 folders to " + pipe + "\n");
  EXPECT_TRUE(received.starts_with("<HTML>\r\n")) << received.substr(0, 40);
  EXPECT_TRUE(received.ends_with("</HTML>"));
  EXPECT_EQ(NamesIn(pages.Path()), std::vector<std::string>{"pipe"});
}

// A device that takes nothing fails the write with the system's reason,
// given by name or as standard output.
TEST_F(CommandLineRunnerTest, ADeviceThatTakesNothingFailsWithTheSystemsReason) {
  const Answer answer = RunAsTyped({"--create", "-o", "/dev/full"});
  EXPECT_EQ(answer.status, 1);
  EXPECT_NE(answer.err.find("No space left on device: /dev/full"), std::string::npos) << answer.err;
  EXPECT_FALSE(std::filesystem::exists("/dev/full.htm"));

  std::ofstream full("/dev/full", std::ios::binary);
  const Answer toOutput = RunAsTyped({"--create", "-o", "-"}, &full);
  EXPECT_EQ(toOutput.status, 1);
  EXPECT_NE(toOutput.err.find("\n\nNo space left on device: standard output\n"), std::string::npos)
      << toOutput.err;
}

}  // namespace
}  // namespace linkmere
