/*
 * Keeps settings in the registry under HKEY_CURRENT_USER, with one subkey of the store's path for
 * each section. StoreGet opens a section for queries only and reads one REG_SZ value, returning
 * the fallback when the section or value is missing. StoreSave opens or creates the root key with
 * full access and deletes the trees of the replaced sections. It then creates each section once
 * and writes its values. FirstFailure keeps only the first error, which is thrown after everything
 * else has been tried. RegistryKey owns each open handle, so it is closed on every path out.
 */
#include <map>
#include <optional>
#include <utility>

#include "platform/native/SystemError_windows.h"
#include "platform/native/WideText_windows.h"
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
  // The moved-from object is left null, so only one object ever closes the handle.
  RegistryKey(RegistryKey&& other) noexcept : key_(std::exchange(other.key_, nullptr)) {}
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;
  RegistryKey& operator=(RegistryKey&&) = delete;

  HKEY Handle() const { return key_; }
  // Any handle already held is closed before the new one is taken.
  void Reset(HKEY key) {
    if (key_ != nullptr) ::RegCloseKey(key_);
    key_ = key;
  }

 private:
  HKEY key_ = nullptr;
};

std::string ShownPath(const std::string& keyPath) { return "HKEY_CURRENT_USER\\" + keyPath; }

// Opens the key, creating it when it is not there.
LONG CreateKey(HKEY parent, const std::string& name, REGSAM access, RegistryKey& opened) {
  HKEY key = nullptr;
  const LONG result = ::RegCreateKeyExW(parent, WideText(name).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                        access, nullptr, &key, nullptr);
  // On failure the held key is left as it was, which is still null for a fresh RegistryKey.
  if (result == ERROR_SUCCESS) opened.Reset(key);
  return result;
}

// The text of a REG_SZ value up to its first NUL; nothing for a value that
// is missing, of another type, or cannot be read.
std::optional<std::string> ReadText(HKEY key, const std::string& name) {
  const std::wstring wideName = WideText(name);
  DWORD type = 0;
  DWORD size = 0;
  // The first query passes no buffer and gets only the type and the size in bytes.
  if (::RegQueryValueExW(key, wideName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::wstring data;
  LONG result = ERROR_MORE_DATA;
  // The value may grow between the two calls: then ask again with its new size.
  while (result == ERROR_MORE_DATA) {
    // One character more than the reported size leaves room for a terminator the stored data may
    // lack. For example, a reported size of 10 bytes gives 6 wide characters, so 12 bytes are
    // offered.
    data.resize(size / sizeof(wchar_t) + 1);
    size = static_cast<DWORD>(data.size() * sizeof(wchar_t));
    result = ::RegQueryValueExW(key, wideName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                                &size);
  }
  if (result != ERROR_SUCCESS || type != REG_SZ) return std::nullopt;
  // size now holds the bytes actually returned, which may include a stored NUL; the text is cut to
  // those bytes and then at its first NUL.
  data.resize(size / sizeof(wchar_t));
  if (const auto end = data.find(L'\0'); end != std::wstring::npos) data.resize(end);
  return Utf8Text(data);
}

// The first failure of a save, kept while the rest of it goes on.
class FirstFailure {
 public:
  void Note(LONG result, const std::string& keyPath) {
    // Only the first failure is described; later ones are dropped.
    if (result != ERROR_SUCCESS && !description_) {
      description_ = DescribeSystemError(static_cast<unsigned long>(result), ShownPath(keyPath));
    }
  }
  void ThrowIfAny() const {
    if (description_) throw PlatformError(*description_);
  }

 private:
  std::optional<std::string> description_;
};

}  // namespace

std::string RegistryStore::StoreGet(const std::string& section, const std::string& key,
                                    const std::string& fallback) {
  const std::string sectionPath = keyPath_ + "\\" + section;
  HKEY opened = nullptr;
  const LONG result =
      ::RegOpenKeyExW(HKEY_CURRENT_USER, WideText(sectionPath).c_str(), 0, KEY_QUERY_VALUE, &opened);
  // A missing section means nothing was stored there, so the fallback is returned rather than an
  // error. Any other failure to open throws.
  if (result == ERROR_FILE_NOT_FOUND) return fallback;
  if (result != ERROR_SUCCESS) ThrowSystemError(static_cast<unsigned long>(result), ShownPath(sectionPath));
  // Owned from here, so the key is closed on return or if ReadText throws.
  const RegistryKey sectionKey(opened);
  return ReadText(sectionKey.Handle(), key).value_or(fallback);
}

void RegistryStore::StoreSave(const StoreUpdate& update) {
  RegistryKey root;
  // The root is opened with full access before anything changes, so a user with no right to write
  // gets an exception and the store stays as it was.
  if (const LONG result = CreateKey(HKEY_CURRENT_USER, keyPath_, KEY_ALL_ACCESS, root);
      result != ERROR_SUCCESS) {
    ThrowSystemError(static_cast<unsigned long>(result), ShownPath(keyPath_));
  }
  FirstFailure failure;
  for (const std::string& section : update.sectionsReplaced) {
    const LONG result = ::RegDeleteTreeW(root.Handle(), WideText(section).c_str());
    // A section that is already missing counts as deleted, not as a failure.
    if (result != ERROR_FILE_NOT_FOUND) failure.Note(result, keyPath_ + "\\" + section);
  }
  std::map<std::string, RegistryKey> sections;  // a section that cannot be made stays closed
  for (const StoredValue& stored : update.values) {
    const std::string sectionPath = keyPath_ + "\\" + stored.section;
    auto found = sections.find(stored.section);
    if (found == sections.end()) {
      // try_emplace first puts an empty RegistryKey in place. A section that cannot be created
      // therefore stays in the map and is not tried again for its later values, and its failure is
      // noted only once.
      found = sections.try_emplace(stored.section).first;
      failure.Note(CreateKey(root.Handle(), stored.section, KEY_SET_VALUE, found->second), sectionPath);
    }
    // Values of a section that could not be created are skipped.
    if (found->second.Handle() == nullptr) continue;
    const std::wstring value = WideText(stored.value);
    // The size is in bytes and includes the terminating NUL: "abc" is 4 units, so 8 bytes.
    failure.Note(::RegSetValueExW(found->second.Handle(), WideText(stored.key).c_str(), 0, REG_SZ,
                                  reinterpret_cast<const BYTE*>(value.c_str()),
                                  static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))),  // with its NUL
                 sectionPath + "\\" + stored.key);
  }
  // Thrown only after every section and value has been tried.
  failure.ThrowIfAny();
}

}  // namespace linkmere
