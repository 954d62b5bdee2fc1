/*
 * Finds the user's home and configuration folders from HOME and XDG_CONFIG_HOME, falling back to
 * the password database. The public functions read the environment and hand the values to
 * HomeFolderFrom and ConfigurationFolderFrom, which hold the rules alone so that any values can be
 * given.
 */
#include "platform/native/UserFolders_linux.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "shared/Text.h"

namespace linkmere {

namespace {

std::string EnvironmentText(const char* name) {
  const char* value = std::getenv(name);
  // Unset and empty both give empty text, which the rules treat alike.
  return value == nullptr ? std::string() : std::string(value);
}

std::string PasswordDatabaseHome() {
  const passwd* user = ::getpwuid(::geteuid());
  return user == nullptr || user->pw_dir == nullptr ? std::string() : std::string(user->pw_dir);
}

}  // namespace

std::string HomeFolderFrom(const std::string& homeVariable,
                           const std::function<std::string()>& passwordHome) {
  // passwordHome is only called when HOME is empty.
  return homeVariable.empty() ? passwordHome() : homeVariable;
}

// A relative $XDG_CONFIG_HOME is to be ignored, as the base directory rules say.
std::string ConfigurationFolderFrom(const std::string& configHomeVariable, const std::string& home) {
  // An empty or relative value falls through: "cfg" with home "/home/u" gives "/home/u/.config".
  if (configHomeVariable.starts_with('/')) return configHomeVariable;
  return home.empty() ? std::string() : JoinPath(home, ".config");
}

std::string UserHomeFolder() { return HomeFolderFrom(EnvironmentText("HOME"), PasswordDatabaseHome); }

std::string UserConfigurationFolder() {
  return ConfigurationFolderFrom(EnvironmentText("XDG_CONFIG_HOME"), UserHomeFolder());
}

}  // namespace linkmere
