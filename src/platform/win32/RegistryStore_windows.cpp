#include <map>
#include <optional>
#include <utility>

#include "platform/native/SystemError_windows.h"
#include "platform/native/Win32_windows.h"
#include "platform/win32/RegistryStore.h"

namespace linkmere {

namespace {

// An open key, closed when it goes.
class RegistryKey {
 public:
  RegistryKey() = default;
  explicit RegistryKey(HKEY key) : key_(key) {}
  ~RegistryKey() {
    if (key_ != nullptr) ::RegCloseKey(key_);
  }
  RegistryKey(RegistryKey&& other) noexcept : key_(std::exchange(other.key_, nullptr)) {}
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;
  RegistryKey& operator=(RegistryKey&&) = delete;

  HKEY Handle() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

std::string ShownPath(const std::string& keyPath) { return "HKEY_CURRENT_USER\\" + keyPath; }

// Creates the key when it is not there.
RegistryKey CreateKey(HKEY parent, const std::string& name, REGSAM access, const std::string& shownPath) {
  HKEY key = nullptr;
  const LONG result = ::RegCreateKeyExA(parent, name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access,
                                        nullptr, &key, nullptr);
  if (result != ERROR_SUCCESS) ThrowSystemError(static_cast<unsigned long>(result), shownPath);
  return RegistryKey(key);
}

// The text of a REG_SZ value up to its first NUL; nothing for a value that
// is missing, of another type, or cannot be read.
std::optional<std::string> ReadText(HKEY key, const std::string& name) {
  DWORD type = 0;
  DWORD size = 0;
  if (::RegQueryValueExA(key, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::string data;
  LONG result = ERROR_MORE_DATA;
  // The value may grow between the two calls: then ask again with its new size.
  while (result == ERROR_MORE_DATA) {
    data.resize(size);
    result =
        ::RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
  }
  if (result != ERROR_SUCCESS || type != REG_SZ) return std::nullopt;
  data.resize(size);
  if (const auto end = data.find('\0'); end != std::string::npos) data.resize(end);
  return data;
}

}  // namespace

std::string RegistryStore::StoreGet(const std::string& section, const std::string& key,
                                    const std::string& fallback) {
  const std::string sectionPath = keyPath_ + "\\" + section;
  HKEY opened = nullptr;
  const LONG result = ::RegOpenKeyExA(HKEY_CURRENT_USER, sectionPath.c_str(), 0, KEY_QUERY_VALUE, &opened);
  if (result == ERROR_FILE_NOT_FOUND) return fallback;
  if (result != ERROR_SUCCESS) ThrowSystemError(static_cast<unsigned long>(result), ShownPath(sectionPath));
  const RegistryKey sectionKey(opened);
  return ReadText(sectionKey.Handle(), key).value_or(fallback);
}

void RegistryStore::StoreSave(const StoreUpdate& update) {
  const RegistryKey root = CreateKey(HKEY_CURRENT_USER, keyPath_, KEY_ALL_ACCESS, ShownPath(keyPath_));
  for (const std::string& section : update.sectionsReplaced) {
    const LONG result = ::RegDeleteTreeA(root.Handle(), section.c_str());
    if (result != ERROR_SUCCESS && result != ERROR_FILE_NOT_FOUND) {
      ThrowSystemError(static_cast<unsigned long>(result), ShownPath(keyPath_ + "\\" + section));
    }
  }
  std::map<std::string, RegistryKey> sections;
  for (const StoredValue& stored : update.values) {
    const std::string sectionPath = keyPath_ + "\\" + stored.section;
    auto found = sections.find(stored.section);
    if (found == sections.end()) {
      found = sections
                  .emplace(stored.section,
                           CreateKey(root.Handle(), stored.section, KEY_SET_VALUE, ShownPath(sectionPath)))
                  .first;
    }
    const LONG result = ::RegSetValueExA(found->second.Handle(), stored.key.c_str(), 0, REG_SZ,
                                         reinterpret_cast<const BYTE*>(stored.value.c_str()),
                                         static_cast<DWORD>(stored.value.size() + 1));  // with its NUL
    if (result != ERROR_SUCCESS) {
      ThrowSystemError(static_cast<unsigned long>(result), ShownPath(sectionPath + "\\" + stored.key));
    }
  }
}

}  // namespace linkmere
