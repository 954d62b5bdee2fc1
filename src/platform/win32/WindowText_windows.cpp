/*
 * Reads a window's text as UTF-16 and returns it as UTF-8.
 */
#include "platform/native/WideText_windows.h"
#include "platform/native/Win32_windows.h"
#include "platform/win32/WindowText.h"

namespace linkmere {

std::string WindowText(void* window) {
  const auto handle = static_cast<HWND>(window);
  // One more than the length leaves room for the null GetWindowTextW writes, and the string is
  // then cut to the count it copied.
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(handle)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextW(handle, text.data(), static_cast<int>(text.size()))));
  return Utf8Text(text);
}

}  // namespace linkmere
