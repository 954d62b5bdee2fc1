#include "platform/native/Win32_windows.h"
#include "platform/win32/WindowText.h"

namespace linkmere {

std::string WindowText(void* window) {
  const auto handle = static_cast<HWND>(window);
  std::string text(static_cast<std::size_t>(::GetWindowTextLengthA(handle)) + 1, '\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextA(handle, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace linkmere
