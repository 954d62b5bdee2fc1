#include "platform/native/WideText_windows.h"

#include "platform/native/Win32_windows.h"

namespace linkmere {

namespace {

// Folders take the classic limit less room for an 8.3 file name.
constexpr std::size_t ClassicPathLimit = MAX_PATH - 12;

std::wstring Decoded(UINT codePage, DWORD flags, std::string_view text) {
  const int inputLength = static_cast<int>(text.size());
  const int length = ::MultiByteToWideChar(codePage, flags, text.data(), inputLength, nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(codePage, flags, text.data(), inputLength, wide.data(), length);
  return wide;
}

bool IsAbsolute(std::wstring_view path) {
  const bool driveRooted = path.size() >= 3 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/');
  return driveRooted || path.starts_with(L"\\\\") || path.starts_with(L"//");
}

std::wstring FullPath(const std::wstring& path) {
  const DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return path;
  std::wstring full(size, L'\0');
  const DWORD length = ::GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return path;
  full.resize(length);
  return full;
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

std::wstring SystemPath(std::string_view path) {
  std::wstring wide = WideText(path);
  if (wide.size() < ClassicPathLimit || !IsAbsolute(wide) || wide.starts_with(L"\\\\?\\")) return wide;
  const std::wstring full = FullPath(wide);
  if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

}  // namespace linkmere
