#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "platform/Platform.h"
#include "sources/browsers/BrowserProfiles.h"

namespace linkmere {

// What the runs of the command line take from the system.
struct CommandLineSystem {
  Files& files;
  PageOutput& output;
  SettingsStore& store;
  Shell& shell;
  Clock& clock;
  std::string currentFolder;  // where a file name with no folder goes
  // The width of the terminal that standard error shows on, asked only for
  // a run; nothing (or no function) when it is no terminal, and so shows no
  // progress line.
  std::function<std::optional<std::size_t>()> errorTerminalColumns;
  // The environment that tells where browsers keep their profiles; the
  // process's own when there is no function.
  Environment environment;
};

// Answers the arguments that follow the program's name: --help and
// --version on `out` (status 0), a usage error on `err` (status 2),
// --list-folders, --list-sources and --create with the stored choices and the
// application's rules, as the window would, asking nothing: what the window
// would say goes to `err`, and the exit status tells the outcome. Returns
// no status when the window is asked for; nothing has been printed then.
// Never opens a display.
std::optional<int> RunCommandLine(const std::vector<std::string>& arguments, const CommandLineSystem& system,
                                  std::ostream& out, std::ostream& err);

// The same with the system's own files, page output, folders, default
// program, clock and terminal, and the given settings store (the window's own).
std::optional<int> RunNativeCommandLine(const std::vector<std::string>& arguments, SettingsStore& store,
                                        std::ostream& out, std::ostream& err);

// Puts the command line's overrides over the stored choices. `options`
// comes with the stored choices and the favourites folder's top-level
// folders, listed in the window's order with their stored ticks, or a
// browser's (`browserFolders`); --folder ticks exactly the folders it names
// (matched as the system matches names: on Windows, letter case ignored),
// --all-folders ticks every one. A --folder name that is not listed is a
// usage error, which names the kind of folder, and `options` is left as it was.
std::optional<UsageError> ApplyOverrides(const CommandLineRequest& request, PageOptions& options,
                                         bool browserFolders = false);

}  // namespace linkmere
