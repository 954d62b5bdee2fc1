#include <cstdlib>
#include <cwchar>

#include "shared/Utf8.h"
#include "sources/browsers/BrowserProfiles.h"

namespace linkmere {

const BrowserSystem CurrentBrowserSystem = BrowserSystem::Windows;

namespace {

char32_t Unit(wchar_t unit) { return static_cast<char32_t>(static_cast<char16_t>(unit)); }

// UTF-16 as the core's UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16AsUtf8(const wchar_t* text) {
  std::string out;
  for (; *text != 0; ++text) {
    char32_t character = Unit(*text);
    if (character >= 0xD800 && character <= 0xDBFF && Unit(text[1]) >= 0xDC00 && Unit(text[1]) <= 0xDFFF) {
      character = 0x10000 + ((character - 0xD800) << 10) + (Unit(*++text) - 0xDC00);
    }
    AppendUtf8(out, character);
  }
  return out;
}

}  // namespace

// The environment's names are ASCII here: they widen byte by byte.
std::optional<std::string> SystemEnvironmentVariable(const std::string& name) {
  const std::wstring wideName(name.begin(), name.end());
  const wchar_t* value = ::_wgetenv(wideName.c_str());
  if (value == nullptr) return std::nullopt;
  return Utf16AsUtf8(value);
}

}  // namespace linkmere
