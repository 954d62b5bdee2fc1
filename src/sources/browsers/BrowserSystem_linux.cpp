/*
 * Marks the build as Linux and reads environment variables with getenv, copying each set value
 * into a string.
 */
#include <cstdlib>

#include "sources/browsers/BrowserProfiles.h"

namespace linkmere {

const BrowserSystem CurrentBrowserSystem = BrowserSystem::Linux;

std::optional<std::string> SystemEnvironmentVariable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace linkmere
