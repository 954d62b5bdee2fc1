#include "cli/RequestPlatform.h"

#include <cstdlib>

#include "cli/ExitStatus.h"

namespace linkmere {

// Only start-up ends the program this way, and the command line never goes through it.
void NoEvents::EndProgram() { std::exit(ExitFailed); }

}  // namespace linkmere
