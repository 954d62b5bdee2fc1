#pragma once

#include <QSettings>
#include <memory>
#include <string>

namespace linkmere {

// The current user's own settings store for the application `app`, in the
// system's native format, without system-wide fallbacks. Each system has its
// own UserStore_<system>.cpp. Throws when the user has no such store.
std::unique_ptr<QSettings> OpenUserStore(const std::string& app);

// The file that store keeps its settings in; throws as OpenUserStore does.
std::string UserStoreFile(const std::string& app);

}  // namespace linkmere
