#include <string>
#include <thread>

#include "cli/CommandLineRunnerFixture.h"
#include "cli/System.h"
#include "platform/native/WideText_windows.h"
#include "platform/native/Win32_windows.h"

namespace linkmere {
namespace {

using testing::Answer;
using testing::CommandLineRunnerTest;
using testing::NamesIn;

// A named pipe is written as it is: its reader gets the page, and nothing
// is created beside it, nor in the current folder.
TEST_F(CommandLineRunnerTest, ANamedPipeGetsThePageAsItIs) {
  const std::string pipe = "\\\\.\\pipe\\linkmere-test-" + std::to_string(::GetCurrentProcessId());
  const HANDLE server = ::CreateNamedPipeW(WideText(pipe).c_str(), PIPE_ACCESS_INBOUND,
                                           PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 64 * 1024, 0, nullptr);
  ASSERT_NE(server, INVALID_HANDLE_VALUE);
  std::string received;
  std::thread reader([&] {
    ::ConnectNamedPipe(server, nullptr);
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(server, buffer, sizeof buffer, &got, nullptr) && got > 0) received.append(buffer, got);
  });
  const Answer answer = RunAsTyped({"--create", "-o", pipe});
  reader.join();
  ::CloseHandle(server);
  EXPECT_EQ(answer.status, 0) << answer.err;
  EXPECT_EQ(answer.err, std::string(CommandName) + ": wrote 3 links in 3 folders to " + pipe + "\n");
  EXPECT_TRUE(received.starts_with("<HTML>\r\n")) << received.substr(0, 40);
  EXPECT_TRUE(received.ends_with("</HTML>"));
  EXPECT_TRUE(NamesIn(pages.Path()).empty());
}

// A device's name typed alone is that device wherever the program runs.
TEST_F(CommandLineRunnerTest, ADevicesNameAloneIsThatDevice) {
  for (const char* device : {"NUL", "nul", "\\\\.\\NUL"}) {
    const Answer answer = RunAsTyped({"--create", "-o", device});
    EXPECT_EQ(answer.status, 0) << device << ": " << answer.err;
    EXPECT_EQ(answer.err, std::string(CommandName) + ": wrote 3 links in 3 folders to " + device + "\n");
  }
  EXPECT_TRUE(NamesIn(pages.Path()).empty());
}

// One that cannot be opened fails the write with the system's reason.
TEST_F(CommandLineRunnerTest, APipeThatIsNotThereFailsWithTheSystemsReason) {
  const Answer answer = RunAsTyped({"--create", "-o", "\\\\.\\pipe\\linkmere-test-none"});
  EXPECT_EQ(answer.status, 1);
  EXPECT_NE(answer.err.find(": \\\\.\\pipe\\linkmere-test-none"), std::string::npos) << answer.err;
}

}  // namespace
}  // namespace linkmere
