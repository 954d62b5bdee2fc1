#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/CommandLineRunner.h"
#include "cli/CommandLineTexts.h"
#include "platform/win32/RegistryStore.h"

// linkmere-cli.exe, the console program: the command line over the system's
// services and the window's settings store in the registry. The window is a
// program of its own, so no argument is a usage error here.
int main(int argc, char** argv) {
  linkmere::RegistryStore store;
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  if (const std::optional<int> status =
          linkmere::RunNativeCommandLine(arguments, store, std::cout, std::cerr)) {
    return *status;
  }
  std::cerr << linkmere::UsageErrorText(linkmere::NoActionError()) << std::flush;
  return linkmere::ExitRefused;
}
