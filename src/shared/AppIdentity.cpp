/*
 * Builds the version texts from the version numbers set at build time.
 */
#include "shared/AppIdentity.h"

namespace linkmere {

std::string AppTitleWithVersion() {
  return std::string(AppTitle) + " " + std::to_string(VersionMajor) + "." + std::to_string(VersionMinor);
}

// Adds the patch number that AppTitleWithVersion leaves out.
std::string FullVersion() {
  return std::to_string(VersionMajor) + "." + std::to_string(VersionMinor) + "." +
         std::to_string(VersionPatch);
}

}  // namespace linkmere
