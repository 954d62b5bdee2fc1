#include "platform/native/ShellOpen_windows.h"

#include "platform/native/Win32_windows.h"
// After <windows.h>:
#include <shellapi.h>

namespace linkmere {

bool ShellOpenDocument(const std::string& target, void* owner) {
  const HINSTANCE result =
      ::ShellExecuteA(static_cast<HWND>(owner), "Open", target.c_str(), "", nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace linkmere
