// Stands in for a running Linkmere in the setup's test, under Wine:
//   stand_in wait-window SECONDS  waits until a window of Linkmere is there
//                                 (status 0), or says it never came (1)
//   stand_in has-window           status 0 while a window of Linkmere is there, else 1
//   stand_in stubborn SECONDS     a window of Linkmere's class that will not
//                                 close when asked, for SECONDS
//   stand_in busy SECONDS         a program with no window, running (its
//                                 file in use) for SECONDS
#include <cstdio>
#include <cwchar>
#include <string>

#include "platform/native/Win32_windows.h"
#include "winwindow/WindowClass.h"

namespace {

using linkmere::win::WindowClassName;

bool HasWindow() { return ::FindWindowW(WindowClassName, nullptr) != nullptr; }

int WaitForWindow(DWORD seconds) {
  for (DWORD waited = 0; waited < seconds * 10; ++waited) {
    if (HasWindow()) return 0;
    ::Sleep(100);
  }
  std::fprintf(stderr, "stand_in: no window of Linkmere came within %lu s\n", seconds);
  return 1;
}

// WM_CLOSE is answered and nothing more done.
LRESULT CALLBACK Stubborn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) return 0;
  return ::DefWindowProcW(window, message, wParam, lParam);
}

int StubbornWindow(DWORD seconds) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = Stubborn;
  windowClass.hInstance = ::GetModuleHandleW(nullptr);
  windowClass.lpszClassName = WindowClassName;
  if (::RegisterClassW(&windowClass) == 0) return 1;
  const HWND window = ::CreateWindowExW(0, WindowClassName, L"Linkmere", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                                        nullptr, nullptr, windowClass.hInstance, nullptr);
  if (window == nullptr) return 1;
  ::ShowWindow(window, SW_SHOWNORMAL);
  ::SetTimer(window, 1, seconds * 1000, nullptr);
  MSG message{};
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_TIMER) break;
    ::DispatchMessageW(&message);
  }
  ::DestroyWindow(window);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring mode = argc > 1 ? argv[1] : L"";
  const DWORD seconds = argc > 2 ? static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)) : 0;
  if (mode == L"wait-window") return WaitForWindow(seconds);
  if (mode == L"has-window") return HasWindow() ? 0 : 1;
  if (mode == L"stubborn") return StubbornWindow(seconds);
  if (mode == L"busy") {
    ::Sleep(seconds * 1000);
    return 0;
  }
  std::fprintf(stderr,
               "Usage: stand_in wait-window SECONDS | has-window | stubborn SECONDS | busy SECONDS\n");
  return 2;
}
