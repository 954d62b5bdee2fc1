#include "platform/native/Win32_windows.h"
// After <windows.h>:
#include <shlobj.h>

#include <cstdio>

#include "platform/native/NativeClock.h"
#include "platform/native/NativeFiles.h"
#include "platform/native/NativeShell.h"
#include "platform/native/ProgramFolder_windows.h"
#include "platform/native/ShellOpen_windows.h"
#include "platform/native/Utf7Form.h"
#include "shared/Text.h"

namespace linkmere {

namespace {

std::string EnvironmentText(const char* name) {
  std::string value(MAX_PATH, '\0');
  while (true) {
    const DWORD length = ::GetEnvironmentVariableA(name, value.data(), static_cast<DWORD>(value.size()));
    if (length < value.size()) {
      value.resize(length);  // 0 when it is not set
      return value;
    }
    value.resize(length);  // too small: `length` is the size needed
  }
}

std::wstring Utf7ToWide(std::string_view encoded) {
  const int inputLength = static_cast<int>(encoded.size());
  const int length = ::MultiByteToWideChar(CP_UTF7, 0, encoded.data(), inputLength, nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  if (::MultiByteToWideChar(CP_UTF7, 0, encoded.data(), inputLength, wide.data(), length) != length)
    return {};
  return wide;
}

// Empty when the text is not valid UTF-16 (a lone surrogate, say), which the
// UTF-7 decoder lets through.
std::string WideToUtf8(std::wstring_view wide) {
  const int inputLength = static_cast<int>(wide.size());
  const int length = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), inputLength, nullptr,
                                           0, nullptr, nullptr);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length), '\0');
  if (::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), inputLength, text.data(), length,
                            nullptr, nullptr) != length) {
    return {};
  }
  return text;
}

// ASCII as it is; every other byte as "%" and two upper-case hex digits, so
// that the text holds in any code page.
std::string PercentEncodeNonAscii(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      AppendPercentEscaped(out, c);
    }
  }
  return out;
}

}  // namespace

std::string ProgramFolderOf(const std::string& programPath) {
  const auto separator = programPath.find_last_of("\\/");
  if (separator == std::string::npos) return ".";
  std::string folder = programPath.substr(0, separator);
  if (folder.size() == 2 && folder[1] == ':') folder += '\\';
  return folder;
}

// The system's decoder passes bytes that are no UTF-7 through as they are:
// such a value is no address here either.
std::optional<std::string> NativeFiles::DecodeUtf7(std::string_view encoded) {
  if (!IsWellFormedUtf7(encoded)) return std::nullopt;
  const std::wstring wide = Utf7ToWide(encoded);
  if (wide.empty()) return std::nullopt;
  std::string decoded = PercentEncodeNonAscii(WideToUtf8(wide));
  if (decoded.empty()) return std::nullopt;
  return decoded;
}

// A byte the code page does not define becomes U+FFFD; what cannot be
// converted at all stays as it is.
std::string NativeFiles::SystemTextAsUtf8(std::string_view text) {
  if (text.empty()) return {};
  const int inputLength = static_cast<int>(text.size());
  const int length = ::MultiByteToWideChar(CP_ACP, 0, text.data(), inputLength, nullptr, 0);
  if (length <= 0) return std::string(text);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  if (::MultiByteToWideChar(CP_ACP, 0, text.data(), inputLength, wide.data(), length) != length) {
    return std::string(text);
  }
  std::string utf8 = WideToUtf8(wide);
  return utf8.empty() ? std::string(text) : utf8;
}

// The profile folder as the shell keeps it: USERPROFILE may be missing or
// changed in the environment the program was started with, and an empty
// home would put the default page at the root of the current drive.
std::string NativeShell::HomeFolder() {
  char folder[MAX_PATH] = {};
  if (::SHGetFolderPathA(nullptr, CSIDL_PROFILE, nullptr, SHGFP_TYPE_CURRENT, folder) == S_OK && folder[0]) {
    return folder;
  }
  return EnvironmentText("USERPROFILE");
}

std::string NativeShell::FavouritesFolder() {
  std::string folder;
  LPITEMIDLIST item = nullptr;
  if (::SHGetSpecialFolderLocation(nullptr, CSIDL_FAVORITES, &item) == S_OK) {
    char buffer[MAX_PATH] = {};
    if (::SHGetPathFromIDListA(item, buffer)) folder = buffer;
    ::CoTaskMemFree(item);
  }
  return folder;
}

std::string NativeShell::ProgramFolder() {
  std::string path(MAX_PATH, '\0');
  while (true) {
    const DWORD length = ::GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return ".";
    if (length < path.size()) {
      path.resize(length);
      return ProgramFolderOf(path);
    }
    path.resize(path.size() * 2);  // cut short: try a larger buffer
  }
}

std::string NativeShell::CurrentFolder() {
  const DWORD size = ::GetCurrentDirectoryA(0, nullptr);
  if (size == 0) return ".";
  std::string folder(size, '\0');
  const DWORD length = ::GetCurrentDirectoryA(size, folder.data());
  if (length == 0 || length >= size) return ".";
  folder.resize(length);
  return folder;
}

// The shell answers at once whether it could start the program.
void NativeShell::OpenWithDefaultProgram(const std::string& target, std::function<void()> onFailure) {
  if (!ShellOpenDocument(target) && onFailure) onFailure();
}

Moment NativeClock::CurrentMoment() {
  SYSTEMTIME now{};
  ::GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute};
}

}  // namespace linkmere
