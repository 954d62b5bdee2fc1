#pragma once

#include <vector>

#include "platform/native/Win32_windows.h"

namespace linkmere::testing {

// The top-level windows of this thread whose class is `className`, such as
// "#32770" (dialogs and message boxes) or the tooltips' class.
std::vector<HWND> ThreadWindows(const char* className);

}  // namespace linkmere::testing
