#pragma once

#include "platform/native/Win32_windows.h"

namespace linkmere::win {

// The colours of the title panel: its own pale yellow, black border and
// blue link, or in high-contrast mode the system's, which the user chose to
// be able to read the screen at all.
struct PanelColours {
  COLORREF fill = 0;
  COLORREF border = 0;
  COLORREF text = 0;
  COLORREF link = 0;

  bool operator==(const PanelColours&) const = default;
};

PanelColours TitlePanelColours(bool highContrast);

// Whether the user has turned high-contrast mode on.
bool IsHighContrast();

}  // namespace linkmere::win
