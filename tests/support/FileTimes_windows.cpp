#include <cstdint>
#include <stdexcept>

#include "platform/native/Win32_windows.h"
#include "support/FileTimes.h"

namespace linkmere::testing {

// Folders too: only a handle opened with backup semantics takes their time.
void SetModificationTime(const std::string& path, UnixSeconds modified) {
  const HANDLE entry = ::CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (entry == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + path);
  // A FILETIME counts tenths of microseconds since the start of 1601.
  const auto ticks = static_cast<std::uint64_t>((modified + 11'644'473'600) * 10'000'000);
  FILETIME time{static_cast<DWORD>(ticks & 0xFFFFFFFFu), static_cast<DWORD>(ticks >> 32)};
  const bool set = ::SetFileTime(entry, nullptr, &time, &time) != 0;
  ::CloseHandle(entry);
  if (!set) throw std::runtime_error("cannot set the time of " + path);
}

}  // namespace linkmere::testing
