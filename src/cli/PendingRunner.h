#pragma once

#include "cli/CommandLineMain.h"

namespace linkmere {

// Stands in for the runs of --create and --list-folders until they are
// wired to the application layer (start-up, the Create command's checks,
// the create run): says that the mode is not available yet and fails with
// status 1. The program's main() is its only user; replace it there.
class PendingRunner final : public RequestRunner {
 public:
  int Run(const CommandLineRequest& request, std::ostream& out, std::ostream& err) override;
};

}  // namespace linkmere
