#pragma once

#include <QSettings>
#include <memory>
#include <string>

#include "platform/SettingsStore.h"

namespace linkmere {

// The per-user settings store through QSettings, native format,
// organisation "Linkmere" with no application part: on Linux the file
// Linkmere.conf in the user's configuration folder. A store that cannot be
// read is never written; one that was read and found damaged is moved aside
// (Linkmere.conf.damaged) by the next save, which starts a fresh one.
class QtSettingsStore : public SettingsStore {
 public:
  // Keeps the settings in "Linkmere.conf" in this folder instead of the
  // user's own store (for tests).
  void SetStoreFolder(std::string folder) { storeFolder_ = std::move(folder); }

  std::string StoreGet(const std::string& section, const std::string& key,
                       const std::string& fallback) override;
  void StoreSave(const StoreUpdate& update) override;
  std::optional<StoreSetAside> LastSetAside() const override { return lastSetAside_; }

 private:
  enum class Condition { Readable, Damaged, Unreadable };

  std::string StoreFile() const;
  std::unique_ptr<QSettings> OpenStore() const;
  static Condition ConditionOf(const QSettings& store);
  // The store, read; throws when it cannot be read or is damaged.
  std::unique_ptr<QSettings> OpenReadableStore() const;
  // The store to save into; throws when it cannot be read.
  std::unique_ptr<QSettings> OpenStoreForSaving() const;

  std::string storeFolder_;
  mutable std::optional<StoreSetAside> lastSetAside_;
};

}  // namespace linkmere
