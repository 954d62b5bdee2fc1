#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/PlatformError.h"

namespace linkmere {

// One value of the settings store.
struct StoredValue {
  std::string section;
  std::string key;
  std::string value;

  bool operator==(const StoredValue&) const = default;
};

// What one save changes: whole sections emptied first, then values stored.
struct StoreUpdate {
  std::vector<std::string> sectionsReplaced;
  std::vector<StoredValue> values;
};

// A store file that could not be read cleanly, kept under another name by a
// save that then started a fresh one.
struct StoreSetAside {
  std::string damaged;  // where the old file is now
  std::string fresh;    // the store's own file, written afresh
};

// The current user's settings store of this program, in sections of keys
// with text values.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // The stored text, or `fallback` when there is none. Throws when the store
  // cannot be read.
  virtual std::string StoreGet(const std::string& section, const std::string& key,
                               const std::string& fallback) = 0;
  // Carries out the update and throws when any of it fails. A store that can
  // write it all at once does so, and keeps none of it on failure; one that
  // writes value by value skips each that fails and still writes the rest.
  virtual void StoreSave(const StoreUpdate& update) = 0;
  // What the last save set aside before it wrote; nothing when it found the
  // store readable (or keeps no files).
  virtual std::optional<StoreSetAside> LastSetAside() const { return std::nullopt; }
};

}  // namespace linkmere
