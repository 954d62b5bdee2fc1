#pragma once

#include <functional>
#include <string>

namespace linkmere {

// The one home folder that everything of the user's (the settings, the
// default page, the favourites) is found from: $HOME, or, where it is unset
// or empty (a service, `env -i`, cron), the home the password database
// gives the user. Empty only when neither has one.
std::string UserHomeFolder();

// The user's configuration folder: $XDG_CONFIG_HOME when it is an absolute
// path, otherwise ".config" in the home folder; empty without a home.
std::string UserConfigurationFolder();

// The rules above, with the environment's values (empty when unset) and the
// password database's answer given.
std::string HomeFolderFrom(const std::string& homeVariable, const std::function<std::string()>& passwordHome);
std::string ConfigurationFolderFrom(const std::string& configHomeVariable, const std::string& home);

}  // namespace linkmere
