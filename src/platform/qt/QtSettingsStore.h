#pragma once

#include <QSettings>
#include <memory>
#include <string>

#include "platform/SettingsStore.h"

namespace linkmere {

// The per-user settings store through QSettings, native format,
// organisation "Linkmere" with no application part: on Linux the file
// Linkmere.conf in the user's configuration folder. A store that cannot be
// read, or was found damaged, is never written over.
class QtSettingsStore : public SettingsStore {
 public:
  // Keeps the settings in "Linkmere.conf" in this folder instead of the
  // user's own store (for tests).
  void SetStoreFolder(std::string folder) { storeFolder_ = std::move(folder); }

  std::string StoreGet(const std::string& section, const std::string& key,
                       const std::string& fallback) override;
  void StoreSave(const StoreUpdate& update) override;

 private:
  // The store, read; throws when it cannot be read.
  std::unique_ptr<QSettings> OpenReadableStore() const;

  std::string storeFolder_;
};

}  // namespace linkmere
