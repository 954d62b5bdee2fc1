#pragma once

#include "platform/native/Win32_windows.h"

namespace linkmere::win {

// The dots per inch the window is drawn at: its screen's, as the program is
// aware of each screen's setting (its manifest).
int WindowDpi(HWND window);

// Twips (1440 to the inch) as pixels at `dpi`: 15 twips a pixel at 96.
constexpr int TwipsToPixels(int twips, int dpi) { return (twips * dpi + 720) / 1440; }

}  // namespace linkmere::win
