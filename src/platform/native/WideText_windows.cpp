#include "platform/native/WideText_windows.h"

#include <algorithm>

#include "platform/native/Win32_windows.h"

namespace linkmere {

namespace {

std::wstring Decoded(UINT codePage, DWORD flags, std::string_view text) {
  const int inputLength = static_cast<int>(text.size());
  const int length = ::MultiByteToWideChar(codePage, flags, text.data(), inputLength, nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(codePage, flags, text.data(), inputLength, wide.data(), length);
  return wide;
}

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool StartsWithDriveRoot(std::wstring_view path) {
  return path.size() >= 3 && path[1] == L':' && IsSeparator(path[2]);
}

bool IsUncPath(std::wstring_view path) {
  return path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
}

// The full path Windows makes of `path`, as it makes it; `path` itself when it cannot.
std::wstring FullPath(const std::wstring& path) {
  const DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return path;
  std::wstring full(size, L'\0');
  const DWORD length = ::GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return path;
  full.resize(length);
  return full;
}

// The next name of `rest`, taken off its start with the separators before it.
std::wstring_view TakeName(std::wstring_view& rest) {
  while (!rest.empty() && IsSeparator(rest.front())) rest.remove_prefix(1);
  std::size_t end = 0;
  while (end < rest.size() && !IsSeparator(rest[end])) ++end;
  const std::wstring_view name = rest.substr(0, end);
  rest.remove_prefix(end);
  return name;
}

// `root` (a drive's or a share's, in the prefixed form) and the names of
// `rest` as they are: "." is left out and ".." takes the last name off
// again, never the root.
std::wstring Joined(std::wstring root, std::wstring_view rest) {
  while (root.ends_with(L'\\')) root.pop_back();
  const std::size_t rootLength = root.size();
  while (!rest.empty()) {
    const std::wstring_view name = TakeName(rest);
    if (name.empty() || name == L".") continue;
    if (name == L"..") {
      root.resize(std::max(rootLength, root.rfind(L'\\')));
      continue;
    }
    root += L'\\';
    root += name;
  }
  // The root alone names a folder only with its separator: "\\?\C:\".
  if (root.size() == rootLength) root += L'\\';
  return root;
}

// An absolute path ("C:\...", "\\server\share\...") in the prefixed form.
std::wstring Prefixed(std::wstring_view path) {
  if (!IsUncPath(path)) return Joined(L"\\\\?\\" + std::wstring(path.substr(0, 2)), path.substr(3));
  std::wstring_view rest = path.substr(2);
  std::wstring root = L"\\\\?\\UNC";
  for (int part = 0; part < 2; ++part) {  // the server and the share
    root += L'\\';
    root += TakeName(rest);
  }
  return Joined(std::move(root), rest);
}

}  // namespace

std::wstring WideText(std::string_view text) {
  if (text.empty()) return {};
  if (std::wstring wide = Decoded(CP_UTF8, MB_ERR_INVALID_CHARS, text); !wide.empty()) return wide;
  return Decoded(CP_ACP, 0, text);
}

std::string Utf8Text(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int inputLength = static_cast<int>(wide.size());
  const int length =
      ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), inputLength, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), inputLength, text.data(), length, nullptr, nullptr);
  return text;
}

// A path that is not absolute starts from a folder that Windows keeps:
// the current one, the current drive's root, or a drive's current folder.
// Only that folder's path is Windows' own; the names after it are taken as
// they are.
std::wstring SystemPath(std::string_view path) {
  std::wstring wide = WideText(path);
  if (wide.empty() || wide.starts_with(L"\\\\?\\") || wide.starts_with(L"\\\\.\\")) return wide;
  if (StartsWithDriveRoot(wide) || IsUncPath(wide)) return Prefixed(wide);
  std::wstring_view rest = wide;
  std::wstring start = L".";
  if (wide.size() >= 2 && wide[1] == L':') {
    start = wide.substr(0, 2);
    rest.remove_prefix(2);
  } else if (IsSeparator(wide[0])) {
    start = L"\\";
  }
  const std::wstring base = FullPath(start);
  if (base.starts_with(L"\\\\?\\")) return Joined(base, rest);
  if (!StartsWithDriveRoot(base) && !IsUncPath(base)) return wide;  // nothing to start from: as it is
  return Prefixed(base + L'\\' + std::wstring(rest));
}

bool HasWildcards(std::string_view path) {
  if (path.starts_with("\\\\?\\") || path.starts_with("\\\\.\\")) path.remove_prefix(4);
  return path.find_first_of("*?") != std::string_view::npos;
}

}  // namespace linkmere
