#include "shared/AppIdentity.h"

namespace linkmere {

std::string AppTitleWithVersion() {
  return std::string(AppTitle) + " " + std::to_string(VersionMajor) + "." + std::to_string(VersionMinor);
}

}  // namespace linkmere
