#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "platform/native/Win32_windows.h"
#include "platform/win32/Win32EventPump.h"

namespace linkmere {

namespace {

bool HasClass(HWND window, std::wstring_view className) {
  wchar_t name[16] = {};
  ::GetClassNameW(window, name, static_cast<int>(std::size(name)));
  return ::CompareStringOrdinal(name, -1, className.data(), static_cast<int>(className.size()), TRUE) ==
         CSTR_EQUAL;
}

bool IsDialog(HWND window) { return HasClass(window, L"#32770"); }

bool IsPushButton(HWND window) {
  const auto type = static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_STYLE)) & BS_TYPEMASK;
  return HasClass(window, L"Button") && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

bool IsEnter(const MSG& message) { return message.message == WM_KEYDOWN && message.wParam == VK_RETURN; }

// A window that is no dialog has no default button, and Enter goes to its
// focused control: given to the dialog manager, Enter would press a button
// that the Tab key had reached.
bool ForDialogManager(const MSG& message, HWND topLevel) { return !IsEnter(message) || IsDialog(topLevel); }

// There, as everywhere in Windows, Enter presses the focused button, which
// on its own takes only Space.
bool PressesFocusedButton(const MSG& message) {
  if (!IsEnter(message) || !IsPushButton(message.hwnd) || !::IsWindowEnabled(message.hwnd)) return false;
  ::SendMessageW(message.hwnd, BM_CLICK, 0, 0);
  return true;
}

void Dispatch(MSG& message) {
  if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) {
    const HWND topLevel = ::GetAncestor(message.hwnd, GA_ROOT);
    if (topLevel != nullptr && ForDialogManager(message, topLevel) && ::IsDialogMessageW(topLevel, &message))
      return;
    if (topLevel != nullptr && !IsDialog(topLevel) && PressesFocusedButton(message)) return;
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
