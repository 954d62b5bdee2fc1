#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "cli/CommandLineMain.h"
#include "platform/Platform.h"

namespace linkmere {

// What the runs of the command line take from the system.
struct CommandLineSystem {
  Files& files;
  PageOutput& output;
  SettingsStore& store;
  Shell& shell;
  Clock& clock;
  std::string currentFolder;     // where a file name with no folder goes
  bool errorIsTerminal = false;  // whether standard error can show a progress line
  std::size_t terminalColumns = 80;
};

// Carries out --list-folders and --create with the stored choices and the
// application's rules, as the window would, asking nothing: what the window
// would say goes to standard error, and the exit status tells the outcome
// (cli/ExitStatus.h).
class CommandLineRunner final : public RequestRunner {
 public:
  explicit CommandLineRunner(CommandLineSystem system) : system_(std::move(system)) {}

  int Run(const CommandLineRequest& request, std::ostream& out, std::ostream& err) override;

 private:
  CommandLineSystem system_;
};

}  // namespace linkmere
