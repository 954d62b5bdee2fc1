#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "platform/native/Win32_windows.h"
#include "platform/win32/Win32EventPump.h"

namespace linkmere {

namespace {

bool IsDialog(HWND window) {
  wchar_t name[16] = {};
  ::GetClassNameW(window, name, static_cast<int>(std::size(name)));
  return std::wstring_view(name) == L"#32770";
}

// A window that is no dialog has no default button, and Enter goes to its
// focused control: given to the dialog manager, Enter would press a button
// that the Tab key had reached.
bool ForDialogManager(const MSG& message, HWND topLevel) {
  if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) return IsDialog(topLevel);
  return true;
}

void Dispatch(MSG& message) {
  if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) {
    const HWND topLevel = ::GetAncestor(message.hwnd, GA_ROOT);
    if (topLevel != nullptr && ForDialogManager(message, topLevel) && ::IsDialogMessageW(topLevel, &message))
      return;
  }
  ::TranslateMessage(&message);
  ::DispatchMessageW(&message);
}

}  // namespace

void Win32EventPump::PumpEvents() {
  MSG message{};
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    Dispatch(message);
  }
}

void Win32EventPump::EndProgram() {
  std::fflush(nullptr);
  std::_Exit(EXIT_SUCCESS);
}

void Win32EventPump::RunWhile(const std::function<bool()>& running) {
  MSG message{};
  while (running() && ::GetMessageW(&message, nullptr, 0, 0) > 0) Dispatch(message);
}

}  // namespace linkmere
