/*
 * Answers a --create or --list-folders request by telling standard error that the mode is not
 * available yet, then fails.
 */
#include "cli/PendingRunner.h"

#include "cli/ExitStatus.h"
#include "shared/AppIdentity.h"

namespace linkmere {

int PendingRunner::Run(const CommandLineRequest& request, std::ostream& /*out*/, std::ostream& err) {
  // Any mode other than ListFolders is named as --create.
  const char* option = request.mode == CommandLineMode::ListFolders ? "--list-folders" : "--create";
  err << CommandName << ": " << option << " is not available yet\n" << std::flush;
  return ExitFailed;
}

}  // namespace linkmere
