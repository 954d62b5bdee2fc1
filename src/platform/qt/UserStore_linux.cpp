#include <QFile>

#include "platform/PlatformError.h"
#include "platform/native/UserFolders_linux.h"
#include "platform/qt/UserStore.h"
#include "shared/Text.h"

namespace linkmere {

// The file <app>.conf right in the user's configuration folder, named here
// rather than left to Qt: Qt takes a home of "/" where HOME is unset, while
// the rest of the program takes the user's home from the password database.
std::string UserStoreFile(const std::string& app) {
  const std::string folder = UserConfigurationFolder();
  if (folder.empty()) throw PlatformError("The user has no home folder for the settings");
  return JoinPath(folder, app + ".conf");
}

std::unique_ptr<QSettings> OpenUserStore(const std::string& app) {
  auto store =
      std::make_unique<QSettings>(QFile::decodeName(UserStoreFile(app).c_str()), QSettings::IniFormat);
  store->setFallbacksEnabled(false);
  return store;
}

}  // namespace linkmere
