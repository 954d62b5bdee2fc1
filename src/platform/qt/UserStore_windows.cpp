#include "platform/qt/UserStore.h"

namespace linkmere {

// The registry key HKEY_CURRENT_USER\Software\<app> itself. (Given only an
// organisation, Qt would use its "OrganizationDefaults" subkey instead.)
std::unique_ptr<QSettings> OpenUserStore(const std::string& app) {
  auto store = std::make_unique<QSettings>(
      QStringLiteral("HKEY_CURRENT_USER\\Software\\") + QString::fromStdString(app), QSettings::NativeFormat);
  store->setFallbacksEnabled(false);
  return store;
}

}  // namespace linkmere
