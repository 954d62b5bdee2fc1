#include "platform/native/ShellOpen_windows.h"

#include "platform/native/WideText_windows.h"
#include "platform/native/Win32_windows.h"
// After <windows.h>:
#include <objbase.h>
#include <shellapi.h>

namespace linkmere {

namespace {

// The shell may hand the document to a handler through COM, which it asks to
// be set up on the calling thread first; once for each thread is enough.
void PrepareComForShell() {
  thread_local const bool prepared =
      SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
  (void)prepared;
}

}  // namespace

bool ShellOpenDocument(const std::string& target, void* owner) {
  PrepareComForShell();
  const HINSTANCE result = ::ShellExecuteW(static_cast<HWND>(owner), L"open", WideText(target).c_str(), L"",
                                           nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace linkmere
