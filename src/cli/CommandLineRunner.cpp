#include "cli/CommandLineRunner.h"

#include "cli/ExitStatus.h"
#include "cli/Requests.h"

namespace linkmere {

int CommandLineRunner::Run(const CommandLineRequest& request, std::ostream& out, std::ostream& err) {
  switch (request.mode) {
    case CommandLineMode::ListFolders:
      return ListFolders(request, system_, out, err);
    case CommandLineMode::Create:
      return CreatePage(request, system_, err);
    case CommandLineMode::Window:
    case CommandLineMode::Help:
    case CommandLineMode::Version:
      break;
  }
  return ExitFailed;  // answered before a runner is asked
}

}  // namespace linkmere
