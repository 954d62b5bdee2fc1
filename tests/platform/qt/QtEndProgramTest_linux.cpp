#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/qt/QtDialogs.h"
#include "support/TempFolder.h"

namespace linkmere {
namespace {

std::string atExitMarker;

// Ending the program runs nothing more: no exit handlers, no return to the
// caller, even before the event loop ever ran.
TEST(DesktopEndProgram, EndsTheProcessAtOnce) {
  testing::TempFolder temp;
  atExitMarker = temp / "exit handlers ran";
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    std::atexit([] { std::ofstream{atExitMarker}; });
    QtEventPump platform;
    platform.EndProgram();
    std::_Exit(7);  // only if it returned
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_FALSE(std::filesystem::exists(atExitMarker));
}

}  // namespace
}  // namespace linkmere
