#include "platform/qt/UserStore.h"

namespace linkmere {

// An organisation with no application part: the file <app>.conf right in the
// user's configuration folder ($XDG_CONFIG_HOME, by default ~/.config).
std::unique_ptr<QSettings> OpenUserStore(const std::string& app) {
  auto store =
      std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(app));
  store->setFallbacksEnabled(false);
  return store;
}

}  // namespace linkmere
