#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandLineRequest.h"

namespace linkmere {

// Carries out the requests that read the favourites and the stored
// choices: --create and --list-folders. Returns the exit status.
class RequestRunner {
 public:
  virtual ~RequestRunner() = default;
  virtual int Run(const CommandLineRequest& request, std::ostream& out, std::ostream& err) = 0;
};

// Answers the arguments that follow the program's name: --help and
// --version on `out` (status 0), a usage error on `err` (status 2), a run
// through `runner`. Returns no status when the window is asked for; nothing
// has been printed then. Never opens a display.
std::optional<int> RunCommandLine(const std::vector<std::string>& arguments, RequestRunner& runner,
                                  std::ostream& out, std::ostream& err);

}  // namespace linkmere
