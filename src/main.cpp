#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/CommandLineRunner.h"
#include "platform/native/NativeShell.h"
#include "platform/native/SystemError_linux.h"
#include "platform/qt/QtSettingsStore.h"
#include "shared/Text.h"

namespace {

// The window's program, from beside this one. It gets this program's name, by
// which the desktop knows the window.
int StartWindowProgram(char* programName) {
  const std::string window = linkmere::JoinPath(linkmere::NativeShell().ProgramFolder(), "linkmere-window");
  char* const arguments[] = {programName, nullptr};
  ::execv(window.c_str(), arguments);
  std::cerr << "Linkmere could not start its window: " << linkmere::DescribeSystemError(errno, window)
            << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Any argument belongs to the command line, which never opens a display:
  // its runs use the window's settings store, which needs no application
  // object and no library of the window's.
  linkmere::QtSettingsStore store;
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  if (const std::optional<int> status =
          linkmere::RunNativeCommandLine(arguments, store, std::cout, std::cerr)) {
    return *status;
  }
  return StartWindowProgram(argc > 0 ? argv[0] : const_cast<char*>("linkmere"));
}
