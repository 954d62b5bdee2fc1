#include "platform/native/Win32_windows.h"
// After <windows.h>:
#include <shlobj.h>

#include <cstdint>
#include <cstdio>
#include <optional>

#include "platform/native/NativeClock.h"
#include "platform/native/NativeFiles.h"
#include "platform/native/NativeShell.h"
#include "platform/native/ProgramFolder_windows.h"
#include "platform/native/ShellOpen_windows.h"
#include "platform/native/Utf7Form.h"
#include "platform/native/WideText_windows.h"
#include "shared/Text.h"
#include "shared/Utf8.h"

namespace linkmere {

namespace {

std::string EnvironmentText(const wchar_t* name) {
  std::wstring value(MAX_PATH, L'\0');
  while (true) {
    const DWORD length = ::GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
    if (length < value.size()) {
      value.resize(length);  // 0 when it is not set
      return Utf8Text(value);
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

// The UTF-7 decoder lets a lone surrogate through, which is no text.
bool HasUnpairedSurrogate(std::wstring_view wide) {
  for (std::size_t i = 0; i < wide.size(); ++i) {
    if (IS_HIGH_SURROGATE(wide[i]) && i + 1 < wide.size() && IS_LOW_SURROGATE(wide[i + 1])) {
      ++i;
    } else if (IS_HIGH_SURROGATE(wide[i]) || IS_LOW_SURROGATE(wide[i])) {
      return true;
    }
  }
  return false;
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

// The character's bytes in the ANSI code page, when it holds exactly that
// character: no look-alike ("a" for "ā") stands in for it.
std::optional<std::string> InAnsiCodePage(std::wstring_view character) {
  char bytes[8];
  BOOL replaced = FALSE;
  const int length =
      ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, character.data(),
                            static_cast<int>(character.size()), bytes, sizeof bytes, nullptr, &replaced);
  if (length <= 0 || replaced) return std::nullopt;
  return std::string(bytes, static_cast<std::size_t>(length));
}

char32_t CodePoint(std::wstring_view character) {
  if (character.size() == 2) {
    return 0x10000 + ((static_cast<char32_t>(character[0]) - 0xD800) << 10) +
           (static_cast<char32_t>(character[1]) - 0xDC00);
  }
  return character.empty() ? 0 : static_cast<char32_t>(character[0]);
}

}  // namespace

std::string NativeFiles::SystemPageText(std::string text) {
  if (::GetACP() == CP_UTF8) return text;
  std::string page;
  page.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length =
        static_cast<unsigned char>(text[at]) < 0x80 ? 0 : Utf8CharacterLength(text, at);
    if (length == 0) {
      page += text[at++];
      continue;
    }
    const std::wstring character = WideText(std::string_view(text).substr(at, length));
    at += length;
    if (const auto bytes = InAnsiCodePage(character)) {
      page += *bytes;
    } else {
      page += "&#" + std::to_string(static_cast<std::uint32_t>(CodePoint(character))) + ";";
    }
  }
  return page;
}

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
  if (wide.empty() || HasUnpairedSurrogate(wide)) return std::nullopt;
  std::string decoded = PercentEncodeNonAscii(Utf8Text(wide));
  if (decoded.empty()) return std::nullopt;
  return decoded;
}

// Names are UTF-8 already; the bytes of a URL= line are the code page's,
// where a byte it does not define becomes U+FFFD.
std::string NativeFiles::SystemTextAsUtf8(std::string_view text) {
  if (IsUtf8(text)) return std::string(text);
  std::string utf8 = Utf8Text(WideText(text));
  return utf8.empty() ? std::string(text) : utf8;
}

// The profile folder as the shell keeps it: USERPROFILE may be missing or
// changed in the environment the program was started with, and an empty
// home would put the default page at the root of the current drive.
std::string NativeShell::HomeFolder() {
  wchar_t folder[MAX_PATH] = {};
  if (::SHGetFolderPathW(nullptr, CSIDL_PROFILE, nullptr, SHGFP_TYPE_CURRENT, folder) == S_OK && folder[0]) {
    return Utf8Text(folder);
  }
  return EnvironmentText(L"USERPROFILE");
}

std::string NativeShell::FavouritesFolder() {
  std::string folder;
  LPITEMIDLIST item = nullptr;
  if (::SHGetSpecialFolderLocation(nullptr, CSIDL_FAVORITES, &item) == S_OK) {
    wchar_t buffer[MAX_PATH] = {};
    if (::SHGetPathFromIDListW(item, buffer)) folder = Utf8Text(buffer);
    ::CoTaskMemFree(item);
  }
  return folder;
}

std::string NativeShell::ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  while (true) {
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return ".";
    if (length < path.size()) {
      path.resize(length);
      return ProgramFolderOf(Utf8Text(path));
    }
    path.resize(path.size() * 2);  // cut short: try a larger buffer
  }
}

std::string NativeShell::CurrentFolder() {
  const DWORD size = ::GetCurrentDirectoryW(0, nullptr);
  if (size == 0) return ".";
  std::wstring folder(size, L'\0');
  const DWORD length = ::GetCurrentDirectoryW(size, folder.data());
  if (length == 0 || length >= size) return ".";
  folder.resize(length);
  return Utf8Text(folder);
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
