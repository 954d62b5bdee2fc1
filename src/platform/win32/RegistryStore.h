#pragma once

#include <string>

#include "platform/SettingsStore.h"

namespace linkmere {

// The per-user settings store in the registry: one subkey of `keyPath`
// under HKEY_CURRENT_USER for each section, one REG_SZ value for each key,
// names and text in UTF-16 (UTF-8 outside). A value that cannot be read (one
// of another type, say) counts as missing.
class RegistryStore : public SettingsStore {
 public:
  explicit RegistryStore(std::string keyPath = "Software\\Linkmere") : keyPath_(std::move(keyPath)) {}

  std::string StoreGet(const std::string& section, const std::string& key,
                       const std::string& fallback) override;
  // The registry has no write of many values at once: the key is opened for
  // writing before anything changes, so that the usual failure (no right to
  // write) keeps everything as it was. After that, a section or value that
  // cannot be written is skipped, the rest is still written, and the first
  // such failure is thrown at the end.
  void StoreSave(const StoreUpdate& update) override;

  const std::string& KeyPath() const { return keyPath_; }

 private:
  std::string keyPath_;
};

}  // namespace linkmere
