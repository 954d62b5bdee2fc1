#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/CommandLineRunner.h"
#include "cli/CommandLineTexts.h"
#include "platform/native/ConsoleStream_windows.h"
#include "platform/native/WideText_windows.h"
#include "platform/native/Win32_windows.h"
#include "platform/win32/RegistryStore.h"

// linkmere-cli.exe, the console program: the command line over the system's
// services and the window's settings store in the registry. The window is a
// program of its own, so no argument is a usage error here. The arguments
// come in UTF-16, as typed, whatever the code page.
int wmain(int argc, wchar_t** argv) {
  linkmere::RegistryStore store;
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(linkmere::Utf8Text(argv[i]));
  linkmere::ConsoleStream out(STD_OUTPUT_HANDLE, std::cout);
  linkmere::ConsoleStream error(STD_ERROR_HANDLE, std::cerr);
  if (const std::optional<int> status =
          linkmere::RunNativeCommandLine(arguments, store, out.Stream(), error.Stream())) {
    return *status;
  }
  error.Stream() << linkmere::UsageErrorText(linkmere::NoActionError()) << std::flush;
  return linkmere::ExitRefused;
}
