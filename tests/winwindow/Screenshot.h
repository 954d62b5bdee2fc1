#pragma once

#include <string>

#include "platform/native/Win32_windows.h"

namespace linkmere::testing {

// The window as the screen shows it, frame included, into a 24-bit BMP
// file. False when the screen could not be read or the file not written.
bool SaveScreenshot(HWND window, const std::string& path);

}  // namespace linkmere::testing
